/*
 * Tests the Printerform widget on its own: cells placed and styled from the timetable's blocks,
 * the five-day page, the course-number and professor lines, the title, black-and-white and colour
 * modes, fonts, and scrolling. Children are looked up by object name, with cells named
 * "timecommand1_" plus their index. shownPicture reports which of four background pictures is
 * visible, and wheel sends a synthetic wheel event straight to a widget.
 */
#include "documents/ui/Printerform.h"

#include "documents_fixture.h"
#include "platform/ui/ButtonPlus.h"
#include "print_fixture.h"
#include "support/main_window_readers.h"
#include "support/scripted_font_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace documentstest {
namespace {

const QString Title = QStringLiteral("2014년 1학기 시간표");

platform::ButtonPlus* button(const Printerform& form, const char* name) {
    return testsupport::child<platform::ButtonPlus>(form, name);
}

QCheckBox* option(const Printerform& form, const char* name) {
    return testsupport::child<QCheckBox>(form, name);
}

platform::ButtonPlus* cell(const Printerform& form, int i) {
    return testsupport::child<platform::ButtonPlus>(form, QStringLiteral("timecommand1_%1").arg(i));
}

// Captions of every cell, hidden ones included, in index order.
QStringList captions(const Printerform& form) {
    QStringList list;
    for (int i = 0; i < Printerform::CellCount; ++i)
        list.append(cell(form, i)->caption());
    return list;
}

// Returns the first visible name in this order, or an empty string when none is visible.
QString shownPicture(const Printerform& form) {
    for (const char* name : {"black5", "black6", "color5", "color6"}) {
        if (!testsupport::child<QWidget>(form, name)->isHidden())
            return QString::fromLatin1(name);
    }
    return QString();
}

// angleDelta takes the sideways then the vertical amount; 120 is one notch. The event goes to
// `target` directly, so which widget receives it does not depend on where the cursor is.
void wheel(QWidget* target, int delta, int sideways = 0) {
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(sideways, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &event);
}

TEST(Printerform, CellsMirrorTheCourseBlocks) {
    const timetable::TimetableState state = sampleTimetable();
    const Printerform form(state, Title, nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavelor 시간표 출력"));
    EXPECT_EQ(testsupport::child<QLabel>(form, "Label1")->text(), Title);
    EXPECT_EQ(testsupport::child<QComboBox>(form, "Combo1")->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(testsupport::child<QComboBox>(form, "Combo1")->count(), 3);
    EXPECT_EQ(testsupport::child<QWidget>(form, "frame2")->size(), QSize(801, 960));

    // Block 0 is not shown, so its cell stays hidden. Cells 1 to 4 take their index's block's
    // caption, colour and tooltip.
    EXPECT_TRUE(cell(form, 0)->isHidden());
    EXPECT_EQ(cell(form, 1)->geometry(), QRect(149, 155, 99, 89));
    EXPECT_EQ(cell(form, 2)->geometry(), QRect(349, 155, 99, 89));
    EXPECT_EQ(cell(form, 3)->geometry(), QRect(249, 275, 99, 59));
    EXPECT_EQ(cell(form, 4)->geometry(), QRect(549, 95, 99, 839)); // all 28 rows
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(cell(form, i)->isHidden());
        EXPECT_EQ(cell(form, i)->caption(), state.blocks[i].caption);
        EXPECT_EQ(cell(form, i)->faceColor(), state.blocks[i].colour);
        EXPECT_EQ(cell(form, i)->toolTip(), state.blocks[i].toolTip);
    }
    for (int i = 5; i < Printerform::CellCount; ++i)
        EXPECT_TRUE(cell(form, i)->isHidden()) << i;
    EXPECT_TRUE(option(form, "Check1")->isEnabled());
    EXPECT_TRUE(button(form, "buttoncolor")->isChecked());
    EXPECT_FALSE(button(form, "Buttonblack")->isChecked());
    // The default is colour mode on the six-day page.
    EXPECT_EQ(shownPicture(form), QStringLiteral("color6"));
}

TEST(Printerform, AnEmptyTimetableGivesTheTitleAndTheEmptyGrid) {
    const Printerform form(timetable::TimetableState{}, QStringLiteral("Tavelor TimeTable"),
                           nullptr);
    EXPECT_EQ(testsupport::child<QLabel>(form, "Label1")->text(),
              QStringLiteral("Tavelor TimeTable"));
    for (int i = 0; i < Printerform::CellCount; ++i)
        EXPECT_TRUE(cell(form, i)->isHidden());
    // With no Saturday block the five-day option stays available.
    EXPECT_TRUE(option(form, "Check1")->isEnabled());
}

TEST(Printerform, ASaturdayCourseTakesTheFiveDayPageAway) {
    timetable::TimetableState state = sampleTimetable();
    // A block in column 7 lands on the Saturday column at 649, and Check1 is switched off.
    state.blocks[5] =
        shownBlock(7, 2, 3, QStringLiteral("토요특강\rC1"), QStringLiteral("SAT1-01"));
    const Printerform form(state, Title, nullptr);
    EXPECT_EQ(cell(form, 5)->geometry().left(), 649);
    EXPECT_FALSE(option(form, "Check1")->isEnabled());
}

TEST(Printerform, FiveDayPageWidensTheWeekdaysAndComesBack) {
    const Printerform form(sampleTimetable(), Title, nullptr);
    // Check1 turns on the five-day page, which widens the weekday cells and switches to the
    // five-day picture. Unticking it restores the six-day geometry and keeps black mode.
    option(form, "Check1")->click();
    EXPECT_EQ(cell(form, 1)->geometry(), QRect(149, 155, 119, 89));
    EXPECT_EQ(cell(form, 2)->geometry(), QRect(389, 155, 119, 89));
    EXPECT_EQ(cell(form, 3)->geometry(), QRect(269, 275, 119, 59));
    EXPECT_EQ(cell(form, 4)->geometry(), QRect(629, 95, 119, 839));
    EXPECT_EQ(shownPicture(form), QStringLiteral("color5"));
    button(form, "Buttonblack")->click();
    EXPECT_EQ(shownPicture(form), QStringLiteral("black5"));
    option(form, "Check1")->click();
    EXPECT_EQ(cell(form, 2)->geometry(), QRect(349, 155, 99, 89));
    EXPECT_EQ(cell(form, 4)->geometry(), QRect(549, 95, 99, 839));
    EXPECT_EQ(shownPicture(form), QStringLiteral("black6"));
}

// Every order of ticking and unticking the number and professor lines gives back the
// captions of the blocks, also for a course whose name begins with its professor's name.
TEST(Printerform, NumberAndProfessorLinesComeAndGoInAnyOrder) {
    const timetable::TimetableState state = sampleTimetable();
    const std::vector<std::vector<const char*>> orders{
        {"Check2", "Check2"},
        {"Check4", "Check4"},
        {"Check2", "Check4", "Check2", "Check4"},
        {"Check2", "Check4", "Check4", "Check2"},
        {"Check4", "Check2", "Check2", "Check4"},
        {"Check4", "Check2", "Check4", "Check2"},
    };
    for (const auto& order : orders) {
        // A fresh form per order, so each order starts from the original captions.
        const Printerform form(state, Title, nullptr);
        const QStringList original = captions(form);
        for (const char* box : order)
            option(form, box)->click();
        EXPECT_EQ(captions(form), original);
    }

    const Printerform form(state, Title, nullptr);
    // Whichever box is ticked first, the number line goes in front and the professor line goes
    // after. The tooltip becomes the course number. Unticking Check4 then drops only the professor
    // line.
    option(form, "Check4")->click();
    option(form, "Check2")->click();
    EXPECT_EQ(cell(form, 3)->caption(),
              QStringLiteral("HUM1001-01\r\n김교수특강\rB202\r과제 제출\r\n김교수"));
    EXPECT_EQ(cell(form, 3)->toolTip(), QStringLiteral("HUM1001-01"));
    EXPECT_EQ(cell(form, 4)->caption(), state.blocks[4].caption); // the user block
    option(form, "Check4")->click();
    EXPECT_EQ(cell(form, 3)->caption(),
              QStringLiteral("HUM1001-01\r\n김교수특강\rB202\r과제 제출"));
}

// The darkest grey level in the title's band of the page.
int darkestInTitle(const Printerform& form) {
    // Scans rows 8 to 48 across the full width of the rendered page image.
    const QImage page = form.pageImage();
    int darkest = 255;
    for (int y = 8; y < 49; ++y) {
        for (int x = 0; x < page.width(); ++x)
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
    }
    return darkest;
}

TEST(Printerform, TheTitleCanBeLeftOutOfThePage) {
    const Printerform form(sampleTimetable(), Title, nullptr);
    EXPECT_LT(darkestInTitle(form), 128);
    // Check3 hides the label and also takes the title out of the page image.
    option(form, "Check3")->click();
    EXPECT_TRUE(testsupport::child<QLabel>(form, "Label1")->isHidden());
    EXPECT_GT(darkestInTitle(form), 200);
    option(form, "Check3")->click();
    EXPECT_FALSE(testsupport::child<QLabel>(form, "Label1")->isHidden());
    EXPECT_EQ(testsupport::child<QLabel>(form, "Label1")->text(), Title);
    EXPECT_LT(darkestInTitle(form), 128);
}

TEST(Printerform, BlackAndWhiteAndColourModesAreOneExclusivePair) {
    const timetable::TimetableState state = sampleTimetable();
    const Printerform form(state, Title, nullptr);
    button(form, "Buttonblack")->click();
    // A second click on the pressed mode button leaves it pressed, so the two buttons work as an
    // exclusive pair. In black mode every cell from 1 up is grey 160.
    button(form, "Buttonblack")->click(); // pressed already: nothing changes
    EXPECT_TRUE(button(form, "Buttonblack")->isChecked());
    EXPECT_FALSE(button(form, "buttoncolor")->isChecked());
    for (int i = 1; i < Printerform::CellCount; ++i)
        EXPECT_EQ(cell(form, i)->faceQColor(), QColor(160, 160, 160)) << i;
    EXPECT_EQ(shownPicture(form), QStringLiteral("black6"));
    button(form, "buttoncolor")->click();
    EXPECT_TRUE(button(form, "buttoncolor")->isChecked());
    EXPECT_FALSE(button(form, "Buttonblack")->isChecked());
    for (int i = 1; i < Printerform::CellCount; ++i)
        EXPECT_EQ(cell(form, i)->faceColor(), state.blocks[i].colour) << i;
    EXPECT_EQ(shownPicture(form), QStringLiteral("color6"));
}

TEST(Printerform, TheFaceToggleShowsTwoDifferentFamilies) {
    const Printerform form(sampleTimetable(), Title, nullptr);
    // QFontInfo gives the family actually matched, not the requested one. On the test machine both
    // requested families resolve to different Nanum fonts. The toggle keeps the size at 11.25, and
    // its caption names the face a second click would switch to.
    const QString malgun = QFontInfo(cell(form, 1)->font()).family();
    button(form, "ButtonPlus1")->click();
    EXPECT_EQ(cell(form, 1)->font().family(), QStringLiteral("돋움"));
    EXPECT_EQ(button(form, "ButtonPlus1")->caption(), QStringLiteral("맑은 고딕체로 바꾸기"));
    const QString dotum = QFontInfo(cell(form, 1)->font()).family();
    EXPECT_NE(dotum, malgun);
    EXPECT_TRUE(dotum.startsWith(QLatin1String("Nanum"))) << dotum.toStdString();
    EXPECT_TRUE(malgun.startsWith(QLatin1String("Nanum"))) << malgun.toStdString();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 11.25);
    button(form, "ButtonPlus1")->click();
    EXPECT_EQ(cell(form, 1)->font().family(), QStringLiteral("맑은 고딕"));
    EXPECT_EQ(button(form, "ButtonPlus1")->caption(), QStringLiteral("돋움체로 바꾸기"));
}

TEST(Printerform, BoldComesAndGoesWithItsButton) {
    const Printerform form(sampleTimetable(), Title, nullptr);
    button(form, "ButtonPlus2")->click();
    EXPECT_TRUE(button(form, "ButtonPlus2")->isChecked());
    // Cell 7 is hidden, so bold reaches hidden cells too.
    EXPECT_TRUE(cell(form, 7)->font().bold());
    button(form, "ButtonPlus2")->click();
    EXPECT_FALSE(button(form, "ButtonPlus2")->isChecked());
    EXPECT_FALSE(cell(form, 7)->font().bold());
}

TEST(Printerform, FontSizeStepsStopAtTheirBounds) {
    const Printerform form(sampleTimetable(), Title, nullptr);
    // Steps are one point from 11.25. One step up, to 12.25, disables fontup, and two steps down,
    // to 9.25, disable fontdown. Cell 64 shows that every cell follows.
    button(form, "fontup")->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 12.25);
    EXPECT_FALSE(button(form, "fontup")->isEnabled());
    button(form, "fontdown")->click();
    button(form, "fontdown")->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 10.25);
    EXPECT_TRUE(button(form, "fontdown")->isEnabled());
    EXPECT_TRUE(button(form, "fontup")->isEnabled());
    button(form, "fontdown")->click();
    EXPECT_DOUBLE_EQ(cell(form, 64)->font().pointSizeF(), 9.25);
    EXPECT_FALSE(button(form, "fontdown")->isEnabled());
}

