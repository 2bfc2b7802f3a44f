/*
 * Builds the hot-key wizard dialog: an explanatory frame, a grid of course rows with an up and a
 * down arrow beside each hot-key row, a consent check box and two start buttons. The constructor
 * lays out the widgets and then calls Form_Load, which fills the grid from
 * registration::hotKeyCourses and enables only the arrows that have a filled neighbour row. The
 * arrows swap the course columns of two rows and leave the hot-key column in place, so a course
 * moves to another key. Both start buttons first need the check box ticked. The first writes the
 * grid as the hot-key table and starts the launcher; the second starts the launcher and opens the
 * practice page.
 */
#include "registration/ui/Wizard2.h"

#include "common/atomic_write.h"
#include "common/data_folder.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/message_show.h"
#include "platform/ui/vbalGrid.h"
#include "registration/hot_key_table.h"
#include "registration/launcher.h"
#include "registration/registration_texts.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>

namespace {

using registration::texts::ConsentNeeded;
using registration::texts::ConsentNeededTitle;

// One height for header and rows; the arrow buttons are placed on the same 20-pixel pitch so each
// lines up with its grid row.
constexpr int RowHeight = 20;
constexpr int GridLeft = 10;
constexpr int GridTop = 100;
constexpr int GridFrame = 1;
constexpr int ArrowWidth = 24;
// Columns 2 to 5: course number, section, name, professor.
constexpr int FirstCourseColumn = 2;
constexpr int LastCourseColumn = 5;

const QString PracticePage = QStringLiteral("vtest1.html");

void warn(const QString& text, const QString& title) {
    platform::msgBox(text, platform::MsgIcon::Exclamation, title);
}

// Clicking the consent text ticks the box too, as a check box's own caption would.
class ToggleOnClick final : public QObject {
public:
    ToggleOnClick(QCheckBox* box, QObject* parent) : QObject(parent), box_(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease)
            box_->toggle();
        return QObject::eventFilter(watched, event);
    }

private:
    QCheckBox* box_;
};

} // namespace

