#pragma once

#include <QDialog>
#include <QUrl>
#include <array>

class QGroupBox;
class QLabel;

namespace platform {
class ButtonPlus;
} // namespace platform

// "Calvose :: How To Use?": six numbered steps and "닫기".
class show1 : public QDialog {
    Q_OBJECT
public:
    explicit show1(QWidget* parent = nullptr);

private:
    void ButtonPlus1_Click();

    QGroupBox* FramePlus1 = nullptr;
    std::array<QLabel*, 6> Label{}; // Label1 to Label6
    platform::ButtonPlus* ButtonPlus1 = nullptr;
};

// "About Tavelor": the build, a word of caution, READ ME, "닫기" and the maker's site.
class show2 : public QDialog {
    Q_OBJECT
public:
    explicit show2(QWidget* parent = nullptr);

    // The readme.txt installed beside the program.
    static QString readmePath();

private:
    void ButtonPlus1_Click(); // READ ME
    void ButtonPlus2_Click(); // 닫기
    void down1_Click();       // the maker's site

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr;
    platform::ButtonPlus* ButtonPlus2 = nullptr;
    platform::ButtonPlus* down1 = nullptr;
    QUrl makerSite_;
};
