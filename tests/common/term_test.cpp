/*
 * Checks that term characters map to codes and names: '1' and '2' to themselves, '하' to 5, '동' to
 * 6, and anything else to no code and an empty name; semesterStamp appends the term code to the
 * year.
 */
#include "common/term.h"

#include <gtest/gtest.h>

namespace {

TEST(Term, CharactersMapToCodesAndNames) {
    const struct {
        QChar termChar;
        std::optional<int> code;
        const char* name;
    } cases[] = {
        {u'1', 1, "1"},           {u'2', 2, "2"},           {u'하', 5, "하계 계절"},
        {u'동', 6, "동계 계절"},  {u'3', std::nullopt, ""}, {u'춘', std::nullopt, ""},
        {u' ', std::nullopt, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(termCodeOf(c.termChar), c.code) << c.name;
        EXPECT_EQ(termNameOf(c.termChar), QString::fromUtf8(c.name));
    }
}

TEST(Term, SemesterStampIsYearThenTerm) {
    EXPECT_EQ(semesterStamp(2014, 1), 20141);
    EXPECT_EQ(semesterStamp(2014, 6), 20146);
}

} // namespace
