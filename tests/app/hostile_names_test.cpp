/*
 * Feeds a course row whose number and name carry HTML markup into the main window and checks that
 * every place showing them shows the text letter for letter. Those places are the list cells, the
 * detail labels, the tool tips, and the preview and timetable blocks. Plain labels are checked for
 * PlainText format. Tool tips, which Qt may render as rich text, go through expectToolTipShows
 * instead. It lays each tip out in a RecordingDocument and fails if the markup asked for any image
 * or other resource.
 */
#include "app/ui/course_lists_view.h"
#include "app/ui/detail_panel_view.h"
#include "app/ui/frmDemo.h"
#include "app/ui/timetable_view.h"
#include "app_fixture.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "support/course_rows.h"
#include "support/main_window_readers.h"
#include "support/started_main_window.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTest>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using testsupport::clickResult;

using Window = testsupport::StartedMainWindow;

// Names as a hostile file or catalog could carry them: markup that would load a file.
const QString HostileNumber = QStringLiteral(R"(<img src="/dev/zero">)");
// The doubled blank checks that spacing survives: when shown as markup, a run of blanks only stays
// intact if it is kept, for example, as non-breaking spaces.
const QString HostileName = QStringLiteral(R"(<img src="hostile.png"> <b>자료  구조</b>)");

// A document that records every resource its markup asks for instead of reading it.
class RecordingDocument : public QTextDocument {
public:
    QList<QUrl> asked;

protected:
    // Records the requested URL and returns an empty variant, so nothing is read and every request
    // can be checked afterwards.
    QVariant loadResource(int, const QUrl& name) override {
        asked << name;
        return {};
    }
};

// A tool tip is shown as Qt shows it: as markup when it looks like markup. It must show
// `typed` letter for letter and ask for nothing.
void expectToolTipShows(const QString& toolTip, const QString& typed) {
    SCOPED_TRACE(toolTip.toStdString());
    // Text that Qt would not treat as markup is shown as it stands, so it must equal the typed
    // text exactly.
    if (!Qt::mightBeRichText(toolTip)) {
        EXPECT_EQ(toolTip, typed);
        return;
    }
    RecordingDocument document;
    document.setHtml(toolTip);
    // Asking for the document size forces a full layout, so that any resource the markup refers to
    // has been requested before asked is checked.
    document.documentLayout()->documentSize();
    // Non-breaking spaces are turned back into plain ones, so a tool tip that keeps runs of blanks
    // as non-breaking spaces still compares equal.
    EXPECT_EQ(document.toPlainText().replace(QChar::Nbsp, u' '), typed);
    EXPECT_TRUE(document.asked.isEmpty());
}

CourseListRow hostileRow() {
    // Only the number, name, time and rooms are set; every other cell keeps the helper's value.
    return testsupport::courseListRow({.number = HostileNumber,
                                       .name = HostileName,
                                       .time = QStringLiteral("월1,2"),
                                       .rooms = QStringLiteral("A101")});
}

TEST(HostileNames, PanelListAndToolTipsShowTheNameAsTyped) {
    Window m;
    ASSERT_TRUE(m.started);
    frmDemo& w = *m.w;
    clickResult(w, hostileRow());

    // cellText takes a 1-based row and column: row 1 is the clicked result, column 1 the number
    // and column 2 the name.
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 1),
              HostileNumber);
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdThis")->cellText(1, 2),
              HostileName);
    for (QLabel* label : {testsupport::child<QLabel>(w.detailPanel(), "labelnum"),
                          testsupport::child<QLabel>(w.detailPanel(), "Labelname")}) {
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
    }
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->text(), HostileNumber);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->text(), HostileName);
    expectToolTipShows(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->toolTip(),
                       HostileNumber);
    expectToolTipShows(testsupport::child<QLabel>(w.detailPanel(), "Label2")->toolTip(),
                       HostileNumber);
    expectToolTipShows(testsupport::child<QLabel>(w.detailPanel(), "Labelname")->toolTip(),
                       HostileName);
}

TEST(HostileNames, PreviewAndTimetableBlocksShowTheNameAsTyped) {
    Window m;
    ASSERT_TRUE(m.started);
    frmDemo& w = *m.w;
    clickResult(w, hostileRow());
    const platform::ButtonPlus* preview =
        testsupport::timetableBlock(w, TimetableView::FirstPreviewBlock);
    ASSERT_TRUE(preview->isVisible());
    // A block's tool tip is the number followed by two blanks.
    expectToolTipShows(preview->toolTip(), HostileNumber + QStringLiteral("  "));

    // Clicking command2 places the course on the timetable: block 1 then shows it, and the
    // timetable list has it as its first row.
    QTest::mouseClick(testsupport::child<platform::ButtonPlus>(w.detailPanel(), "command2"),
                      Qt::LeftButton);
    const platform::ButtonPlus* block = testsupport::timetableBlock(w, 1);
    ASSERT_TRUE(block->isVisible());
    // The caption joins the name and the room with a carriage return.
    EXPECT_EQ(block->caption(), HostileName + QStringLiteral("\rA101"));
    expectToolTipShows(block->toolTip(), HostileNumber + QStringLiteral("  "));
    EXPECT_EQ(testsupport::child<platform::vbalGrid>(w.lists(), "grdthis12")->cellText(1, 2),
              HostileName);
}

// Names without markup keep their tool tips exactly as they are.
TEST(HostileNames, OrdinaryNamesKeepTheirToolTips) {
    Window m;
    ASSERT_TRUE(m.started);
    frmDemo& w = *m.w;
    CourseListRow row = hostileRow();
    // The number carries <, & and > but no tag, and its tool tip must be that text unchanged, with
    // nothing escaped.
    row.cells[0] = QStringLiteral("CSE2010-01 <3 & >");
    clickResult(w, row);
    EXPECT_EQ(testsupport::child<QLabel>(w.detailPanel(), "labelnum")->toolTip(), row.cells[0]);
}

} // namespace
