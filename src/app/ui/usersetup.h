#pragma once

#include "common/block_palette.h"
#include "common/settings_files.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

namespace platform {
class ButtonPlus;
} // namespace platform

// "Tavelor 환경 설정": the three favourite areas of the area box, the flag that deletes the
// catalog at the next start, and the fifteen block colours. Edits stay in the controls
// until "확인", which checks everything, writes both settings files (both or neither; a
// failure is shown and keeps the window open), hands the saved values to the main window
// through settingsSaved() and closes; "취소" and closing the window keep everything as it was.
class usersetup : public QDialog {
    Q_OBJECT
public:
    static constexpr int SwatchCount = BlockPalette::Size;

    explicit usersetup(QWidget* parent = nullptr);

    // Fills the controls: the swatches from the palette in use, the areas and the flag from
    // the settings file, and the areas' lists from the installed catalog (without a
    // usable catalog a message, and the lists stay closed).
    void Form_Load(const BlockPalette& palette);

    void ButtonPlus1_Click(); // "초기화": the markers, no deletion, the default colours
    void ButtonPlus2_Click(); // "확인"
    void ButtonPlus3_Click(); // "취소"
    // A swatch: the colour dialog, started at the swatch's colour; cancel changes nothing.
    void ButtonPlus4_Click(int index);

signals:
    // "확인" wrote both files: the main window takes the areas and the colours from here.
    void settingsSaved(const settings::FavouriteAreas& areas, const BlockPalette& palette);

private:
    void fillAreaLists();
    void showSettings(const settings::FavouriteAreas& areas, const BlockPalette& palette);
    settings::FavouriteAreas areas() const;
    BlockPalette palette() const;

    QGroupBox* FramePlus1 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<QComboBox*, 3> Combo{}; // Combo1 to Combo3
    QGroupBox* FramePlus4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QGroupBox* FramePlus2 = nullptr;
    std::array<platform::ButtonPlus*, SwatchCount> ButtonPlus4{};
    QLabel* Label7 = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr;
    platform::ButtonPlus* ButtonPlus2 = nullptr;
    platform::ButtonPlus* ButtonPlus3 = nullptr;
};
