#pragma once

#include "platform/ui/print_dialog.h"
#include "support/answer_queue.h"
#include "support/qt_printers.h"

#include <vector>

namespace testsupport {

struct PrintDialogCall {
    QString documentName; // the printer's document name when the dialog opened
};

// Stands in for the print dialog while it lives. A scripted print sends the job to a PDF
// file, so no test reaches a real printer; a scripted cancel leaves the printer alone.
// An unexpected dialog fails the test and is cancelled.
class ScriptedPrintDialog {
public:
    ScriptedPrintDialog();

    ScriptedPrintDialog& expectPrint(const QString& pdfPath, int copies = 1);
    ScriptedPrintDialog& expectCancel();
    const std::vector<PrintDialogCall>& calls() const { return calls_; }

private:
    class Forwarder;
    struct Answer {
        bool print = false; // false: the student cancels
        QString pdfPath;
        int copies = 1;
    };

    AnswerQueue<Answer> answers_{"print dialog"};
    std::vector<PrintDialogCall> calls_;
    SeamInstall<platform::PrintDialog> install_;
};

} // namespace testsupport
