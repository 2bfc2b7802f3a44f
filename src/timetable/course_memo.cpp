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

} // namespace

std::optional<QString> courseMemo(const TimetableState& state, const QString& number) {
    const QList<int> blocks = blocksOfCourse(state, number);
    if (blocks.isEmpty())
        return std::nullopt;
    const QStringList lines = captionLines(state, blocks.front());
    if (lines.size() == NameAndRoom)
        return QString();
    if (lines.size() == WithMemo)
        return lines.back();
    return std::nullopt;
}

QList<int> setCourseMemo(TimetableState& state, const QString& number, const QString& memo) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\r\n]+"));
    const QString line = QString(memo).replace(lineBreaks, QStringLiteral(" "));
    QList<int> changed;
    for (int index : blocksOfCourse(state, number)) {
        const QStringList lines = captionLines(state, index);
        if (lines.size() != NameAndRoom && lines.size() != WithMemo)
            continue;
        QString caption = lines.mid(0, NameAndRoom).join(LineBreak);
        if (!line.isEmpty())
            caption += LineBreak + line;
        QString& shown = state.blocks[std::size_t(index)].caption;
        if (shown != caption) {
            shown = caption;
            changed << index;
        }
    }
    return changed;
}

QList<courselistfile::MemoRow> rowsToSave(const TimetableState& state) {
    QList<courselistfile::MemoRow> rows;
    rows.reserve(state.timetableList.size());
    for (const CourseListRow& entry : state.timetableList)
        rows.append({entry, courseMemo(state, entry.cells[0]).value_or(QString())});
    return rows;
}

} // namespace timetable
