/*
 * Tests the smartlife dialog, which turns ticked check boxes into a SQL filter that is added to
 * searches, and its link to the main window's Check6 box. The fixture reaches the dialog through
 * the main window's windows() registry. confirm() resets the dialog with ButtonPlus1, ticks the
 * given boxes and confirms with ButtonPlus2. The tests check the exact order of clauses, how the
 * filter narrows real searches, the exclusion between boxes 11 and 12, and what cancelling and
 * closing keep.
 */
#include "app/ui/search_panel_view.h"
#include "search_window_fixture.h"

#include "jet_text.h"
#include "platform/ui/ButtonPlus.h"
#include "search/ui/smartlife.h"
#include "support/main_window_readers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using searchtest::SearchWindow;
using testsupport::child;

class SmartLifeDialog : public testing::Test {
protected:
    smartlife& dialog() { return s.w().windows().get<smartlife>(); }
    // Boxes are found by object name, so box(16) looks up "Check16".
    QCheckBox* box(int check) {
        return child<QCheckBox>(dialog(), QStringLiteral("Check%1").arg(check));
    }
    platform::ButtonPlus* button(const char* name) {
        return child<platform::ButtonPlus>(dialog(), name);
    }

    // Ticks the boxes (by number) and presses "확인".
    QString confirm(std::initializer_list<int> checks) {
        // ButtonPlus1 unticks every box first, as the category test shows, so each call sees only
        // the boxes it lists.
        button("ButtonPlus1")->click();
        for (int check : checks)
            box(check)->setChecked(true);
        button("ButtonPlus2")->click();
        // The filter is compared through jetText, so the expected strings hold values inline
        // rather than placeholders.
        return jetText(s.w().search().smartLifeFilter);
    }

    SearchWindow s;
};

// Adds one term per row from first to last inclusive: notLikeRows(9, 10) gives two terms, one for
// row 9 and one for row 10. It returns an empty string when first is greater than last.
QString notLikeRows(int first, int last) {
    QString text;
    for (int row = first; row <= last; ++row)
        text += QStringLiteral(" AND nouse4 not like '*(%1,*'").arg(row);
    return text;
}

TEST_F(SmartLifeDialog, OkBuildsTheFilterInItsOrder) {
    // Box 1 excludes any cell in column 2. Confirming also ticks the main window's Check6.
    EXPECT_EQ(confirm({1}), QStringLiteral(" AND nouse4 not like '*,2)*'"));
    EXPECT_TRUE(testsupport::child<QCheckBox>(s.w(), "Check6")->isChecked());

    // Box 16 alone admits credits whose first character is 4 through 9.
    EXPECT_EQ(confirm({16}),
              QStringLiteral(" AND ( left(nouse1,1) = '4' OR left(nouse1,1) = '5' OR "
                             "left(nouse1,1) = '6' OR left(nouse1,1) = '7' OR left(nouse1,1) = "
                             "'8' OR left(nouse1,1) = '9' )"));
    // The credit terms come in the order 1, 2, 3 (boxes 14, 13, 15), ending in a blank.
    EXPECT_EQ(confirm({15, 14}),
              QStringLiteral(" AND ( left(nouse1,1) = '1' OR left(nouse1,1) = '3' )"));
    // The boxes are ticked as 13 then 14, yet '1' comes out before '2', so the dialog's own order
    // decides the output, not the order of ticking.
    EXPECT_EQ(confirm({13, 14}),
              QStringLiteral(" AND ( left(nouse1,1) = '1' OR left(nouse1,1) = '2' )"));
    // Here too the rows 1–6 terms come before the rows 9–10 terms even though box 9 is ticked
    // first.
    EXPECT_EQ(confirm({9, 7}), notLikeRows(1, 6) + notLikeRows(9, 10));
    // Days, hours, credits, categories.
    EXPECT_EQ(confirm({12, 13, 10, 6}),
              QStringLiteral(" AND nouse4 not like '*,7)*'") + notLikeRows(11, 12) +
                  QStringLiteral(" AND ( left(nouse1,1) = '2' ) AND bigo4 <> '비공학'"));

    // With no boxes ticked, the filter is empty and Check6 is unticked, so confirming nothing
    // turns the option off.
    EXPECT_EQ(confirm({}), QString());
    EXPECT_FALSE(testsupport::child<QCheckBox>(s.w(), "Check6")->isChecked());
}

