/*
 * A settings dialog that fills three editable area boxes, a start-up flag and a row of colour
 * swatches, then saves them together. Form_Load() has to come first: showSettings() sets the
 * boxes' texts from the favourite-areas file and the swatches from the palette passed in, and
 * fillAreaLists() then adds the catalog's areas as entries without changing those texts. "확인"
 * reads the controls back through areas() and palette(), checks and writes them, and only after a
 * successful write sends them out through settingsSaved() and closes. "초기화" only puts the defaults
 * into the controls and writes nothing.
 */
#include "app/ui/usersetup.h"

#include "catalog/area_list.h"
#include "catalog/catalog.h"
#include "catalog/catalog_file.h"
#include "catalog/database_error.h"
#include "common/colours.h"
#include "platform/colour_dialog.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "platform/ui/message_show.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace {

using controls::named;
using controls::tw;

// Every warning here shows the exclamation icon; the text comes first and the title second.
void warn(const QString& text, const QString& title) {
    platform::msgBox(text, platform::MsgIcon::Exclamation, title);
}

// Index 0 gives "색상 1 *" and index 5 gives "색상 6": the first five captions carry the star that
// Label7 explains.
QString swatchCaption(int index) {
    return QStringLiteral("색상 %1").arg(index + 1) +
           (index < 5 ? QStringLiteral(" *") : QString());
}

} // namespace

usersetup::usersetup(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("usersetup"));
    setWindowTitle(QStringLiteral("Tavelor 환경 설정"));
    setFixedSize(tw(11535), tw(5535));

    FramePlus1 = named(new QGroupBox(QStringLiteral("즐겨찾는 영역선택"), this),
                       QStringLiteral("FramePlus1"), QRect(tw(120), tw(120), tw(8295), tw(1695)));
    Label4 = named(new QLabel(QStringLiteral(" 수강편람 조건 설정에서 사용할 영역을 목록 최하단에 "
                                             "추가하여 더 편리하게 시간표를 검색하실 수 있습니다. "
                                             "최대 3개까지 설정하실 수 있습니다. Tavelor을 "
                                             "종료하셔도 이 설정은 유지됩니다."),
                              FramePlus1),
                   QStringLiteral("Label4"), QRect(tw(120), tw(330), tw(8055), tw(735)));
    Label4->setWordWrap(true);
    // The three boxes sit 2640 apart in one row, named Combo1 to Combo3 and stored at indices 0 to
    // 2.
    for (int i = 0; i < 3; ++i) {
        auto* box = named(new QComboBox(FramePlus1), QStringLiteral("Combo%1").arg(i + 1),
                          QRect(tw(240 + 2640 * i), tw(1140), tw(2300), tw(330)));
        box->setEditable(true);
        // NoInsert keeps a typed text from being added to the box's own list of entries.
        box->setInsertPolicy(QComboBox::NoInsert);
        // The settings file quotes the areas without escaping: a typed quote is dropped.
        connect(box->lineEdit(), &QLineEdit::textEdited, box, [box](const QString& text) {
            const QString cleaned = settings::FavouriteAreas::cleanArea(text);
            if (cleaned != text)
                box->setEditText(cleaned);
        });
        Combo.at(size_t(i)) = box;
    }

    FramePlus4 = named(new QGroupBox(QStringLiteral("수강편람 환경설정"), this),
                       QStringLiteral("FramePlus4"), QRect(tw(120), tw(2040), tw(8295), tw(915)));
    Check1 =
        named(new QCheckBox(QStringLiteral("Tavelor을 시작할 때, 기존의 수강편람을 삭제합니다."),
                            FramePlus4),
              QStringLiteral("Check1"), QRect(tw(240), tw(420), tw(7800), tw(330)));

    FramePlus2 = named(new QGroupBox(QStringLiteral("강의 셀 기본색 사용자 정의"), this),
                       QStringLiteral("FramePlus2"), QRect(tw(8520), tw(120), tw(2895), tw(5295)));
    for (int i = 0; i < SwatchCount; ++i) {
        // An even index takes the left column and an odd one the right, two to a row 600 apart:
        // index 3 lands at 1560, 480 + 600 = 1080.
        ButtonPlus4.at(size_t(i)) = controls::dialogButton(
            FramePlus2, QStringLiteral("ButtonPlus4_%1").arg(i), swatchCaption(i),
            QRect(tw(i % 2 == 0 ? 120 : 1560), tw(480 + 600 * (i / 2)), tw(1215), tw(495)));
        connect(ButtonPlus4.at(size_t(i)), &QPushButton::clicked, this,
                [this, i] { ButtonPlus4_Click(i); });
    }
    // Beside the last swatch, which stands alone in its row.
    Label7 = named(new QLabel(QStringLiteral("* 표시 색상은 선택 확률 높음"), FramePlus2),
                   QStringLiteral("Label7"), QRect(tw(1500), tw(4620), tw(1335), tw(615)));
    Label7->setWordWrap(true);

    ButtonPlus1 =
        controls::dialogButton(this, QStringLiteral("ButtonPlus1"), QStringLiteral("초기화"),
                               QRect(tw(240), tw(4680), tw(1455), tw(495)));
    ButtonPlus2 =
        controls::dialogButton(this, QStringLiteral("ButtonPlus2"), QStringLiteral("확인"),
                               QRect(tw(4320), tw(4680), tw(1455), tw(495)));
    ButtonPlus3 =
        controls::dialogButton(this, QStringLiteral("ButtonPlus3"), QStringLiteral("취소"),
                               QRect(tw(5880), tw(4680), tw(1455), tw(495)));
    connect(ButtonPlus1, &QPushButton::clicked, this, &usersetup::ButtonPlus1_Click);
    connect(ButtonPlus2, &QPushButton::clicked, this, &usersetup::ButtonPlus2_Click);
    connect(ButtonPlus3, &QPushButton::clicked, this, &usersetup::ButtonPlus3_Click);
}

