#pragma once

#include "platform/file_dialogs.h"
#include "platform/http.h"
#include "platform/message_box.h"
#include "platform/real_http.h"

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

// The program's real HTTP, for addresses on 127.0.0.1 only (the version page the bench
// serves there). Any other request ends the run loudly.
class LoopbackHttp final : public platform::Http {
public:
    platform::HttpResult send(const platform::HttpRequest& request) override;

private:
    platform::RealHttp real_;
};

// The program's own seams for a run without anyone at the screen: the real screen and
// clock, the answering boxes, the one-file dialogs and HTTP to 127.0.0.1. The rest stay
// uninstalled, so a run that reaches the network or the shell fails loudly.
void installBenchSeams(const QString& timetablePath);

} // namespace bench
