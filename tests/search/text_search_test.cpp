/*
 * Tests textSearchQuery, areaSearchQuery and openSearchRows directly against a seven-course
 * fixture catalog, without the window. found() builds the query for the typed text, mode and
 * options and returns the course numbers the catalog yields, in catalog order. The cases cover how
 * names are matched, the retry by single characters, which query openSearchRows keeps, credits
 * mode, area group entries and searching within earlier results.
 */
#include "fixture_catalog.h"

#include "catalog/database_error.h"
#include "search/course_search_query.h"
#include "search/search_rows.h"

#include <gtest/gtest.h>

using namespace search;

namespace {

class TextSearchOnCatalog : public testing::Test {
protected:
    FixtureCatalog catalog{{
        fixtureCourse("0001-01", "글쓰기와독일어", "3", "월1", "일반교양 - 인문계열"),
        fixtureCourse("0002-01", "대학글쓰기", "2", "월2", "공통교양 - 언어와 문화"),
        fixtureCourse("0003-01", "독일어회화", "3", "화1", "공통교양 - 제2외국어"),
        fixtureCourse("0004-01", "구조와자료처리", "3", "화2", "과학기술대학 - 전자전기공학과"),
        fixtureCourse("0005-01", "료자실습", "1", "수1", "교직"),
        fixtureCourse("0006-01", "BasicAlgebra", "3", "수2", "MSC 교과 - MSC수학"),
        fixtureCourse("0007-01", "Algorithm", "4", "목1", "MSC 교과 - MSC전산"),
    }};

