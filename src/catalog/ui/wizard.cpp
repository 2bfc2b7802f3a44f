/*
 * Builds and runs the catalog wizard dialog. The constructor lays out the controls, then Form_Load
 * fills the year and term boxes: first from today's date, then from the chosen track's packaged
 * catalog when that can be read. After that, every edit, key press and focus loss on those two
 * boxes, and every track choice, recomputes the favourites-reset checkbox through
 * yearOrTermChanged. The start button needs a track. It installs that track's packaged catalog,
 * may delete or set aside the favourites file, fills the bar, emits catalogInstalled and accepts.
 * run shows a fresh instance modally and unloads it afterwards.
 */
#include "catalog/ui/wizard.h"

#include "catalog/catalog_install.h"
#include "catalog/date_format_check.h"
#include "catalog/favourite_reset_option.h"
#include "catalog/wizard_boxes.h"
#include "common/course_list_file.h"
#include "common/local_date_text.h"
#include "platform/message_box.h"
#include "platform/system_clock.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"
#include "platform/ui/window_registry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>

namespace {

using controls::named;
using controls::tw;
using controls::twips;

// A small yellow warning sign beside the notice that the old catalog is replaced.
QPixmap noticeIcon() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // The triangle's corners sit one pixel in from the edges, so its one-pixel outline stays
    // inside the 16-pixel picture.
    QPainterPath triangle;
    triangle.moveTo(8, 1);
    triangle.lineTo(15, 14.5);
    triangle.lineTo(1, 14.5);
    triangle.closeSubpath();
    painter.setPen(QPen(QColor(0x80, 0x60, 0x00), 1));
    painter.setBrush(QColor(0xFF, 0xD7, 0x00));
    painter.drawPath(triangle);
    // The exclamation mark is a stroke and a dot on the triangle's centre line, x = 8.
    painter.setPen(QPen(Qt::black, 1.6));
    painter.drawLine(QPointF(8, 5.5), QPointF(8, 10));
    painter.drawPoint(QPointF(8, 12.3));
    return picture;
}

// Caption of the message box shown when the favourites file cannot be dropped.
const QString FileErrorTitle = QStringLiteral("파일 오류");

// Replaces the whole text with the old text plus the new line and CRLF. It then moves the cursor
// to the end so the last line scrolls into view.
void appendLine(QPlainTextEdit& box, const QString& line) {
    box.setPlainText(box.toPlainText() + line + QStringLiteral("\r\n"));
    QTextCursor end = box.textCursor();
    end.movePosition(QTextCursor::End);
    box.setTextCursor(end);
    box.ensureCursorVisible();
}

} // namespace

wizard::wizard(const QFont& font, const QString& favouritesFile, bool favouritesFileUnread)
    : m_favouritesFile(favouritesFile), m_favouritesFileUnread(favouritesFileUnread) {
    setObjectName(QStringLiteral("wizard"));
    setWindowTitle(QStringLiteral("Tavelor 수강편람 마법사"));
    setFont(font);
    setFixedSize(tw(7845), tw(4335));
    // The controls must exist before Form_Load, which fills them and connects their signals.
    createControls();
    Form_Load();
}

