/*
 * Builds the catalog import dialog by hand and runs its import. The import button asks for a file,
 * runs importListFile with progress on the dialog's bar, and then either tells of a failure or
 * reports the count added and lists the catalog's courses. The Working guard and the progress bar
 * guard are scoped so that the button returns to rest, and the bar to its old state, on every way
 * out of the click handler. Clicking the underlined label opens the inquiry page through an event
 * filter.
 */
#include "import/ui/sugangload.h"

#include "catalog/catalog.h"
#include "catalog/database_error.h"
#include "import/import_servers.h"
#include "import/list_file_loader.h"
#include "import/ui/import_progress_bar.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>
#include <QUrl>

namespace {

const QString RestCaption = QStringLiteral("수강편람 데이터 파일 불러오기");
const QString WorkingCaption = QStringLiteral("작업 중입니다. 잠시만 기다려주세요.");

// The import button in its working state for as long as this lives.
class Working {
public:
    // Checked and disabled, so a second click cannot start another import while this one runs.
    explicit Working(platform::ButtonPlus* button) : button_(button) {
        button_->setCaption(WorkingCaption);
        button_->setChecked(true);
        button_->setEnabled(false);
    }
    ~Working() {
        button_->setChecked(false);
        button_->setCaption(RestCaption);
        button_->setEnabled(true);
    }
    Working(const Working&) = delete;
    Working& operator=(const Working&) = delete;

private:
    platform::ButtonPlus* button_;
};

void tell(const import::ImportMessage& message) {
    platform::show(message);
}

} // namespace

