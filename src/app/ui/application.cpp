#include "app/ui/application.h"

#include "app/ui/frmDemo.h"
#include "platform/ui/install_real.h"

#include <QApplication>

namespace app {

int runApplication(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tavelor"));
    platform::installReal();
    frmDemo window;
    window.show();
    return QApplication::exec();
}

} // namespace app
