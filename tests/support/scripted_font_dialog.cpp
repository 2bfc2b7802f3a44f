/*
 * Answers the program's font dialogs from a script. Each call is recorded, then answered with the
 * next queued font or a cancel, described by the dialog's title.
 */
#include "support/scripted_font_dialog.h"

namespace testsupport {

class ScriptedFontDialog::Forwarder final : public platform::FontDialog {
public:
    explicit Forwarder(ScriptedFontDialog& owner) : owner_(owner) {}
    std::optional<QFont> choose(const QFont& initial, const QString& title) override {
        owner_.calls_.push_back({initial, title});
        // A missing queued answer and a queued cancel both come out as no font.
        return owner_.answers_.next(QStringLiteral("title \"%1\"").arg(title))
            .value_or(std::nullopt);
    }

private:
    ScriptedFontDialog& owner_;
};

ScriptedFontDialog::ScriptedFontDialog()
    : install_(platform::setFontDialog, std::make_unique<Forwarder>(*this)) {}

ScriptedFontDialog& ScriptedFontDialog::expect(const QFont& chosen) {
    answers_.push(chosen);
    return *this;
}

ScriptedFontDialog& ScriptedFontDialog::expectCancel() {
    answers_.push(std::nullopt);
    return *this;
}

} // namespace testsupport
