/*
 * Builds the two help dialogs, each at a fixed size. show1 stacks six word-wrapped step texts in a
 * group box and closes with accept. show2 shows three text labels and three buttons: READ ME opens
 * the readme.txt beside the executable, another opens the maker's site, and the last closes the
 * dialog. The site link is read once, when show2 is built, and kept for its button; the readme
 * path is worked out again on each click.
 */
#include "app/ui/help_windows.h"

#include "common/web_links.h"
#include "platform/message_box.h"
#include "platform/shell.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"

#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>

namespace {

using controls::named;

// Names the label and gives it its rectangle through controls::named, then turns on word wrap with
// top-left alignment, so long text breaks inside the fixed rectangle and starts at its corner
// instead of being centred.
QLabel* label(QWidget* parent, const QString& name, const QString& text, QRect at) {
    auto* l = named(new QLabel(text, parent), name, at);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

// Read in order by show1's loop, which pairs entry i with heights[i] and Label[i]; all three
// arrays hold six entries, so any new step needs a height and a label slot too.
const std::array<QString, 6> HowToSteps{
    QStringLiteral("1. 가장 먼저, [수강편람] 메뉴에서 수강편람 마법사(F2)를 실행해 주세요. (권장) "
                   "Tavelor이 수강편람 서버에서 수강편람을 자동으로 다운로드받아 인식합니다. "),
    QStringLiteral("2. 필요한 수강편람 자료의 입력이 끝났다면, Tavelor을 이용하여 검색하실 수 "
                   "있습니다. 검색어를 직접 입력하여 강좌명, 교과목번호, 교수명, 강의동 등으로 "
                   "조회하실 수 있으며, 특정 시간대에 수업을 하는 강좌나 특정 영역의 교양강좌만 "
                   "따로 보시거나 검색 옵션으로 지정하실 수 있습니다."),
    QStringLiteral("3. 원하는 강좌를 찾으신 후 시간표에 넣으셨다면, [넣은 강의] 목록을 누르셔서 "
                   "시간표에 넣으신 강좌 목록을 보실 수 있습니다. 시간표에서 과목을 클릭하셔도 "
                   "됩니다. 원하시는 강좌를 클릭하신 후, [현재 선택하신 강좌] 탭에서 강좌를 "
                   "시간표에서 제거하실 수 있습니다."),
    QStringLiteral(
        "4. 강의 목록의 세로 길이가 부족한 경우, 시간표의 최상단 우측에 있는 목록 늘이기 "
        "버튼을 클릭하시면 강의 목록의 길이가 늘어납니다. (화면 해상도의 세로 길이가 "
        "작은 경우에만)"),
    QStringLiteral("5. 시간표를 완성하셨다면 시간표를 JPG 그림 파일, TXT 파일 혹은 프린터로 "
                   "출력하실 수 있습니다. "),
    QStringLiteral("6. 파일(F) 메뉴에서 시간표를 파일로 Save하기 및 Load하기가 가능합니다. 더 "
                   "자세한 매뉴얼은 Tavelor 웹페이지에서 보실 수 있습니다."),
};

} // namespace

show1::show1(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("show1"));
    setWindowTitle(QStringLiteral("Calvose :: How To Use?"));
    setFixedSize(560, 440);
    FramePlus1 = named(new QGroupBox(QStringLiteral("How to Use?"), this),
                       QStringLiteral("FramePlus1"), QRect(8, 8, 544, 384));
    // Each label starts 8 pixels below the one above it, so the tops run 24, 80, 168 and onward; a
    // longer text needs a bigger height here or it is cut off by the next label.
    const std::array<int, 6> heights{48, 80, 80, 48, 32, 48};
    int top = 24;
    for (int i = 0; i < 6; ++i) {
        Label.at(size_t(i)) =
            label(FramePlus1, QStringLiteral("Label%1").arg(i + 1), HowToSteps.at(size_t(i)),
                  QRect(12, top, 520, heights.at(size_t(i))));
        top += heights.at(size_t(i)) + 8;
    }
    ButtonPlus1 = controls::dialogButton(this, QStringLiteral("ButtonPlus1"),
                                         QStringLiteral("닫기"), QRect(456, 402, 96, 28));
    // The close button only accepts, so exec() returns Accepted however the dialog is left this
    // way.
    connect(ButtonPlus1, &QPushButton::clicked, this, &show1::ButtonPlus1_Click);
}

