#include "documents/ui/Printerform.h"

#include "documents_fixture.h"
#include "platform/ui/ButtonPlus.h"
#include "print_fixture.h"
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

platform::ButtonPlus* cell(const Printerform& form, int i) {
    return form.timecommand1.at(i);
}

QStringList captions(const Printerform& form) {
    QStringList list;
    for (platform::ButtonPlus* c : form.timecommand1)
        list.append(c->caption());
    return list;
}

QString shownPicture(const Printerform& form) {
    for (QWidget* picture : {form.black5, form.black6, form.color5, form.color6}) {
        if (!picture->isHidden())
            return picture->objectName();
    }
    return QString();
}

void wheel(QWidget* target, int delta, int sideways = 0) {
    QWheelEvent event(QPointF(5, 5), target->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(sideways, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &event);
}

TEST(Printerform, CellsMirrorTheCourseBlocks) {
    const timetable::TimetableState state = sampleTimetable();
    const Printerform form(state, Title);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavelor 시간표 출력"));
    EXPECT_EQ(form.Label1->text(), Title);
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("100%"));
    EXPECT_EQ(form.Combo1->count(), 3);
    EXPECT_EQ(form.frame2->size(), QSize(801, 960));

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
    EXPECT_TRUE(form.Check1->isEnabled());
    EXPECT_TRUE(form.buttoncolor->isChecked());
    EXPECT_FALSE(form.Buttonblack->isChecked());
    EXPECT_EQ(shownPicture(form), QStringLiteral("color6"));
}

TEST(Printerform, AnEmptyTimetableGivesTheTitleAndTheEmptyGrid) {
    const Printerform form(timetable::TimetableState{}, QStringLiteral("Tavelor TimeTable"));
    EXPECT_EQ(form.Label1->text(), QStringLiteral("Tavelor TimeTable"));
    for (platform::ButtonPlus* c : form.timecommand1)
        EXPECT_TRUE(c->isHidden());
    EXPECT_TRUE(form.Check1->isEnabled());
}

TEST(Printerform, ASaturdayCourseTakesTheFiveDayPageAway) {
    timetable::TimetableState state = sampleTimetable();
    state.blocks[5] =
        shownBlock(7, 2, 3, QStringLiteral("토요특강\rC1"), QStringLiteral("SAT1-01"));
    const Printerform form(state, Title);
    EXPECT_EQ(cell(form, 5)->geometry().left(), 649);
    EXPECT_FALSE(form.Check1->isEnabled());
}

TEST(Printerform, FiveDayPageWidensTheWeekdaysAndComesBack) {
    const Printerform form(sampleTimetable(), Title);
    form.Check1->click();
    EXPECT_EQ(cell(form, 1)->geometry(), QRect(149, 155, 119, 89));
    EXPECT_EQ(cell(form, 2)->geometry(), QRect(389, 155, 119, 89));
    EXPECT_EQ(cell(form, 3)->geometry(), QRect(269, 275, 119, 59));
    EXPECT_EQ(cell(form, 4)->geometry(), QRect(629, 95, 119, 839));
    EXPECT_EQ(shownPicture(form), QStringLiteral("color5"));
    form.Buttonblack->click();
    EXPECT_EQ(shownPicture(form), QStringLiteral("black5"));
    form.Check1->click();
    EXPECT_EQ(cell(form, 2)->geometry(), QRect(349, 155, 99, 89));
    EXPECT_EQ(cell(form, 4)->geometry(), QRect(549, 95, 99, 839));
    EXPECT_EQ(shownPicture(form), QStringLiteral("black6"));
}

// Every order of ticking and unticking the number and professor lines gives back the
// captions of the blocks, also for a course whose name begins with its professor's name.
TEST(Printerform, NumberAndProfessorLinesComeAndGoInAnyOrder) {
    const timetable::TimetableState state = sampleTimetable();
    const std::vector<std::vector<QCheckBox * Printerform::*>> orders{
        {&Printerform::Check2, &Printerform::Check2},
        {&Printerform::Check4, &Printerform::Check4},
        {&Printerform::Check2, &Printerform::Check4, &Printerform::Check2, &Printerform::Check4},
        {&Printerform::Check2, &Printerform::Check4, &Printerform::Check4, &Printerform::Check2},
        {&Printerform::Check4, &Printerform::Check2, &Printerform::Check2, &Printerform::Check4},
        {&Printerform::Check4, &Printerform::Check2, &Printerform::Check4, &Printerform::Check2},
    };
    for (const auto& order : orders) {
        const Printerform form(state, Title);
        const QStringList original = captions(form);
        for (QCheckBox* Printerform::*box : order)
            (form.*box)->click();
        EXPECT_EQ(captions(form), original);
    }

    const Printerform form(state, Title);
    form.Check4->click();
    form.Check2->click();
    EXPECT_EQ(cell(form, 3)->caption(),
              QStringLiteral("HUM1001-01\r\n김교수특강\rB202\r과제 제출\r\n김교수"));
    EXPECT_EQ(cell(form, 3)->toolTip(), QStringLiteral("HUM1001-01"));
    EXPECT_EQ(cell(form, 4)->caption(), state.blocks[4].caption); // the user block
    form.Check4->click();
    EXPECT_EQ(cell(form, 3)->caption(),
              QStringLiteral("HUM1001-01\r\n김교수특강\rB202\r과제 제출"));
}

