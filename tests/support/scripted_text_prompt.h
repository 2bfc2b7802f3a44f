#pragma once

#include "platform/text_prompt.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

struct TextPromptCall {
    QString prompt;
    QString title;
    QString defaultText;
};

// Stands in for the text prompt while it lives: each prompt is recorded and answered
// with the next scripted text, or cancelled. An unexpected prompt fails the test and
// is cancelled.
class ScriptedTextPrompt {
public:
    ScriptedTextPrompt();

    ScriptedTextPrompt& expect(const QString& answer);
    ScriptedTextPrompt& expectCancel();
    const std::vector<TextPromptCall>& calls() const { return calls_; }

private:
    class Forwarder;

    AnswerQueue<std::optional<QString>> answers_{"text prompt"};
    std::vector<TextPromptCall> calls_;
    SeamInstall<platform::TextPrompt> install_;
};

} // namespace testsupport