    // Default options set neither an area nor a within-results query.
    QStringList found(const QString& typed, SearchMode mode = SearchMode::CourseName,
                      const SearchOptions& options = {}) const {
        return catalog.numbersFound(textSearchQuery(typed, mode, options).query);
    }
};

TEST_F(TextSearchOnCatalog, CourseNameRules) {
    // A comma splits the text into terms that must all match: 0003-01 has 독일어 but not 글쓰기, so only
    // 0001-01 remains.
    EXPECT_EQ(found("글쓰기,독일어"), QStringList{"0001-01"});
    EXPECT_EQ(found("글쓰기"), (QStringList{"0001-01", "0002-01"}));
    // With "!" the characters match on their own, so 료자실습 matches through 자 and 료 even though it
    // lacks the run 자료. Without "!" only 0004-01, which contains 자료, matches.
    EXPECT_EQ(found("자료!"), (QStringList{"0004-01", "0005-01"}));
    EXPECT_EQ(found("자료"), QStringList{"0004-01"});
    // Both "," and "!": each remaining character on its own, letters without case.
    EXPECT_EQ(found("a,!b"), QStringList{"0006-01"});
    // Only characters that are removed: an empty term, which every name has.
    EXPECT_EQ(found("'[").size(), 7);
    // The quote is dropped, so the text matches like 글쓰기.
    EXPECT_EQ(found("글쓰'기"), (QStringList{"0001-01", "0002-01"}));
}

TEST_F(TextSearchOnCatalog, RetriesByCharactersWhenNothingIsFound) {
    const CourseSearch search =
        textSearchQuery(QStringLiteral("자료구조"), SearchMode::CourseName, {});
    // No name contains the run 자료구조, but 구조와자료처리 has each of its characters, so the retry finds
    // 0004-01. 0005-01 lacks 구 and 조.
    EXPECT_TRUE(catalog.numbersFound(search.query).isEmpty());
    ASSERT_TRUE(search.retry.has_value());
    EXPECT_EQ(catalog.numbersFound(*search.retry), QStringList{"0004-01"});
}

// openSearchRows returns the rows of the first query that yields any. lastQuery records the query
// that ran last, which is the retry both when the retry succeeds and when nothing is found.
TEST_F(TextSearchOnCatalog, OpensTheRowsOfTheQueryThatFoundCourses) {
    const catalog::Catalog db = catalog.open();

    const CourseSearch plain =
        textSearchQuery(QStringLiteral("글쓰기"), SearchMode::CourseName, {});
    SearchRows rows = openSearchRows(db, plain);
    ASSERT_TRUE(rows.rows.has_value());
    EXPECT_EQ(rows.rows->text(u"num"), QStringLiteral("0001-01"));
    EXPECT_EQ(rows.lastQuery.query.params, plain.query.query.params);

    const CourseSearch retried =
        textSearchQuery(QStringLiteral("자료구조"), SearchMode::CourseName, {});
    rows = openSearchRows(db, retried);
    ASSERT_TRUE(rows.rows.has_value());
    EXPECT_EQ(rows.rows->text(u"num"), QStringLiteral("0004-01"));
    EXPECT_EQ(rows.lastQuery.query.sql, retried.retry->query.sql);

    const CourseSearch missing =
        textSearchQuery(QStringLiteral("없는과목"), SearchMode::CourseName, {});
    rows = openSearchRows(db, missing);
    EXPECT_FALSE(rows.rows.has_value());
    EXPECT_EQ(rows.lastQuery.query.params, missing.retry->query.params);

    CourseSearch refused = plain;
    refused.query.query.sql = QStringLiteral("SELECT * FROM nowhere WHERE name LIKE ?");
    // A query the database rejects throws DatabaseError instead of returning no rows.
    EXPECT_THROW(openSearchRows(db, refused), catalog::DatabaseError);
}

TEST_F(TextSearchOnCatalog, CreditsMode) {
    // Credits mode matches the credit field, so "3" finds the four 3-credit courses, and no course
    // matches "34".
    EXPECT_EQ(found("3", SearchMode::Credits),
              (QStringList{"0001-01", "0003-01", "0004-01", "0006-01"}));
    EXPECT_TRUE(found("34", SearchMode::Credits).isEmpty());

    SearchOptions options;
    options.area = true;
    options.areaText = QStringLiteral(":: 교양 - 전체 ::");
    // The 교양 group keeps 0001-01 and 0003-01, and 0002-01 drops out with 2 credits. "?" then
    // returns all three 교양 courses whatever their credits.
    EXPECT_EQ(found("3", SearchMode::Credits, options), (QStringList{"0001-01", "0003-01"}));
    EXPECT_EQ(found("?", SearchMode::Credits, options),
              (QStringList{"0001-01", "0002-01", "0003-01"}));
}

TEST_F(TextSearchOnCatalog, AreaGroupEntries) {
    SearchOptions options;
    options.area = true;
    options.areaText = QStringLiteral(":: 공통교양 - 전체 ::");
    // The quote leaves an empty name term, so only the area decides: the two 공통교양 courses.
    EXPECT_EQ(found("'", SearchMode::CourseName, options), (QStringList{"0002-01", "0003-01"}));

    options.areaText = QStringLiteral(":: 수강편람 전체 ::");
    EXPECT_FALSE(found("'", SearchMode::CourseName, options).contains("0005-01"));
    // The whole-catalog entry still leaves out 0005-01, whose area is 교직, giving six courses.
    EXPECT_EQ(found("'", SearchMode::CourseName, options).size(), 6);

    options.areaText = QStringLiteral(":: MSC 교과 - 전체 ::");
    // areaSearchQuery takes no typed text, so the area alone picks the two MSC courses.
    EXPECT_EQ(catalog.numbersFound(areaSearchQuery(options).query),
              (QStringList{"0006-01", "0007-01"}));
}

TEST_F(TextSearchOnCatalog, WithinResultsJoinsThePreviousQuery) {
    SearchOptions options;
    options.withinResults = true;
    options.withinResultsQuery =
        textSearchQuery(QStringLiteral("글쓰기"), SearchMode::CourseName, {}).query;
    // 대학 is searched only within the 글쓰기 results, leaving 0002-01.
    EXPECT_EQ(found("대학", SearchMode::CourseName, options), QStringList{"0002-01"});

    // Refining a refined search keeps narrowing.
    options.withinResultsQuery =
        textSearchQuery(QStringLiteral("a"), SearchMode::CourseName, options).query;
    EXPECT_TRUE(found("글쓰기", SearchMode::CourseName, options).isEmpty());
}

} // namespace
