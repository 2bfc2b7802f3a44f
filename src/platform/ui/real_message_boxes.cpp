#include "platform/ui/real_message_boxes.h"

#include "platform/ui/message_box_fit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

QMessageBox::Icon toQt(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgAnswer RealMessageBoxes::show(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const QString& title) {
    QMessageBox box(toQt(icon), title, text, QMessageBox::NoButton, QApplication::activeWindow());
    struct Choice {
        QAbstractButton* button;
        MsgAnswer answer;
    };
    std::vector<Choice> choices;
    auto add = [&](const QString& caption, QMessageBox::ButtonRole role, MsgAnswer answer) {
        choices.push_back({box.addButton(caption, role), answer});
    };
    switch (buttons) {
    case MsgButtons::Ok:
        add(QStringLiteral("확인"), QMessageBox::AcceptRole, MsgAnswer::Ok);
        break;
    case MsgButtons::OkCancel:
        add(QStringLiteral("확인"), QMessageBox::AcceptRole, MsgAnswer::Ok);
        add(QStringLiteral("취소"), QMessageBox::RejectRole, MsgAnswer::Cancel);
        break;
    case MsgButtons::YesNo:
        add(QStringLiteral("예"), QMessageBox::YesRole, MsgAnswer::Yes);
        add(QStringLiteral("아니요"), QMessageBox::NoRole, MsgAnswer::No);
        break;
    case MsgButtons::YesNoCancel:
        add(QStringLiteral("예"), QMessageBox::YesRole, MsgAnswer::Yes);
        add(QStringLiteral("아니요"), QMessageBox::NoRole, MsgAnswer::No);
        add(QStringLiteral("취소"), QMessageBox::RejectRole, MsgAnswer::Cancel);
        break;
    case MsgButtons::RetryCancel:
        add(QStringLiteral("다시 시도"), QMessageBox::AcceptRole, MsgAnswer::Retry);
        add(QStringLiteral("취소"), QMessageBox::RejectRole, MsgAnswer::Cancel);
        break;
    }
    box.setDefaultButton(qobject_cast<QPushButton*>(choices.front().button));
    fitMessageBoxToScreen(box);
    box.exec();
    for (const Choice& choice : choices) {
        if (box.clickedButton() == choice.button)
            return choice.answer;
    }
    // Closed with Escape or the window's close box: the answer of the cancelling button,
    // or OK when the box has only one.
    return choices.size() == 1 ? choices.front().answer : choices.back().answer;
}

} // namespace platform
