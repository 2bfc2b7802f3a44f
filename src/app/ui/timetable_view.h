#pragma once

#include "preview/preview_plan.h"
#include "timetable/timetable_state.h"

#include <QWidget>
#include <array>

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

// The timetable of the main window (`backbox`): the grid of row labels and day cells, the
// block buttons over it and the buttons that expand and collapse the lists. It owns these
// controls; a block's click or mouse button is a signal. Its picture is grab().
class TimetableView : public QWidget {
    Q_OBJECT
public:
    // Blocks 0 to 64 draw placed courses, 65 is never shown, 66 to 80 draw the preview.
    static constexpr int LastCourseBlock = timetable::LastCourseBlock;
    static constexpr int NoPreviewBlock = preview::NoPreviewBlock;
    static constexpr int FirstPreviewBlock = preview::FirstPreviewBlock;
    static constexpr int BlockCount = preview::LastPreviewBlock + 1;

    explicit TimetableView(QWidget* parent);

    // Hides the preview blocks.
    void hidePreviewBlocks();

    platform::vbalGrid* grdthis2 = nullptr;                       // RowLabels and OccupancyGrid
    std::array<platform::ButtonPlus*, BlockCount> timecommand1{}; // course and preview blocks
    platform::ButtonPlus* listdown1 = nullptr;                    // expand the lists
    platform::ButtonPlus* listup1 = nullptr;                      // collapse the lists

signals:
    void blockClicked(int index);
    void blockMouseButton(int index, Qt::MouseButton button);
};
