/*
 * Tests how the search SQL is built for text, area and time-slot searches, and how each ticked
 * option adds its clause in a fixed order. Expected strings are compared with jetText's rendering,
 * which shows each bound value quoted where its placeholder stands, while the raw SQL carries no
 * quote. Further checks cover the character-by-character retry of a course name, searching within
 * earlier results, and the messages that refuse text, area choices and option ticks.
 */
#include "jet_text.h"

#include "search/area_filter.h"
#include "search/clash_filter.h"
#include "search/course_search_query.h"
#include "search/smart_life_filter.h"
#include "search/time_slot_filter.h"

#include <QSet>
#include <gtest/gtest.h>
#include <utility>

using namespace search;

namespace {

using Cells = QSet<std::pair<int, int>>;

// Builds a time-slot filter from a cell predicate; a cell counts as chosen when (row, column) is
// in cells.
catalog::Query chosen(const Cells& cells, TimeSlotJoin join = TimeSlotJoin::All) {
    return timeSlotFilter([&](int row, int column) { return cells.contains({row, column}); }, join);
}

// A taken cell reports a course number and a free one an empty string; the empty-timetable cases
// show only non-empty cells add a clause.
catalog::Query clashes(const Cells& taken) {
    return clashFilter([&](int row, int column) {
        return taken.contains({row, column}) ? QStringLiteral("0001-01") : QString();
    });
}

// Check numbers count from 1, and ticked{} starts every box unticked, so boxes({1}) ticks index 0
// only.
SmartLifeBoxes boxes(std::initializer_list<int> checks) {
    SmartLifeBoxes ticked{};
    for (int check : checks)
        ticked[check - 1] = true;
    return ticked;
}

// Each helper ticks one option and fills the data that option uses; every other field keeps its
// SearchOptions default.
SearchOptions withArea(const QString& area) {
    SearchOptions options;
    options.area = true;
    options.areaText = area;
    return options;
}

SearchOptions withTimeSlots(const Cells& cells) {
    SearchOptions options;
    options.timeSlots = true;
    options.timeSlotFilter = chosen(cells);
    return options;
}

SearchOptions withFreeSlots(const Cells& taken) {
    SearchOptions options;
    options.freeSlots = true;
    options.clashFilter = clashes(taken);
    return options;
}

SearchOptions withSmartLife(std::initializer_list<int> checks) {
    SearchOptions options;
    options.smartLife = true;
    options.smartLifeFilter = smartLifeFilter(boxes(checks));
    return options;
}

// A finished course-name search used as the earlier results. Its condition reappears after ' and '
// when searching within.
SearchQuery previousNameSearch() {
    return textSearchQuery(QStringLiteral("글쓰기"), SearchMode::CourseName, {}).query;
}

struct TextCase {
    const char* what;
    QString typed;
    SearchMode mode;
    SearchOptions options;
    QString expected;
};

class TextSearchQuery : public testing::TestWithParam<TextCase> {};

TEST_P(TextSearchQuery, BuildsTheQueryWithEveryValueBound) {
    const TextCase& c = GetParam();
    const CourseSearch search = textSearchQuery(c.typed, c.mode, c.options);
    EXPECT_EQ(jetText(search.query.query), c.expected) << c.what;
    // No quote in the SQL itself shows every typed value is bound as a parameter.
    EXPECT_FALSE(search.query.query.sql.contains(u'\'')) << c.what;
    // Every text search is ordered and marked as a course search.
    EXPECT_TRUE(search.query.ordered);
    EXPECT_TRUE(search.query.courseSearch);
}

// Without free slots the area clause comes before the time clause. Once free slots are on, as in
// everyOptionButWithin, the time clause moves ahead of the area clause.
SearchOptions areaTimeAndSmartLife() {
    SearchOptions options = withTimeSlots({{3, 2}});
    options.area = true;
    options.areaText = QStringLiteral("교직");
    options.smartLife = true;
    options.smartLifeFilter = smartLifeFilter(boxes({1}));
    return options;
}

SearchOptions everyOptionButWithin() {
    SearchOptions options = areaTimeAndSmartLife();
    options.freeSlots = true;
    options.clashFilter = clashes({{1, 2}});
    return options;
}

SearchOptions withinPrevious() {
    SearchOptions options;
    options.withinResults = true;
    options.withinResultsQuery = previousNameSearch();
    return options;
}

// With this, credits go back to '*3*'. The ticked time option adds no clause, but it still turns
// off the exact match that the area option alone gives.
SearchOptions creditsOnlyWithAreaAndUnusableSlots() {
    SearchOptions options = withArea(QStringLiteral(":: 교양 - 전체 ::"));
    options.timeSlots = true; // ticked, though no cell is chosen
    return options;
}

// Every expected query starts with this head and ends in order by num.
const QString head = QStringLiteral("SELECT * FROM sugang WHERE ");

// Course-name text splits at commas into words, each its own LIKE joined with AND. A ! makes each
// remaining character its own word, and quotes and brackets are removed, which can leave '**'.
// Other modes keep the text whole, so commas and ! stay in it. Credits match the first character
// of nouse1. Clause joins differ in blanks, 'AND for the area and ' AND (' for free slots, and
// must be matched exactly.
INSTANTIATE_TEST_SUITE_P(
    Modes, TextSearchQuery,
    testing::Values(
        TextCase{"name",
                 "글쓰기",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '*글쓰기*' order by num"},
        TextCase{"comma joins words",
                 "글쓰기,독일어",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '*글쓰기*' AND name LIKE '*독일어*' order by num"},
        TextCase{"blanks beside a comma stay",
                 "a, b",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '*a*' AND name LIKE '* b*' order by num"},
        TextCase{"! takes every character",
                 "자료!",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '*자*' AND name LIKE '*료*' order by num"},
        TextCase{"comma and ! together",
                 "a,!b",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '*a*' AND name LIKE '*b*' order by num"},
        TextCase{"quotes and brackets removed",
                 "'[",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '**' order by num"},
        TextCase{"nothing left after !",
                 "!'",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '**' order by num"},
        TextCase{"wildcards act",
                 "자*조",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '*자*조*' order by num"},
        TextCase{"a typed ordering changes nothing",
                 "order by x",
                 SearchMode::CourseName,
                 {},
                 head + "name LIKE '*order by x*' order by num"},
        TextCase{"number",
                 "0001",
                 SearchMode::CourseNumber,
                 {},
                 head + "num LIKE '*0001*' order by num"},
        TextCase{"professor",
                 "홍 길동",
                 SearchMode::Professor,
                 {},
                 head + "prof LIKE '*홍 길동*' order by num"},
        TextCase{"time keeps commas",
                 "화2,3",
                 SearchMode::MeetingTime,
                 {},
                 head + "fulltime LIKE '*화2,3*' order by num"},
        TextCase{"room keeps !",
                 "공학관!",
                 SearchMode::Room,
                 {},
                 head + "wheredong LIKE '*공학관!*' order by num"},
        TextCase{"credits",
                 "3",
                 SearchMode::Credits,
                 {},
                 head + "left(nouse1,1) LIKE '*3*' order by num"},
        TextCase{"credits with only the area option", "3", SearchMode::Credits,
                 withArea(":: 교양 - 전체 ::"),
                 head + "left(nouse1,1) LIKE '3'AND nouse3 LIKE '*교양*' order by num"},
        TextCase{"credits with the area and a ticked time option", "3", SearchMode::Credits,
                 creditsOnlyWithAreaAndUnusableSlots(),
                 head + "left(nouse1,1) LIKE '*3*'AND nouse3 LIKE '*교양*' order by num"},
        TextCase{"department",
                 "무역학",
                 SearchMode::Department,
                 {},
                 head + "nouse2 LIKE '*무역학*' order by num"},
        TextCase{"area option, plain text", "x", SearchMode::CourseName, withArea("교직"),
                 head + "name LIKE '*x*'AND nouse3 LIKE '*교직*' order by num"},
        TextCase{"area option, whole catalog", "x", SearchMode::CourseName,
                 withArea(":: 수강편람 전체 ::"),
                 head + "name LIKE '*x*'AND nouse3 LIKE '* - *' order by num"},
        TextCase{"area option, emptied box", "x", SearchMode::CourseName, withArea(""),
                 head + "name LIKE '*x*'AND nouse3 LIKE '**' order by num"},
        TextCase{"time slots", "x", SearchMode::CourseName, withTimeSlots({{3, 2}}),
                 head + "name LIKE '*x*'AND (nouse4 like '*(3,2)*' ) order by num"},
        TextCase{"time option without a chosen cell", "x", SearchMode::CourseName,
                 withTimeSlots({}), head + "name LIKE '*x*' order by num"},
        TextCase{"free slots", "x", SearchMode::CourseName, withFreeSlots({{1, 2}}),
                 head + "name LIKE '*x*' AND (nouse4 not like '*(1,2)*') order by num"},
        TextCase{"free slots of an empty timetable", "x", SearchMode::CourseName, withFreeSlots({}),
                 head + "name LIKE '*x*' order by num"},
        TextCase{"DIRAD OZAV", "x", SearchMode::CourseName, withSmartLife({1}),
                 head + "name LIKE '*x*' AND nouse4 not like '*,2)*' order by num"},
        TextCase{"area before time with DIRAD OZAV and no free slots", "x", SearchMode::CourseName,
                 areaTimeAndSmartLife(),
                 head + "name LIKE '*x*'AND nouse3 LIKE '*교직*'AND (nouse4 like '*(3,2)*' ) "
                        "AND nouse4 not like '*,2)*' order by num"},
        TextCase{"every option in its order", "x", SearchMode::CourseName, everyOptionButWithin(),
                 head + "name LIKE '*x*'AND (nouse4 like '*(3,2)*' )AND nouse3 LIKE '*교직*' "
                        "AND (nouse4 not like '*(1,2)*') AND nouse4 not like '*,2)*' "
                        "order by num"},
        TextCase{"within the previous results", "대학", SearchMode::CourseName, withinPrevious(),
                 head + "name LIKE '*대학*' and name LIKE '*글쓰기*' order by num"}),
    [](const testing::TestParamInfo<TextCase>& info) {
        // Case names come from the index because gtest names allow only ASCII letters, digits and
        // underscores, and `what` has blanks.
        return "case" + std::to_string(info.index);
    });

TEST(TextSearchQuery, ValuesAreParametersInTheirOrder) {
    SearchOptions options = withArea(QStringLiteral("교직"));
    const CourseSearch search =
        textSearchQuery(QStringLiteral("a'b,c"), SearchMode::CourseName, options);
    // The quote is dropped from inside the first word, not the whole word, so a'b becomes *ab*.
    // Parameters follow the order of the ? marks, with the area last.
    EXPECT_EQ(search.query.query.sql, QStringLiteral("SELECT * FROM sugang WHERE name LIKE ? AND "
                                                     "name LIKE ?AND nouse3 LIKE ? order by num"));
    EXPECT_EQ(search.query.query.params, (QStringList{"*ab*", "*c*", "*교직*"}));
}

// Only plain course-name text of more than one character gets a retry, with one LIKE per
// character. Options such as free slots are carried into it.
TEST(TextSearchQuery, RetriesAPlainNameCharacterByCharacter) {
    const CourseSearch search = textSearchQuery(QStringLiteral("자료구조"), SearchMode::CourseName,
                                                withFreeSlots({{1, 2}}));
    ASSERT_TRUE(search.retry.has_value());
    EXPECT_EQ(jetText(search.retry->query),
              head + "name LIKE '*자*' AND name LIKE '*료*' AND name LIKE '*구*' AND "
                     "name LIKE '*조*' AND (nouse4 not like '*(1,2)*') order by num");

    // Comma-joined or !-split text is already split, a single character has nothing to split, and
    // a lone quote leaves no text, so none of these gets a retry.
    for (const char* joinedOrShort : {"글쓰기,독일어", "자료!", "자", "'"}) {
        EXPECT_FALSE(textSearchQuery(QString::fromUtf8(joinedOrShort), SearchMode::CourseName, {})
                         .retry.has_value())
            << joinedOrShort;
    }
    // Other modes never retry.
    EXPECT_FALSE(
        textSearchQuery(QStringLiteral("0001"), SearchMode::CourseNumber, {}).retry.has_value());
}

TEST(TextSearchQuery, UsesWithinResultsOnceAndKeepsOneOrdering) {
    const SearchOptions options = withinPrevious();
    const CourseSearch search =
        textSearchQuery(QStringLiteral("자료구조"), SearchMode::CourseName, options);
    // usedWithinResults reports that the within option was applied; without it the flag stays
    // false.
    EXPECT_TRUE(search.usedWithinResults);
    // The previous query's own ordering is dropped, so only the final one stays.
    EXPECT_EQ(search.query.query.sql.count(QStringLiteral("order by")), 1);
    // The retry carries the within clause too.
    EXPECT_EQ(jetText(search.retry->query),
              head + "name LIKE '*자*' AND name LIKE '*료*' AND name LIKE '*구*' AND "
                     "name LIKE '*조*' and name LIKE '*글쓰기*' order by num");

    EXPECT_FALSE(
        textSearchQuery(QStringLiteral("x"), SearchMode::CourseName, {}).usedWithinResults);
}

TEST(TextSearchQuery, ChecksTheTypedText) {
    EXPECT_EQ(checkSearchText(QString()), messages::emptySearchText());
    EXPECT_EQ(checkSearchText(QStringLiteral(",,,")), messages::onlyCommas());
    EXPECT_EQ(checkSearchText(QStringLiteral(",")), messages::onlyCommas());
    // A lone blank or a word after a leading comma passes, and so does text that quote removal
    // empties later.
    EXPECT_FALSE(checkSearchText(QStringLiteral(" ")).has_value());
    EXPECT_FALSE(checkSearchText(QStringLiteral(",a")).has_value());
    EXPECT_FALSE(checkSearchText(QStringLiteral("'[")).has_value());

    // At most 100 characters (a surrogate pair is one), however they split into words.
    const QString longest = QString(MaxSearchTextLength - 1, QChar(u'가')) + QStringLiteral("😀");
    // 99 syllables plus one emoji make 101 QChars but 100 characters, so this passes. tooLong is 2
    // + 99 = 101 characters.
    EXPECT_FALSE(checkSearchText(longest).has_value());
    const QString tooLong = QStringLiteral("가,") + QString(MaxSearchTextLength - 1, QChar(u'나'));
    const QString commaWords = QStringLiteral("a,").repeated(500);
    const QString each = QStringLiteral("!") + QString(999, QChar(u'x'));
    // Length is judged on the whole text before splitting, so 500 short words or a !-split word
    // still count every character.
    for (const QString& text : {tooLong, commaWords, each})
        EXPECT_EQ(checkSearchText(text), messages::searchTextTooLong(MaxSearchTextLength));
    EXPECT_EQ(messages::searchTextTooLong(MaxSearchTextLength).text,
              QStringLiteral("검색어가 너무 깁니다. 검색어는 100자까지 입력할 수 있습니다."));
    EXPECT_EQ(messages::searchTextTooLong(MaxSearchTextLength).title,
              QStringLiteral("다시 입력해 주세요."));

    EXPECT_EQ(messages::emptySearchText().text,
              QStringLiteral("찾고자하는 검색어를 입력한 후 엔터키 혹은 검색 아이콘을 누르세요."));
    EXPECT_EQ(messages::onlyCommas().title, QStringLiteral("다시 입력해 주세요."));
    EXPECT_EQ(messages::onlyCommas().icon, platform::MsgIcon::Exclamation);
    // The no-result message shows the text as typed, quote kept, in brackets.
    const SearchMessage none = messages::textNoResult(QStringLiteral("'자료"));
    EXPECT_EQ(none.text, QStringLiteral("['자료]에 대한 결과가 존재하지 않습니다."));
    EXPECT_EQ(none.title, QStringLiteral("검색 결과"));
    EXPECT_EQ(none.icon, platform::MsgIcon::Information);
}

struct AreaCase {
    const char* what;
    SearchOptions options;
    QString expected;
};

class AreaSearchQuery : public testing::TestWithParam<AreaCase> {};

TEST_P(AreaSearchQuery, BuildsTheQuery) {
    const AreaCase& c = GetParam();
    EXPECT_EQ(jetText(areaSearchQuery(c.options).query.query), c.expected) << c.what;
}

// Sets only the area text, not the area flag; the cases show areaSearchQuery uses the text either
// way.
SearchOptions areaWith(SearchOptions options, const QString& area) {
    options.areaText = area;
    return options;
}

SearchOptions withinAreaSearch() {
    SearchOptions options = withinPrevious();
    options.areaText = QStringLiteral("교직");
    return options;
}

// A group entry is searched by its name between the colons and before the dash, the whole-catalog
// entry by ' - ', and a plain area by its full text. Free slots and DIRAD OZAV follow after two
// blanks, within results after ' and '. DIRAD OZAV check 12 gives a condition on bigo4, not on
// nouse4.
INSTANTIATE_TEST_SUITE_P(
    Options, AreaSearchQuery,
    testing::Values(
        AreaCase{"group", areaWith({}, ":: 교양 - 전체 ::"),
                 head + "nouse3 LIKE '*교양*' order by num"},
        AreaCase{"another group", areaWith({}, ":: ABEEK 교양교과 - 전체 ::"),
                 head + "nouse3 LIKE '*ABEEK 교양교과*' order by num"},
        AreaCase{"whole catalog", areaWith({}, ":: 수강편람 전체 ::"),
                 head + "nouse3 LIKE '* - *' order by num"},
        AreaCase{"plain area", areaWith({}, "공통교양 - 언어와 문화"),
                 head + "nouse3 LIKE '*공통교양 - 언어와 문화*' order by num"},
        AreaCase{"the area option changes nothing", withArea(":: 교양 - 전체 ::"),
                 head + "nouse3 LIKE '*교양*' order by num"},
        AreaCase{"time slots", areaWith(withTimeSlots({{3, 2}}), ":: 교양 - 전체 ::"),
                 head + "nouse3 LIKE '*교양*' AND (nouse4 like '*(3,2)*' ) order by num"},
        AreaCase{"time option without a chosen cell", areaWith(withTimeSlots({}), "교직"),
                 head + "nouse3 LIKE '*교직*' order by num"},
        AreaCase{"free slots", areaWith(withFreeSlots({{1, 2}}), ":: 교양 - 전체 ::"),
                 head + "nouse3 LIKE '*교양*'  AND (nouse4 not like '*(1,2)*') order by num"},
        AreaCase{"free slots of an empty timetable", areaWith(withFreeSlots({}), "교직"),
                 head + "nouse3 LIKE '*교직*'  order by num"},
        AreaCase{"DIRAD OZAV", areaWith(withSmartLife({12}), "교직"),
                 head + "nouse3 LIKE '*교직*'  AND bigo4 <> '비공학' order by num"},
        AreaCase{"within results", withinAreaSearch(),
                 head + "nouse3 LIKE '*교직*' and name LIKE '*글쓰기*' order by num"}),
    [](const testing::TestParamInfo<AreaCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST(AreaSearchQuery, ChecksTheAreaBoxInOrder) {
    EXPECT_EQ(checkAreaSearch(QStringLiteral("검색어 입력 / 영역 선택")),
              (SearchMessage{"영역을 선택하여 주십시오.", "수강편람 조건 설정"}));
    EXPECT_EQ(checkAreaSearch(QString()),
              (SearchMessage{"조건을 선택하여 주십시오.", "입력 오류"}));
    EXPECT_EQ(checkAreaSearch(QStringLiteral(":: 전공과목 ::")),
              (SearchMessage{"전공 학과를 선택하여 주십시오.", "입력 오류"}));
    EXPECT_EQ(checkAreaSearch(QStringLiteral("영역선택 #2")),
              (SearchMessage{"영역을 선택하여 주십시오.", "입력 오류"}));
    EXPECT_FALSE(checkAreaSearch(QStringLiteral(":: 교양 - 전체 ::")).has_value());

    // As an option, the design text and an empty box are searched for like any text.
    EXPECT_FALSE(checkAreaOption(QStringLiteral("검색어 입력 / 영역 선택")).has_value());
    EXPECT_FALSE(checkAreaOption(QString()).has_value());
    // Slot markers and the major entry are still refused when the area is an option.
    EXPECT_EQ(checkAreaOption(QStringLiteral("영역선택 #1")), messages::areaSlotNotChosen());
    EXPECT_EQ(checkAreaOption(QStringLiteral(":: 전공과목 ::")), messages::majorNotChosen());
}

struct TimeSlotCase {
    const char* what;
    SearchOptions options;
    QString expected;
};

class TimeSlotSearchQuery : public testing::TestWithParam<TimeSlotCase> {};

TEST_P(TimeSlotSearchQuery, BuildsTheQuery) {
    const TimeSlotCase& c = GetParam();
    EXPECT_EQ(jetText(timeSlotSearchQuery(c.options).query.query), c.expected) << c.what;
}

// Replaces the time-slot filter without ticking the time option; the time-slot search uses the
// filter anyway.
SearchOptions slotsWith(SearchOptions options, const Cells& cells) {
    options.timeSlotFilter = chosen(cells);
    return options;
}

SearchOptions slotsAnd(SearchOptions options, bool timeOption) {
    options.timeSlots = timeOption;
    return slotsWith(options, {{3, 2}});
}

// The time clause leads. A group area follows after ' AND ' with one blank before order by, and a
// plain or empty area with two. Free slots and DIRAD OZAV start after two blanks. DIRAD OZAV check
// 2 excludes '*,3)*', where check 1 in the text cases excludes '*,2)*'.
INSTANTIATE_TEST_SUITE_P(
    Options, TimeSlotSearchQuery,
    testing::Values(
        TimeSlotCase{"no option", slotsWith({}, {{3, 2}}),
                     head + "(nouse4 like '*(3,2)*' ) order by num"},
        TimeSlotCase{"the time option changes nothing", slotsAnd({}, true),
                     head + "(nouse4 like '*(3,2)*' ) order by num"},
        TimeSlotCase{"group area", slotsWith(withArea(":: 교양 - 전체 ::"), {{3, 2}}),
                     head + "(nouse4 like '*(3,2)*' ) AND nouse3 LIKE '*교양*' order by num"},
        TimeSlotCase{"plain area, a blank after it", slotsWith(withArea("교직"), {{3, 2}}),
                     head + "(nouse4 like '*(3,2)*' ) AND nouse3 LIKE '*교직*'  order by num"},
        TimeSlotCase{"empty area box", slotsWith(withArea(""), {{3, 2}}),
                     head + "(nouse4 like '*(3,2)*' ) AND nouse3 LIKE '**'  order by num"},
        TimeSlotCase{"free slots", slotsWith(withFreeSlots({{1, 2}}), {{3, 2}}),
                     head + "(nouse4 like '*(3,2)*' )  AND (nouse4 not like '*(1,2)*') "
                            "order by num"},
        TimeSlotCase{"DIRAD OZAV", slotsWith(withSmartLife({2}), {{3, 2}}),
                     head + "(nouse4 like '*(3,2)*' )  AND nouse4 not like '*,3)*' "
                            "order by num"},
        TimeSlotCase{"within results", slotsWith(withinPrevious(), {{3, 2}}),
                     head + "(nouse4 like '*(3,2)*' ) and name LIKE '*글쓰기*' order by num"}),
    [](const testing::TestParamInfo<TimeSlotCase>& info) {
        return "case" + std::to_string(info.index);
    });

TEST(TimeSlotSearchQuery, RefusesWithoutAChosenCell) {
    // With no chosen cell, the time-slot search is refused before any query is built.
    EXPECT_EQ(checkTimeSlotSearch(chosen({})),
              (SearchMessage{"선택하신 시간대가 없습니다.", "입력 오류"}));
    EXPECT_FALSE(checkTimeSlotSearch(chosen({{3, 2}})).has_value());
    EXPECT_EQ(messages::timeSlotNoResult(),
              (SearchMessage{"에러 발생 : 검색 결과가 존재하지 않습니다.", "입력 오류"}));
}

TEST(SearchOptions, RefuseTicksWithNothingToApply) {
    // Ticking the area option is refused only for an empty box; the design text is accepted. The
    // time option needs a chosen cell.
    EXPECT_EQ(checkAreaOptionTick(QString()),
              (SearchMessage{"조건이 선택되지 않았습니다.", "입력 오류"}));
    EXPECT_FALSE(checkAreaOptionTick(QStringLiteral("검색어 입력 / 영역 선택")).has_value());
    EXPECT_EQ(checkTimeSlotOptionTick(chosen({})),
              (SearchMessage{"선택된 시간대가 없습니다.", "입력 오류"}));
    EXPECT_FALSE(checkTimeSlotOptionTick(chosen({{5, 3}})).has_value());
}

TEST(SearchOptions, OnlyACourseSearchCanBeSearchedWithin) {
    // A default query and the log query are not course searches, so there is nothing to search
    // within.
    EXPECT_FALSE(canSearchWithin(SearchQuery()));
    EXPECT_FALSE(canSearchWithin(SearchQuery::logQuery()));
    EXPECT_TRUE(canSearchWithin(previousNameSearch()));
    // A course named after the log table is still a course search.
    EXPECT_TRUE(canSearchWithin(
        textSearchQuery(QStringLiteral("catalog"), SearchMode::CourseName, {}).query));
}

} // namespace
