#pragma once

#include "platform/colour_dialog.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

struct ColourDialogCall {
    QColor initial;
    QString title;
};

// Stands in for the colour dialog while it lives: each dialog is recorded and answered with
// the next scripted colour, or cancelled. An unexpected dialog fails the test and is
// cancelled.
class ScriptedColourDialog {
public:
    ScriptedColourDialog();

    ScriptedColourDialog& expect(const QColor& chosen);
    ScriptedColourDialog& expectCancel();
    const std::vector<ColourDialogCall>& calls() const { return calls_; }

private:
    class Forwarder;

    AnswerQueue<std::optional<QColor>> answers_{"colour dialog"};
    std::vector<ColourDialogCall> calls_;
    SeamInstall<platform::ColourDialog> install_;
};

} // namespace testsupport
