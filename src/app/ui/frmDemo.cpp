#include "app/ui/frmDemo.h"

frmDemo::frmDemo(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmDemo"));
    setWindowTitle(QStringLiteral("Tavelor 1.1C (모랜캠퍼스)"));
    resize(920, 700);
}
