/*
 * Tests the menus and mouse rules of the three course lists: which numbered entries each list's
 * menu holds, which key edits each list, and when a double click, a right press or a professor
 * search may act. Each function takes plain values, so no widgets are needed.
 */
#include "timetable/list_menus.h"

#include <gtest/gtest.h>

using namespace timetable;
using preview::CourseList;

namespace {

// Each entry as its index and caption, so gaps in the indices show up in the comparison.
QStringList captions(CourseList list) {
    QStringList found;
    for (const ListMenuEntry& entry : listMenuEntries(list))
        found << QStringLiteral("%1 %2").arg(entry.index).arg(entry.caption);
    return found;
}

TEST(ListMenus, EntriesOfEachList) {
    // Entries 2 to 8 are common to all lists; index 3 is absent, so an index is not a position in
    // the list.
    const QStringList shared{"2 -", "4 강의계획서 보기",      "5 누리모인에서 검색",
                             "6 -", "7 같은 강좌명으로 검색", "8 같은 교수명으로 검색"};
    EXPECT_EQ(captions(CourseList::SearchResults),
              QStringList({"0 시간표에 넣기", "1 관심 강의에 등록"}) + shared);
    EXPECT_EQ(captions(CourseList::TimetableList),
              QStringList({"0 시간표에서 빼기", "1 관심 강의에 등록"}) + shared);
    EXPECT_EQ(captions(CourseList::Favourites),
              QStringList({"0 시간표에 넣기", "1 관심 강의에서 삭제"}) + shared);
}

TEST(ListMenus, EditingKeys) {
    EXPECT_EQ(listEditingKey(CourseList::SearchResults), Qt::Key_Insert);
    EXPECT_EQ(listEditingKey(CourseList::TimetableList), Qt::Key_Delete);
    EXPECT_EQ(listEditingKey(CourseList::Favourites), Qt::Key_Insert);
}

TEST(ListEvents, DoubleClickNeedsAShownNumberAndNoRightPress) {
    // A shown number needs at least three characters: two are refused, and so is a single space.
    EXPECT_TRUE(doubleClickActs(QStringLiteral("CSE2010-01"), false));
    EXPECT_FALSE(doubleClickActs(QStringLiteral("CSE2010-01"), true));
    EXPECT_FALSE(doubleClickActs(QStringLiteral(" "), false));
    EXPECT_FALSE(doubleClickActs(QString(), false));
    EXPECT_FALSE(doubleClickActs(QStringLiteral("ab"), false));
    EXPECT_TRUE(doubleClickActs(QStringLiteral("abc"), false));
}

TEST(ListEvents, RightPressOpensTheMenuWithACurrentRowOnceACourseWasShown) {
    // The right button, a current row above 0 and a non-empty shown number are all needed; a lone
    // space counts as shown.
    EXPECT_TRUE(rightPressOpensMenu(Qt::RightButton, 1, QStringLiteral("CSE2010-01")));
    EXPECT_TRUE(rightPressOpensMenu(Qt::RightButton, 3, QStringLiteral(" ")));
    EXPECT_FALSE(rightPressOpensMenu(Qt::RightButton, 1, QString()));
    EXPECT_FALSE(rightPressOpensMenu(Qt::RightButton, 0, QStringLiteral("CSE2010-01")));
    EXPECT_FALSE(rightPressOpensMenu(Qt::LeftButton, 1, QStringLiteral("CSE2010-01")));
}

TEST(ListEvents, ProfessorSearchNeedsAProfessor) {
    EXPECT_FALSE(professorSearchable(QStringLiteral(" ")));
    EXPECT_FALSE(professorSearchable(QString()));
    EXPECT_TRUE(professorSearchable(QStringLiteral("김교수")));
}

} // namespace