void wizard::createControls() {
    auto* FramePlus2 = named(new QGroupBox(QStringLiteral("수강편람 마법사란?"), this),
                             "FramePlus2", twips(120, 120, 7575, 855));
    controls::label(FramePlus2, "Label4",
                    QStringLiteral(" 수강신청 서버에서 자동으로 최신의 수강편람 전체를 "
                                   "다운로드하여 Tavelor에 입력시킵니다. 작업 완료 후, "
                                   "Tavelor을 이용한 시간표 작성이 가능합니다."),
                    twips(120, 360, 7335, 375))
        ->setWordWrap(true);

    auto* FramePlus1 = named(new QGroupBox(QStringLiteral("다운로드 설정"), this), "FramePlus1",
                             twips(1080, 1080, 5655, 615));
    const QString yearTip =
        QStringLiteral("키보드로 수동 입력이 가능합니다. 년도를 숫자만 입력하세요.");
    const QString termTip = QStringLiteral(
        "키보드로 수동 입력이 가능합니다. 1, 여름, 2, 겨울의 네 가지 중 하나를 입력하세요.");
    Combo1 = named(new QComboBox(FramePlus1), "Combo1", twips(120, 240, 855, 300));
    auto* Label2 = named(new QLabel(QStringLiteral("학년도"), FramePlus1), "Label2",
                         twips(1080, 270, 615, 255));
    Combo2 = named(new QComboBox(FramePlus1), "Combo2", twips(1680, 240, 975, 300));
    auto* Label3 =
        named(new QLabel(QStringLiteral("학기"), FramePlus1), "Label3", twips(2760, 270, 495, 255));
    Combo3 = named(new QComboBox(FramePlus1), "Combo3", twips(3480, 240, 975, 315));
    auto* Label6 = named(new QLabel(QStringLiteral("캠퍼스"), FramePlus1), "Label6",
                         twips(4560, 270, 975, 255));
    // Typed text stays as edit text but is never added to the list; year(), term() and campus()
    // read it through currentText.
    for (QComboBox* box : {Combo1, Combo2, Combo3}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // The boxes are as narrow as designed; a slim arrow leaves the terms readable.
        box->setStyleSheet(QStringLiteral(
            "QComboBox { padding-left: 1px; } QComboBox::drop-down { width: 12px; }"));
    }
    // These are placeholders that Form_Load overwrites. No editTextChanged connection exists yet,
    // so they trigger no reset refresh.
    Combo1->setEditText(QStringLiteral("2009"));
    Combo2->setEditText(QStringLiteral("1"));
    Combo3->setEditText(QStringLiteral("모랜"));
    // The campus box cannot be edited, so campus() returns whatever Form_Load leaves in it.
    Combo3->setEnabled(false);
    Combo1->setToolTip(yearTip);
    Label2->setToolTip(yearTip);
    Combo2->setToolTip(termTip);
    Label3->setToolTip(termTip);
    Label6->setToolTip(termTip);

    Label1 = named(new QLabel(QStringLiteral("마법사 준비중입니다."), this), "Label1",
                   twips(1080, 1920, 5655, 255));
    // Runs from 0 to 100. A successful install sets it to the maximum, and progressBar() lends it
    // to a list import.
    pbar = named(new QProgressBar(this), "pbar", twips(1080, 2160, 5655, 300));
    pbar->setRange(0, 100);
    pbar->setValue(0);
    pbar->setTextVisible(false);
    platform::ButtonPlus* ButtonPlus1 = controls::dialogButton(
        this, QStringLiteral("ButtonPlus1"), QStringLiteral("수강편람 마법사 시작하기"),
        twips(2400, 2760, 3135, 495));
    Option1 = named(new QRadioButton(QStringLiteral("비공학계열"), this), "Option1",
                    twips(2040, 3360, 1335, 255));
    Option2 = named(new QRadioButton(QStringLiteral("공학계열"), this), "Option2",
                    twips(3480, 3360, 1215, 255));
    Option3 = named(new QRadioButton(QStringLiteral("건축학계열"), this), "Option3",
                    twips(4680, 3360, 1215, 255));
    // The caption and tick set here are replaced by applyResetOption once Form_Load runs.
    Check2 = controls::checkBox(
        this, "Check2", QStringLiteral("수강편람을 갱신하므로 기존 관심 강의 목록을 삭제합니다."),
        twips(120, 3680, 7335, 255));
    named(new QLabel(this), "Image1", twips(120, 4030, 240, 240))->setPixmap(noticeIcon());
    named(new QLabel(QStringLiteral("Tavelor에 입력된 기존의 수강편람 데이터가 있다면 "
                                    "자동으로 삭제됩니다."),
                     this),
          "Label5", twips(405, 4080, 6855, 255));
    // These have no geometry and stay hidden; they only collect lines through addToFirstLog and
    // addToSecondLog.
    Text1 = named(new QPlainTextEdit(this), "Text1");
    Text1->hide();
    Text2 = named(new QPlainTextEdit(this), "Text2");
    Text2->hide();

    connect(ButtonPlus1, &QPushButton::clicked, this, &wizard::ButtonPlus1_Click);
}

bool wizard::run(WindowRegistry& windows, bool searchRunning) {
    // Refused before any window is made, so a running search never sees its catalog replaced.
    if (searchRunning)
        return false;
    windows.fresh<wizard>().exec();
    // exec blocks until the dialog closes, by accept after an install or by the student. Either
    // way the instance is unloaded.
    windows.unload<wizard>();
    return true;
}

