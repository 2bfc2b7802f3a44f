/*
 * Tests the catalog's LIKE pattern language twice against one table of cases: once through
 * LikePattern::matches and once through the LIKE operator of an in-memory connection. Sharing
 * kLikeCases keeps the class and the SQL operator in step. The dialect fixture also checks Null
 * handling and query texts written with Jet's left function, which run as written. jet::toSqlite
 * is then tested alone for which occurrences of left it renames to jet_left.
 */
#include "catalog/connection.h"
#include "catalog/database_error.h"
#include "catalog/jet_dialect.h"
#include "catalog/like_pattern.h"
#include "catalog/statement.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the table: a pattern, a text, and whether the pattern must match the whole text.
struct LikeCase {
    const char* pattern;
    const char* text;
    bool matches;
};

// The rules the searches depend on, one row each.
const LikeCase kLikeCases[] = {
    // Cell tokens: the brackets make a pattern match one cell only.
    {"*(1,2)*", "(11,2)(21,2)", false},
    {"*(1,2)*", "(3,3)(1,2)(2,2)", true},
    {"*(3,2)*", "(13,2)(23,2)", false},
    {"*,2)*", "(3,3)(4,2)", true},
    {"*,2)*", "(3,3)(4,12)", false},
    {"*(6,*", "(16,3)(26,3)", false},
    {"*(6,*", "(5,3)(6,3)", true},
    // "*" takes any run, also none.
    {"*글쓰기*", "글쓰기와표현", true},
    {"*글쓰기*", "대학글쓰기", true},
    {"*글쓰기*", "글과쓰기", false},
    {"*", "", true},
    {"**", "", true},
    {"", "", true},
    {"", "a", false},
    {"a*", "a", true},
    {"*a*b*", "xxaYYb", true},
    {"*a*b*", "ba", false},
    {"*aab", "aaab", true},
    {"* - *", "공통교양 - 언어와 문화", true},
    {"* - *", "교직", false},
    {"*교양*", "ABEEK 교양교과 - 기초교양", true},
    // Letters without case, Korean as it is.
    {"*abc*", "xABCx", true},
    {"MSC*", "msc 교과 - msc수학", true},
    {"*é*", "CAFÉ", true},
    // "?" one character, Korean syllables included.
    {"a?c", "abc", true},
    {"a?c", "ac", false},
    {"a?c", "abbc", false},
    {"자?구조", "자료구조", true},
    // "#" one digit.
    {"#", "5", true},
    {"#", "a", false},
    {"##-#", "12-3", true},
    {"3", "3", true},
    {"3", "30", false},
    // Classes, negated classes, and brackets that make special characters plain.
    {"[a-c]x", "bx", true},
    {"[a-c]x", "Bx", true},
    {"[a-c]x", "dx", false},
    {"[!a-c]x", "dx", true},
    {"[!a-c]x", "ax", false},
    {"[월화]*", "화3,4", true},
    {"[월화]*", "수3,4", false},
    {"[*]*", "*ab", true},
    {"[*]*", "ab", false},
    {"*[?]", "무엇?", true},
    {"*[#]*", "1#", true},
    {"a[]b", "ab", true},
    {"[ab", "[ab", true},
    // SQLite's own wildcards are plain characters here.
    {"%", "anything", false},
    {"50%", "50%", true},
    {"a_c", "abc", false},
    {"a_c", "a_c", true},
};

TEST(LikePattern, FollowsTheCatalogWildcards) {
    for (const LikeCase& c : kLikeCases) {
        const catalog::LikePattern pattern(c.pattern);
        EXPECT_EQ(pattern.matches(c.text), c.matches) << c.pattern << " against " << c.text;
    }
}

class DialectTest : public ::testing::Test {
protected:
    // Text and pattern are bound as parameters, so quotes and wildcards in either reach LIKE
    // unchanged; a true result comes back as the text "1".
    bool sqlLike(const QString& text, const QString& pattern) {
        catalog::Statement s(db, {QStringLiteral("SELECT ? LIKE ?"), {text, pattern}});
        EXPECT_TRUE(s.step());
        return s.value(0) == QStringLiteral("1");
    }
    // Runs a one-column query and returns its first value; std::nullopt stands for an SQL Null,
    // which the Null checks below rely on.
    std::optional<QString> scalar(const QString& sql) {
        catalog::Statement s(db, {sql, {}});
        EXPECT_TRUE(s.step());
        return s.value(0);
    }

    // gtest builds the fixture anew for each test, so every test gets its own empty in-memory
    // database.
    std::shared_ptr<catalog::Connection> db = std::make_shared<catalog::Connection>(
        QStringLiteral(":memory:"), catalog::Connection::Mode::Create);
};

