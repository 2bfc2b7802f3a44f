#include "app/ui/frmDemo.h"

#include "app/ui/detail_panel_view.h"

#include "documents/favourites_file.h"
#include "favourites/favourite_add.h"
#include "favourites/favourite_messages.h"
#include "favourites/favourite_removal.h"
#include "favourites/forget_favourites_file.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "preview/preview_colour.h"
#include "preview/preview_messages.h"
#include "preview/show_preview.h"
#include "timetable/add_course.h"
#include "timetable/add_messages.h"

#include <QLabel>

// The favourites list: keeping the course shown, dropping a favourite, and selecting one, which
// shows it and previews its meeting times like a search result.

namespace {

// The course numbers of the list's rows, in list order.
QStringList keptNumbers(const platform::vbalGrid& list) {
    QStringList numbers;
    for (int row = 1; row <= list.rows(); ++row)
        numbers << list.cellText(row, 1);
    return numbers;
}

} // namespace

void frmDemo::ButtonPlus7_Click() {
    const int tab = activeList();
    const favourites::AddRequest request{FramePlus1->labelnum->text(), timetableSession.selected,
                                         tab == SearchResultTab || tab == TimetableTab,
                                         timetable::catalogSemesterStamp(catalogYear, catalogTerm)};
    const favourites::AddDecision decision =
        favourites::addFavourite(request, keptNumbers(*grdthisi));
    if (decision.refusal) {
        preview::show(*decision.refusal);
        return;
    }
    if (!decision.favourite)
        return;

    grdthisi->appendRows({*decision.favourite});
}

void frmDemo::ButtonPlus8_Click() {
    const int removed = favourites::favouriteToRemove(
        keptNumbers(*grdthisi), grdthisi->selectedRow(), FramePlus1->labelnum->text());
    if (removed == 0) {
        preview::show(timetable::messages::noCourseSelected());
        return;
    }
    grdthisi->removeRow(removed);
    preview::clearPreview(*this);

    int shown = grdthisi->selectedRow();
    if (shown == 0) {
        shown = favourites::rowShownAfterRemoval(removed, grdthisi->rows());
        grdthisi->setSelectedRow(shown);
    }
    if (shown > 0) {
        showSelection(favourites::favouriteShownAfterRemoval(*grdthisi->courseListRow(shown)),
                      grdthisi, shown);
        return;
    }

    emptyDetailPanel();
    QString error;
    if (!favourites::forgetFavouritesFile(documents::favouritesFilePath(), &error))
        preview::show(favourites::messages::fileNotUpdated(error));
}

void frmDemo::grdthisi_SelectionChange(int lRow, int /*lCol*/) {
    const std::optional<CourseListRow> row = grdthisi->courseListRow(lRow);
    if (!row)
        return;
    grdthisi->setRedraw(false);
    FramePlus1->ButtonPlus8->show();
    FramePlus1->ButtonPlus7->hide();
    FramePlus1->command2->show();
    FramePlus1->command3->hide();

    const preview::CourseSelection selection =
        preview::selectCourse(*row, preview::CourseList::Favourites);
    showSelection(selection, grdthisi, lRow);
    preview::clearPreview(*this);

    if (selection.check != preview::TimeCheck::Drawable) {
        if (selection.refusal)
            preview::show(*selection.refusal);
        grdthisi->setRedraw(true);
        return;
    }

    previewSelection(selection, preview::PreviewCaller::Favourites);
    grdthisi->setRedraw(true);
}
