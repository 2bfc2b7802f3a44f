/*
 * Runs the area finder dialog. The constructor places a frame, two hint labels, a searchable combo
 * box and three buttons by twips, connects them, then calls Form_Load, which fills the combo with
 * the areas read from the installed catalog, or disables it with a message. Enter in the combo
 * either confirms the selected area or jumps to the first area containing the typed text. "확인"
 * emits areaChosen. The favourite button writes the area into a free favourite slot of the
 * settings file, updates this dialog's copy of the area box and emits favouriteAreaStored. open()
 * checks for the catalog, then builds a fresh finder, runs it modally and unloads it.
 */
#include "search/ui/sugangareadirect.h"

#include "catalog/area_list.h"
#include "catalog/catalog.h"
#include "catalog/database_error.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"
#include "platform/ui/window_registry.h"
#include "search/area_box_list.h"
#include "search/area_finder.h"
#include "search/ui/simple_combo.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using controls::dialogButton;
using controls::named;
using controls::tw;
using controls::twips;

void warn(const QString& text, const QString& title) {
    platform::msgBox(text, platform::MsgIcon::Exclamation, title);
}

void warnCatalogMissing() {
    warn(QStringLiteral("Tavelor 수강편람 파일이 없습니다! 수강편람 마법사를 실행해 주세요."),
         QStringLiteral("수강편람 생성 요청"));
}

} // namespace

// areaBox and caption are taken by value and moved into the members, which ButtonPlus1_Click later
// reads and updates.
sugangareadirect::sugangareadirect(const QFont& font, QStringList areaBox, QString caption)
    : areaBox_(std::move(areaBox)), caption_(std::move(caption)) {
    setObjectName(QStringLiteral("sugangareadirect"));
    setWindowTitle(QStringLiteral("Tavelor 수강편람 영역 찾기"));
    setFont(font);
    setFixedSize(tw(8055), tw(4665));

    FramePlus1 = named(new QGroupBox(QStringLiteral("수강편람 영역 찾기"), this), "FramePlus1",
                       twips(120, 120, 7815, 4455));
    QWidget* f = FramePlus1;
    Label4 = named(new QLabel(QStringLiteral(" 수강편람 조건 설정에서 사용할 영역을 선택하여, 바로 "
                                             "수강편람 영역 조건으로 지정합니다."),
                              f),
                   "Label4", twips(120, 480, 7575, 255));
    Label1 = named(new QLabel(QStringLiteral(" 키보드 입력을 통한 검색 및 마우스 선택 검색, 엔터 "
                                             "키로 입력(확인)이 가능합니다."),
                              f),
                   "Label1", twips(120, 840, 7575, 255));
    Combo1 = named(new SimpleCombo(f), "Combo1", twips(240, 1200, 7335, 2655));
    Combo1->setText(QStringLiteral("검색어를 입력해 주세요."));
    // The prompt is selected, so the first key typed replaces it.
    Combo1->edit()->selectAll();
    Combo1->setFocus();
    // Enter belongs to the area box, never to a button.
    ButtonPlus1 = dialogButton(f, "ButtonPlus1", QStringLiteral("즐겨찾는 영역 넣기"),
                               twips(240, 3960, 2205, 375));
    ButtonPlus2 =
        dialogButton(f, "ButtonPlus2", QStringLiteral("확인"), twips(2880, 3960, 1005, 375));
    ButtonPlus3 =
        dialogButton(f, "ButtonPlus3", QStringLiteral("취소"), twips(3960, 3960, 1005, 375));

    connect(Combo1, &SimpleCombo::keyUp, this, &sugangareadirect::Combo1_KeyUp);
    connect(ButtonPlus1, &QPushButton::clicked, this, &sugangareadirect::ButtonPlus1_Click);
    connect(ButtonPlus2, &QPushButton::clicked, this, &sugangareadirect::ButtonPlus2_Click);
    connect(ButtonPlus3, &QPushButton::clicked, this, &sugangareadirect::ButtonPlus3_Click);

    // Runs only after every signal is connected; on any failure it leaves the combo disabled but
    // the buttons enabled.
    Form_Load();
}

