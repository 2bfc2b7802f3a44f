#pragma once

#include "platform/file_dialogs.h"
#include "platform/http.h"
#include "platform/message_box.h"

#include <QString>

namespace bench {

// Message boxes answered at once, the way a student who wants nothing changed answers
// them: OK where that is all there is, otherwise No or Cancel. Each box is noted on
// stderr, so a run that met an unexpected question says so.
class AnsweringMessageBoxes final : public platform::MessageBoxes {
public:
    platform::MsgAnswer show(const QString& text, platform::MsgButtons buttons,
                             platform::MsgIcon icon, const QString& title) override;
};

// Open and save dialogs that choose one file.
class OneFileDialogs final : public platform::FileDialogs {
public:
    explicit OneFileDialogs(QString path) : path_(std::move(path)) {}
    std::optional<platform::FileChoice> open(const platform::FileDialogRequest&) override;
    std::optional<platform::FileChoice> save(const platform::FileDialogRequest&) override;
    std::optional<QString> pickFolder(const QString&, const QString&) override;

private:
    QString path_;
};

// The version page naming the running build, as an up-to-date student's start-up reads it
// (without the network's own time, which is no part of the window's). Any other request
// ends the run loudly.
class CurrentVersionPage final : public platform::Http {
public:
    platform::HttpResult send(const platform::HttpRequest& request) override;
};

// The program's own seams for a run without anyone at the screen: the real screen and
// clock, the answering boxes, the one-file dialogs and the version page. The rest stay uninstalled,
// so a run that reaches the network or the shell fails loudly.
void installBenchSeams(const QString& timetablePath);

} // namespace bench
