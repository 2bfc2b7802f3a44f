#include "import/html_to_plain_text.h"

#include <QStringView>
#include <utility>

namespace import {
namespace {

bool isBlank(QChar c) {
    // The six ASCII white-space characters only: a non-breaking space, the ideographic space
    // and the Unicode line breaks are text, not separators.
    switch (c.unicode()) {
    case u' ':
    case u'\t':
    case u'\n':
    case u'\r':
    case u'\f':
    case u'\v':
        return true;
    default:
        return false;
    }
}

// Whether `text` holds `word` (lower case ASCII) at `at`, its letters compared without case
// as Unicode folds them.
bool holdsAt(QStringView text, qsizetype at, QLatin1StringView word) {
    if (at < 0 || text.size() - at < word.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (text[at + i].toCaseFolded() != word[i])
            return false;
    }
    return true;
}

constexpr QLatin1StringView Break("<br>");
constexpr QLatin1StringView Space("&nbsp;");

// One pass over the text in the order of the steps it stands for: "<br>" and "&nbsp;"
// become blanks, a tag goes from its "<" to the first ">" that is not a break's, each run
// of blanks is written as one, and "&gt;", "&lt;" and "&amp;" are decoded in what is
// written, each once: a character a decoding wrote is never part of another entity.
class PlainTextWriter {
public:
    explicit PlainTextWriter(QStringView html) : html_(html) { out_.reserve(html.size()); }

    QString run() {
        qsizetype i = 0;
        while (i < html_.size()) {
            if (holdsAt(html_, i, Break)) {
                write(u'\n');
                i += Break.size();
            } else if (holdsAt(html_, i, Space)) {
                write(u' ');
                i += Space.size();
            } else if (const qsizetype end = html_[i] == u'<' ? tagEnd(i) : -1; end >= 0) {
                i = end + 1;
            } else {
                write(html_[i]);
                ++i;
            }
        }
        return out_;
    }

private:
    // The ">" that ends a tag opened at `open`, or NoneLeft when the text has none. The scan
    // only moves forward, so the answer is kept until the scan has passed it: every
    // character is looked at once more at most, also in a text whose "<" never close.
    qsizetype tagEnd(qsizetype open) {
        if (close_ > open || close_ == NoneLeft)
            return close_;
        for (qsizetype i = open + 1; i < html_.size(); ++i) {
            if (html_[i] == u'>' && !holdsAt(html_, i - (Break.size() - 1), Break))
                return close_ = i;
        }
        return close_ = NoneLeft;
    }

    void write(QChar c) {
        if (isBlank(c)) {
            if (!blank_)
                out_ += u' ';
            blank_ = true;
            return;
        }
        blank_ = false;
        out_ += c;
        if (c == u';')
            decodeEntity();
    }

    // Decodes the entity that the ";" just written ends, when the text written since the
    // last decoding ends in one.
    void decodeEntity() {
        static const std::pair<QLatin1StringView, QChar> entities[] = {
            {QLatin1StringView("&gt;"), u'>'},
            {QLatin1StringView("&lt;"), u'<'},
            {QLatin1StringView("&amp;"), u'&'},
        };
        for (const auto& [entity, decoded] : entities) {
            const qsizetype at = out_.size() - entity.size();
            if (at >= decoded_ && holdsAt(out_, at, entity)) {
                out_.truncate(at);
                out_ += decoded;
                decoded_ = out_.size();
                return;
            }
        }
    }

    static constexpr qsizetype NoneLeft = -2;

    QStringView html_;
    QString out_;
    bool blank_ = false;    // the last character written is a blank
    qsizetype decoded_ = 0; // where the text begins that no decoding wrote
    qsizetype close_ = -1;  // the last ">" found that ends a tag
};

} // namespace

QString HtmlToPlainText(const QString& html) {
    return PlainTextWriter(html).run();
}

} // namespace import
