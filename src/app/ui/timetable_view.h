#pragma once

#include "preview/preview_plan.h"
#include "preview/preview_surface.h"
#include "timetable/placement_plan.h"
#include "timetable/remove_course.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <array>

namespace platform {
class ButtonPlus;
class vbalGrid;
} // namespace platform

namespace timetable {
class TimetableSession;
} // namespace timetable

// The timetable of the main window (`backbox`): the grid of row labels and day cells, the
// block buttons over it and the buttons that expand and collapse the lists. It owns these
// controls and draws the session's timetable on them, redrawing the blocks and day cells
// the session announces; it is the surface the preview draws on. What the student does on
// it is a signal. Its picture is grab().
class TimetableView : public QWidget, public preview::PreviewSurface {
    Q_OBJECT
public:
    // Blocks 0 to 64 draw placed courses, 65 is never shown, 66 to 80 draw the preview.
    static constexpr int LastCourseBlock = timetable::LastCourseBlock;
    static constexpr int NoPreviewBlock = preview::NoPreviewBlock;
    static constexpr int FirstPreviewBlock = preview::FirstPreviewBlock;
    static constexpr int BlockCount = preview::LastPreviewBlock + 1;

    // The list button shown: none, the one that expands the lists or the one that collapses
    // them.
    enum class ListButton { None, Expand, Collapse };

    TimetableView(const timetable::TimetableSession& session, QWidget* parent);

    // ---- The grid --------------------------------------------------------------------
    // Columns, rows and period labels, once at start-up.
    void setupGrid();
    // The grid's look, fixed with the window: day cells white on white, no highlight.
    void applyLook();
    // Empty rows again, with the period labels.
    void resetGrid();
    // The first column switches between period labels ("0교시") and clock labels ("08:00").
    void toggleRowLabels();
    // The texts of the first column, rows 1 to 28.
    QStringList rowLabels() const;

    // ---- The timetable ----------------------------------------------------------------
    // Every course block and day cell as the session's state has them.
    void showPlacedCourses();
    // The cells written once more with white text after an add.
    void restyleCells(const QList<timetable::StyledCell>& cells);
    // The cells a removal freed, back to plain cells.
    void clearCells(const QList<timetable::GridCell>& cells);
    // The face and caption colours of the course blocks.
    void setCourseBlockColours(quint32 face, const QColor& caption);

    // ---- The list buttons -----------------------------------------------------------
    void showListButton(ListButton button);

    // ---- The picture -----------------------------------------------------------------
    // "그림 파일로 저장": the timetable as a JPG picture, without the preview and the list
    // buttons.
    void savePicture();

    // ---- The preview (PreviewCursor and blocks 66 to 80) -----------------------------
    // PreviewCursor: the last preview block shown, NoPreviewBlock without a preview.
    int previewCursor() const { return previewCursor_; }
    // The grid's cell chosen last (column, row), which it does not show as selected; 0, 0
    // before any.
    QPoint lastChosenCell() const { return lastChosenCell_; }
    void hidePreviewBlocks() override;
    void showPreviewBlock(const preview::PreviewBlock& block) override;
    void setPreviewCursor(int cursor) override;
    // The room text belongs to the detail panel and the paint of the search list to the
    // lists: both are announced.
    void setRoomText(const QString& roomText) override;
    void searchListPaintingOn() override;

signals:
    void blockClicked(int index);
    // A mouse button pressed on a block, which has taken the focus.
    void blockMouseButton(int index, Qt::MouseButton button);
    // The cell chosen last double-clicked, or the grid pressed.
    void gridDoubleClicked();
    void gridPressed();
    void expandListsClicked();
    void collapseListsClicked();
    // A preview lengthened the rooms: the detail panel shows this room text.
    void roomTextShown(const QString& roomText);
    // A preview ended normally: the search result list paints again.
    void previewFinished();

private:
    void showCourseBlocks(const QList<int>& blocks);
    void showCourseBlock(int index);
    void showOccupancy();
    void writePeriodLabels();

    const timetable::TimetableSession& session_;
    platform::vbalGrid* grdthis2 = nullptr;                       // RowLabels and OccupancyGrid
    std::array<platform::ButtonPlus*, BlockCount> timecommand1{}; // course and preview blocks
    platform::ButtonPlus* listdown1 = nullptr;                    // expand the lists
    platform::ButtonPlus* listup1 = nullptr;                      // collapse the lists
    QPoint lastChosenCell_;
    int previewCursor_ = NoPreviewBlock; // PreviewCursor
};