Wizard2::Wizard2(const QList<CourseListRow>& timetableList, int courseCount, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("Wizard2"));
    setWindowTitle(registration::texts::WizardCaption);
    setFixedSize(560, 392);

    FramePlus2 = new QGroupBox(QStringLiteral("Calvose 수강신청 마법사란?"), this);
    FramePlus2->setObjectName(QStringLiteral("FramePlus2"));
    FramePlus2->setGeometry(10, 6, 540, 86);
    Label4 = new QLabel(
        QStringLiteral(" 수강신청을 할 강좌들의 교과목번호와 강좌번호를 아주 빠른 속도로 수강신청 "
                       "페이지에서 입력할 수 있습니다. 미리 지정된 단축키를 누르면 자동으로 입력 "
                       "및 저장을 시도합니다."),
        FramePlus2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    Label4->setGeometry(10, 22, 520, 56);

    grdmacro = new platform::vbalGrid(this);
    grdmacro->setObjectName(QStringLiteral("grdmacro"));
    grdmacro->horizontalHeader()->setFixedHeight(RowHeight);
    // The height fits the header plus one row per hot key, a frame on each side and two more
    // pixels: with the seven keys the arrays hold, 20 * 8 + 2 + 2 = 164.
    grdmacro->setGeometry(GridLeft, GridTop, 454,
                          RowHeight * (registration::MaxHotKeys + 1) + 2 * GridFrame + 2);

    const QIcon upPicture = style()->standardIcon(QStyle::SP_ArrowUp);
    const QIcon downPicture = style()->standardIcon(QStyle::SP_ArrowDown);
    for (int k = 1; k <= registration::MaxHotKeys; ++k) {
        // Row k sits k row heights below the grid's inner top, so row 1 starts right under the
        // header: 100 + 1 + 20 = 121.
        const int top = GridTop + GridFrame + RowHeight * k;
        auto* upButton = new platform::ButtonPlus(this);
        upButton->setObjectName(QStringLiteral("up%1").arg(k));
        upButton->setIcon(upPicture);
        upButton->setGeometry(GridLeft + 460, top, ArrowWidth, RowHeight);
        auto* downButton = new platform::ButtonPlus(this);
        downButton->setObjectName(QStringLiteral("down%1").arg(k));
        downButton->setIcon(downPicture);
        // The down arrow sits two pixels right of the up arrow, at x = 10 + 460 + 24 + 2 = 496.
        downButton->setGeometry(GridLeft + 460 + ArrowWidth + 2, top, ArrowWidth, RowHeight);
        up[k - 1] = upButton;
        down[k - 1] = downButton;
        // Row 1 has no row above and the last row none below, so those two buttons are never
        // connected; Form_Load also keeps them disabled.
        if (k > 1)
            connect(upButton, &QPushButton::clicked, this, [this, k] { up_Click(k); });
        if (k < registration::MaxHotKeys)
            connect(downButton, &QPushButton::clicked, this, [this, k] { down_Click(k); });
    }

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(10, 278, 20, 20);
    auto* consentText = new QLabel(
        QStringLiteral("수강신청 마법사의 사용으로 인한 모든 책임은 사용자 본인에게 귀속되며, "
                       "Calvose 매뉴얼을 읽고 수강신청 마법사의 사용 방법을 숙지하였음을 "
                       "확인합니다."),
        this);
    consentText->setObjectName(QStringLiteral("Check1Caption"));
    consentText->setWordWrap(true);
    consentText->setGeometry(32, 274, 518, 44);
    // The filter is parented to the label and so is deleted with it. It passes the event on, so
    // the label still sees the click.
    consentText->installEventFilter(new ToggleOnClick(Check1, consentText));

    ButtonPlus1 = new platform::ButtonPlus(QStringLiteral("수강신청 마법사 기동하기"), this);
    ButtonPlus1->setObjectName(QStringLiteral("ButtonPlus1"));
    ButtonPlus1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    ButtonPlus1->setGeometry(10, 330, 200, 46);
    ButtonPlus2 = new platform::ButtonPlus(
        QStringLiteral("수강신청 마법사를 가상 수강신청을 통해 테스트하기"), this);
    ButtonPlus2->setObjectName(QStringLiteral("ButtonPlus2"));
    ButtonPlus2->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    ButtonPlus2->setWrapAnywhere(false);
    ButtonPlus2->setGeometry(220, 330, 330, 46);
    connect(ButtonPlus1, &QPushButton::clicked, this, &Wizard2::ButtonPlus1_Click);
    connect(ButtonPlus2, &QPushButton::clicked, this, &Wizard2::ButtonPlus2_Click);

    Form_Load(timetableList, courseCount);
}

void Wizard2::Form_Load(const QList<CourseListRow>& timetableList, int courseCount) {
    struct Column {
        const char* key;
        const char* header;
        int width;
    };
    // Keys, header texts and pixel widths of the grid's columns 1 to 5: the hot key, then the four
    // course columns that swapRows and startWizard address by number.
    static const Column columns[] = {{"Skey", "단축키", 70},
                                     {"Scode1", "교과목", 80},
                                     {"Scode2", "강좌", 40},
                                     {"Sname", "과목명", 200},
                                     {"Sname2", "교수명", 60}};
    for (const Column& column : columns)
        grdmacro->defineColumn(QString::fromLatin1(column.key), QString::fromUtf8(column.header),
                               column.width, Qt::AlignCenter, true, true);
    grdmacro->setDefaultRowHeight(RowHeight);
    // Cleared so that appendRow numbers the rows from the first again; each row number also picks
    // that row's hot-key caption.
    grdmacro->clearRows();

    const QList<registration::HotKeyCourse> courses =
        registration::hotKeyCourses(timetableList, courseCount);
    for (const registration::HotKeyCourse& course : courses) {
        const int row = grdmacro->appendRow();
        const QStringList cells{registration::hotKeyCaption(row), course.code, course.section,
                                course.name, course.professor};
        // Grid columns are counted from 1, the list from 0, hence column - 1.
        for (int column = 1; column <= cells.size(); ++column)
            grdmacro->setCell(row, column, cells.at(column - 1), Qt::AlignCenter);
    }

    // A down arrow is enabled only when the row below is filled, and an up arrow only when its own
    // row is filled and is not the first. With three filled rows, down 1 and 2 and up 2 and 3 are
    // enabled.
    const int filled = grdmacro->rows();
    for (int k = 1; k <= registration::MaxHotKeys; ++k) {
        down[k - 1]->setEnabled(k < registration::MaxHotKeys && k + 1 <= filled);
        up[k - 1]->setEnabled(k > 1 && k <= filled);
    }
}