void wizard::Form_Load() {
    const QDateTime now = platform::systemClock().now();
    // Shows a warning only when the date text raises one.
    platform::showIfAny(catalog::dateFormatWarning(localDateText(now)));

    // Today's semester comes first, so the boxes hold something when no track is chosen or no
    // packaged stamp can be read.
    showSemester(catalog::wizardBoxesFor(now.date()));
    Combo3->addItems({QStringLiteral("모랜"), QStringLiteral("서울")});
    Combo3->setEditText(QStringLiteral("모랜"));
    // Shows the campus text from its start.
    Combo3->lineEdit()->setCursorPosition(0);
    showPackagedSemester();

    // Run once by hand, since the connections below come after the boxes were filled and so fired
    // nothing.
    yearOrTermChanged();
    // Every change of the two boxes, by typing or by choosing, and every key and focus loss
    // offers the favourites reset anew; so does the choice of a track, whose packaged catalog
    // is the one to be installed.
    for (QComboBox* box : {Combo1, Combo2}) {
        connect(box, &QComboBox::editTextChanged, this, &wizard::yearOrTermChanged);
        // Filtering the line edit too matters because it is what has the focus and receives the
        // keys while typing.
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    for (QRadioButton* option : {Option1, Option2, Option3}) {
        connect(option, &QRadioButton::toggled, this, [this](bool on) {
            // toggled fires for the option turned off as well as the one turned on. The check
            // makes each choice refresh once.
            if (on) {
                // The boxes change first, so that a refresh falling back on them reads the new
                // semester. The explicit call covers the case where their text did not change and
                // editTextChanged stayed silent.
                showPackagedSemester();
                yearOrTermChanged();
            }
        });
    }
}

void wizard::showSemester(const catalog::WizardBoxes& boxes) {
    // clear also empties the edit text, and addItems may select the first item, so the wanted text
    // is set last. yearList is empty except for the winter term, so the year box usually has no
    // items.
    Combo1->clear();
    Combo1->addItems(boxes.yearList);
    Combo1->setEditText(boxes.yearText);
    Combo2->clear();
    Combo2->addItems(boxes.termList);
    Combo2->setEditText(boxes.termText);
    // Show each box's text from its start when it is wider than the box.
    for (QComboBox* box : {Combo1, Combo2})
        box->lineEdit()->setCursorPosition(0);
}

void wizard::showPackagedSemester() {
    // With no track, no readable stamp, or a stamp whose term or year cannot be parsed, the boxes
    // keep what they hold.
    if (const std::optional<catalog::CatalogStamp> packaged =
            catalog::packagedCatalogStamp(selectedTrack())) {
        if (const std::optional<catalog::WizardBoxes> boxes = catalog::wizardBoxesFor(*packaged))
            showSemester(*boxes);
    }
}

bool wizard::eventFilter(QObject* watched, QEvent* event) {
    // A key press reaches this filter before the line edit applies it, so this refresh sees the
    // old text; editTextChanged follows with the new text.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::FocusOut:
        yearOrTermChanged();
        break;
    default:
        break;
    }
    // Nothing is consumed, so typing and focus behave as usual.
    return QDialog::eventFilter(watched, event);
}

void wizard::yearOrTermChanged() {
    // Without a favourites file there is nothing to drop; the option is asked for with the no-file
    // flag and no stamps.
    if (QFileInfo::exists(m_favouritesFile))
        RefreshFavouriteResetOption();
    else
        applyResetOption(catalog::favouriteResetOption(false, std::nullopt, {}, {}));
}

// The question is whether the semester changes, so the installed catalog is compared with
// the packaged one to be installed; only when that cannot be read do the boxes stand for it.
void wizard::RefreshFavouriteResetOption() {
    const std::optional<catalog::CatalogStamp> packaged =
        catalog::packagedCatalogStamp(selectedTrack());
    // The boxes are read only when no packaged stamp is available, for example before a track is
    // chosen.
    const QString year = packaged ? packaged->year : Combo1->currentText();
    const QString term = packaged ? packaged->termName() : Combo2->currentText();
    applyResetOption(
        catalog::favouriteResetOption(true, catalog::installedCatalogStamp(), year, term));
}

