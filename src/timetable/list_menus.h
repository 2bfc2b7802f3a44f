#pragma once

#include "preview/selected_course.h"

#include <QList>
#include <QString>
#include <QtCore/qnamespace.h>

// The context menus of the three course lists and the rules of the lists' mouse and key
// events. Every action is on the course shown in the detail panel, not on the row under the
// mouse.
namespace timetable {

enum ListMenuItem {
    AddOrRemoveItem = 0, // the list's own command: add, or remove on the timetable list
    FavouriteItem = 1,   // add to the favourites, or remove from them on the favourites list
    SyllabusItem = 4,
    CommunitySearchItem = 5,
    SameNameItem = 7,
    SameProfessorItem = 8,
};

struct ListMenuEntry {
    int index = 0;
    QString caption; // "-" for a separator
};

// The entries of a list's menu in order; there is no index 3.
QList<ListMenuEntry> listMenuEntries(preview::CourseList list);

// The list's editing key, which runs its command: Insert adds on the search results and the
// favourites, Delete removes on the timetable list.
int listEditingKey(preview::CourseList list);

// A double click runs the list's command only while the panel shows a course number (more
// than two characters) and the last press in any course list was not the right button.
bool doubleClickActs(const QString& shownNumber, bool rightButtonDown);

// A right-button press opens the list's menu when the list has a current row and a course
// was shown at least once (the panel blanked to " " still counts).
bool rightPressOpensMenu(Qt::MouseButton button, int currentRow, const QString& shownNumber);

// "같은 교수명으로 검색" searches only when a professor is shown (not " ").
bool professorSearchable(const QString& shownProfessor);

} // namespace timetable
