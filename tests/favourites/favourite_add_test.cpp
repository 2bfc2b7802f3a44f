/*
 * Tests how a course row becomes a favourite and when adding one is refused or does nothing.
 * courseRow builds a row with numbered cells, and shownFrom wraps it as the course shown from a
 * given list, with the course list in view and 20142 as the semester stamped on the favourite.
 * Each test changes one field of that request and calls addFavourite with the numbers already
 * kept.
 */
#include "favourites/favourite_add.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using favourites::AddRequest;
using preview::CourseList;

// The cells read "cell 1", "cell 2" and so on, with the course number in cell 0. The data is
// colour, 40, 7 and 20091, so favouriteOf's changes to the last two can be seen.
CourseListRow courseRow(const QString& number, qint32 colour = 0x00FF8080) {
    CourseListRow row;
    for (int c = 0; c < CourseListRow::CellCount; ++c)
        row.cells[c] = QStringLiteral("cell %1").arg(c + 1);
    row.cells[0] = number;
    row.data = {colour, 40, 7, 20091};
    return row;
}

AddRequest shownFrom(const CourseListRow& row, CourseList source) {
    return {row.cells[0], preview::SelectedCourse{row, source}, true, 20142};
}

TEST(FavouriteOf, KeepsTheTextsColourAndCapacityAndStampsTheSemester) {
    const CourseListRow source = courseRow(QStringLiteral("CSE2010-01"), 0x00123456);
    // The cells, the colour and the 40 are kept, while the third field becomes 1101 and the fourth
    // the given semester: {0x123456, 40, 7, 20091} becomes {0x123456, 40, 1101, 20145}.
    const CourseListRow favourite = favourites::favouriteOf(source, 20145);
    EXPECT_EQ(favourite.cells, source.cells);
    EXPECT_EQ(favourite.data, (std::array<qint32, 4>{0x00123456, 40, 1101, 20145}));
}

TEST(AddFavourite, KeepsTheShownCourseAsItWasSelected) {
    for (CourseList source : {CourseList::SearchResults, CourseList::TimetableList}) {
        const CourseListRow row = courseRow(QStringLiteral("CSE2010-01"));
        const auto decision = favourites::addFavourite(
            shownFrom(row, source), {QStringLiteral("MAT1010-01"), QStringLiteral("cse2010-01")});
        EXPECT_FALSE(decision.refusal);
        ASSERT_TRUE(decision.favourite);
        // From either list, the favourite is the shown row stamped with the request's semester.
        EXPECT_EQ(*decision.favourite, favourites::favouriteOf(row, 20142));
    }
}

TEST(AddFavourite, RefusesWithoutACourseOrForACourseKeptAlready) {
    const CourseListRow row = courseRow(QStringLiteral("CSE2010-01"));
    const struct {
        const char* label;
        QString shownNumber;
        bool courseListInView;
        const char* title;
    } cases[] = {
        {"blank panel", QStringLiteral(" "), true, "입력 오류"},
        {"empty panel", QString(), true, "입력 오류"},
        {"kept already", QStringLiteral("CSE2010-01"), true, "중복 입력 불가"},
        // The checks come before the list in view is looked at.
        {"kept, favourites in view", QStringLiteral("CSE2010-01"), false, "중복 입력 불가"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case changes only the shown number and whether the course list is in view.
        AddRequest request = shownFrom(row, CourseList::SearchResults);
        request.shownNumber = c.shownNumber;
        request.courseListInView = c.courseListInView;
        const auto decision = favourites::addFavourite(
            request, {QStringLiteral("MAT1010-01"), QStringLiteral("CSE2010-01")});
        EXPECT_FALSE(decision.favourite);
        ASSERT_TRUE(decision.refusal);
        EXPECT_EQ(decision.refusal->title, QString::fromUtf8(c.title));
        EXPECT_EQ(decision.refusal->icon, platform::MsgIcon::Exclamation);
    }
    // With only the shown course kept, the refusal's text says it is already a favourite.
    const auto kept = favourites::addFavourite(shownFrom(row, CourseList::SearchResults),
                                               {QStringLiteral("CSE2010-01")});
    ASSERT_TRUE(kept.refusal);
    EXPECT_EQ(kept.refusal->text, QStringLiteral("이 강의는 이미 관심 과목에 등록되어 있습니다."));
}

TEST(AddFavourite, AddsNothingFromTheFavouritesTabOrWithoutAMatchingSnapshot) {
    const CourseListRow row = courseRow(QStringLiteral("CSE2010-01"));
    // Each request fails one condition: favourites in view, no selected course, or a shown number
    // that differs from the selected course's. None of them is refused, and none adds a favourite.
    AddRequest favouritesInView = shownFrom(row, CourseList::SearchResults);
    favouritesInView.courseListInView = false;
    AddRequest noSnapshot = shownFrom(row, CourseList::SearchResults);
    noSnapshot.shown.reset();
    AddRequest otherCourse = shownFrom(row, CourseList::SearchResults);
    otherCourse.shownNumber = QStringLiteral("MAT1010-01");

    for (const AddRequest& request : {favouritesInView, noSnapshot, otherCourse}) {
        // The kept list is empty, so no duplicate refusal can apply.
        const auto decision = favourites::addFavourite(request, {});
        EXPECT_FALSE(decision.refusal);
        EXPECT_FALSE(decision.favourite);
    }
}

} // namespace