sugangload::sugangload(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("sugangload"));
    setWindowTitle(QStringLiteral("수강편람 자료 불러오기"));
    setFixedSize(600, 470);

    Label1 = new QLabel(
        QStringLiteral("EDU9의 수강편람 조회 페이지(F2)에서 다운받으신 수강편람 데이터 파일을 "
                       "불러옵니다. 로딩된 자료는 Calvose 수강편람 파일에 추가됩니다."),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setGeometry(12, 8, 576, 40);
    Label3 = new QLabel(QStringLiteral("수강편람 조회 페이지"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(12, 50, 576, 18);
    Label3->setStyleSheet(QStringLiteral("color: #0000FF; text-decoration: underline;"));
    Label3->setCursor(Qt::PointingHandCursor);
    // The label gets its clicks through this dialog's eventFilter, which treats a mouse release on
    // it as a click.
    Label3->installEventFilter(this);
    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName(QStringLiteral("ListView1"));
    ListView1->setGeometry(12, 74, 576, 280);
    ListView1->setRootIsDecorated(false);
    ListView1->setUniformRowHeights(true);
    Label2 = new QLabel(
        QStringLiteral("※ Tip : 수강편람 조회 웹페이지에서 [학문의 기초] 전체, [핵심교양] 전체, "
                       "[일반교양] 전체, 그리고 필요하신 전공과목 전체를 <자료받기> 하신 후, "
                       "전부 Calvose로 불러오기 하시면 됩니다."),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setGeometry(12, 360, 576, 48);
    ButtonPlus1 = new platform::ButtonPlus(RestCaption, this);
    ButtonPlus1->setObjectName(QStringLiteral("ButtonPlus1"));
    ButtonPlus1->setCheckable(true);
    ButtonPlus1->setGeometry(12, 420, 300, 36);
    ButtonPlus2 = new platform::ButtonPlus(QStringLiteral("닫기"), this);
    ButtonPlus2->setObjectName(QStringLiteral("ButtonPlus2"));
    ButtonPlus2->setGeometry(488, 420, 100, 36);
    pbar = new QProgressBar(this);
    pbar->setObjectName(QStringLiteral("pbar"));
    pbar->setGeometry(324, 428, 152, 20);
    pbar->setTextVisible(false);
    // Hidden until an ImportProgressBar shows it for an import.
    pbar->hide();
    connect(ButtonPlus1, &QPushButton::clicked, this, &sugangload::ButtonPlus1_Click);
    connect(ButtonPlus2, &QPushButton::clicked, this, &sugangload::ButtonPlus2_Click);

    Form_Load();
}

void sugangload::Form_Load() {
    ListView1->setHeaderLabels(
        {QStringLiteral("교과목번호"), QStringLiteral("수업명"), QStringLiteral("강의시간")});
    // The widths are shares of the list's 576-pixel width set above: 86, 115 and 144 pixels.
    const float width = float(ListView1->width());
    ListView1->setColumnWidth(0, int(width * 15 / 100));
    ListView1->setColumnWidth(1, int(width * 20 / 100));
    ListView1->setColumnWidth(2, int(width * 25 / 100));
}

bool sugangload::eventFilter(QObject* watched, QEvent* event) {
    // The release is consumed so the label does nothing else with it; every other event goes on to
    // the dialog.
    if (watched == Label3 && event->type() == QEvent::MouseButtonRelease) {
        Label3_Click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void sugangload::ButtonPlus1_Click() {
    // Without an installed catalog there is nothing to add to, so no file is asked for.
    if (!catalog::isCatalogPresent()) {
        tell(import::catalogMissing());
        return;
    }
    platform::FileDialogRequest request;
    request.title = QStringLiteral("다운받은 수강편람 파일을 불러옵니다.");
    request.filters = platform::FileFilter::parseList(
        QStringLiteral("수강편람 파일(*.xls)|*.xls|모든 파일(*.*)|*.*"));
    const auto choice = platform::fileDialogs().open(request);
    // A cancelled dialog or an empty path leaves the dialog untouched.
    if (!choice || choice->path.isEmpty())
        return;

    // From here on the button shows its working state until the function returns.
    Working working(ButtonPlus1);
    // The bar goes before any message is shown.
    const import::ListFileImport result = [&] {
        import::ImportProgressBar progress(this, pbar);
        // The ImportProgressBar is destroyed when this lambda returns, which also lifts its block
        // on closing the window.
        return import::importListFile(choice->path, import::ListFileLayout::CatalogDataFile, {},
                                      progress.report());
    }();
    // On failure the list is left as it was and only the message is shown.
    if (result.failure) {
        tell(*result.failure);
        return;
    }
    // The list is rebuilt from the whole catalog, not just from the rows this import added.
    listCatalog();
    platform::msgBox(
        QStringLiteral("총 %1개의 강좌가 수강편람 파일에 추가되었습니다.").arg(result.added),
        platform::MsgIcon::Information, result.logText);
}

void sugangload::listCatalog() {
    ListView1->clear();
    ListView1->setSortingEnabled(false);
    try {
        auto db = catalog::Catalog::open();
        if (!db)
            return;
        catalog::Recordset rs =
            db->run({QStringLiteral("SELECT Num, subnum, Name FROM sugang ORDER BY rowid"), {}});
        QList<QTreeWidgetItem*> items;
        for (; !rs.eof(); rs.moveNext()) {
            CourseRecord row;
            row.Num = rs.text(u"Num");
            row.subnum = rs.text(u"subnum");
            // The first column holds the entry text built from Num and subnum and the second the
            // name; the third header column stays empty.
            items << new QTreeWidgetItem({import::catalogEntryText(row), rs.text(u"Name")});
        }
        ListView1->addTopLevelItems(items);
    } catch (const catalog::DatabaseError&) {
        // The import itself is done; a catalog that cannot be read back lists nothing.
        ListView1->clear();
        return;
    }
    // Sorting by the first column only after every row is in gives the entry order.
    ListView1->setSortingEnabled(true);
    ListView1->sortItems(0, Qt::AscendingOrder);
}

void sugangload::ButtonPlus2_Click() {
    close();
}

void sugangload::Label3_Click() {
    // The page address is read from the import server settings at each click.
    platform::shell().openWebPage(
        QUrl(import::ImportServers::read().inquiryPages + QStringLiteral("/ssg/Ssg02112.jsp")));
}