TEST(Printerform, TheFontDialogSetsEveryCellAndCancelChangesNothing) {
    testsupport::ScriptedFontDialog fonts;
    QFont chosen(QStringLiteral("NanumMyeongjo"));
    chosen.setPointSizeF(20);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    // The first dialog is cancelled and leaves the font as it was. The second applies the family,
    // size, italic and underline to every cell. Size 20 lies outside the step bounds, yet both
    // step buttons come back enabled, and a step down gives 19.
    fonts.expectCancel().expect(chosen);
    const Printerform form(sampleTimetable(), Title, nullptr);
    const QFont before = cell(form, 1)->font();
    button(form, "ButtonPlus3")->click();
    EXPECT_EQ(cell(form, 1)->font(), before);
    button(form, "ButtonPlus3")->click();
    for (int i : {1, 64}) {
        EXPECT_EQ(cell(form, i)->font().family(), QStringLiteral("NanumMyeongjo"));
        EXPECT_DOUBLE_EQ(cell(form, i)->font().pointSizeF(), 20);
        EXPECT_TRUE(cell(form, i)->font().italic());
        EXPECT_TRUE(cell(form, i)->font().underline());
    }
    EXPECT_TRUE(button(form, "fontdown")->isEnabled());
    EXPECT_TRUE(button(form, "fontup")->isEnabled());
    EXPECT_EQ(button(form, "ButtonPlus1")->caption(), QStringLiteral("돋움체로 바꾸기"));
    button(form, "fontdown")->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 19);
    EXPECT_TRUE(button(form, "fontdown")->isEnabled());
}

