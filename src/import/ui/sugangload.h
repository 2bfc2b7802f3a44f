#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QTreeWidget;

namespace platform {
class ButtonPlus;
} // namespace platform

// The catalog file import window: imports a catalog data file downloaded from the
// catalog inquiry page into the installed catalog and lists the catalog's courses.
// Nothing in the program opens it yet.
class sugangload : public QDialog {
    Q_OBJECT
public:
    explicit sugangload(QWidget* parent = nullptr);

    void ButtonPlus1_Click();
    void ButtonPlus2_Click();
    void Label3_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    // Lists every course of the catalog, sorted by its entry.
    void listCatalog();

    platform::ButtonPlus* ButtonPlus1 = nullptr; // import
    platform::ButtonPlus* ButtonPlus2 = nullptr; // close
    QTreeWidget* ListView1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;     // opens the inquiry page
    QProgressBar* pbar = nullptr; // shown while an import runs
};
