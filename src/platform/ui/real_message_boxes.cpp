/*
 * Builds QMessageBoxes from the program's button sets and icons, tagging each button and the box
 * itself with the answer it stands for. show() then runs the box modally and reads the answer back
 * from the clicked button, or from the box. makeMessageBox only builds and sizes the box, so a box
 * can be examined without being shown.
 */
#include "platform/ui/real_message_boxes.h"

#include "platform/ui/message_box_fit.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

// Name of the dynamic property that holds a MsgAnswer as an int, set on every added button and on
// the box.
constexpr const char* AnswerProperty = "tavelorAnswer";

// Maps the program's icons to QMessageBox icons; None, and any value outside the listed cases,
// gives no icon.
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

std::unique_ptr<QMessageBox> makeMessageBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                                            const QString& title) {
    auto box = std::make_unique<QMessageBox>(toQt(icon), title, text, QMessageBox::NoButton,
                                             QApplication::activeWindow());
    box->setTextFormat(Qt::PlainText);
    // The first button is the default one; closing the box with Escape or its close box
    // gives the answer of the last (the cancelling button, or OK when it is the only one).
    auto add = [&](const QString& caption, QMessageBox::ButtonRole role, MsgAnswer answer) {
        QPushButton* button = box->addButton(caption, role);
        button->setProperty(AnswerProperty, int(answer));
        if (!box->defaultButton())
            box->setDefaultButton(button);
        // Each call overwrites the box's property, so after the switch it holds the answer of the
        // last button added: for OkCancel that is Cancel.
        box->setProperty(AnswerProperty, int(answer));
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
    // Runs last, on the finished box with all its buttons in place.
    fitMessageBoxToScreen(*box);
    return box;
}

MsgAnswer RealMessageBoxes::show(const QString& text, MsgButtons buttons, MsgIcon icon,
                                 const QString& title) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(text, buttons, icon, title);
    box->exec();
    // clickedButton is null when no button was clicked; the answer then comes from the box's own
    // property, which holds the last button's answer.
    const QAbstractButton* clicked = box->clickedButton();
    return MsgAnswer((clicked ? static_cast<const QObject*>(clicked) : box.get())
                         ->property(AnswerProperty)
                         .toInt());
}

} // namespace platform
