/*
 * Dialog that lists the installed catalog's load records in a grid and can open the data folder in
 * the shell. The constructor places the controls at sizes converted by tw(), connects the two
 * buttons, then fills the grid once through Form_Load; nothing refreshes it afterwards. Database
 * failures while filling are caught here and shown as a warning, never passed up.
 */
#include "catalog/ui/logger.h"

#include "catalog/catalog.h"
#include "catalog/catalog_queries.h"
#include "catalog/database_error.h"
#include "common/data_folder.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"

#include <QFrame>

namespace {

using controls::tw;

constexpr int RecordRowHeight = 15;

void warn(const QString& text, const QString& title) {
    platform::msgBox(text, platform::MsgIcon::Exclamation, title);
}

} // namespace

logger::logger(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("logger"));
    setWindowTitle(QStringLiteral("Tavelor 수강편람 상태"));
    setFixedSize(tw(7785), tw(2970));

    grdlog = new platform::vbalGrid(this);
    grdlog->setObjectName(QStringLiteral("grdlog"));
    grdlog->setGeometry(0, 0, tw(7800), tw(2400));
    Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setGeometry(0, tw(2400), tw(7800), 1);
    Line1->setStyleSheet(QStringLiteral("background-color: #C0C0C0;"));
    ButtonPlus2 = new platform::ButtonPlus(QStringLiteral("데이터 폴더 열기"), this);
    ButtonPlus2->setObjectName(QStringLiteral("ButtonPlus2"));
    ButtonPlus2->setGeometry(tw(120), tw(2520), tw(2055), tw(375));
    ButtonPlus2->setToolTip(
        QStringLiteral("윈도우 탐색기에서 Calvose 데이터가 저장되는 폴더를 엽니다."));
    ButtonPlus1 = new platform::ButtonPlus(QStringLiteral("닫기"), this);
    ButtonPlus1->setObjectName(QStringLiteral("ButtonPlus1"));
    ButtonPlus1->setGeometry(tw(3480), tw(2520), tw(975), tw(375));
    connect(ButtonPlus2, &QPushButton::clicked, this, &logger::ButtonPlus2_Click);
    connect(ButtonPlus1, &QPushButton::clicked, this, &logger::ButtonPlus1_Click);

    // Form_Load runs last, once the grid it fills exists.
    Form_Load();
}

void logger::Form_Load() {
    // Columns are defined before any check, so the grid shows its headers even when the catalog is
    // missing or empty.
    grdlog->defineColumn(QStringLiteral("log"), QStringLiteral("입력된 자료"), 350, Qt::AlignCenter,
                         true, true);
    grdlog->defineColumn(QStringLiteral("logtime"), QStringLiteral("입력된 시각"), 168,
                         Qt::AlignCenter, true, true);
    // A missing file is reported and the grid stays empty.
    if (!catalog::isCatalogPresent()) {
        warn(QStringLiteral("Tavelor 수강편람 파일이 없습니다! 수강편람 마법사를 실행해 주세요."),
             QStringLiteral("수강편람 생성 요청"));
        return;
    }
    try {
        std::optional<catalog::Catalog> db = catalog::Catalog::open();
        // When open() yields no catalog, the dialog stays empty without a warning.
        if (!db)
            return;
        catalog::Recordset records = db->run(catalog::logQuery());
        if (records.isEmpty()) {
            warn(QStringLiteral("수강편람 자료를 입력하지 않으셨습니다. 수강편람 마법사를 실행해 "
                                "주세요."),
                 QStringLiteral("파일 오류"));
            return;
        }
        grdlog->setDefaultRowHeight(RecordRowHeight);
        grdlog->clearRows();
        // Grid rows count from 1 alongside the recordset. Each pass appends a row, fills its two
        // cells, then moves next, ending at eof.
        for (int row = 1; !records.eof(); ++row, records.moveNext()) {
            grdlog->appendRow();
            // text() gives a Null field as a null QString.
            grdlog->setCell(row, 1, records.text(u"log"), Qt::AlignLeft | Qt::AlignVCenter);
            grdlog->setCell(row, 2, records.text(u"logtime"), Qt::AlignLeft | Qt::AlignVCenter);
        }
    } catch (const catalog::DatabaseError&) {
        // An engine failure partway through clears the rows filled so far before warning, so no
        // partial list is left.
        grdlog->clearRows();
        warn(QStringLiteral("에러 발생 : Tavelor 수강편람 파일이 올바르지 않습니다."),
             QStringLiteral("파일 오류"));
    }
}

void logger::ButtonPlus2_Click() {
    const QString folder = datafolder::path();
    // One warning serves both failure paths: the lambda is handed to openFolder and is also called
    // when openFolder returns false.
    const auto sayNotOpened = [folder] {
        warn(QStringLiteral("데이터 폴더를 열 수 없습니다.\r\n") + folder,
             QStringLiteral("폴더 열기 오류"));
    };
    if (!platform::shell().openFolder(folder, sayNotOpened))
        sayNotOpened();
}

void logger::ButtonPlus1_Click() {
    close();
}
