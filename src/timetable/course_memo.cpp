/*
 * Keeps a course's memo in its timetable-list row and mirrors it onto the captions of its blocks,
 * whose lines are split at carriage returns. A caption of two lines (name and room) or three (with
 * the memo) can show a memo; any other shape is left untouched. Courses are found by number
 * through rowOfCourse and blocksOfCourse.
 */
#include "timetable/course_memo.h"

#include "timetable/block_menu.h"

#include <QRegularExpression>

namespace timetable {
namespace {

constexpr QChar LineBreak = u'\r';
constexpr int NameAndRoom = 2;
constexpr int WithMemo = 3;

QStringList captionLines(const TimetableState& state, int block) {
    return state.blocks[std::size_t(block)].caption.split(LineBreak);
}

bool showsMemo(const QStringList& lines) {
    // One line, or four and more, counts as another shape and is never rewritten.
    return lines.size() == NameAndRoom || lines.size() == WithMemo;
}

} // namespace

std::optional<QString> courseMemo(const TimetableState& state, const QString& number) {
    const auto row = state.rowOfCourse(number);
    if (!row)
        return std::nullopt;
    return state.timetableList[*row].memo;
}

bool blocksShowMemo(const TimetableState& state, const QString& number) {
    const QList<int> blocks = blocksOfCourse(state, number);
    // Only the first block's caption is tested here; setCourseMemo checks each block again on its
    // own.
    return !blocks.isEmpty() && showsMemo(captionLines(state, blocks.front()));
}

QList<int> setCourseMemo(TimetableState& state, const QString& number, const QString& memo) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    const auto row = state.rowOfCourse(number);
    if (!row)
        return {};
    QString& kept = state.timetableList[*row].memo;
    // Each run of CR and LF becomes one blank, so "a\r\nb" is kept as "a b" and can never add a
    // caption line.
    kept = QString(memo).replace(lineBreaks, QStringLiteral(" "));
    QList<int> changed;
    for (int index : blocksOfCourse(state, number)) {
        const QStringList lines = captionLines(state, index);
        if (!showsMemo(lines))
            continue;
        // Keeping only the first two lines drops any old memo line before the new one is appended.
        QString caption = lines.mid(0, NameAndRoom).join(LineBreak);
        if (!kept.isEmpty())
            caption += LineBreak + kept;
        QString& shown = state.blocks[std::size_t(index)].caption;
        // Blocks whose caption already matches are left out of the returned list.
        if (shown != caption) {
            shown = caption;
            changed << index;
        }
    }
    return changed;
}

QList<courselistfile::MemoRow> rowsToSave(const TimetableState& state) {
    return state.timetableList;
}

} // namespace timetable
