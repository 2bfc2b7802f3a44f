#include "documents/export_html_table.h"

#include "common/cp949.h"
#include "common/timetable_geometry.h"
#include "common/timetable_grid.h"

namespace htmltable {
namespace {

using Blocks = std::array<timetable::CourseBlock, timetable::LastCourseBlock + 1>;

// The label cells' fixed back colour, red 252, green 252, blue 230.
constexpr quint32 LabelColour = 0xE6FCFC;

const char* const DayNames[] = {"월요일", "화요일", "수요일", "목요일", "금요일", "토요일"};

// Markup in a course name, a room or a memo shows as typed instead of changing the table.
QString escaped(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            break;
        case '<':
            out += QStringLiteral("&lt;");
            break;
        case '>':
            out += QStringLiteral("&gt;");
            break;
        case '"':
            out += QStringLiteral("&quot;");
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Code page 949, with what it cannot carry written as a character reference.
QByteArray encoded(const QString& text) {
    if (const std::optional<QByteArray> bytes = cp949::encode(text))
        return *bytes;
    QByteArray out;
    for (const char32_t codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (const std::optional<QByteArray> bytes = cp949::encode(character))
            out += *bytes;
        else
            out += "&#" + QByteArray::number(quint32(codePoint)) + ';';
    }
    return out;
}

class Lines {
public:
    void add(const QString& line) { text_ += line + QStringLiteral("\r\n"); }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A visible block begins in this cell (its cell spans its rows), covers it from a row
// above (nothing is written), or the cell is free.
void dayCell(Lines& lines, const Blocks& blocks, int row, int column) {
    const int left = TimetableGeometry::blockLeft(column);
    const int top = TimetableGeometry::blockTop(row);
    for (const timetable::CourseBlock& block : blocks) {
        if (!block.visible || block.rect.left() != left)
            continue;
        if (block.rect.top() == top) {
            lines.add(QStringLiteral("<td rowspan=%1 bgcolor=%2>")
                          .arg(block.rect.height() / TimetableGeometry::RowHeight)
                          .arg(colourDigits(block.colour)));
            lines.add(escaped(block.caption));
            lines.add(QStringLiteral("</td>"));
            return;
        }
        if (block.rect.top() < top && block.rect.top() + block.rect.height() > top)
            return;
    }
    lines.add(QStringLiteral("<td>"));
    lines.add(QStringLiteral("</td>"));
}

} // namespace

QString colourDigits(quint32 colour) {
    const quint32 red = colour & 0xFF;
    const quint32 green = (colour >> 8) & 0xFF;
    const quint32 blue = (colour >> 16) & 0xFF;
    return QStringLiteral("%1%2%3")
        .arg(red, 2, 16, QLatin1Char('0'))
        .arg(green, 2, 16, QLatin1Char('0'))
        .arg(blue, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QByteArray document(const Blocks& blocks, const QStringList& rowLabels) {
    Lines lines;
    lines.add(QStringLiteral("<html>"));
    // Without it browsers and spreadsheets on systems whose code page is not 949 show
    // garbage; "euc-kr" would lose syllables such as 똠.
    lines.add(QStringLiteral(
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ks_c_5601-1987\">"));
    lines.add(QStringLiteral("<body>"));
    lines.add(QStringLiteral("<table border=1>"));
    lines.add(QStringLiteral("<tr>"));
    lines.add(QStringLiteral("<td width=100> </td>"));
    for (const char* day : DayNames)
        lines.add(QStringLiteral("<td width=100>%1</td>").arg(QString::fromUtf8(day)));
    for (int row = FirstTimetableRow; row <= LastTimetableRow; ++row) {
        lines.add(QStringLiteral("</tr>"));
        lines.add(QStringLiteral("<tr>"));
        lines.add(QStringLiteral("<td bgcolor=%1>").arg(colourDigits(LabelColour)));
        lines.add(escaped(rowLabels.value(row - FirstTimetableRow)));
        lines.add(QStringLiteral("</td>"));
        for (int column = FirstTimetableDayColumn; column <= LastTimetableDayColumn; ++column)
            dayCell(lines, blocks, row, column);
    }
    lines.add(QStringLiteral("</tr>"));
    lines.add(QStringLiteral("</table>"));
    lines.add(QStringLiteral("</body>"));
    lines.add(QStringLiteral("</html>"));
    return encoded(lines.text());
}

} // namespace htmltable