// The darkest grey level in the title's band of the page.
int darkestInTitle(const Printerform& form) {
    const QImage page = form.pageImage();
    int darkest = 255;
    for (int y = 8; y < 49; ++y) {
        for (int x = 0; x < page.width(); ++x)
            darkest = std::min(darkest, qGray(page.pixel(x, y)));
    }
    return darkest;
}

TEST(Printerform, TheTitleCanBeLeftOutOfThePage) {
    const Printerform form(sampleTimetable(), Title);
    EXPECT_LT(darkestInTitle(form), 128);
    form.Check3->click();
    EXPECT_TRUE(form.Label1->isHidden());
    EXPECT_GT(darkestInTitle(form), 200);
    form.Check3->click();
    EXPECT_FALSE(form.Label1->isHidden());
    EXPECT_EQ(form.Label1->text(), Title);
    EXPECT_LT(darkestInTitle(form), 128);
}

TEST(Printerform, BlackAndWhiteAndColourModesAreOneExclusivePair) {
    const timetable::TimetableState state = sampleTimetable();
    const Printerform form(state, Title);
    form.Buttonblack->click();
    form.Buttonblack->click(); // pressed already: nothing changes
    EXPECT_TRUE(form.Buttonblack->isChecked());
    EXPECT_FALSE(form.buttoncolor->isChecked());
    for (int i = 1; i < Printerform::CellCount; ++i)
        EXPECT_EQ(cell(form, i)->faceQColor(), QColor(160, 160, 160)) << i;
    EXPECT_EQ(shownPicture(form), QStringLiteral("black6"));
    form.buttoncolor->click();
    EXPECT_TRUE(form.buttoncolor->isChecked());
    EXPECT_FALSE(form.Buttonblack->isChecked());
    for (int i = 1; i < Printerform::CellCount; ++i)
        EXPECT_EQ(cell(form, i)->faceColor(), state.blocks[i].colour) << i;
    EXPECT_EQ(shownPicture(form), QStringLiteral("color6"));
}

TEST(Printerform, TheFaceToggleShowsTwoDifferentFamilies) {
    const Printerform form(sampleTimetable(), Title);
    const QString malgun = QFontInfo(cell(form, 1)->font()).family();
    form.ButtonPlus1->click();
    EXPECT_EQ(cell(form, 1)->font().family(), QStringLiteral("돋움"));
    EXPECT_EQ(form.ButtonPlus1->caption(), QStringLiteral("맑은 고딕체로 바꾸기"));
    const QString dotum = QFontInfo(cell(form, 1)->font()).family();
    EXPECT_NE(dotum, malgun);
    EXPECT_TRUE(dotum.startsWith(QLatin1String("Nanum"))) << dotum.toStdString();
    EXPECT_TRUE(malgun.startsWith(QLatin1String("Nanum"))) << malgun.toStdString();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 11.25);
    form.ButtonPlus1->click();
    EXPECT_EQ(cell(form, 1)->font().family(), QStringLiteral("맑은 고딕"));
    EXPECT_EQ(form.ButtonPlus1->caption(), QStringLiteral("돋움체로 바꾸기"));
}

TEST(Printerform, BoldComesAndGoesWithItsButton) {
    const Printerform form(sampleTimetable(), Title);
    form.ButtonPlus2->click();
    EXPECT_TRUE(form.ButtonPlus2->isChecked());
    EXPECT_TRUE(cell(form, 7)->font().bold());
    form.ButtonPlus2->click();
    EXPECT_FALSE(form.ButtonPlus2->isChecked());
    EXPECT_FALSE(cell(form, 7)->font().bold());
}

TEST(Printerform, FontSizeStepsStopAtTheirBounds) {
    const Printerform form(sampleTimetable(), Title);
    form.fontup->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 12.25);
    EXPECT_FALSE(form.fontup->isEnabled());
    form.fontdown->click();
    form.fontdown->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 10.25);
    EXPECT_TRUE(form.fontdown->isEnabled());
    EXPECT_TRUE(form.fontup->isEnabled());
    form.fontdown->click();
    EXPECT_DOUBLE_EQ(cell(form, 64)->font().pointSizeF(), 9.25);
    EXPECT_FALSE(form.fontdown->isEnabled());
}