// Only columns 2 to 5 are exchanged; column 1 keeps its hot-key caption, so the key stays with the
// row position.
void Wizard2::swapRows(int a, int b) {
    for (int column = FirstCourseColumn; column <= LastCourseColumn; ++column) {
        const QString first = grdmacro->cellText(a, column);
        grdmacro->setCellText(a, column, grdmacro->cellText(b, column));
        grdmacro->setCellText(b, column, first);
    }
}

void Wizard2::down_Click(int row) {
    // The range check keeps row + 1 inside the filled rows even if a button were enabled wrongly.
    if (row >= 1 && row < grdmacro->rows())
        swapRows(row, row + 1);
}

void Wizard2::up_Click(int row) {
    if (row > 1 && row <= grdmacro->rows())
        swapRows(row, row - 1);
}

// Shows the consent warning whenever the box is unticked, so callers only need to stop on false.
bool Wizard2::consentGiven() {
    if (Check1->isChecked())
        return true;
    warn(ConsentNeeded, ConsentNeededTitle);
    return false;
}

void Wizard2::ButtonPlus1_Click() {
    if (consentGiven())
        startWizard();
}

bool Wizard2::startWizard() {
    namespace texts = registration::texts;
    // At most MaxHotKeys rows become keys, read from top to bottom, so the order set with the
    // arrows is the key order.
    const int count = std::min(grdmacro->rows(), registration::MaxHotKeys);
    // An empty grid is refused before anything is written or started.
    if (count == 0) {
        warn(texts::NoCourses, texts::NoCoursesTitle);
        return false;
    }
    QList<registration::HotKeyCourse> courses;
    for (int row = 1; row <= count; ++row) {
        courses.append({grdmacro->cellText(row, 2), grdmacro->cellText(row, 3),
                        grdmacro->cellText(row, 4), grdmacro->cellText(row, 5)});
    }
    // Written beside and renamed: a failed write keeps the table the launcher had.
    const std::optional<QByteArray> bytes = registration::hotKeyTableBytes(courses);
    // When the courses cannot be turned into table bytes, or the atomic write fails, the student
    // gets one and the same warning and the launcher is not started.
    if (!bytes ||
        !writeFileAtomically(datafolder::file(registration::HotKeyTableName), *bytes, nullptr)) {
        warn(texts::TableWriteFailed, texts::TableWriteFailedTitle);
        return false;
    }
    // showIfAny reports the start's outcome, and only LauncherStart::Started counts as success.
    const registration::LauncherStart started =
        registration::startLauncher({QStringLiteral("anfang")});
    platform::showIfAny(registration::launcherStartMessage(started));
    return started == registration::LauncherStart::Started;
}

// Unlike startWizard, this writes no table; the launcher runs with whatever table is already in
// the data folder.
void Wizard2::ButtonPlus2_Click() {
    if (!consentGiven())
        return;
    const registration::LauncherStart started =
        registration::startLauncher({QStringLiteral("anfang")});
    platform::showIfAny(registration::launcherStartMessage(started));
    // The practice page is opened only after the launcher has started.
    if (started != registration::LauncherStart::Started)
        return;
    // A missing page asks for a new installation; a page no browser takes is said as such.
    const QString page = QDir(datafolder::shippedPath()).filePath(PracticePage);
    if (!QFileInfo(page).isFile())
        warn(registration::texts::PracticePageMissing, registration::texts::LauncherMissingTitle);
    else if (!platform::shell().openFile(page))
        warn(platform::NoBrowserText, platform::NoBrowserTitle);
}
