#pragma once

#include <QDialog>
#include <QStringList>

class WindowRegistry;
class QGroupBox;
class QLabel;
class SimpleCombo;

namespace platform {
class ButtonPlus;
} // namespace platform

// The area finder: every area of the installed catalog, found by typing part of its name.
// The chosen area goes into the main window's area box (areaChosen) or into a free
// favourite slot of it (favouriteAreaStored).
class sugangareadirect : public QDialog {
    Q_OBJECT
public:
    // areaBox: the entries of the main window's area box; caption: the main window's
    // caption, which names the track the favourite slots follow.
    sugangareadirect(const QFont& font, QStringList areaBox, QString caption);

    // The main window's "찾기": without a catalog a message, else the finder afresh,
    // modally; it is unloaded once it closes.
    static void open(WindowRegistry& windows);

signals:
    // "확인" with an area selected: the area box's text.
    void areaChosen(const QString& area);
    // An area kept in a favourite slot: the area box's entry at areaBoxIndex.
    void favouriteAreaStored(int areaBoxIndex, const QString& area);

private:
    void Form_Load();
    // Enter selects the first area holding the typed text; Enter on a selected area
    // confirms it.
    void Combo1_KeyUp(int key, Qt::KeyboardModifiers shift);
    void ButtonPlus1_Click();
    void ButtonPlus2_Click();
    void ButtonPlus3_Click();

    QGroupBox* FramePlus1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    SimpleCombo* Combo1 = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr; // keep as a favourite area
    platform::ButtonPlus* ButtonPlus2 = nullptr; // "확인"
    platform::ButtonPlus* ButtonPlus3 = nullptr; // "취소"

    QStringList areaBox_;
    QString caption_;
};
