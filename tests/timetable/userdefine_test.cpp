/*
 * Tests the userdefine dialog against a Receiver that stands in for the window taking user blocks:
 * it supplies the next code and whether a search is filling the list, and it records each row
 * handed to it. Controls are found by object name; ButtonPlus7 submits, ButtonPlus8 closes, and
 * the swatch buttons choose the colour. ScriptedMessageBoxes answers the message boxes, one queued
 * answer for each box a test expects.
 */
#include "timetable/ui/userdefine.h"

#include "platform/ui/ButtonPlus.h"
#include "support/label_fit.h"
#include "support/main_window_readers.h"
#include "support/scripted_message_boxes.h"
#include "timetable/user_block.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using platform::MsgAnswer;

namespace {

class Receiver : public timetable::UserBlockReceiver {
public:
    // Code 003 shows up as the row number 99.999003.
    QString nextUserBlockCode() const override { return code; }
    bool searchFilling() const override { return filling; }
    void showUserBlock(const CourseListRow& row) override { shown.push_back(row); }

    QString code = QStringLiteral("003");
    bool filling = false;
    std::vector<CourseListRow> shown;
};

using testsupport::child;

// Typed text as the box holds it; Korean cannot be sent as key clicks.
void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    // insert puts the text at the box's cursor, so it adds to whatever the box already holds.
    box->insert(text);
}

QLineEdit* box(const userdefine& dialog, const char* name) {
    return child<QLineEdit>(dialog, name);
}

void click(const userdefine& dialog, const char* button) {
    QTest::mouseClick(child<platform::ButtonPlus>(dialog, button), Qt::LeftButton);
}

TEST(UserDefineDialog, StartsEmptyWithTheDefaultColourAndLimitsItsBoxes) {
    Receiver receiver;
    userdefine dialog(receiver);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("사용자 정의 시간대 추가"));
    // The default colour is the face of ButtonPlus4, the second swatch.
    EXPECT_EQ(dialog.chosenBlockColour(), 0x0FAE0Fu);
    EXPECT_EQ(box(dialog, "Text1")->maxLength(), 16);
    EXPECT_EQ(box(dialog, "Text2")->maxLength(), 25);
    EXPECT_EQ(box(dialog, "Text3")->maxLength(), 16);
    // The swatches, left to right.
    QList<quint32> faces;
    // The object names do not follow screen order; this list is left to right.
    for (const char* name :
         {"ButtonPlus2", "ButtonPlus4", "ButtonPlus3", "ButtonPlus5", "ButtonPlus6"}) {
        const auto* swatch = child<platform::ButtonPlus>(dialog, name);
        EXPECT_EQ(swatch->caption(), QStringLiteral("색상 선택"));
        faces << swatch->faceColor();
    }
    EXPECT_EQ(faces, QList<quint32>({0x0DC8C4, 0x0FAE0F, 0xF28439, 0x0B05DC, 0xF01FF5}));
}

TEST(UserDefineDialog, HandsTheTypedBlockOverInTheChosenColourAndCloses) {
    Receiver receiver;
    userdefine dialog(receiver);
    dialog.show();
    type(box(dialog, "Text1"), QStringLiteral("R&D 모임"));
    type(box(dialog, "Text2"), QStringLiteral("월3 수3,4,5"));
    // ButtonPlus5 has the face 0x0B05DC, which becomes the row's colour.
    click(dialog, "ButtonPlus5");
    click(dialog, "ButtonPlus7");

    ASSERT_EQ(receiver.shown.size(), 1u);
    const CourseListRow& row = receiver.shown[0];
    EXPECT_EQ(row.cells[0], QStringLiteral("99.999003"));
    EXPECT_EQ(row.cells[1], QStringLiteral("R&D 모임"));
    EXPECT_EQ(row.cells[6], QStringLiteral("월3 수3,4,5"));
    // No room was typed, so the room cell holds a single space.
    EXPECT_EQ(row.cells[7], QStringLiteral(" "));
    EXPECT_EQ(row.data[CourseListRow::BlockColourData], 0x0B05DC);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(UserDefineDialog, RefusedEntryStaysOpenAsTyped) {
    Receiver receiver;
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok).expect(MsgAnswer::Ok);
    userdefine dialog(receiver);
    dialog.show();
    type(box(dialog, "Text1"), QStringLiteral("동아리"));
    type(box(dialog, "Text2"), QStringLiteral("일3"));
    click(dialog, "ButtonPlus7");
    // setText replaces the refused time; type would have added to it.
    box(dialog, "Text2")->setText(QStringLiteral("월x"));
    click(dialog, "ButtonPlus7");

    ASSERT_EQ(boxes.calls().size(), 2u);
    EXPECT_EQ(boxes.calls()[0].text,
              QStringLiteral("월요일부터 토요일 중의 요일을 입력하셔야 합니다."));
    EXPECT_EQ(boxes.calls()[0].title, QStringLiteral("입력 오류"));
    EXPECT_EQ(boxes.calls()[1].text,
              QStringLiteral("시간대를 정해진 형식에 맞게 입력해 주십시오."));
    // Each refusal was answered Ok, and the dialog stayed open with nothing handed over.
    EXPECT_TRUE(receiver.shown.empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(box(dialog, "Text1")->text(), QStringLiteral("동아리"));
    EXPECT_EQ(box(dialog, "Text2")->text(), QStringLiteral("월x"));
}

TEST(UserDefineDialog, NothingIsHandedOverWhileASearchFillsTheList) {
    Receiver receiver;
    // While searchFilling is true, a submit is refused with a 입력 불가 box, even for a valid entry.
    receiver.filling = true;
    testsupport::ScriptedMessageBoxes boxes;
    boxes.expect(MsgAnswer::Ok);
    userdefine dialog(receiver);
    dialog.show();
    box(dialog, "Text1")->setText(QStringLiteral("동아리"));
    box(dialog, "Text2")->setText(QStringLiteral("화5-2"));
    click(dialog, "ButtonPlus7");

    EXPECT_TRUE(receiver.shown.empty());
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(boxes.calls().at(0).title, QStringLiteral("입력 불가"));

    // Once the search has ended the same entry goes.
    receiver.filling = false;
    // The typed entry was kept, so a second submit hands it over.
    click(dialog, "ButtonPlus7");
    EXPECT_EQ(receiver.shown.size(), 1u);
}

TEST(UserDefineDialog, CloseHandsNothingOver) {
    Receiver receiver;
    userdefine dialog(receiver);
    dialog.show();
    box(dialog, "Text1")->setText(QStringLiteral("동아리"));
    box(dialog, "Text2")->setText(QStringLiteral("화5-2"));
    // ButtonPlus8 rejects the dialog with no check and no box.
    click(dialog, "ButtonPlus8");
    EXPECT_TRUE(receiver.shown.empty());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(UserDefineDialog, EveryHintShowsItsWholeTextClearOfTheControls) {
    Receiver receiver;
    userdefine dialog(receiver);
    dialog.show();
    // Checks that every hint label in FramePlus1 shows its whole text without overlapping a
    // control.
    testsupport::expectLabelsFitClearOfControls(*child<QGroupBox>(dialog, "FramePlus1"));
}

} // namespace
