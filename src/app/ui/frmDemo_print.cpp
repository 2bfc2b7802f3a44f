#include "app/ui/frmDemo.h"

#include "app/ui/timetable_view.h"

#include "catalog/favourite_reset_option.h"
#include "documents/print_page.h"
#include "documents/ui/Printerform.h"
#include "platform/ui/ButtonPlus.h"
#include "preview/show_preview.h"

#include <QGroupBox>

// The print preview, from the print button and File > "프린터 인쇄", and the picture of the
// timetable, from the picture button beside it and File > "그림 파일로 저장".

void frmDemo::createPrintCommand() {
    Buttonprint = new platform::ButtonPlus(QStringLiteral("출력"), FramePlus2);
    Buttonprint->setObjectName(QStringLiteral("Buttonprint"));
    Buttonprint->setGeometry(8, 40, 94, 25);
    Buttonprint->setToolTip(QStringLiteral("현재 시간표를 프린터로 출력합니다."));
    connect(Buttonprint, &QPushButton::clicked, this, &frmDemo::Buttonprint_Click);

    buttoncap = new platform::ButtonPlus(QStringLiteral("그림 파일 저장"), FramePlus2);
    buttoncap->setObjectName(QStringLiteral("buttoncap"));
    buttoncap->setGeometry(107, 40, 94, 25);
    buttoncap->setToolTip(QStringLiteral("현재 시간표를 그림 파일로 저장합니다."));
    connect(buttoncap, &QPushButton::clicked, this, &frmDemo::buttoncap_Click);
}

void frmDemo::buttoncap_Click() {
    buttoncap->setFocus();
    preview::clearPreview(*backbox);
    backbox->savePicture();
}

// The title names the installed catalog's semester, read afresh, which CatalogYear and
// CatalogTerm then hold too.
void frmDemo::Buttonprint_Click() {
    preview::clearPreview(*backbox);
    const std::optional<catalog::CatalogStamp> stamp = catalog::installedCatalogStamp();
    applyCatalogStamp(stamp);
    printpage::showPrintPreview(timetableSession.state(), printpage::printTitle(stamp), this);
}