void sugangareadirect::open(WindowRegistry& windows) {
    if (!catalog::isCatalogPresent()) {
        warnCatalogMissing();
        return;
    }
    // exec() blocks until the finder closes; unloading it right after means every call to open
    // builds it anew through fresh<>().
    windows.fresh<sugangareadirect>().exec();
    windows.unload<sugangareadirect>();
}

void sugangareadirect::Form_Load() {
    if (!catalog::isCatalogPresent()) {
        warnCatalogMissing();
        Combo1->setEnabled(false);
        return;
    }
    // Stays nullopt when Catalog::open() yields no database. That case gets its own message, apart
    // from a catalog that throws while it is read.
    std::optional<QStringList> areas;
    // Only a DatabaseError thrown by opening the catalog or reading its area list is caught here.
    try {
        if (const std::optional<catalog::Catalog> db = catalog::Catalog::open())
            areas = catalog::readAreaList(*db);
    } catch (const catalog::DatabaseError&) {
        warn(QStringLiteral("에러 발생 : Tavelor 수강편람 파일이 올바르지 않습니다."),
             QStringLiteral("파일 오류"));
        Combo1->setEnabled(false);
        return;
    }
    if (!areas) {
        warn(QStringLiteral("수강편람 자료를 입력하지 않으셨습니다. 수강편람 마법사를 실행해 "
                            "주세요."),
             QStringLiteral("파일 오류"));
        Combo1->setEnabled(false);
        return;
    }
    // Areas keep the order in which readAreaList returns them; firstAreaContaining later searches
    // this order.
    for (const QString& area : *areas)
        Combo1->addItem(area);
}

void sugangareadirect::Combo1_KeyUp(int key, Qt::KeyboardModifiers) {
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    const int selected = Combo1->listIndex();
    const QString selectedText = selected >= 0 ? Combo1->itemText(selected) : QString();
    // A selected area whose text equals the edit text counts as chosen, so Enter confirms it. Any
    // other text is a search term.
    if (selectedText == Combo1->text()) {
        ButtonPlus2_Click();
        return;
    }
    // With no area holding the text, the selection is left as it was.
    if (const std::optional<int> found =
            search::firstAreaContaining(Combo1->items(), Combo1->text()))
        Combo1->setListIndex(*found);
}

void sugangareadirect::ButtonPlus1_Click() {
    // Needs a selected list entry; with none, the press does nothing and shows no message.
    if (Combo1->listIndex() < 0)
        return;
    if (!search::hasFavouriteSlots(caption_)) {
        warn(QStringLiteral("현재 수강편람에는 즐겨찾는 영역을 지정할 자리가 없습니다."),
             QStringLiteral("Tavelor"));
        return;
    }
    const std::optional<int> slot = search::firstFreeFavouriteSlot(areaBox_, caption_);
    if (!slot) {
        warn(QStringLiteral("즐겨찾는 영역을 더 이상 지정할 수 없습니다! 환경 설정에서 직접 변경 "
                            "혹은 초기화를 선택하십시오."),
             QStringLiteral("Tavelor"));
        return;
    }
    const QString area = settings::FavouriteAreas::cleanArea(Combo1->text());
    QString why;
    // On failure storeFavouriteArea fills why, which is shown under the fixed message.
    if (!search::storeFavouriteArea(*slot, area, &why)) {
        warn(QStringLiteral("즐겨찾는 영역을 설정 파일(Tavelor.ini)에 저장할 수 없습니다.\r\n") +
                 why,
             QStringLiteral("파일 오류"));
        return;
    }
    // Slots count from 1. For example, a base index of 10 and slot 3 give area box entry 12.
    const int index = search::favouriteBaseIndex(caption_) + *slot - 1;
    // Only this dialog's copy, which firstFreeFavouriteSlot reads, is guarded by the range check;
    // the signal below is emitted either way.
    if (index >= 0 && index < areaBox_.size())
        areaBox_[index] = area;
    emit favouriteAreaStored(index, area);
}

void sugangareadirect::ButtonPlus2_Click() {
    // Sends the edit text, not the list entry's text. The dialog is accepted even when nothing is
    // selected.
    if (Combo1->listIndex() >= 0)
        emit areaChosen(Combo1->text());
    accept();
}

void sugangareadirect::ButtonPlus3_Click() {
    reject();
}
