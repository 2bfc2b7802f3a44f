// Vexlaunch: started by Tavelor from its data folder.
//   Vexlaunch nurimoin <words>   opens the community site's search page for the words
//   Vexlaunch anfang             reads time.ini from the working folder and, until its
//                                window is closed, types a course's number and section
//                                into the focused window on Ctrl+1 .. Ctrl+7 (X11 only)

#include "common/sequential_file.h"
#include "common/web_links.h"
#include "launcher_messages.h"
#include "platform/shell.h"
#include "registration/community_search.h"
#include "registration/hot_key_table.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QVBoxLayout>
#include <cstdio>
#include <memory>

#ifdef TAVELOR_X11
#include "x11_hot_keys.h"
#endif

namespace {

bool hasScreen() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen");
#else
    return true;
#endif
}

// Global hot keys need an X11 session: a Wayland compositor gives them to no client.
bool x11Session() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") &&
           qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
           qEnvironmentVariable("XDG_SESSION_TYPE") != QLatin1String("wayland");
}

int communitySearch(const QStringList& words) {
    const QUrl page = registration::communitySearchUrl(weblinks::WebLinks::read().communitySearch,
                                                       words.join(QLatin1Char(' ')));
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    // The desktop's own opener, as the desktop services would use, without needing a screen
    // of our own: the browser finds its display itself. Only its exit code tells whether a
    // program took the page (it exits with an error when none did), so it is waited for.
    const bool opened =
        QProcess::execute(QStringLiteral("xdg-open"), {page.toString(QUrl::FullyEncoded)}) == 0;
#else
    const bool opened = QDesktopServices::openUrl(page);
#endif
    if (!opened) {
        // Tavelor, which started us and watches our end, says so in its own window.
        report(platform::NoBrowserText, platform::NoBrowserTitle);
        return 1;
    }
    return 0;
}

std::optional<QList<registration::HotKeyEntry>> readTable() {
    const std::optional<QByteArray> bytes = readSettingsFile(registration::HotKeyTableName);
    if (!bytes)
        return std::nullopt;
    return registration::parseHotKeyTable(*bytes);
}

int hotKeys(QApplication& application) {
    const std::optional<QList<registration::HotKeyEntry>> table = readTable();
    if (!table) {
        tell(launchertexts::NoTable, launchertexts::FileErrorTitle);
        return 1;
    }
#ifdef TAVELOR_X11
    auto keys = std::make_unique<X11HotKeys>();
    if (!x11Session() || !keys->open()) {
        tell(launchertexts::NoGlobalKeys, launchertexts::HotKeysTitle);
        return 1;
    }
    if (!keys->grab(int(table->size()))) {
        tell(launchertexts::KeysTaken, launchertexts::HotKeysTitle);
        return 1;
    }

    QWidget window;
    window.setWindowTitle(launchertexts::Title);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(launchertexts::Running));
    for (qsizetype row = 0; row < table->size(); ++row) {
        layout->addWidget(new QLabel(QStringLiteral("%1   %2   %3")
                                         .arg(registration::hotKeyCaption(int(row) + 1),
                                              table->at(row).code, table->at(row).section)));
    }
    auto* close = new QPushButton(launchertexts::Close);
    layout->addWidget(close);
    QObject::connect(close, &QPushButton::clicked, &window, &QWidget::close);

    QSocketNotifier events(keys->descriptor(), QSocketNotifier::Read);
    auto typeReleased = [&] {
        for (int key : keys->releasedHotKeys())
            keys->type(registration::hotKeyKeystrokes(table->at(key - 1)));
    };
    QObject::connect(&events, &QSocketNotifier::activated, &window, typeReleased);
    window.show();
    // Tells whoever started us from a terminal (and the tests) that the keys are live.
    std::printf("Ctrl+1 .. Ctrl+%d\n", int(table->size()));
    std::fflush(stdout);
    typeReleased();
    return application.exec();
#else
    Q_UNUSED(application);
    tell(launchertexts::NoGlobalKeys, launchertexts::HotKeysTitle);
    return 1;
#endif
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const QString keyword = arguments.value(1);
    // Windows (and message boxes) only where there is a screen to show them on.
    std::unique_ptr<QCoreApplication> application;
    if (hasScreen())
        application = std::make_unique<QApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    if (keyword == QLatin1String("nurimoin"))
        return communitySearch(arguments.mid(2));
    if (keyword == QLatin1String("anfang")) {
        auto* withScreen = qobject_cast<QApplication*>(application.get());
        if (!withScreen) {
            tell(launchertexts::NoGlobalKeys, launchertexts::HotKeysTitle);
            return 1;
        }
        return hotKeys(*withScreen);
    }
    tell(launchertexts::Usage, launchertexts::Title);
    return 2;
}