TEST_F(DialectTest, LikeOperatorUsesTheRegisteredPattern) {
    for (const LikeCase& c : kLikeCases) {
        // sqlLike takes the text first and the pattern second, as in SQL's text LIKE pattern.
        EXPECT_EQ(sqlLike(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.matches)
            << c.pattern << " against " << c.text;
    }
    // A Null on either side gives Null, so neither LIKE nor NOT LIKE selects the row.
    EXPECT_EQ(scalar(QStringLiteral("SELECT NULL LIKE '*'")), std::nullopt);
    // Null on the pattern side also gives Null, even under NOT.
    EXPECT_EQ(scalar(QStringLiteral("SELECT 'x' NOT LIKE NULL")), std::nullopt);
    // The text 'null' is an ordinary value, not a Null, so NOT LIKE yields 1 for it.
    EXPECT_EQ(scalar(QStringLiteral("SELECT 'null' NOT LIKE '*(1,2)*'")), QStringLiteral("1"));
}

TEST_F(DialectTest, QueryTextsRunAsWritten) {
    // Three rows are created: cells (11,2)(21,2), which must not count as cell (1,2); cell (1,2)
    // with a nouse1 starting with 2; and a Null nouse1 with nouse4 as the text null.
    db->execute(QStringLiteral("CREATE TABLE sugang (name TEXT, nouse1 TEXT, nouse4 TEXT)"));
    db->execute(QStringLiteral("INSERT INTO sugang VALUES ('자료구조', '3', '(11,2)(21,2)'), "
                               "('글쓰기', '2학점', '(1,2)(2,2)'), ('영어', NULL, 'null')"));
    // Collects the first column of every row, writing a Null as <null> so that it never passes for
    // an empty name.
    auto names = [&](const QString& sql) {
        catalog::Statement s(db, {sql, {}});
        QStringList list;
        while (s.step())
            list << s.value(0).value_or(QStringLiteral("<null>"));
        return list;
    };
    // "AND" straight after the closing quote, and the left-substring function in any case.
    EXPECT_EQ(names(QStringLiteral("SELECT name FROM sugang WHERE name LIKE '*자*'AND name LIKE "
                                   "'*조*' order by name")),
              QStringList{QStringLiteral("자료구조")});
    // left(nouse1,1) takes the first character, so '2학점' gives '2', while the Null row gives Null
    // and drops out.
    EXPECT_EQ(names(QStringLiteral(
                  "SELECT name FROM sugang WHERE left(nouse1,1) LIKE '2' order by name")),
              QStringList{QStringLiteral("글쓰기")});
    // The capital name with a blank before the bracket is also taken as the call.
    EXPECT_EQ(
        names(QStringLiteral("SELECT name FROM sugang WHERE LEFT (nouse1, 1) = '3' OR name = 'x'")),
        QStringList{QStringLiteral("자료구조")});
    // The (11,2) row and the text-null row both lack cell (1,2), so only the row that holds it is
    // left out.
    EXPECT_EQ(names(QStringLiteral("SELECT name FROM sugang WHERE nouse4 not like '*(1,2)*' "
                                   "order by name")),
              (QStringList{QStringLiteral("영어"), QStringLiteral("자료구조")}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT left('자료구조', 2)")), QStringLiteral("자료"));
    // A length past the end returns the whole text.
    EXPECT_EQ(scalar(QStringLiteral("SELECT left('ab', 5)")), QStringLiteral("ab"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT left(NULL, 1)")), std::nullopt);
    // A negative length is refused with a DatabaseError instead of giving a result.
    EXPECT_THROW(scalar(QStringLiteral("SELECT left('ab', -1)")), catalog::DatabaseError);
}

// Only a call is renamed: the word left standing alone, in any case, followed by optional blanks
// and an opening bracket. It stays unchanged inside string literals (also with doubled quotes), in
// LEFT JOIN, inside a longer word, and in square brackets.
TEST(JetDialect, RenamesOnlyCallsOfLeft) {
    const struct {
        const char* jet;
        const char* sqlite;
    } cases[] = {
        {"left(nouse1,1)", "jet_left(nouse1,1)"},
        {"WHERE LEFT (nouse1, 1) = '3'", "WHERE jet_left (nouse1, 1) = '3'"},
        {"name LIKE 'left(*'", "name LIKE 'left(*'"},
        {"name LIKE 'it''s left(x'", "name LIKE 'it''s left(x'"},
        {"a LEFT JOIN b", "a LEFT JOIN b"},
        {"leftover(x)", "leftover(x)"},
        {"[left](x)", "[left](x)"},
        {"sleft(x)", "sleft(x)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalog::jet::toSqlite(QString::fromUtf8(c.jet)), QString::fromUtf8(c.sqlite))
            << c.jet;
}

} // namespace
