/*
 * Turns timetable list rows into plain text for the text file and the clipboard, and finds the
 * first character that code page 949 cannot carry. Both texts share the header and row format and
 * differ only in where the CR LF pairs fall.
 */
#include "documents/export_text_list.h"

#include "common/cp949.h"

#include <QStringList>

namespace textlist {
namespace {

const QString LineEnd = QStringLiteral("\r\n");
constexpr int ExportedColumns = 9;

QString rowLine(const CourseListRow& row) {
    QStringList cells;
    // Only the first nine cells are written, one per header name, so a row needs at least nine
    // cells.
    for (int c = 0; c < ExportedColumns; ++c)
        cells.append(row.cells.at(std::size_t(c)));
    return cells.join(QStringLiteral(" / "));
}

} // namespace

QString fileText(const QList<CourseListRow>& rows) {
    QString text = Header + LineEnd + LineEnd;
    for (const CourseListRow& row : rows)
        text += LineEnd + rowLine(row) + LineEnd;
    return text;
}

QString clipboardText(const QList<CourseListRow>& rows) {
    QString text = Header + LineEnd;
    for (const CourseListRow& row : rows)
        text += LineEnd + LineEnd + rowLine(row);
    return text;
}

std::optional<QString> firstCharacterWithoutCp949(const QString& text) {
    // The whole text is encoded first, so the per-character walk runs only after that fails.
    if (cp949::encode(text))
        return std::nullopt;
    for (qsizetype i = 0; i < text.size();) {
        // A high surrogate followed by another unit is tested as a pair, so a whole code point is
        // tested; one at the very end is tested alone.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        if (!cp949::encode(character))
            return character;
        i += length;
    }
    return std::nullopt;
}

} // namespace textlist
