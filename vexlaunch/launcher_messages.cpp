#include "launcher_messages.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

void tell(const QString& text, const QString& title) {
    std::fprintf(stderr, "%s: %s\n", title.toLocal8Bit().constData(),
                 text.toLocal8Bit().constData());
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QMessageBox::warning(nullptr, title, text);
}
