#pragma once

#include "platform/message_box.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

struct MessageBoxCall {
    QString text;
    platform::MsgButtons buttons;
    platform::MsgIcon icon;
    QString title;
};

// Stands in for the message boxes while it lives: every box is recorded and answered
// with the next scripted answer, which must be one of the box's buttons.
//
//     ScriptedMessageBoxes boxes;
//     boxes.expect(MsgAnswer::Yes).expect(MsgAnswer::Ok);
//     ...
//     EXPECT_EQ(boxes.calls()[0].title, "새 시간표 확인");
//
// A box with no answer left, or an answer the box cannot give, fails the test and gets
// the cautious answer (Cancel, else No, else OK).
class ScriptedMessageBoxes {
public:
    ScriptedMessageBoxes();

    ScriptedMessageBoxes& expect(platform::MsgAnswer answer);
    const std::vector<MessageBoxCall>& calls() const { return calls_; }

private:
    class Forwarder;
    platform::MsgAnswer answer(const MessageBoxCall& call);

    AnswerQueue<platform::MsgAnswer> answers_{"message box"};
    std::vector<MessageBoxCall> calls_;
    SeamInstall<platform::MessageBoxes> install_;
};

} // namespace testsupport

namespace platform {
// Names instead of numbers in failure messages.
void PrintTo(MsgAnswer answer, std::ostream* out);
void PrintTo(MsgButtons buttons, std::ostream* out);
void PrintTo(MsgIcon icon, std::ostream* out);
} // namespace platform