void wizard::applyResetOption(const catalog::FavouriteResetOption& option) {
    // Caption and tick are always replaced. The enabled state changes only when the option names
    // one; otherwise the checkbox keeps its previous state.
    Check2->setText(option.caption);
    Check2->setChecked(option.ticked);
    if (option.enabled)
        Check2->setEnabled(*option.enabled);
}

QString wizard::year() const {
    return Combo1->currentText();
}

QString wizard::term() const {
    return Combo2->currentText();
}

QString wizard::campus() const {
    return Combo3->currentText();
}

void wizard::showStatus(const QString& text) {
    Label1->setText(text);
}

void wizard::addToFirstLog(const QString& line) {
    appendLine(*Text1, line);
}

void wizard::addToSecondLog(const QString& line) {
    appendLine(*Text2, line);
}

std::optional<catalog::Track> wizard::selectedTrack() const {
    // Radio buttons sharing a parent are auto-exclusive, so at most one is checked; none is
    // checked until the student picks one.
    if (Option1->isChecked())
        return catalog::Track::NonEngineering;
    if (Option2->isChecked())
        return catalog::Track::Engineering;
    if (Option3->isChecked())
        return catalog::Track::Architecture;
    return std::nullopt;
}

void wizard::ButtonPlus1_Click() {
    const std::optional<catalog::Track> track = selectedTrack();
    if (!track) {
        platform::msgBox(QStringLiteral("계열을 선택해 주십시오."), platform::MsgIcon::Exclamation,
                         QStringLiteral("Tavelor"));
        return;
    }
    // This notice appears on every start, before the install and whatever its outcome.
    platform::msgBox(
        QStringLiteral(
            "누리모대학교 정보전산원에서 Tavelor에 대하여, 학교 서버에 부하를 발생시키는 "
            "프로그램은 배포할 수 없다는 것이 공식 입장임을 알려왔습니다.\r\n따라서 "
            "Tavelor 수강편람 마법사의 수강편람 다운로드 기능을 차단하였습니다.\r\n\r\n"
            "대신, 2014년 3월 6일자 수강편람을 미리 탑재하여 학교 서버에 접속하지 않고도 "
            "수강편람을 검색할 수 있게 하였습니다."),
        platform::MsgIcon::Exclamation, QStringLiteral("Tavelor 수강편람 안내"));

    if (const std::optional<catalog::InstallFailure> failure =
            catalog::installTrackCatalog(*track)) {
        platform::msgBox(failure->text, platform::MsgIcon::Exclamation,
                         catalog::InstallFailureTitle);
        return;
    }
    // The favourites are dropped only after a successful install, so a failed install never costs
    // them.
    resetFavourites();
    pbar->setValue(pbar->maximum());
    Label1->setText(QStringLiteral("전체 수강편람 불러오기가 완료되었습니다."));
    // Emitted before the final message box, so the owner's window is already updated while the box
    // is up.
    emit catalogInstalled();
    platform::msgBox(
        QStringLiteral("3월 6일자 수강편람이 연결되었습니다. 이 이후의 수강편람 변동 "
                       "사항은 반영되어 있지 않음을 유의해 주십시오.\r\n\r\n이제 강좌를 "
                       "검색하실 수 있습니다."),
        platform::MsgIcon::Information, QStringLiteral("수강편람 불러오기 완료"));
    // Ends the exec in run.
    accept();
}

void wizard::resetFavourites() {
    // Nothing to do when the file is already gone or the student unticked the box.
    if (!QFileInfo::exists(m_favouritesFile) || !Check2->isChecked())
        return;
    // The list is emptied only once its file cannot bring the favourites back. A file that
    // could not be read goes aside instead: the student never saw what it holds.
    QString why;
    const bool forgotten = m_favouritesFileUnread ? courselistfile::setAside(m_favouritesFile, &why)
                                                  : courselistfile::forget(m_favouritesFile, &why);
    // Here the catalog is already installed but the favourites stay, and favouritesForgotten is
    // not emitted.
    if (!forgotten) {
        platform::msgBox(QStringLiteral("관심 강의 파일(Tavelor.fav)을 삭제할 수 없어 관심 강의 "
                                        "목록을 초기화하지 못했습니다.\r\n") +
                             why,
                         platform::MsgIcon::Exclamation, FileErrorTitle);
        return;
    }
    // Emitted only once the file is gone or moved aside.
    emit favouritesForgotten();
}