void show1::ButtonPlus1_Click() {
    accept();
}

// The maker's site is read once here, so a change to the links while the dialog is open is not
// seen by its button.
show2::show2(QWidget* parent) : QDialog(parent), makerSite_(weblinks::WebLinks::read().makerSite) {
    setObjectName(QStringLiteral("show2"));
    setWindowTitle(QStringLiteral("About Tavelor"));
    setFixedSize(420, 250);
    Label3 = label(this, QStringLiteral("Label3"),
                   QStringLiteral("Tavelor 1.1C Build 1146 (20140307)"), QRect(16, 16, 388, 24));
    // The copy starts from the label's own font, so only the weight changes and the family and
    // size stay as inherited.
    QFont bold = Label3->font();
    bold.setBold(true);
    Label3->setFont(bold);
    Label2 = label(this, QStringLiteral("Label2"),
                   QStringLiteral("※ 발견되지 않은 문제점이 있을 수 있습니다. 이 프로그램을 "
                                  "사용함에 따르는 책임은 전적으로 사용자에게 귀속되며, 결과물을 "
                                  "반드시 확인하시기 바랍니다."),
                   QRect(16, 48, 388, 56));
    Label1 = label(this, QStringLiteral("Label1"),
                   QStringLiteral(" 누리모대학교 학생 분들의 시간표 작성과 수강신청이 이 "
                                  "프로그램으로 인해 조금이나마 편해질 수 있다면 좋겠습니다. ^^;"),
                   QRect(16, 112, 388, 56));
    ButtonPlus1 = controls::dialogButton(this, QStringLiteral("ButtonPlus1"),
                                         QStringLiteral("READ ME"), QRect(16, 206, 96, 28));
    down1 = controls::dialogButton(this, QStringLiteral("down1"), QStringLiteral("제작자 블로그"),
                                   QRect(120, 206, 120, 28));
    down1->setToolTip(QStringLiteral("제작자의 블로그에 접속합니다."));
    ButtonPlus2 = controls::dialogButton(this, QStringLiteral("ButtonPlus2"),
                                         QStringLiteral("닫기"), QRect(308, 206, 96, 28));
    connect(ButtonPlus1, &QPushButton::clicked, this, &show2::ButtonPlus1_Click);
    connect(ButtonPlus2, &QPushButton::clicked, this, &show2::ButtonPlus2_Click);
    connect(down1, &QPushButton::clicked, this, &show2::down1_Click);
}

// Built from the executable's directory on each call, not from the working directory, so it finds
// the installed file wherever the program was started from.
QString show2::readmePath() {
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("readme.txt"));
}

// Only a missing file asks for a new installation; a file that is there but that no program
// takes (no desktop opener, or one that finds no program for it) is said as such.
void show2::ButtonPlus1_Click() {
    // The same message serves both the callback handed to openFile and a false return from it, so
    // the user sees one wording in either case.
    const auto sayNoProgram = [] {
        platform::msgBox(QStringLiteral("readme.txt 파일을 열 프로그램을 찾을 수 없습니다."),
                         platform::MsgIcon::Exclamation, QStringLiteral("파일 오류"));
    };
    // isFile is also false for a directory that has this name, and that case gets the reinstall
    // message as well.
    if (!QFileInfo(readmePath()).isFile())
        platform::msgBox(QStringLiteral("readme.txt 파일을 열 수 없습니다. Tavelor을 다시 설치해 "
                                        "주세요."),
                         platform::MsgIcon::Exclamation, QStringLiteral("파일 오류"));
    else if (!platform::shell().openFile(readmePath(), sayNoProgram))
        sayNoProgram();
}

void show2::ButtonPlus2_Click() {
    accept();
}

void show2::down1_Click() {
    // Opens the link kept at construction; the helper reports to the user itself when no page can
    // be opened.
    platform::openWebPageOrSaySo(makerSite_);
}
