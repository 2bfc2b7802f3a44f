#pragma once

#include "platform/font_dialog.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

struct FontDialogCall {
    QFont initial;
    QString title;
};

// Stands in for the font dialog while it lives: each dialog is recorded and answered with
// the next scripted font, or cancelled. An unexpected dialog fails the test and is
// cancelled.
class ScriptedFontDialog {
public:
    ScriptedFontDialog();

    ScriptedFontDialog& expect(const QFont& chosen);
    ScriptedFontDialog& expectCancel();
    const std::vector<FontDialogCall>& calls() const { return calls_; }

private:
    class Forwarder;

    AnswerQueue<std::optional<QFont>> answers_{"font dialog"};
    std::vector<FontDialogCall> calls_;
    SeamInstall<platform::FontDialog> install_;
};

} // namespace testsupport
