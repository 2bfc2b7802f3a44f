#pragma once

#include "search/smart_life_filter.h"

#include <QDialog>
#include <array>

class QCheckBox;

// The DIRAD OZAV dialog: the week the student wants in sixteen boxes (free weekdays,
// free hours, categories left out, credit values wanted). "확인" turns them into
// SmartLifeFilter for the option "DIRAD OZAV! 지정 조건 사용" (filterChosen); "확인" and
// "취소" only hide it, so the boxes stay; its close box discards it (discardedByUser), which
// clears the option.
class smartlife : public QDialog {
    Q_OBJECT
public:
    smartlife();

    // The boxes ticked; entry k - 1 is box Check k.
    search::SmartLifeBoxes ticked() const;

    // "확인": hands on SmartLifeFilter of the boxes (filterChosen) and hides the dialog.
    void ButtonPlus2_Click();
    // "취소": hides the dialog; the boxes stay.
    void ButtonPlus3_Click();
    // "초기화": unticks every box.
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
    // Monday to Saturday (Check1..6); before 11:00, from 16:00, 12:00 to 13:00, 13:00 to
    // 14:00 (Check7..10); engineering and non-engineering courses left out, at most one of
    // the two (Check11, 12); 2, 1, 3 and 4 or more credits, shown as 1, 2, 3, 4 (Check13..16).
    std::array<QCheckBox*, 16> boxes_{};
    bool discarded_ = false;
};
