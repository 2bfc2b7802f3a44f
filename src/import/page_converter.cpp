/*
 * Turns a saved course page into the line list the page parsers read, in one forward pass over the
 * decoded text. convertPage checks the size, convertPageBytes decodes code page 949, and
 * convertPageText hands the text to a fresh Converter. The Converter keeps pending text outside
 * cells, the open cell and the finished lines; each tag either joins the open cell, closes it, or
 * goes to a line of its own after the pending text is flushed. `last_` remembers whether the
 * latest line closed a cell and then a row, which decides how a "</table>" is written.
 */
#include "import/page_converter.h"

#include "common/cp949.h"
#include "import/page_lines.h"

#include <QStringDecoder>

namespace import {
namespace {

// Only RowEnd, a "</tr>" written directly after a cell's end, lets the next "</table>" become the
// parsers' end line.
enum class Last { Other, CellEnd, RowEnd };

// The name of a tag starting at "<": lower case, with "/" in front for an end tag.
QString tagName(const QString& tag) {
    QString name;
    // The scan stops at the first character that is not a letter or digit, so attributes are left
    // out: "<TD class=x>" gives "td", "</Tr>" gives "/tr", and "<!DOCTYPE" gives "", which is
    // handled as an ordinary tag.
    for (qsizetype i = 1; i < tag.size(); ++i) {
        const QChar c = tag[i];
        if (c.isLetterOrNumber() || (c == QLatin1Char('/') && i == 1))
            name += c.toLower();
        else
            break;
    }
    return name;
}

QString oneLine(QString text) {
    // Each CR, LF and tab becomes one blank without joining runs, so the tag keeps its length and
    // its attributes stay apart.
    for (QChar& c : text) {
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    return text;
}

bool endsCell(const QString& name) {
    // "td" and "th" are here because a new cell opening ends a cell that was never closed.
    static const QStringList names = {QStringLiteral("td"),    QStringLiteral("th"),
                                      QStringLiteral("tr"),    QStringLiteral("/tr"),
                                      QStringLiteral("table"), QStringLiteral("/table")};
    return names.contains(name);
}

class Converter {
public:
    QStringList run(const QString& html) {
        qsizetype i = 0;
        while (i < html.size()) {
            // A "<" not followed by a letter, "/" or "!" is plain text, e.g. "a < b".
            if (html[i] != QLatin1Char('<') || !startsTag(html, i)) {
                take(html[i]);
                ++i;
                continue;
            }
            if (html.mid(i, 4) == QStringLiteral("<!--")) {
                const qsizetype end = html.indexOf(QStringLiteral("-->"), i + 4);
                // A comment whose "-->" never comes drops the rest of the page.
                i = end < 0 ? html.size() : end + 3;
                continue;
            }
            const qsizetype close = nextClose(html, i);
            // With no ">" left, the "<" is kept as text and the scan moves on by one character.
            if (close < 0) {
                take(html[i]);
                ++i;
                continue;
            }
            const QString tag = oneLine(html.mid(i, close - i + 1));
            i = close + 1;
            const QString name = tagName(tag);
            // Inside a cell a script is not skipped: its tags and body go into the cell's line
            // like any other content.
            if (name == QStringLiteral("script") && !inCell_) {
                i = script(html, i, tag);
                continue;
            }
            handleTag(tag, name);
        }
        // At the end, pending text becomes a line and a cell that was never closed is written as
        // it stands.
        flushText();
        if (inCell_)
            lines_ << cell_;
        return lines_;
    }

private:
    static bool startsTag(const QString& html, qsizetype i) {
        if (i + 1 >= html.size())
            return false;
        const QChar next = html[i + 1];
        return next.isLetter() || next == QLatin1Char('/') || next == QLatin1Char('!');
    }

    // The first ">" at or after `from`. The scan only moves forward, so the answer is kept
    // until the scan has passed it: every character is looked at once, also on a page
    // whose tag starts are never closed.
    qsizetype nextClose(const QString& html, qsizetype from) {
        if (noClose_)
            return -1;
        if (close_ < from) {
            close_ = html.indexOf(QLatin1Char('>'), from);
            noClose_ = close_ < 0;
        }
        return close_;
    }

    void take(QChar c) {
        if (inCell_)
            cell_ += (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\t'))
                         ? QLatin1Char(' ')
                         : c;
        else
            text_ += c;
    }

    void flushText() {
        const QString text = text_.simplified();
        text_.clear();
        if (!text.isEmpty()) {
            lines_ << text;
            last_ = Last::Other;
        }
    }

    // Writes the start tag, drops the body up to "</script" (any case), and writes the end tag up
    // to its ">"; with either missing, the rest of the page is dropped and only the start tag
    // remains.
    qsizetype script(const QString& html, qsizetype from, const QString& startTag) {
        flushText();
        lines_ << startTag;
        const qsizetype end = html.indexOf(QStringLiteral("</script"), from, Qt::CaseInsensitive);
        if (end < 0)
            return html.size();
        const qsizetype close = html.indexOf(QLatin1Char('>'), end);
        if (close < 0)
            return html.size();
        lines_ << oneLine(html.mid(end, close - end + 1));
        last_ = Last::Other;
        return close + 1;
    }

    void handleTag(const QString& tag, const QString& name) {
        if (inCell_) {
            if (name == QStringLiteral("/td") || name == QStringLiteral("/th")) {
                lines_ << cell_ + tag;
                inCell_ = false;
                last_ = Last::CellEnd;
                return;
            }
            // Inline tags such as "<br>" or "<font>" stay inside the cell's line.
            if (!endsCell(name)) {
                cell_ += tag;
                return;
            }
            // A cell cut off by a row, cell or table tag is written without a closing tag, and
            // that tag is then handled as one outside cells.
            lines_ << cell_;
            inCell_ = false;
            last_ = Last::CellEnd;
        }
        flushText();
        if (name == QStringLiteral("td") || name == QStringLiteral("th")) {
            inCell_ = true;
            cell_ = tag;
            return;
        }
        if (name == QStringLiteral("/tr")) {
            lines_ << tag;
            last_ = last_ == Last::CellEnd ? Last::RowEnd : Last::Other;
            return;
        }
        // With last_ still RowEnd nothing was written since the "</tr>", so the last line is that
        // "</tr>" and it is replaced; the cell line before it keeps its own "</td>".
        if (name == QStringLiteral("/table") && last_ == Last::RowEnd) {
            // The end of a course table: the line the liberal-arts parser stops at.
            lines_.last() = QStringLiteral("</td></tr></table>");
            last_ = Last::Other;
            return;
        }
        lines_ << tag;
        last_ = Last::Other;
    }

    QStringList lines_;
    QString text_;
    QString cell_;
    bool inCell_ = false;
    Last last_ = Last::Other;
    qsizetype close_ = -1; // the last ">" found
    bool noClose_ = false; // no ">" is left in the page
};

} // namespace

QStringList convertPageText(const QString& html) {
    return Converter().run(html);
}

QStringList convertPageBytes(const QByteArray& page) {
    QStringDecoder decoder("windows-949");
    QString text = decoder.decode(page);
    // Undecodable bytes come out as the replacement character, which is turned into "?" so later
    // encoding back to code page 949 can succeed.
    text.replace(QChar::ReplacementCharacter, QLatin1Char('?'));
    return convertPageText(text);
}

std::optional<QByteArray> convertPage(const QByteArray& page) {
    if (page.size() > MaxPageBytes)
        return std::nullopt;
    QByteArray out;
    for (const QString& line : convertPageBytes(page)) {
        // A line that code page 949 cannot encode is replaced whole by a single "?".
        out += cp949::encode(line).value_or(QByteArray("?"));
        out += "\r\n";
    }
    return out;
}

} // namespace import
