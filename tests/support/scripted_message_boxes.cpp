/*
 * Answers message boxes from a script and checks each answer against the box's buttons. When no
 * answer is queued, or the answer is not one of the box's buttons, the box gets the cautious
 * answer instead. The PrintTo overloads give the three enums readable names in test output.
 */
#include "support/scripted_message_boxes.h"

namespace testsupport {

using platform::MsgAnswer;
using platform::MsgButtons;

namespace {

// The answer a box with these buttons gives when the user backs out.
MsgAnswer cautiousAnswer(MsgButtons buttons) {
    // OK alone can only give OK, and Yes/No backs out with No. Every box with a Cancel button
    // gives Cancel.
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel:
        break;
    }
    return MsgAnswer::Cancel;
}

// Tells whether the box has a button for the answer: Retry on an OkCancel box is false, and so is
// Cancel on a YesNo box.
bool offers(MsgButtons buttons, MsgAnswer answer) {
    switch (buttons) {
    case MsgButtons::Ok:
        return answer == MsgAnswer::Ok;
    case MsgButtons::OkCancel:
        return answer == MsgAnswer::Ok || answer == MsgAnswer::Cancel;
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No || answer == MsgAnswer::Cancel;
    case MsgButtons::RetryCancel:
        return answer == MsgAnswer::Retry || answer == MsgAnswer::Cancel;
    }
    return false;
}

} // namespace

class ScriptedMessageBoxes::Forwarder final : public platform::MessageBoxes {
public:
    explicit Forwarder(ScriptedMessageBoxes& owner) : owner_(owner) {}
    MsgAnswer show(const QString& text, MsgButtons buttons, platform::MsgIcon icon,
                   const QString& title) override {
        return owner_.answer({text, buttons, icon, title});
    }

private:
    ScriptedMessageBoxes& owner_;
};

ScriptedMessageBoxes::ScriptedMessageBoxes()
    : install_(platform::setMessageBoxes, std::make_unique<Forwarder>(*this)) {}

ScriptedMessageBoxes& ScriptedMessageBoxes::expect(MsgAnswer answer) {
    answers_.push(answer);
    return *this;
}

MsgAnswer ScriptedMessageBoxes::answer(const MessageBoxCall& call) {
    // The box is recorded first, so every box shows in calls() however it is answered.
    calls_.push_back(call);
    const QString described =
        QStringLiteral("title \"%1\", text \"%2\"").arg(call.title, call.text);
    const std::optional<MsgAnswer> scripted = answers_.next(described);
    if (!scripted)
        return cautiousAnswer(call.buttons);
    // A Yes scripted for an OK box fails the test and the box gets OK; the scripted answer is used
    // up.
    if (!offers(call.buttons, *scripted)) {
        ADD_FAILURE() << "scripted answer " << ::testing::PrintToString(*scripted)
                      << " is not a button of the box " << described.toStdString();
        return cautiousAnswer(call.buttons);
    }
    return *scripted;
}

} // namespace testsupport

namespace platform {

void PrintTo(MsgAnswer answer, std::ostream* out) {
    // Each name sits at the index of the enum value it names, so the array follows the enum's
    // order.
    static const char* const names[] = {"Ok", "Cancel", "Yes", "No", "Retry"};
    *out << "MsgAnswer::" << names[int(answer)];
}

void PrintTo(MsgButtons buttons, std::ostream* out) {
    static const char* const names[] = {"Ok", "OkCancel", "YesNo", "YesNoCancel", "RetryCancel"};
    *out << "MsgButtons::" << names[int(buttons)];
}

void PrintTo(MsgIcon icon, std::ostream* out) {
    static const char* const names[] = {"None", "Critical", "Question", "Exclamation",
                                        "Information"};
    *out << "MsgIcon::" << names[int(icon)];
}

} // namespace platform
