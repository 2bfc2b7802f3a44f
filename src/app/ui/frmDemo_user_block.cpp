#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "platform/ui/vbalGrid.h"
#include "timetable/ui/userdefine.h"
#include "timetable/user_block.h"

#include <functional>

// The user-block dialog and the hand-over of its block as the one search result.

namespace {

class MainWindowReceiver : public timetable::UserBlockReceiver {
public:
    // `chooseFirstResult` selects the first search result as a click on it does.
    MainWindowReceiver(frmDemo& main, std::function<void()> chooseFirstResult)
        : main_(main), chooseFirstResult_(std::move(chooseFirstResult)) {}

    QString nextUserBlockCode() const override {
        return main_.timetable().state().nextUserBlockCode;
    }

    bool searchFilling() const override { return main_.search().isSearching(); }

    void showUserBlock(const CourseListRow& row) override {
        main_.lists().showUserBlock(row);
        main_.lists().setTab(CourseListsView::SearchResultTab);
        main_.lists().selectRow(preview::CourseList::SearchResults, 1);
        chooseFirstResult_();
    }

private:
    frmDemo& main_;
    std::function<void()> chooseFirstResult_;
};

} // namespace

void frmDemo::userdefineShow() {
    MainWindowReceiver receiver(*this, [this] { grdThis_SelectionChange(1, 1); });
    userdefine dialog(receiver);
    dialog.exec();
}
