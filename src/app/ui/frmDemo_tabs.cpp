#include "app/ui/frmDemo.h"

#include "app/ui/timetable_view.h"

#include "app/ui/detail_panel_view.h"
#include "app/ui/list_tabs.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"

#include <QLabel>

int frmDemo::activeList() const {
    return SSTab1->tab();
}

void frmDemo::setActiveList(int tab) {
    SSTab1->setTab(tab);
}

// After a switch no preview and no selection out of view remain, and the panel shows no
// course of another list.
void frmDemo::SSTab1_Click(int previousTab) {
    previewCursor = TimetableView::NoPreviewBlock;
    backbox->hidePreviewBlocks();

    const int shown = SSTab1->tab();
    const bool changed = previousTab != shown;
    switch (shown) {
    case FavouritesTab:
        if (changed) {
            grdthisi->deselectAll();
            emptyDetailPanel();
        }
        grdThis->deselectAll();
        grdthis12->deselectAll();
        SSTab1->setTabPicture(SearchResultTab, Image3);
        SSTab1->setTabPicture(TimetableTab, Image5);
        SSTab1->setTabPicture(FavouritesTab, Image1);
        break;
    case TimetableTab:
        grdThis->deselectAll();
        grdthisi->deselectAll();
        if (changed) {
            grdthis12->deselectAll();
            emptyDetailPanel();
        }
        SSTab1->setTabPicture(SearchResultTab, Image3);
        SSTab1->setTabPicture(TimetableTab, Image4);
        SSTab1->setTabPicture(FavouritesTab, Image6);
        break;
    default:
        grdthis12->deselectAll();
        grdthisi->deselectAll();
        if (changed) {
            grdThis->deselectAll();
            emptyDetailPanel();
        }
        SSTab1->setTabPicture(SearchResultTab, Image2);
        SSTab1->setTabPicture(TimetableTab, Image5);
        SSTab1->setTabPicture(FavouritesTab, Image6);
        break;
    }
}

void frmDemo::emptyDetailPanel() {
    FramePlus1->clear();
    timetableSession.clearSelection();
}
