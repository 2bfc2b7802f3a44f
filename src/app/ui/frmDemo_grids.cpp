/*
 * Sets up and styles the course lists and the timetable grid together; list settings only turn
 * list redrawing back on.
 */
#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/timetable_view.h"

void frmDemo::SetupGrids() {
    SSTab1->setupColumns();
    backbox->setupGrid();
}

void frmDemo::applyGridDesign() {
    SSTab1->applyLook();
    backbox->applyLook();
}

void frmDemo::applyListSettings() {
    SSTab1->setRedraw(true);
}
