#pragma once

#include "common/block_palette.h"
#include "platform/message.h"
#include "timetable/colour_draw.h"
#include "timetable/timetable_state.h"

#include <QList>
#include <QString>
#include <QStringList>

// The block menu that a click on a course block opens. Every item acts on all blocks of the
// course shown in the detail panel, found by its block key; the functions take the shown
// course number and return the blocks they changed, ascending, for the window to redraw.
namespace timetable {

enum BlockMenuItem { ChangeColourItem = 0, ShuffleItem = 1, MemoItem = 3, RemoveItem = 4 };

// The captions by item index; "-" is the separator.
QStringList blockMenuCaptions();

// The blocks whose ToolTipText is the course's block key, ascending.
QList<int> blocksOfCourse(const TimetableState& state, const QString& number);

// Every block of the course and the number beside cell 1 of its timetable-list row (which
// keeps the colour for saving) take `colour`. A changed colour marks the timetable changed.
QList<int> recolourCourse(TimetableState& state, const QString& number, quint32 colour);

// "셀 색상 바꾸기": the colour dialog opens at the colour of the clicked block; the chosen
// colour recolours the course. Cancel changes nothing.
QList<int> chooseCourseColour(TimetableState& state, const QString& number, int clickedBlock);

// "Shuffle!": a palette colour that no shown block carries, drawn with the shuffle's chances,
// recolours the course. With every palette colour shown the draw takes any, so it always ends.
QList<int> shuffleCourseColour(TimetableState& state, const QString& number,
                               const BlockPalette& palette, const RandomSource& random);

// "셀에 메모 넣기": the memo of the course's row, shown as the third caption line of its
// blocks. Without a memo the prompt starts empty and a non-empty answer is added; with one it
// starts at the memo, and the answer replaces it, an empty answer or Cancel removing it.
// Blocks keep their own name and room lines. A course whose blocks cannot show a memo
// (captions of other shapes) is left alone and asks nothing. The memo is saved with the
// timetable, so a memo written, changed or cleared marks the timetable changed. An answer
// longer than the timetable file keeps is refused through `tell` and the memo stays as it
// was, so the timetable can always be saved.
QList<int> editCourseMemo(TimetableState& state, const QString& number,
                          const platform::MessageSink& tell);

// "이 강의를 빼기" asks this first; Yes removes the course.
platform::Message removeCourseQuestion();

} // namespace timetable
