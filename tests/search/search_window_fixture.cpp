/*
 * Sets up the main window used by the search tests, and the helpers that drive and observe its
 * search panel. The constructor's prepare callback writes the courses to a fixture catalog and
 * copies that file to the path the app reads its catalog from. Tests call search() to pick a mode
 * and press Enter. They then call waitForRest() or waitForRows(), which run the event loop until a
 * condition holds, and read the result grid with results(). slowFill() can only be called while a
 * fill object exists, because it asserts that one does.
 */
#include "search_window_fixture.h"
#include "app/ui/course_lists_view.h"
#include "app/ui/search_panel_view.h"
#include "app/ui/status_strip.h"
#include "platform/ui/ButtonPlus.h"
#include "support/main_window_readers.h"

#include "catalog/catalog_file.h"
#include "common/status_texts.h"
#include "platform/ui/vbalGrid.h"
#include "search/after_search.h"
#include "search/result_fill.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace searchtest {

namespace {

// Wraps fixtureCourse and also sets nouse4, the cell list that the time-slot and smartlife filters
// match with like patterns such as '*(5,3)*'.
CourseRecord course(const QString& number, const QString& name, const QString& credits,
                    const QString& time, const QString& cells, const QString& area) {
    CourseRecord c = fixtureCourse(number, name, credits, time, area);
    c.nouse4 = cells;
    return c;
}

} // namespace

QList<CourseRecord> windowCourses() {
    // 0004-01 holds (5,3) and (5,4), so an AND search on those two cells finds only it. An OR
    // search also finds 0005-01 through (5,3) and 0006-01 through (5,4).
    QList<CourseRecord> courses{
        course("0001-01", "글쓰기와독일어", "3", "월0", "(1,2)(2,2)", "일반교양 - 인문계열"),
        course("0002-01", "대학글쓰기", "2", "월5", "(11,2)(12,2)", "공통교양 - 언어와 문화"),
        course("0003-01", "독일어회화", "3", "월10", "(21,2)(22,2)", "공통교양 - 제2외국어"),
        course("0004-01", "구조와자료처리", "3", "화2 수2", "(5,3)(6,3)(5,4)(6,4)",
               "과학기술대학 - 전자전기공학과"),
        course("0005-01", "료자실습", "1", "화2", "(5,3)(6,3)", "교직"),
        course("0006-01", "BasicAlgebra", "3", "수2", "(5,4)(6,4)", "MSC 교과 - MSC수학"),
        course("0007-01", "Algorithm", "4", "목1", "(3,5)(4,5)", "MSC 교과 - MSC전산"),
    };
    // Indices follow the list above: 4 is 0005-01, 5 is 0006-01 and 6 is 0007-01, so reordering
    // the list moves these fields to other courses.
    courses[4].nouse2 = QStringLiteral("교육학과");
    courses[5].prof = QStringLiteral("김철수");
    courses[6].wheredong = QStringLiteral("인문관305");
    return courses;
}

SearchWindow::SearchWindow(const QList<CourseRecord>& courses)
    : StartedMainWindow({.screenWidth = 1920,
                         .now = QDateTime(QDate(2014, 3, 7), QTime(12, 0)),
                         .answers = {},
                         .prepare = [courses] {
                             const FixtureCatalog fixture(courses);
                             // The copy outlives the FixtureCatalog, which is destroyed when the
                             // lambda returns. QFile::copy leaves an existing file in place, so
                             // this only installs the courses into a folder with no catalog yet.
                             QFile::copy(fixture.path(), catalog::catalogPath());
                         }}) {
    // EXPECT records a failure and lets construction finish, so a test whose window did not start
    // still runs on and fails later.
    EXPECT_TRUE(started);
}

QStringList SearchWindow::results() const {
    QStringList numbers;
    // The grid's rows are counted from 1 and column 1 holds the course number. An empty grid gives
    // an empty list.
    for (int row = 1;
         row <= testsupport::child<platform::vbalGrid>((*this)->lists(), "grdThis")->rows(); ++row)
        numbers.append(
            testsupport::child<platform::vbalGrid>((*this)->lists(), "grdThis")->cellText(row, 1));
    return numbers;
}

bool SearchWindow::waitForRest() {
    return waitFor([this] {
        // All five conditions must hold together. The status text alone can read as at rest while
        // one of the three AfterSearch timers is still armed and about to change the list.
        return statustexts::isAtRest((*this)->status().text()) && !(*this)->search().fill() &&
               !testsupport::child<search::AfterSearch>(**this, "Timer1")->isArmed() &&
               !testsupport::child<search::AfterSearch>(**this, "Timer2")->isArmed() &&
               !testsupport::child<search::AfterSearch>(**this, "Timer3")->isArmed();
    });
}

void SearchWindow::search(const QString& text, int mode) {
    // Emitting the menu's click signal chooses the mode as a user's pick would. The mode must be
    // set before Return is pressed, since Return starts the search.
    emit testsupport::child<platform::ButtonPlus>(**this, "combo")->menuItemClick(mode, QString());
    testsupport::child<QLineEdit>(**this, "Area")->setText(text);
    QTest::keyClick(testsupport::child<QLineEdit>(**this, "Area"), Qt::Key_Return);
}

void SearchWindow::slowFill() {
    // A failed ASSERT returns only from this helper, so the calling test keeps running unless it
    // checks for a fatal failure.
    ASSERT_NE((*this)->search().fill(), nullptr);
    (*this)->search().fill()->setTurnTime(std::chrono::milliseconds(0));
}

bool SearchWindow::waitForRows(int rows) {
    // Returns as soon as the count is reached, possibly while more rows are still arriving. Paired
    // with slowFill(), this lets a test act partway through a fill.
    return waitFor([this, rows] {
        return testsupport::child<platform::vbalGrid>((*this)->lists(), "grdThis")->rows() >= rows;
    });
}

bool waitFor(const std::function<bool()>& done, int timeoutMs) {
    // qWaitFor processes events until the predicate is true or the timeout passes, and returns
    // false on timeout.
    return QTest::qWaitFor(done, timeoutMs);
}

} // namespace searchtest
