/*
 * Tests two helpers of the catalog wizard. favouriteResetOption picks the caption, tick and
 * enabled state of the favourites-reset option from four inputs: whether favourites exist, the
 * installed catalog's stamp, and the year and term box texts. wizardBoxesFor fills the year and
 * term boxes either from a date or from a catalog stamp.
 */
#include "catalog/favourite_reset_option.h"
#include "catalog/wizard_boxes.h"

#include <gtest/gtest.h>

namespace {

using catalog::CatalogStamp;
using catalog::FavouriteResetOption;

// The four captions the option can show; each case expects one of them.
const QString NoFavourites = QStringLiteral("관심 강의 목록이 존재할 때, 이를 초기화합니다.");
const QString NoCatalog =
    QStringLiteral("새로운 수강편람을 내려받으므로 관심 강의 목록을 초기화합니다.");
const QString SameSemester =
    QStringLiteral("수강편람을 갱신하므로 기존 관심 강의 목록을 삭제합니다.");
const QString OtherSemester =
    QStringLiteral("새로운 학기의 수강편람으로 갱신하므로 현재 관심 강의 목록을 초기화합니다.");

// In expected, ticked comes before enabled; enabled is optional, and the no-catalog case expects
// std::nullopt.
struct ResetCase {
    const char* id;
    bool favourites;
    std::optional<CatalogStamp> installed;
    QString year;
    QString term;
    FavouriteResetOption expected;
};

// Without favourites the expected option is neither ticked nor enabled. With favourites but no
// stamp it is ticked, the same semester gives it enabled and unticked, and another semester gives
// it ticked and disabled.
const ResetCase kResetCases[] = {
    {"NoFavouritesButSameSemester",
     false,
     CatalogStamp{"2014", u'1'},
     "2014",
     "1",
     {NoFavourites, false, false}},
    {"NoFavouritesNoCatalog", false, std::nullopt, "2014", "1", {NoFavourites, false, false}},
    {"NoCatalogOrNoLoadRecord", true, std::nullopt, "2014", "1", {NoCatalog, true, std::nullopt}},
    {"SameSemester", true, CatalogStamp{"2014", u'1'}, "2014", "1", {SameSemester, false, true}},
    {"SameSummerTerm",
     true,
     CatalogStamp{"2014", u'하'},
     "2014",
     "하계 계절",
     {SameSemester, false, true}},
    {"SameWinterTerm",
     true,
     CatalogStamp{"2013", u'동'},
     "2013",
     "동계 계절",
     {SameSemester, false, true}},
    {"OtherYear", true, CatalogStamp{"2014", u'1'}, "2015", "1", {OtherSemester, true, false}},
    {"OtherTerm", true, CatalogStamp{"2014", u'1'}, "2014", "2", {OtherSemester, true, false}},
    // The boxes are compared as text: a blank or a term word that is not the term name
    // counts as another semester.
    {"YearWithBlank", true, CatalogStamp{"2014", u'1'}, "2014 ", "1", {OtherSemester, true, false}},
    {"SummerAsTermCharacter",
     true,
     CatalogStamp{"2014", u'하'},
     "2014",
     "하",
     {OtherSemester, true, false}},
    {"UnknownTermCharacter",
     true,
     CatalogStamp{"2014", u'X'},
     "2014",
     "",
     {SameSemester, false, true}},
};

// The UnknownTermCharacter row expects an unknown stamp character to compare equal to an empty
// term box.
class ResetOptionTest : public ::testing::TestWithParam<ResetCase> {};

TEST_P(ResetOptionTest, FollowsTheFavouritesAndTheSemesters) {
    const ResetCase& c = GetParam();
    const FavouriteResetOption option =
        catalog::favouriteResetOption(c.favourites, c.installed, c.year, c.term);
    EXPECT_EQ(option.caption, c.expected.caption);
    EXPECT_EQ(option.ticked, c.expected.ticked);
    EXPECT_EQ(option.enabled, c.expected.enabled);
}

INSTANTIATE_TEST_SUITE_P(States, ResetOptionTest, ::testing::ValuesIn(kResetCases),
                         [](const auto& info) { return std::string(info.param.id); });

// A month of 2014, the term the term box must show, the whole term list starting there, and
// whether the year list offers the next year.
struct MonthCase {
    int month;
    QString term;
    QStringList terms;
    bool nextYearOffered;
};

// The four terms in one fixed cycle; each list is that cycle rotated to start at a different term.
const QStringList kFromFirst = {"1", "하계 계절", "2", "동계 계절"};
const QStringList kFromSummer = {"하계 계절", "2", "동계 계절", "1"};
const QStringList kFromSecond = {"2", "동계 계절", "1", "하계 계절"};
const QStringList kFromWinter = {"동계 계절", "1", "하계 계절", "2"};

// Months 1 to 3 give the first term, 4 to 6 summer, 7 to 10 the second term and 11 to 12 winter;
// only the winter months offer the next year.
const MonthCase kMonths[] = {
    {1, "1", kFromFirst, false},          {3, "1", kFromFirst, false},
    {4, "하계 계절", kFromSummer, false}, {6, "하계 계절", kFromSummer, false},
    {7, "2", kFromSecond, false},         {10, "2", kFromSecond, false},
    {11, "동계 계절", kFromWinter, true}, {12, "동계 계절", kFromWinter, true},
};

class WizardBoxesTest : public ::testing::TestWithParam<MonthCase> {};

TEST_P(WizardBoxesTest, TermsStartAtTheCurrentOne) {
    const MonthCase& c = GetParam();
    const catalog::WizardBoxes boxes = catalog::wizardBoxesFor(QDate(2014, c.month, 15));
    EXPECT_EQ(boxes.yearText, "2014");
    // Without a next year the year list is empty rather than a one-item list.
    EXPECT_EQ(boxes.yearList, c.nextYearOffered ? QStringList({"2014", "2015"}) : QStringList());
    EXPECT_EQ(boxes.termText, c.term);
    EXPECT_EQ(boxes.termList, c.terms);
}

INSTANTIATE_TEST_SUITE_P(Months, WizardBoxesTest, ::testing::ValuesIn(kMonths),
                         [](const auto& info) { return std::to_string(info.param.month); });

} // namespace

namespace {

// From a stamp the boxes show the stamp's semester, and a winter stamp offers its year and the
// next. An unknown term character or an empty year gives no boxes.
TEST(WizardBoxesTest, ShowTheSemesterOfACatalog) {
    const auto first = catalog::wizardBoxesFor(CatalogStamp{"2014", u'1'});
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->yearText, "2014");
    EXPECT_TRUE(first->yearList.isEmpty());
    EXPECT_EQ(first->termText, "1");
    EXPECT_EQ(first->termList, kFromFirst);

    const auto winter = catalog::wizardBoxesFor(CatalogStamp{"2013", u'동'});
    ASSERT_TRUE(winter.has_value());
    EXPECT_EQ(winter->yearList, QStringList({"2013", "2014"}));
    EXPECT_EQ(winter->termText, "동계 계절");
    EXPECT_EQ(winter->termList, kFromWinter);

    EXPECT_FALSE(catalog::wizardBoxesFor(CatalogStamp{"2014", u'X'}).has_value());
    EXPECT_FALSE(catalog::wizardBoxesFor(CatalogStamp{"", u'1'}).has_value());
}

} // namespace
