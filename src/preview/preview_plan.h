#pragma once

#include "preview/preview_policy.h"
#include "preview/room_assignment.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace preview {

// PreviewBlocks are the elements 66 to 80 of the block buttons (timecommand1). PreviewCursor
// names the last one drawn, NoPreviewBlock when none is.
constexpr int NoPreviewBlock = 65;
constexpr int FirstPreviewBlock = 66;
constexpr int LastPreviewBlock = 80;

// One PreviewBlock to show: element `index`, with these properties, visible.
struct PreviewBlock {
    int index = 0;
    QRect rect; // Left, Top, Width, Height over the timetable
    QString caption;
    QString toolTip;
    QString tag;
    quint32 colour = 0; // FaceColor, &H00BBGGRR

    friend bool operator==(const PreviewBlock&, const PreviewBlock&) = default;
};

// What a preview draws, as the selected course shows it.
struct PreviewRequest {
    QString timeString;   // the normalised TimeString (Labeltimex)
    int groupCount = 0;   // its DayGroups, as the normalisation counted them
    QString courseNumber; // labelnum
    QString courseName;   // Labelname
    QString roomText;     // Labelwhere
    quint32 colour = 0;   // PreviewColour
    PreviewPolicy policy;
};

struct PreviewPlan {
    QList<PreviewBlock> blocks; // in drawing order, from FirstPreviewBlock on
    RoomAssignment rooms;       // as the blocks left them, starting from the request's rooms

    int previewCursor() const { return NoPreviewBlock + int(blocks.size()); }
};

// The preview's blocks: DayGroup after DayGroup, one block per run of consecutive rows of the
// DayGroup's own periods, top to bottom, each block taking the next room. Rows an earlier
// DayGroup of the same day covers are not drawn again, as the placement draws them. nullopt when
// the time cannot be drawn: a DayGroup that cannot be read, fewer DayGroups than groupCount, or
// more runs than there are PreviewBlocks.
std::optional<PreviewPlan> planPreview(const PreviewRequest& request);

} // namespace preview
