#include "common/block_caption_fit.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace {

const QString LongName = QStringLiteral("창의적사고와문제해결");
const QString ShortName = QStringLiteral("경제학");
const QString Room = QStringLiteral("공학관B101");
const QString Memo = QStringLiteral("과제 제출");

// The inside of a course block (97 pixels wide, 19 a row) within its border and padding.
QSize blockArea(int rows) {
    return {93, 19 * rows - 4};
}

QFont blockFont() {
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSizeF(8.25);
    return font;
}

struct FitCase {
    const char* id;
    int rows;
    QString name;
    QString memo; // empty: no memo line
    bool nameWhole;
    bool memoWhole = true;
};

const FitCase kCases[] = {
    {"OneRowShortName", 1, ShortName, {}, true},
    {"OneRowLongName", 1, LongName, {}, false},
    // One line for three parts: the room stays whole, the name and the memo give way.
    {"OneRowLongNameWithMemo", 1, LongName, Memo, false, false},
    {"TwoRowsShortName", 2, ShortName, {}, true},
    {"TwoRowsLongName", 2, LongName, {}, true},
    {"TwoRowsLongNameWithMemo", 2, LongName, Memo, true},
    {"ThreeRowsLongName", 3, LongName, {}, true},
    {"ThreeRowsLongNameWithMemo", 3, LongName, Memo, true},
};

class CaptionFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CaptionFitTest, KeepsTheRoomAndTheMemoWholeInsideTheBlock) {
    const FitCase& c = GetParam();
    QString caption = c.name + u'\r' + Room;
    if (!c.memo.isEmpty())
        caption += u'\r' + c.memo;
    const QSize area = blockArea(c.rows);

    const FittedCaption fitted = fitBlockCaption(caption, blockFont(), area);

    const QFontMetricsF metrics(fitted.font);
    const QString shown = fitted.lines.join(u'|');
    SCOPED_TRACE(shown.toStdString() + " at " + std::to_string(fitted.font.pointSizeF()));
    EXPECT_GE(fitted.font.pointSizeF(), SmallestCaptionPointSize);
    EXPECT_LE(fitted.font.pointSizeF(), 8.25);
    EXPECT_LE(fitted.lines.size() * metrics.lineSpacing(),
              std::max<double>(area.height(), metrics.lineSpacing()));
    for (const QString& line : fitted.lines)
        EXPECT_LE(metrics.horizontalAdvance(line), area.width()) << line.toStdString();

    // The room, and the memo where there is room for it, stand whole at a line's end.
    const auto endsALine = [&](const QString& part) {
        return std::any_of(fitted.lines.begin(), fitted.lines.end(),
                           [&](const QString& line) { return line.endsWith(part); });
    };
    EXPECT_TRUE(endsALine(Room) || (!c.memoWhole && shown.contains(Room + u' ')));
    if (!c.memo.isEmpty()) {
        EXPECT_EQ(endsALine(c.memo), c.memoWhole);
    }

    // The name is whole, or its beginning followed by "…".
    EXPECT_EQ(shown.contains(c.name) || fitted.lines.join(QString()).startsWith(c.name),
              c.nameWhole);
    if (!c.nameWhole) {
        EXPECT_TRUE(shown.contains(u'…'));
        EXPECT_TRUE(shown.startsWith(c.name.left(1)));
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, CaptionFitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(CaptionFit, ACaptionThatFitsKeepsItsFontAndLines) {
    const FittedCaption fitted =
        fitBlockCaption(ShortName + u'\r' + Room, blockFont(), blockArea(3));
    EXPECT_EQ(fitted.font.pointSizeF(), 8.25);
    EXPECT_EQ(fitted.lines, QStringList({ShortName, Room}));
}

} // namespace
