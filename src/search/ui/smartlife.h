#pragma once

#include "search/smart_life_filter.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace platform {
class ButtonPlus;
} // namespace platform

// The DIRAD OZAV dialog: the week the student wants in sixteen boxes (free weekdays,
// free hours, categories left out, credit values wanted). "확인" turns them into
// SmartLifeFilter for the option "DIRAD OZAV! 지정 조건 사용" (filterChosen); "확인" and
// "취소" only hide it, so the boxes stay; its close box discards it (discardedByUser), which
// clears the option.
class smartlife : public QDialog {
    Q_OBJECT
public:
    smartlife();

    QGroupBox* FramePlus1 = nullptr; // "DIRAD OZAV! 조건 설정"
    QLabel* Label4 = nullptr;        // introduction
    QGroupBox* FramePlus2 = nullptr; // days
    QGroupBox* FramePlus3 = nullptr; // hours
    QGroupBox* FramePlus4 = nullptr; // categories
    QGroupBox* FramePlus5 = nullptr; // credits
    QLabel* Label1 = nullptr;        // morning and evening
    QLabel* Label2 = nullptr;        // lunch
    QLabel* Label3 = nullptr;        // categories
    // Monday to Saturday.
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    // Before 11:00, from 16:00, 12:00 to 13:00, 13:00 to 14:00.
    QCheckBox* Check7 = nullptr;
    QCheckBox* Check8 = nullptr;
    QCheckBox* Check9 = nullptr;
    QCheckBox* Check10 = nullptr;
    // Engineering and non-engineering courses left out; at most one of the two.
    QCheckBox* Check11 = nullptr;
    QCheckBox* Check12 = nullptr;
    // 2, 1, 3 and 4 or more credits (shown as 1, 2, 3, 4).
    QCheckBox* Check13 = nullptr;
    QCheckBox* Check14 = nullptr;
    QCheckBox* Check15 = nullptr;
    QCheckBox* Check16 = nullptr;
    platform::ButtonPlus* ButtonPlus1 = nullptr; // "초기화"
    platform::ButtonPlus* ButtonPlus2 = nullptr; // "확인"
    platform::ButtonPlus* ButtonPlus3 = nullptr; // "취소"

    // Entry k - 1 is box Check k.
    std::array<QCheckBox*, 16> boxes() const;
    search::SmartLifeBoxes ticked() const;

    void ButtonPlus2_Click();
    void ButtonPlus3_Click();
    void ButtonPlus1_Click();

    // Closed by its close box: the main window unloads it, the next opening starts afresh.
    bool discarded() const { return discarded_; }

signals:
    // "확인": SmartLifeFilter of the boxes, and whether any box is ticked (the option).
    void filterChosen(const catalog::Query& smartLifeFilter, bool anyTicked);
    // The close box.
    void discardedByUser();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool discarded_ = false;
};
