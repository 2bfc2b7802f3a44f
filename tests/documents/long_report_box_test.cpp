/*
 * Checks that fitMessageBoxToScreen keeps a long catalog report inside the screen's available
 * height, with both buttons inside the box and a scroll area named "messageScroll". It also checks
 * that a short report gets no scroll area. ShownBox builds the report box with its two buttons,
 * fits it, shows it and processes events, so geometry is settled before any check reads it.
 */
#include "platform/ui/message_box_fit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

// Each course adds a three-line paragraph before the closing question, so 120 courses give about
// 360 lines.
QString reportOf(int courses) {
    QString report;
    for (int i = 0; i < courses; ++i) {
        report += QStringLiteral("▶ 강의 %1\r\n이 강의를 현재 Tavelor 수강편람에서 찾을 수 "
                                 "없습니다.\r\n강의가 폐강되었거나, 다른 캠퍼스의 강의일 수 "
                                 "있습니다.\r\n")
                      .arg(i);
    }
    return report + QStringLiteral("\r\n시간표의 내용을 현재 수강편람에 맞게 갱신하시겠습니까?");
}

// The box as the message boxes build it, shown without waiting for an answer.
struct ShownBox {
    explicit ShownBox(const QString& text)
        : box(QMessageBox::NoIcon, QStringLiteral("현재 수강편람과 시간표의 데이터가 다릅니다."),
              text) {
        ok = box.addButton(QStringLiteral("확인"), QMessageBox::AcceptRole);
        cancel = box.addButton(QStringLiteral("취소"), QMessageBox::RejectRole);
        platform::fitMessageBoxToScreen(box);
        box.show();
        // Lets the show and the layout finish before any geometry is read.
        QApplication::processEvents();
    }
    QMessageBox box;
    QAbstractButton* ok;
    QAbstractButton* cancel;
};

TEST(LongReportBox, ButtonsStayOnTheScreen) {
    ShownBox shown(reportOf(120));
    const QRect screen = shown.box.screen()->availableGeometry();
    EXPECT_LE(shown.box.frameGeometry().height(), screen.height());
    EXPECT_NE(shown.box.findChild<QScrollArea*>(QStringLiteral("messageScroll")), nullptr);
    for (QAbstractButton* button : {shown.ok, shown.cancel}) {
        EXPECT_TRUE(button->isVisible());
        // Maps the button's rectangle into box coordinates so it can be compared with box.rect().
        const QRect inBox(button->mapTo(&shown.box, QPoint(0, 0)), button->size());
        EXPECT_TRUE(shown.box.rect().contains(inBox)) << "a button lies outside the box";
    }
}

TEST(LongReportBox, ShortReportIsLeftAlone) {
    ShownBox shown(reportOf(2));
    EXPECT_EQ(shown.box.findChild<QScrollArea*>(QStringLiteral("messageScroll")), nullptr);
}

} // namespace
