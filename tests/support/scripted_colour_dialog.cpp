/*
 * Answers the program's colour dialogs from a script. The forwarder records each call, then takes
 * the next queued answer, which is described by the dialog's title.
 */
#include "support/scripted_colour_dialog.h"

namespace testsupport {

class ScriptedColourDialog::Forwarder final : public platform::ColourDialog {
public:
    explicit Forwarder(ScriptedColourDialog& owner) : owner_(owner) {}
    std::optional<QColor> choose(const QColor& initial, const QString& title) override {
        owner_.calls_.push_back({initial, title});
        // value_or flattens the two layers, so a missing queued answer and a queued cancel both
        // return no colour.
        return owner_.answers_.next(QStringLiteral("title \"%1\"").arg(title))
            .value_or(std::nullopt);
    }

private:
    ScriptedColourDialog& owner_;
};

ScriptedColourDialog::ScriptedColourDialog()
    : install_(platform::setColourDialog, std::make_unique<Forwarder>(*this)) {}

ScriptedColourDialog& ScriptedColourDialog::expect(const QColor& chosen) {
    answers_.push(chosen);
    return *this;
}

ScriptedColourDialog& ScriptedColourDialog::expectCancel() {
    answers_.push(std::nullopt);
    return *this;
}

} // namespace testsupport
