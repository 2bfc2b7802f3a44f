#include "window/bench_seams.h"

#include "platform/real_screen_info.h"
#include "platform/real_system_clock.h"

#include <cstdio>
#include <cstdlib>

namespace bench {

platform::MsgAnswer AnsweringMessageBoxes::show(const QString& text, platform::MsgButtons buttons,
                                                platform::MsgIcon, const QString& title) {
    std::fprintf(stderr, "message box [%s] %s\n", qPrintable(title), qPrintable(text));
    // Each button set gets its most cautious answer; a value outside the listed ones falls through
    // to Cancel.
    switch (buttons) {
    case platform::MsgButtons::Ok:
    case platform::MsgButtons::OkCancel:
        return platform::MsgAnswer::Ok;
    case platform::MsgButtons::YesNo:
    case platform::MsgButtons::YesNoCancel:
        return platform::MsgAnswer::No;
    case platform::MsgButtons::RetryCancel:
        return platform::MsgAnswer::Cancel;
    }
    return platform::MsgAnswer::Cancel;
}

// Open and save ignore the request and give the same path, so the next open reads back what save
// wrote.
std::optional<platform::FileChoice> OneFileDialogs::open(const platform::FileDialogRequest&) {
    return platform::FileChoice{path_, 1};
}

std::optional<platform::FileChoice> OneFileDialogs::save(const platform::FileDialogRequest&) {
    return platform::FileChoice{path_, 1};
}

std::optional<QString> OneFileDialogs::pickFolder(const QString&, const QString&) {
    return std::nullopt;
}

platform::HttpResult LoopbackHttp::send(const platform::HttpRequest& request) {
    // The host is compared as text, so "localhost" also ends the run, with exit code 2.
    if (request.url.host() != QLatin1String("127.0.0.1")) {
        std::fprintf(stderr, "unexpected HTTP request: %s\n", qPrintable(request.url.toString()));
        std::exit(2);
    }
    return real_.send(request);
}

void installBenchSeams(const QString& timetablePath) {
    platform::setMessageBoxes(std::make_unique<AnsweringMessageBoxes>());
    platform::setFileDialogs(std::make_unique<OneFileDialogs>(timetablePath));
    platform::setScreenInfo(std::make_unique<platform::RealScreenInfo>());
    platform::setSystemClock(std::make_unique<platform::RealSystemClock>());
    platform::setHttp(std::make_unique<LoopbackHttp>());
}

} // namespace bench
