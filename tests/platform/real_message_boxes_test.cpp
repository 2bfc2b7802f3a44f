/*
 * Tests makeMessageBox: the box shows its text and title exactly as typed, never as markup, and
 * each set of buttons gets its Korean captions with the first one as the default.
 */
#include "platform/ui/real_message_boxes.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

TEST(RealMessageBoxes, TextIsShownAsTyped) {
    // The markup and CRLF must reach the label unchanged.
    const QString text = QStringLiteral("▶ <img src=\"/dev/zero\"><b>자료구조</b>\r\n이 강의를 "
                                        "찾을 수 없습니다.");
    const auto box = platform::makeMessageBox(text, MsgButtons::OkCancel, MsgIcon::Exclamation,
                                              QStringLiteral("<b>제목</b>"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    // qt_msgbox_label is the object name of QMessageBox's own text label.
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(label->text(), text);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("<b>제목</b>"));
}

struct ButtonCase {
    MsgButtons buttons;
    QStringList captions; // in the order given, the first the default one
};

TEST(RealMessageBoxes, ButtonsAndDefault) {
    const ButtonCase cases[] = {
        {MsgButtons::Ok, {"확인"}},
        {MsgButtons::OkCancel, {"확인", "취소"}},
        {MsgButtons::YesNo, {"예", "아니요"}},
        {MsgButtons::YesNoCancel, {"예", "아니요", "취소"}},
        {MsgButtons::RetryCancel, {"다시 시도", "취소"}},
    };
    for (const ButtonCase& c : cases) {
        SCOPED_TRACE(c.captions.join(u',').toStdString());
        const auto box = platform::makeMessageBox(QStringLiteral("글"), c.buttons, MsgIcon::None,
                                                  QStringLiteral("제목"));
        QStringList captions;
        for (const QAbstractButton* button : box->buttons())
            captions << button->text();
        // Only the set of captions is compared, so the order of buttons() does not matter.
        EXPECT_EQ(QSet<QString>(captions.begin(), captions.end()),
                  QSet<QString>(c.captions.begin(), c.captions.end()));
        ASSERT_NE(box->defaultButton(), nullptr);
        // The first caption in the case is the button that must be the default.
        EXPECT_EQ(box->defaultButton()->text(), c.captions.front());
    }
}

} // namespace
