/*
 * Checks semesterdates and the icsselect dialog that puts it to use. semesterdates proposes start
 * and end dates for each semester of a year, reads the semester from a window title, and pads and
 * checks the six date boxes. DateBoxes holds the start's year, month and day in boxes 0 to 2 and
 * the end's in boxes 3 to 5. joined and boxes flatten them as start-dash-end so whole proposals
 * compare as one string. Dialog tests reach child widgets by object name and script the message
 * boxes and the system clock, so no box waits for a user and today is fixed.
 */
#include "app/window_title.h"
#include "documents/export_texts.h"
#include "documents/semester_dates.h"
#include "documents/ui/icsselect.h"
#include "platform/ui/ButtonPlus.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "support/scripted_system_clock.h"

#include <QApplication>
#include <QTimer>

#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using semesterdates::DateBoxes;
using semesterdates::Semester;
using testsupport::ScriptedMessageBoxes;

// Padded boxes give eight digits, a dash and eight digits. An empty box adds nothing, so six empty
// boxes give just "-".
QString joined(const DateBoxes& b) {
    return b[0] + b[1] + b[2] + QLatin1Char('-') + b[3] + b[4] + b[5];
}

// Every window of days finds its weekday, also in the years in which a six-day window would
// find none (2025 and 2031 for 2학기 and 겨울학기, 2026 for 여름학기).
TEST(SemesterDatesTest, ProposalsForEverySemester) {
    // Each proposal is compared whole. Winter's end falls in the following year.
    const struct {
        int year;
        Semester semester;
        const char* dates;
    } cases[] = {
        {2016, Semester::First, "20160302-20160613"},
        {2016, Semester::Summer, "20160620-20160708"},
        {2016, Semester::Second, "20160901-20161216"},
        {2016, Semester::Winter, "20161219-20170113"},
        {2026, Semester::First, "20260302-20260615"},
        {2026, Semester::Summer, "20260622-20260710"},
        {2026, Semester::Second, "20260901-20261218"},
        {2026, Semester::Winter, "20261221-20270108"},
        {2025, Semester::Second, "20250901-20251219"},
        {2025, Semester::Winter, "20251222-20260109"},
        {2031, Semester::Second, "20310901-20311219"},
        {2031, Semester::Winter, "20311222-20320109"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(joined(semesterdates::propose(c.semester, c.year)), QString::fromLatin1(c.dates))
            << c.year << ' ' << semesterdates::caption(c.semester).toStdString();
}

TEST(SemesterDatesTest, TheTitleNamesTheSemester) {
    // Every title here shares the design caption and a year prefix, so only the semester text
    // after them decides.
    const QString head = windowtitle::DesignCaption + QStringLiteral(" - [2014년 ");
    EXPECT_EQ(semesterdates::fromWindowTitle(head + QStringLiteral("1학기] 공학계열")),
              Semester::First);
    EXPECT_EQ(semesterdates::fromWindowTitle(head + QStringLiteral("하계 계절학기]")),
              Semester::Summer);
    EXPECT_EQ(semesterdates::fromWindowTitle(head + QStringLiteral("2학기]")), Semester::Second);
    EXPECT_EQ(semesterdates::fromWindowTitle(head + QStringLiteral("동계 계절학기]")),
              Semester::Winter);
    // A title naming both 1학기 and 2학기 yields Second.
    EXPECT_EQ(semesterdates::fromWindowTitle(QStringLiteral("1학기 2학기")), Semester::Second);
    // A title with no semester in it yields nullopt.
    EXPECT_EQ(semesterdates::fromWindowTitle(windowtitle::DesignCaption), std::nullopt);
}

TEST(SemesterDatesTest, PaddingAndConfirmation) {
    // Only one-digit boxes gain a leading zero. An empty box and a three-digit box stay as given.
    EXPECT_EQ(semesterdates::padded({"2016", "3", "2", "2016", "", "123"}),
              (DateBoxes{"2016", "03", "02", "2016", "", "123"}));
    // A start and end on the same day are accepted, and the semester caption is kept as given.
    const semesterdates::Confirmation good =
        semesterdates::confirm(QStringLiteral("1학기"), {"2016", "03", "02", "2016", "03", "02"});
    EXPECT_EQ(good.dates, (semesterdates::SemesterDates{QStringLiteral("1학기"), QDate(2016, 3, 2),
                                                        QDate(2016, 3, 2)}));
    // An empty day, a day the month lacks, a non-digit month and a two-digit year each give
    // BadDate. Only well-formed dates with the end before the start give EndBeforeStart.
    const struct {
        DateBoxes boxes;
        QString refusal;
    } refused[] = {
        {{"2016", "03", "", "2016", "06", "13"}, exporttexts::BadDate},
        {{"2016", "02", "30", "2016", "06", "13"}, exporttexts::BadDate},
        {{"2016", "03", "02", "2016", "0a", "13"}, exporttexts::BadDate},
        {{"16", "03", "02", "2016", "06", "13"}, exporttexts::BadDate},
        {{"2016", "06", "14", "2016", "06", "13"}, exporttexts::EndBeforeStart},
    };
    for (const auto& r : refused) {
        const semesterdates::Confirmation c =
            semesterdates::confirm(QStringLiteral("1학기"), r.boxes);
        EXPECT_FALSE(c.dates.has_value()) << joined(r.boxes).toStdString();
        EXPECT_EQ(c.refusal, r.refusal) << joined(r.boxes).toStdString();
    }
}

// Reads Text1 to Text6 in the same order as joined, so the two give comparable strings.
QString boxes(const icsselect& dialog) {
    return testsupport::child<QLineEdit>(dialog, "Text1")->text() +
           testsupport::child<QLineEdit>(dialog, "Text2")->text() +
           testsupport::child<QLineEdit>(dialog, "Text3")->text() + QLatin1Char('-') +
           testsupport::child<QLineEdit>(dialog, "Text4")->text() +
           testsupport::child<QLineEdit>(dialog, "Text5")->text() +
           testsupport::child<QLineEdit>(dialog, "Text6")->text();
}

TEST(IcsSelectTest, OpensWithTheTitlesSemesterAndConfirms) {
    // The proposed boxes follow the year of the given date, not the year in the title. Only the
    // semester is read from the title.
    icsselect dialog(QStringLiteral("Tavelor 1.1C (모랜캠퍼스) - [2014년 1학기] 비공학계열"),
                     QDate(2016, 5, 1));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tavelor ICS 일정 변환"));
    EXPECT_EQ(dialog.size(), QSize(289, 241));
    EXPECT_TRUE(dialog.findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
    EXPECT_EQ(testsupport::child<QRadioButton>(dialog, "Option2")->text(),
              QStringLiteral("여름학기"));
    EXPECT_EQ(testsupport::child<platform::ButtonPlus>(dialog, "ButtonPlus1")->caption(),
              QStringLiteral("일정 변환 학기 선택"));
    EXPECT_EQ(boxes(dialog), QStringLiteral("20160302-20160613"));

    // A one-digit end day is padded on confirm, and the padded text is written back into the box.
    testsupport::child<QLineEdit>(dialog, "Text6")->setText(QStringLiteral("9"));
    // No answer is scripted, so this confirm must show no message box.
    ScriptedMessageBoxes none;
    testsupport::child<platform::ButtonPlus>(dialog, "ButtonPlus1")->click();
    EXPECT_EQ(testsupport::child<QLineEdit>(dialog, "Text6")->text(), QStringLiteral("09"));
    EXPECT_EQ(dialog.result(), (semesterdates::SemesterDates{
                                   QStringLiteral("1학기"), QDate(2016, 3, 2), QDate(2016, 6, 9)}));
    // The unqualified result() returns the dates. QDialog::result() is the accept code, so this
    // checks that the dialog was accepted.
    EXPECT_EQ(dialog.QDialog::result(), QDialog::Accepted);
}

TEST(IcsSelectTest, ChoosingASemesterReplacesWhatWasTyped) {
    icsselect dialog(QStringLiteral("Tavelor 1.1C (모랜캠퍼스) - [2026년 하계 계절학기]"),
                     QDate(2026, 1, 10));
    EXPECT_TRUE(testsupport::child<QRadioButton>(dialog, "Option2")->isChecked());
    EXPECT_EQ(boxes(dialog), QStringLiteral("20260622-20260710"));
    testsupport::child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("1999"));
    // Choosing a semester overwrites every typed box with that semester's proposal for the same
    // year.
    testsupport::child<QRadioButton>(dialog, "Option4")->click();
    EXPECT_EQ(boxes(dialog), QStringLiteral("20261221-20270108"));
}

TEST(IcsSelectTest, RefusalsKeepTheDialogOpen) {
    // With no semester in the title, every box starts empty and the boxes read just "-".
    icsselect dialog(windowtitle::DesignCaption, QDate(2016, 5, 1));
    EXPECT_EQ(boxes(dialog), QStringLiteral("-"));
    {
        // With no semester chosen, confirming asks for one before any date is checked.
        ScriptedMessageBoxes messages;
        messages.expect(MsgAnswer::Ok);
        testsupport::child<platform::ButtonPlus>(dialog, "ButtonPlus1")->click();
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.calls()[0].text,
                  QStringLiteral("학기를 선택하지 않으셨습니다. 학기를 선택해 주세요."));
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("Calvose"));
    }
    testsupport::child<QRadioButton>(dialog, "Option3")->click();
    // Option3 fills all six boxes, and 13 in the end-month box makes the end date invalid.
    testsupport::child<QLineEdit>(dialog, "Text5")->setText(QStringLiteral("13"));
    {
        ScriptedMessageBoxes messages;
        messages.expect(MsgAnswer::Ok);
        testsupport::child<platform::ButtonPlus>(dialog, "ButtonPlus1")->click();
        ASSERT_EQ(messages.calls().size(), 1u);
        EXPECT_EQ(messages.calls()[0].text, exporttexts::BadDate);
        EXPECT_EQ(messages.calls()[0].title, QStringLiteral("입력 오류"));
    }
    // Neither a refusal nor reject yields dates.
    EXPECT_FALSE(dialog.result().has_value());
    dialog.reject();
    EXPECT_FALSE(dialog.result().has_value());
}

// The dialog proposes dates in the year of the clock's today.
TEST(IcsSelectTest, AskTakesTodayFromTheClock) {
    testsupport::ScriptedSystemClock clock(QDateTime(QDate(2026, 2, 1), QTime(9, 0)));
    // ask runs the dialog modally, so the click is queued on a zero timer. It runs once the dialog
    // is the active modal widget.
    QTimer::singleShot(0, [] {
        auto* dialog = qobject_cast<icsselect*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        testsupport::child<platform::ButtonPlus>(*dialog, "ButtonPlus1")->click();
    });
    // The title gives 2학기 and the scripted clock gives the year, so the proposal is accepted as it
    // stands.
    EXPECT_EQ(icsselect::ask(QStringLiteral("[2026년 2학기]"), nullptr),
              (semesterdates::SemesterDates{QStringLiteral("2학기"), QDate(2026, 9, 1),
                                            QDate(2026, 12, 18)}));
}

} // namespace