TEST_F(SmartLifeDialog, TheFilterNarrowsTheSearches) {
    confirm({14, 13}); // one or two credits
    // The quote is stripped from the typed text, leaving an empty term that every name matches.
    // The credit filter then leaves 0002-01 (2 credits) and 0005-01 (1 credit).
    s.search(QStringLiteral("'"));
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0002-01", "0005-01"}));

    // confirm() resets the earlier credit boxes, so 3-credit 0001-01 is back. Box 3 drops 0004-01
    // and 0006-01, which have cells in column 4. The area choice drops 0005-01.
    confirm({3}); // Wednesday free
    testsupport::child<QComboBox>(s.w(), "Combo1")
        ->setEditText(QStringLiteral(":: 수강편람 전체 ::"));
    // Reruns the search so the new filter and the area text apply.
    testsupport::child<platform::ButtonPlus>(s.w(), "ButtonPlus2")->click();
    ASSERT_TRUE(s.waitForRest());
    EXPECT_EQ(s.results(), (QStringList{"0001-01", "0002-01", "0003-01", "0007-01"}));

    // Unticked by hand, the option no longer applies.
    testsupport::child<QCheckBox>(s.w(), "Check6")->setChecked(false);
    testsupport::child<platform::ButtonPlus>(s.w(), "ButtonPlus2")->click();
    ASSERT_TRUE(s.waitForRest());
    // With Check6 off, only the area choice excludes a course (0005-01), leaving 6 of 7.
    EXPECT_EQ(s.results().size(), 6);
}

TEST_F(SmartLifeDialog, TheCategoryBoxesExcludeEachOther) {
    box(11)->setChecked(true);
    EXPECT_FALSE(box(12)->isEnabled());
    box(11)->setChecked(false);
    EXPECT_TRUE(box(12)->isEnabled());
    box(12)->setChecked(true);
    EXPECT_FALSE(box(11)->isEnabled());
    // Resetting unticks box 12 and so lifts the lock on box 11.
    button("ButtonPlus1")->click();
    EXPECT_FALSE(box(12)->isChecked());
    EXPECT_TRUE(box(11)->isEnabled());
    EXPECT_TRUE(box(12)->isEnabled());
}

TEST_F(SmartLifeDialog, CancelKeepsTheBoxesAndTheCloseBoxClearsTheOption) {
    frmDemo& w = s.w();
    confirm({1});
    // The main window's button shows the dialog modally; "취소" keeps what was changed.
    QTimer::singleShot(0, [&] {
        box(2)->setChecked(true);
        button("ButtonPlus3")->click();
    });
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus9")->click();
    // Cancel keeps the tick but leaves the filter as it was, because only confirming rebuilds it.
    EXPECT_TRUE(box(2)->isChecked());
    EXPECT_EQ(jetText(w.search().smartLifeFilter), QStringLiteral(" AND nouse4 not like '*,2)*'"));
    EXPECT_TRUE(testsupport::child<QCheckBox>(w, "Check6")->isChecked());

    // Closing by the close box turns Check6 off but leaves the last filter text in place.
    QTimer::singleShot(0, [&] { dialog().close(); });
    testsupport::child<platform::ButtonPlus>(w, "ButtonPlus9")->click();
    EXPECT_FALSE(testsupport::child<QCheckBox>(w, "Check6")->isChecked());
    EXPECT_EQ(jetText(w.search().smartLifeFilter), QStringLiteral(" AND nouse4 not like '*,2)*'"));
    // Discarded: the next opening starts with every box clear.
    EXPECT_FALSE(box(1)->isChecked());
    EXPECT_FALSE(box(2)->isChecked());
}

} // namespace