// The dialog may leave a size from which a step down would reach nothing.
TEST(Printerform, TheSizeNeverReachesZero) {
    testsupport::ScriptedFontDialog fonts;
    QFont tiny(QStringLiteral("NanumGothic"));
    tiny.setPointSizeF(1.5);
    fonts.expect(tiny);
    const Printerform form(sampleTimetable(), Title, nullptr);
    // After the dialog leaves 1.5, a step down changes nothing and disables fontdown.
    button(form, "ButtonPlus3")->click();
    button(form, "fontdown")->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 1.5);
    EXPECT_FALSE(button(form, "fontdown")->isEnabled());
}

TEST(Printerform, ScrollsInThreePositionsByBarAndWheel) {
    Printerform form(sampleTimetable(), Title, nullptr);
    auto* bar = testsupport::child<QScrollBar>(form, "ScrollbarPlus1");
    auto* scale = testsupport::child<QComboBox>(form, "Combo1");
    const QWidget* panel = testsupport::child<QGroupBox>(form, "frame1");
    const QWidget* page = testsupport::child<QWidget>(form, "frame2");
    struct Step {
        int delta;
        int position;
    };
    // Towards the student three times, then away three times; over a check box, the scale
    // list and the scroll bar alike.
    const std::vector<std::pair<QWidget*, Step>> steps{
        {&form, {-120, 1}}, {option(form, "Check2"), {-120, 2}}, {scale, {-120, 2}},
        {bar, {120, 1}},    {cell(form, 1), {120, 0}},           {&form, {120, 0}},
    };
    for (const auto& [target, step] : steps) {
        wheel(target, step.delta);
        EXPECT_EQ(bar->value(), step.position);
        EXPECT_EQ(panel->y(), 8 - 280 * step.position);
        EXPECT_EQ(page->y(), 144 - 280 * step.position);
    }
    // The wheel over the scale list scrolled the page and did not change the scale.
    EXPECT_EQ(scale->currentText(), QStringLiteral("100%"));
    bar->setValue(2);
    // At position 2 the page sits at 144 − 560 = −416 and the panel at 8 − 560 = −552.
    EXPECT_EQ(page->y(), -416);
    EXPECT_EQ(panel->y(), -552);
    // Calling the change handler directly with 3, beyond the bar's range, leaves the page where it
    // was.
    form.ScrollbarPlus1_Change(3);
    EXPECT_EQ(page->y(), -416);
}

