#pragma once

#include <QDialog>
#include <QtGlobal>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace platform {
class ButtonPlus;
} // namespace platform

namespace timetable {
class UserBlockReceiver;
} // namespace timetable

// The user-block dialog: the student describes a time block of their own (name, meeting
// times, room, colour). Its OK checks the entry and hands the block to the main window as a
// one-row search result; the dialog then closes. Each opening starts empty, with the default
// colour.
class userdefine : public QDialog {
    Q_OBJECT
public:
    explicit userdefine(timetable::UserBlockReceiver& receiver, QWidget* parent = nullptr);

    // ChosenBlockColour: the colour of the last swatch clicked.
    quint32 chosenBlockColour() const { return chosenBlockColour_; }

private:
    std::array<platform::ButtonPlus*, 5> swatches() const;

    // A swatch click: its colour becomes the block's.
    void swatchClick(platform::ButtonPlus* swatch);
    // Checks the entry and hands the block over; a refused entry leaves the dialog open as
    // it was, with the reason shown.
    void ButtonPlus7_Click();
    // Closes without handing anything over.
    void ButtonPlus8_Click();
    void Form_Load();

    QGroupBox* FramePlus1 = nullptr;
    QLabel* Label1 = nullptr; // explanation
    QLabel* Label2 = nullptr; // "이름"
    QLineEdit* Text1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label3 = nullptr; // "시간대"
    QLineEdit* Text2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr; // the rules of the time format
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr; // examples
    QLabel* Label4 = nullptr; // "강의실"
    QLineEdit* Text3 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label12 = nullptr; // "셀 색상"
    // The swatches, left to right.
    platform::ButtonPlus* ButtonPlus2 = nullptr;
    platform::ButtonPlus* ButtonPlus4 = nullptr; // the default colour
    platform::ButtonPlus* ButtonPlus3 = nullptr;
    platform::ButtonPlus* ButtonPlus5 = nullptr;
    platform::ButtonPlus* ButtonPlus6 = nullptr;
    platform::ButtonPlus* ButtonPlus7 = nullptr; // "사용자 정의 시간대 추가"
    platform::ButtonPlus* ButtonPlus8 = nullptr; // "닫기"

    timetable::UserBlockReceiver& receiver_;
    quint32 chosenBlockColour_ = 0;
};
