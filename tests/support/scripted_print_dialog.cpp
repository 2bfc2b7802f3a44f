/*
 * Answers print dialogs from a script. Each call records the printer's document name. A scripted
 * print sends the job to a PDF file with the given copy count, while a cancel or a missing answer
 * returns false and leaves the printer unchanged.
 */
#include "support/scripted_print_dialog.h"

#include <QPrinter>

namespace testsupport {

class ScriptedPrintDialog::Forwarder final : public platform::PrintDialog {
public:
    explicit Forwarder(ScriptedPrintDialog& owner) : owner_(owner) {}

    bool setUp(QPrinter& printer) override {
        owner_.calls_.push_back({printer.docName()});
        const auto answer = owner_.answers_.next(QStringLiteral("print dialog"));
        if (!answer || !answer->print)
            return false;
        // PDF output is set before anything else, so no real printer is reached.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(answer->pdfPath);
        printer.setCopyCount(answer->copies);
        return true;
    }

private:
    ScriptedPrintDialog& owner_;
};

ScriptedPrintDialog::ScriptedPrintDialog()
    : install_(platform::setPrintDialog, std::make_unique<Forwarder>(*this)) {}

ScriptedPrintDialog& ScriptedPrintDialog::expectPrint(const QString& pdfPath, int copies) {
    answers_.push(Answer{true, pdfPath, copies});
    return *this;
}

ScriptedPrintDialog& ScriptedPrintDialog::expectCancel() {
    answers_.push(Answer{});
    return *this;
}

} // namespace testsupport