TEST(Printerform, TheFontDialogSetsEveryCellAndCancelChangesNothing) {
    testsupport::ScriptedFontDialog fonts;
    QFont chosen(QStringLiteral("NanumMyeongjo"));
    chosen.setPointSizeF(20);
    chosen.setItalic(true);
    chosen.setUnderline(true);
    fonts.expectCancel().expect(chosen);
    const Printerform form(sampleTimetable(), Title);
    const QFont before = cell(form, 1)->font();
    form.ButtonPlus3->click();
    EXPECT_EQ(cell(form, 1)->font(), before);
    form.ButtonPlus3->click();
    for (int i : {1, 64}) {
        EXPECT_EQ(cell(form, i)->font().family(), QStringLiteral("NanumMyeongjo"));
        EXPECT_DOUBLE_EQ(cell(form, i)->font().pointSizeF(), 20);
        EXPECT_TRUE(cell(form, i)->font().italic());
        EXPECT_TRUE(cell(form, i)->font().underline());
    }
    EXPECT_TRUE(form.fontdown->isEnabled());
    EXPECT_TRUE(form.fontup->isEnabled());
    EXPECT_EQ(form.ButtonPlus1->caption(), QStringLiteral("돋움체로 바꾸기"));
    form.fontdown->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 19);
    EXPECT_TRUE(form.fontdown->isEnabled());
}

// The dialog may leave a size from which a step down would reach nothing.
TEST(Printerform, TheSizeNeverReachesZero) {
    testsupport::ScriptedFontDialog fonts;
    QFont tiny(QStringLiteral("NanumGothic"));
    tiny.setPointSizeF(1.5);
    fonts.expect(tiny);
    const Printerform form(sampleTimetable(), Title);
    form.ButtonPlus3->click();
    form.fontdown->click();
    EXPECT_DOUBLE_EQ(cell(form, 1)->font().pointSizeF(), 1.5);
    EXPECT_FALSE(form.fontdown->isEnabled());
}

TEST(Printerform, ScrollsInThreePositionsByBarAndWheel) {
    Printerform form(sampleTimetable(), Title);
    struct Step {
        int delta;
        int position;
    };
    // Towards the student three times, then away three times; over a check box, the scale
    // list and the scroll bar alike.
    const std::vector<std::pair<QWidget*, Step>> steps{
        {&form, {-120, 1}},        {form.Check2, {-120, 2}},
        {form.Combo1, {-120, 2}},  {form.ScrollbarPlus1, {120, 1}},
        {cell(form, 1), {120, 0}}, {&form, {120, 0}},
    };
    for (const auto& [target, step] : steps) {
        wheel(target, step.delta);
        EXPECT_EQ(form.ScrollbarPlus1->value(), step.position);
        EXPECT_EQ(form.frame1->y(), 8 - 280 * step.position);
        EXPECT_EQ(form.frame2->y(), 144 - 280 * step.position);
    }
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("100%"));
    form.ScrollbarPlus1->setValue(2);
    EXPECT_EQ(form.frame2->y(), -416);
    EXPECT_EQ(form.frame1->y(), -552);
    form.ScrollbarPlus1_Change(3);
    EXPECT_EQ(form.frame2->y(), -416);
}

// Only turns up or down move the page, and the small pieces of a touchpad add up to a
// notch; a sideways or empty turn moves nothing, the scale list and the scroll bar included.
TEST(Printerform, OnlyWholeVerticalTurnsMoveThePage) {
    Printerform form(sampleTimetable(), Title);
    form.ScrollbarPlus1->setValue(1);
    const struct {
        QWidget* target;
        int delta, sideways, position;
    } steps[] = {
        {&form, 0, 0, 1},         {&form, 0, -120, 1},
        {form.Combo1, 0, 120, 1}, {form.ScrollbarPlus1, 0, -120, 1},
        {&form, -40, 0, 1},       {cell(form, 1), -40, 0, 1},
        {&form, -40, 0, 2},       {&form, 60, 0, 2},
        {form.Check2, 60, 0, 1},  {&form, 120, 30, 0},
    };
    for (const auto& step : steps) {
        wheel(step.target, step.delta, step.sideways);
        EXPECT_EQ(form.ScrollbarPlus1->value(), step.position)
            << step.delta << " " << step.sideways << " over "
            << step.target->objectName().toStdString();
        EXPECT_EQ(form.frame2->y(), 144 - 280 * step.position);
    }
    EXPECT_EQ(form.Combo1->currentText(), QStringLiteral("100%"));
}

} // namespace
} // namespace documentstest