// Only turns up or down move the page, and the small pieces of a touchpad add up to a
// notch; a sideways or empty turn moves nothing, the scale list and the scroll bar included.
TEST(Printerform, OnlyWholeVerticalTurnsMoveThePage) {
    Printerform form(sampleTimetable(), Title, nullptr);
    auto* bar = testsupport::child<QScrollBar>(form, "ScrollbarPlus1");
    auto* scale = testsupport::child<QComboBox>(form, "Combo1");
    const QWidget* page = testsupport::child<QWidget>(form, "frame2");
    // Starts in the middle position so both directions can move.
    bar->setValue(1);
    const struct {
        QWidget* target;
        int delta, sideways, position;
    } steps[] = {
        {&form, 0, 0, 1},    {&form, 0, -120, 1}, {scale, 0, 120, 1},
        {bar, 0, -120, 1},   {&form, -40, 0, 1},  {cell(form, 1), -40, 0, 1},
        {&form, -40, 0, 2},  {&form, 60, 0, 2},   {option(form, "Check2"), 60, 0, 1},
        {&form, 120, 30, 0},
    };
    for (const auto& step : steps) {
        wheel(step.target, step.delta, step.sideways);
        EXPECT_EQ(bar->value(), step.position) << step.delta << " " << step.sideways << " over "
                                               << step.target->objectName().toStdString();
        EXPECT_EQ(page->y(), 144 - 280 * step.position);
    }
    EXPECT_EQ(scale->currentText(), QStringLiteral("100%"));
}

} // namespace
} // namespace documentstest
