/*
 * Tests three numbertext helpers: leadingNumber reads an optional minus sign, digits and one
 * decimal point from the start of a text, roundHalfToEven sends exact halves to the even
 * neighbour, and numberText writes a number with a point and no trailing zeros.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

namespace {

using numbertext::leadingNumber;
using numbertext::numberText;
using numbertext::roundHalfToEven;

TEST(NumberText, LeadingNumberReadsUpToTheFirstCharacterThatEndsIt) {
    EXPECT_EQ(leadingNumber(u"5"), 5.0);
    EXPECT_EQ(leadingNumber(u"5.5-2"), 5.5);
    EXPECT_EQ(leadingNumber(u"3학점"), 3.0);
    // Spaces are skipped even between digits, so " 1 2" reads as 12.
    EXPECT_EQ(leadingNumber(u" 1 2"), 12.0);
    EXPECT_EQ(leadingNumber(u".5"), 0.5);
    EXPECT_EQ(leadingNumber(u"5."), 5.0);
    EXPECT_EQ(leadingNumber(u"1.2.3"), 1.2);
    EXPECT_EQ(leadingNumber(u"-3"), -3.0);
    EXPECT_EQ(leadingNumber(u"05"), 5.0);
    // A text with no digit before its first other character gives no value; a full-width digit
    // does not count.
    for (const char16_t* none : {u"", u" ", u"-", u".", u"x5", u"오전", u"１"})
        EXPECT_FALSE(leadingNumber(none)) << QString::fromUtf16(none).toStdString();
}

TEST(NumberText, HalvesRoundToTheEvenNeighbour) {
    EXPECT_EQ(roundHalfToEven(0.5), 0.0);
    EXPECT_EQ(roundHalfToEven(1.5), 2.0);
    EXPECT_EQ(roundHalfToEven(2.5), 2.0);
    EXPECT_EQ(roundHalfToEven(12.5), 12.0);
    EXPECT_EQ(roundHalfToEven(13.5), 14.0);
    EXPECT_EQ(roundHalfToEven(2.4), 2.0);
    EXPECT_EQ(roundHalfToEven(2.6), 3.0);
    EXPECT_EQ(roundHalfToEven(-0.5), 0.0);
    EXPECT_EQ(roundHalfToEven(-1.5), -2.0);
}

TEST(NumberText, NumbersAreWrittenWithoutLocaleOrTrailingZeros) {
    EXPECT_EQ(numberText(5), QStringLiteral("5"));
    EXPECT_EQ(numberText(1.5), QStringLiteral("1.5"));
    EXPECT_EQ(numberText(13), QStringLiteral("13"));
    EXPECT_EQ(numberText(12345), QStringLiteral("12345"));
    EXPECT_EQ(numberText(0.25), QStringLiteral("0.25"));
}

} // namespace
