#pragma once

#include "documents/semester_dates.h"

#include <QDialog>
#include <array>
#include <optional>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace platform {
class ButtonPlus;
} // namespace platform

// The semester dates dialog of the iCalendar export: four semesters, each proposing its first
// and last day for this year, the six date boxes the student may correct, and the button that
// confirms. It opens with the semester the main window's title names already chosen. Its
// close box confirms nothing.
class icsselect : public QDialog {
    Q_OBJECT
public:
    icsselect(const QString& mainWindowTitle, const QDate& today, QWidget* parent = nullptr);

    // Shows the dialog modally with today's date from the clock; nullopt unless the student
    // confirmed a semester and its dates.
    static std::optional<semesterdates::SemesterDates> ask(const QString& mainWindowTitle,
                                                           QWidget* parent);

    // What was confirmed; nullopt until the button accepted valid dates.
    const std::optional<semesterdates::SemesterDates>& result() const { return result_; }

private:
    void chooseSemester(semesterdates::Semester semester);
    void ButtonPlus1_Click();
    semesterdates::DateBoxes boxTexts() const;
    void showBoxes(const semesterdates::DateBoxes& boxes);
    std::array<QLineEdit*, 6> textBoxes() const;

    QRadioButton* Option1 = nullptr; // "1학기"
    QRadioButton* Option2 = nullptr; // "여름학기"
    QRadioButton* Option3 = nullptr; // "2학기"
    QRadioButton* Option4 = nullptr; // "겨울학기"
    // Start year, month, day, end year, month, day.
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QLineEdit* Text5 = nullptr;
    QLineEdit* Text6 = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr; // "일정 변환 학기 선택"

    int year_;
    QString semester_; // the caption of the semester ticked; empty while none is
    std::optional<semesterdates::SemesterDates> result_;
};
