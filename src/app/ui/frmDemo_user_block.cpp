#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "platform/ui/vbalGrid.h"
#include "timetable/ui/userdefine.h"
#include "timetable/user_block.h"

// The user-block dialog and the hand-over of its block as the one search result.

namespace {

class MainWindowReceiver : public timetable::UserBlockReceiver {
public:
    explicit MainWindowReceiver(frmDemo& main) : main_(main) {}

    QString nextUserBlockCode() const override {
        return main_.timetable().state().nextUserBlockCode;
    }

    bool searchFilling() const override { return main_.search().isSearching(); }

    void showUserBlock(const CourseListRow& row) override {
        main_.lists().showUserBlock(row);
        main_.setActiveList(CourseListsView::SearchResultTab);
        main_.lists().selectRow(preview::CourseList::SearchResults, 1);
        main_.grdThis_SelectionChange(1, 1);
    }

private:
    frmDemo& main_;
};

} // namespace

void frmDemo::userdefineShow() {
    MainWindowReceiver receiver(*this);
    userdefine dialog(receiver);
    dialog.exec();
}
