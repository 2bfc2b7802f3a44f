#pragma once

#include "common/course_list_row.h"

#include <QDialog>
#include <QList>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

// The hot-key wizard: the first seven courses of the timetable under Ctrl+1 .. Ctrl+7,
// reordered with the arrow buttons; with the student's consent it writes the table to
// `time.ini` in the data folder and starts the launcher, which types a course's number
// and section into the registration page when its hot key is pressed. The table is taken
// from the timetable when the window is made and lives only in the window.
class Wizard2 : public QDialog {
    Q_OBJECT
public:
    // `timetableList` is the timetable's course list in its order, `courseCount` the
    // number of catalog courses on it (user blocks not counted).
    Wizard2(const QList<CourseListRow>& timetableList, int courseCount, QWidget* parent = nullptr);

private:
    void Form_Load(const QList<CourseListRow>& timetableList, int courseCount);
    // Writes the hot-key table and starts the launcher; false when it did not get that far
    // (no course, a failed write, a launcher that did not start), after saying why.
    bool startWizard();
    void ButtonPlus1_Click();
    void ButtonPlus2_Click();
    // Exchange the courses of row `row` and the row below or above it.
    void down_Click(int row);
    void up_Click(int row);
    bool consentGiven();
    void swapRows(int a, int b);

    QGroupBox* FramePlus2 = nullptr;
    QLabel* Label4 = nullptr;
    platform::vbalGrid* grdmacro = nullptr;
    // Index k - 1 holds the button of row k; up[0] and down[6] never act.
    std::array<platform::ButtonPlus*, 7> up{};
    std::array<platform::ButtonPlus*, 7> down{};
    QCheckBox* Check1 = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr; // start
    platform::ButtonPlus* ButtonPlus2 = nullptr; // test start
};
