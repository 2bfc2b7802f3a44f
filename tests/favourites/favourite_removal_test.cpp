/*
 * Tests which favourite a removal picks, which row is shown afterwards, how the course left on the
 * panel is presented, and how the favourites file is deleted. Rows here are numbered from 1, and 0
 * means none, so in Kept row 3 is C-3. The last tests write a file with courselistfile::save and
 * check that forget removes it, succeeds once it is gone, and reports a path it cannot clear.
 */
#include "common/course_list_file.h"
#include "favourites/favourite_removal.h"
#include "support/course_rows.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QStringList Kept = {QStringLiteral("A-1"), QStringLiteral("B-2"), QStringLiteral("C-3")};

TEST(FavouriteToRemove, TheCurrentRowWhenItHoldsTheShownCourseElseTheShownCoursesRow) {
    const struct {
        int currentRow;
        const char* shown;
        int removed;
    } cases[] = {
        {2, "B-2", 2}, {3, "C-3", 3}, {1, "B-2", 2}, // the current row holds another course
        {0, "C-3", 3}, {2, "D-4", 0},                // no favourite holds the course shown
        {2, " ", 0},   {2, "", 0},    {0, " ", 0},   // no course shown
        {7, "A-1", 1},
    };
    // The result is the current row when it holds the shown course, otherwise the shown course's
    // row. It is 0 when the shown text is blank or no favourite holds it, and a current row past
    // the end, such as 7, falls back to the search.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.currentRow << " " << c.shown);
        EXPECT_EQ(favourites::favouriteToRemove(Kept, c.currentRow, QString::fromUtf8(c.shown)),
                  c.removed);
    }
}

TEST(FavouriteToRemove, PrefersTheCurrentRowAmongTwinRows) {
    const QStringList twins = {QStringLiteral("A-1"), QStringLiteral("A-1")};
    // Both rows hold A-1, and the current row 2 wins over row 1.
    EXPECT_EQ(favourites::favouriteToRemove(twins, 2, QStringLiteral("A-1")), 2);
}

TEST(RowShownAfterRemoval, TheRowThatMovedUpElseTheNewLastRow) {
    const struct {
        int removed;
        int rowsLeft;
        int shown;
    } cases[] = {{2, 2, 2}, {1, 2, 1}, {3, 2, 2}, {1, 0, 0}, {5, 1, 1}};
    // Every case equals the smaller of removed and rowsLeft. For example, removing row 3 of 3
    // leaves 2 rows and shows row 2, and removing the only row shows 0.
    for (const auto& c : cases)
        EXPECT_EQ(favourites::rowShownAfterRemoval(c.removed, c.rowsLeft), c.shown)
            << c.removed << " of " << c.rowsLeft + 1;
}

// The favourite has an empty professor, rooms "A,B" and data {0, 40, 1101, 20141}.
CourseListRow favourite(const QString& number, const QString& time) {
    return testsupport::courseListRow({.number = number,
                                       .professor = QString(),
                                       .time = time,
                                       .rooms = QStringLiteral("A,B"),
                                       .data = {0, 40, 1101, 20141}});
}

TEST(FavouriteShownAfterRemoval, ShowsTheTimeAsListedWithNothingToPreview) {
    const CourseListRow row =
        favourite(QStringLiteral("CSE2010-01"), QStringLiteral("월1,2 월3-2"));
    // The time stays exactly as listed, and the check is not Drawable, so nothing is previewed.
    // The empty professor is shown as a single space.
    const preview::CourseSelection shown = favourites::favouriteShownAfterRemoval(row);
    EXPECT_EQ(shown.panel.time, QStringLiteral("월1,2 월3-2"));
    EXPECT_EQ(shown.panel.timeToolTip, QStringLiteral("월1,2 월3-2"));
    EXPECT_EQ(shown.panel.professor, QStringLiteral(" "));
    EXPECT_EQ(shown.repairedColumns, QList<int>{3});
    EXPECT_EQ(shown.panel.remark, QStringLiteral("영어강의"));
    EXPECT_EQ(shown.panel.areaText, QStringLiteral("전공기초"));
    EXPECT_EQ(shown.course.source, preview::CourseList::Favourites);
    EXPECT_FALSE(shown.refusal);
    EXPECT_NE(shown.check, preview::TimeCheck::Drawable);
}

TEST(FavouriteShownAfterRemoval, UserBlockKeepsTheAreaBoxAndShowsNoRemark) {
    // The number 99.999002 is tried with a plain time and with 미정. Each time it shows the time as
    // given, with no remark and no area text.
    for (const char* time : {"수3,4", "미정"}) {
        SCOPED_TRACE(time);
        const preview::CourseSelection shown = favourites::favouriteShownAfterRemoval(
            favourite(QStringLiteral("99.999002"), QString::fromUtf8(time)));
        EXPECT_EQ(shown.panel.time, QString::fromUtf8(time));
        EXPECT_EQ(shown.panel.remark, QString());
        EXPECT_FALSE(shown.panel.areaText);
    }
}

TEST(ForgetFavouritesFile, TheFileGoesSoTheOldListDoesNotComeBack) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Tavelor.fav"));
    ASSERT_TRUE(
        courselistfile::save(path, {favourite(QStringLiteral("A-1"), QStringLiteral("월1"))}));

    // forget removes the file, and calling it again when there is no file still returns true.
    EXPECT_TRUE(courselistfile::forget(path));
    EXPECT_FALSE(QFileInfo::exists(path));
    // No file to forget is no failure.
    EXPECT_TRUE(courselistfile::forget(path));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(ForgetFavouritesFile, SaysWhyWhenThePathCannotBeCleared) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Tavelor.fav"));
    // A folder with content stands at the file's path, so forget cannot clear it, and its error
    // names the file.
    ASSERT_TRUE(QDir().mkpath(QDir(path).filePath(QStringLiteral("inside"))));

    QString error;
    EXPECT_FALSE(courselistfile::forget(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("Tavelor.fav"))) << error.toStdString();
}

} // namespace