void usersetup::Form_Load(const BlockPalette& palette) {
    showSettings(settings::FavouriteAreasFile::read().values, palette);
    fillAreaLists();
}

void usersetup::fillAreaLists() {
    // The two warnings are told apart by present: false means the catalog file is missing, cannot
    // be opened or throws DatabaseError; true with no areas means readAreaList() gave nothing.
    std::optional<QStringList> areas;
    bool present = catalog::isCatalogPresent();
    if (present) {
        try {
            if (std::optional<catalog::Catalog> db = catalog::Catalog::open())
                areas = catalog::readAreaList(*db);
            else
                present = false;
        } catch (const catalog::DatabaseError&) {
            present = false;
        }
    }
    if (!present)
        warn(QStringLiteral("Tavelor 수강편람 파일이 없습니다! 수강편람 마법사를 실행해 주세요."),
             QStringLiteral("수강편람 생성 요청"));
    else if (!areas)
        warn(QStringLiteral("수강편람 자료를 입력하지 않으셨습니다. 수강편람 마법사를 실행해 "
                            "주세요."),
             QStringLiteral("파일 오류"));
    for (QComboBox* box : Combo) {
        // Adding entries must not change the texts read from the file.
        const QString text = box->currentText();
        if (areas)
            box->addItems(*areas);
        box->setEditText(text);
        // Without areas the boxes are disabled but still hold, and later save, the texts read from
        // the file.
        box->setEnabled(areas.has_value());
    }
}

void usersetup::showSettings(const settings::FavouriteAreas& areas, const BlockPalette& palette) {
    for (int i = 0; i < 3; ++i)
        Combo.at(size_t(i))->setEditText(
            settings::FavouriteAreas::cleanArea(areas.areas.at(size_t(i))));
    Check1->setChecked(areas.deleteCatalogAtStart);
    for (int i = 0; i < SwatchCount; ++i)
        ButtonPlus4.at(size_t(i))->setFaceColor(palette.colour(i + 1));
}

settings::FavouriteAreas usersetup::areas() const {
    settings::FavouriteAreas values;
    for (int i = 0; i < 3; ++i)
        values.areas.at(size_t(i)) =
            settings::FavouriteAreas::cleanArea(Combo.at(size_t(i))->currentText());
    values.deleteCatalogAtStart = Check1->isChecked();
    return values;
}

BlockPalette usersetup::palette() const {
    BlockPalette colours;
    for (int i = 0; i < SwatchCount; ++i)
        colours.setColour(i + 1, ButtonPlus4.at(size_t(i))->faceColor() & 0xFFFFFF);
    return colours;
}

void usersetup::ButtonPlus1_Click() {
    // The controls alone change; nothing is saved until "확인".
    showSettings(settings::FavouriteAreas::defaults(), BlockPalette::defaults());
}

// Everything is checked before anything is written, so a refusal leaves both files and
// the main window as they were.
void usersetup::ButtonPlus2_Click() {
    const settings::FavouriteAreas values = areas();
    const BlockPalette colours = palette();
    // A non-empty problem text refuses the values, and the dialog stays open with the controls
    // unchanged.
    const QString problem = settings::FavouriteAreasFile::problem(values);
    if (!problem.isEmpty()) {
        warn(problem, QStringLiteral("입력 오류"));
        return;
    }
    QString error;
    if (!settings::writeAreasAndPalette(values, colours, &error)) {
        warn(error, QStringLiteral("파일 오류"));
        return;
    }
    // The signal comes only after the files are written and before the dialog closes, so the main
    // window never takes values that were not saved.
    emit settingsSaved(values, colours);
    accept();
}

void usersetup::ButtonPlus3_Click() {
    reject();
}

void usersetup::ButtonPlus4_Click(int index) {
    platform::ButtonPlus* swatch = ButtonPlus4.at(size_t(index));
    // Face colours are converted with colourFromBgr() for the dialog and back with
    // bgrFromColour(); when no colour comes back the swatch keeps its face.
    const std::optional<QColor> chosen = platform::colourDialog().choose(
        colourFromBgr(swatch->faceColor()), QStringLiteral("셀 색상을 선택해 주세요."));
    if (chosen)
        swatch->setFaceColor(bgrFromColour(*chosen));
}
