/*
 * Replaces the platform text prompt while a ScriptedTextPrompt lives. Each ask through the
 * installed Forwarder records the prompt, title and default text, then returns the next scripted
 * answer.
 */
#include "support/scripted_text_prompt.h"

namespace testsupport {

class ScriptedTextPrompt::Forwarder final : public platform::TextPrompt {
public:
    explicit Forwarder(ScriptedTextPrompt& owner) : owner_(owner) {}
    std::optional<QString> ask(const QString& prompt, const QString& title,
                               const QString& defaultText) override {
        owner_.calls_.push_back({prompt, title, defaultText});
        // The queue holds optional strings, so value_or flattens both a scripted cancel and an
        // unscripted prompt to nullopt. The default text is recorded but never returned.
        return owner_.answers_
            .next(QStringLiteral("title \"%1\", prompt \"%2\"").arg(title, prompt))
            .value_or(std::nullopt);
    }

private:
    ScriptedTextPrompt& owner_;
};

ScriptedTextPrompt::ScriptedTextPrompt()
    : install_(platform::setTextPrompt, std::make_unique<Forwarder>(*this)) {}

ScriptedTextPrompt& ScriptedTextPrompt::expect(const QString& answer) {
    answers_.push(answer);
    return *this;
}

ScriptedTextPrompt& ScriptedTextPrompt::expectCancel() {
    answers_.push(std::nullopt);
    return *this;
}

} // namespace testsupport
