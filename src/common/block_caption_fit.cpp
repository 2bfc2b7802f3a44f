#include "common/block_caption_fit.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

constexpr double PointStep = 0.5;
const QString Ellipsis = QStringLiteral("…");

QStringList partsOf(const QString& caption) {
    QString text = caption;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text.split(u'\n');
}

// Breaks between any two characters (never inside a surrogate pair), as many as fit a line.
QStringList wrapAnywhere(const QString& text, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QString next(text.at(i));
        if (text.at(i).isHighSurrogate() && i + 1 < text.size())
            next += text.at(++i);
        if (!line.isEmpty() && metrics.horizontalAdvance(line + next) > width) {
            lines << line;
            line.clear();
        }
        line += next;
    }
    lines << line;
    return lines;
}

QString elided(const QString& text, const QFontMetricsF& metrics, double width) {
    return metrics.elidedText(text, Qt::ElideRight, width);
}

int linesThatFit(const QFontMetricsF& metrics, double height) {
    return std::max(1, int(height / metrics.lineSpacing()));
}

QStringList wrappedParts(const QStringList& parts, const QFontMetricsF& metrics, double width) {
    QStringList lines;
    for (const QString& part : parts)
        lines << wrapAnywhere(part, metrics, width);
    return lines;
}

// The name in at most `count` lines, its end cut with "…" when it needs more.
QStringList nameLines(const QString& name, int count, const QFontMetricsF& metrics, double width) {
    QStringList lines = wrapAnywhere(name, metrics, width);
    if (lines.size() <= count)
        return lines;
    const QStringList kept = lines.mid(0, count - 1);
    // The rest needs more than one line, so eliding it always ends in "…".
    const QString rest = name.mid(kept.join(QString()).size());
    return kept + QStringList{elided(rest, metrics, width)};
}

// At the smallest font: the name gives way so that every other part keeps its text.
QStringList shortened(const QStringList& parts, const QFontMetricsF& metrics, const QSizeF& area) {
    const int lineCount = linesThatFit(metrics, area.height());
    const QString& name = parts.front();
    const QStringList others = parts.mid(1);
    QStringList lines;
    if (lineCount > others.size()) {
        lines = nameLines(name, lineCount - int(others.size()), metrics, area.width());
        for (const QString& other : others)
            lines << elided(other, metrics, area.width());
        return lines;
    }
    // Too few lines for one each: the first line holds the name and the parts after it
    // that have no line of their own, the name cut to leave them whole. Where even its
    // first character does not fit beside them, the line's end gives way instead.
    const qsizetype sharing = others.size() - lineCount + 1;
    const QString shared = u' ' + others.mid(0, sharing).join(u' ');
    const QString shortest = name.left(1) + Ellipsis;
    const double nameWidth = area.width() - metrics.horizontalAdvance(shared);
    const QString shownName = nameWidth >= metrics.horizontalAdvance(shortest)
                                  ? elided(name, metrics, nameWidth)
                                  : shortest;
    lines << elided(shownName + shared, metrics, area.width());
    for (const QString& other : others.mid(sharing))
        lines << elided(other, metrics, area.width());
    return lines;
}

} // namespace

FittedCaption fitBlockCaption(const QString& caption, const QFont& font, const QSize& area) {
    const QStringList parts = partsOf(caption);
    FittedCaption fitted{font, {}};
    const bool scalable = font.pointSizeF() > 0;
    for (;;) {
        const QFontMetricsF metrics(fitted.font);
        fitted.lines = wrappedParts(parts, metrics, area.width());
        if (fitted.lines.size() * metrics.lineSpacing() <= area.height())
            return fitted;
        const double smaller = fitted.font.pointSizeF() - PointStep;
        if (!scalable || smaller < SmallestCaptionPointSize) {
            fitted.lines = shortened(parts, metrics, QSizeF(area));
            return fitted;
        }
        fitted.font.setPointSizeF(smaller);
    }
}
