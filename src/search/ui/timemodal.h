#pragma once

#include "catalog/query.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QRadioButton;

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

// The time-slot picker: the student marks cells of a week (click, Ctrl+click, Shift+click,
// Ctrl+drag) and searches the courses meeting in all of them or in any of them, at once
// or as the main window's time-slot option. Its buttons only hide it, so the marks and
// the AND/OR choice stay for the next opening; its close box discards it.
class timemodal : public QDialog {
    Q_OBJECT
public:
    timemodal();

    // Marks a day cell (rows 1 to 28, columns 2 to 7) before the picker is shown; earlier
    // marks stay.
    void preselect(int row, int column);
    // Closed by its close box: the main window unloads it, the next opening starts afresh.
    bool discarded() const { return discarded_; }

signals:
    // TimeSlotFilter becomes the time-slot option, ticked only when it is not empty.
    void filterChosen(const catalog::Query& timeSlotFilter);
    // TimeSlotFilter is set; when it is not empty the time-slot search runs on it.
    void searchRequested(const catalog::Query& timeSlotFilter);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Builds TimeSlotFilter and hands it on (searchRequested); with a marked cell hides the
    // picker first, else says that no cell is marked.
    void Buttonfind_Click();
    // Builds TimeSlotFilter and hands it on as the time-slot option (filterChosen), then
    // hides the picker.
    void ButtonPlus3_Click();
    // Unmarks every cell and hands on the empty TimeSlotFilter (filterChosen).
    void ButtonPlus2_Click();
    // Hides the picker; the marks, the choice, TimeSlotFilter and the option stay.
    void ButtonPlus1_Click();
    // A mouse move over the grid (viewport pixels): with the left button and Ctrl alone it
    // marks the day cell under the pointer. True when it took the move as a Ctrl drag, over
    // a day cell or not.
    bool grdthis2_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, int x, int y);

    void setupGrid();
    void layOutGuidance();
    catalog::Query buildTimeSlotFilter() const;

    QGroupBox* Frame1 = nullptr;
    QLabel* Label2 = nullptr;                    // how to mark cells
    QRadioButton* Option1 = nullptr;             // AND: courses in every marked cell
    QRadioButton* Option2 = nullptr;             // OR: courses in any marked cell
    platform::ButtonPlus* ButtonPlus2 = nullptr; // "선택 초기화"
    platform::ButtonPlus* Buttonfind = nullptr;  // "시간대 검색을 바로 실행"
    platform::ButtonPlus* ButtonPlus3 = nullptr; // "확인 (검색 옵션으로 설정하고 창 닫기)"
    platform::ButtonPlus* ButtonPlus1 = nullptr; // "취소"
    platform::vbalGrid* grdthis2 = nullptr;      // the week: row labels and day cells

    bool discarded_ = false;
};
