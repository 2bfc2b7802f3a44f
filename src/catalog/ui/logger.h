#pragma once

#include <QDialog>

class QFrame;

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

// The catalog status window: every load record of the installed catalog with its time,
// and a button that opens the data folder. It reads the catalog when it is made and never
// changes it.
class logger : public QDialog {
    Q_OBJECT
public:
    explicit logger(QWidget* parent = nullptr);

private:
    void Form_Load();
    void ButtonPlus2_Click();
    void ButtonPlus1_Click();

    platform::vbalGrid* grdlog = nullptr;
    QFrame* Line1 = nullptr;
    platform::ButtonPlus* ButtonPlus2 = nullptr; // open the data folder
    platform::ButtonPlus* ButtonPlus1 = nullptr; // close
};
