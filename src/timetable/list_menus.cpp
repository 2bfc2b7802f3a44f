/*
 * Builds the course lists' context menu and the small tests that gate the lists' mouse and key
 * events, each judged from the list kind or the detail panel's shown texts.
 */
#include "timetable/list_menus.h"

#include "common/web_links.h"

namespace timetable {

QList<ListMenuEntry> listMenuEntries(preview::CourseList list) {
    const bool timetable = list == preview::CourseList::TimetableList;
    const bool favourites = list == preview::CourseList::Favourites;
    // The first two captions change by list, removing on the timetable list and deleting on the
    // favourites list; separators sit at indices 2 and 6.
    return {
        {AddOrRemoveItem,
         timetable ? QStringLiteral("시간표에서 빼기") : QStringLiteral("시간표에 넣기")},
        {FavouriteItem,
         favourites ? QStringLiteral("관심 강의에서 삭제") : QStringLiteral("관심 강의에 등록")},
        {2, QStringLiteral("-")},
        {SyllabusItem, QStringLiteral("강의계획서 보기")},
        {CommunitySearchItem, weblinks::CommunitySiteName + QStringLiteral("에서 검색")},
        {6, QStringLiteral("-")},
        {SameNameItem, QStringLiteral("같은 강좌명으로 검색")},
        {SameProfessorItem, QStringLiteral("같은 교수명으로 검색")},
    };
}

int listEditingKey(preview::CourseList list) {
    return list == preview::CourseList::TimetableList ? Qt::Key_Delete : Qt::Key_Insert;
}

bool doubleClickActs(const QString& shownNumber, bool rightButtonDown) {
    // An empty panel or one blanked to " " has at most two characters, so it never acts.
    return shownNumber.size() > 2 && !rightButtonDown;
}

bool rightPressOpensMenu(Qt::MouseButton button, int currentRow, const QString& shownNumber) {
    // Row 0 does not count as a current row here, so a press on it opens no menu.
    return button == Qt::RightButton && currentRow > 0 && !shownNumber.isEmpty();
}

bool professorSearchable(const QString& shownProfessor) {
    return shownProfessor.size() > 1;
}

} // namespace timetable
