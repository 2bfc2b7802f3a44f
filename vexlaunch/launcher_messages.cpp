#include "launcher_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

void report(const QString& text, const QString& title) {
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
}

void tell(const QString& text, const QString& title) {
    report(text, title);
    // A box on a screen nobody sees (the offscreen platform) would wait for ever.
    const QString platform = QGuiApplication::platformName();
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::warning(nullptr, title, text);
}
