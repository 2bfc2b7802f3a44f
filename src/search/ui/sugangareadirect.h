#pragma once

#include <QDialog>

class frmDemo;
class QGroupBox;
class QLabel;
class SimpleCombo;

namespace platform {
class ButtonPlus;
} // namespace platform

// The area finder: every area of the installed catalog, found by typing part of its name.
// The chosen area goes into the main window's area box or into a free favourite slot.
class sugangareadirect : public QDialog {
    Q_OBJECT
public:
    explicit sugangareadirect(frmDemo& main);

    // The main window's "찾기": without a catalog a message, else the finder afresh,
    // modally; it is unloaded once it closes.
    static void open(frmDemo& main);

    QGroupBox* FramePlus1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label1 = nullptr;
    SimpleCombo* Combo1 = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr; // keep as a favourite area
    platform::ButtonPlus* ButtonPlus2 = nullptr; // "확인"
    platform::ButtonPlus* ButtonPlus3 = nullptr; // "취소"

    // Enter selects the first area holding the typed text; Enter on a selected area
    // confirms it.
    void Combo1_KeyUp(int key, Qt::KeyboardModifiers shift);
    void ButtonPlus1_Click();
    void ButtonPlus2_Click();
    void ButtonPlus3_Click();

private:
    void Form_Load();

    frmDemo& main_;
};
