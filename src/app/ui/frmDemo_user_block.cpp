#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "platform/ui/vbalGrid.h"
#include "timetable/ui/userdefine.h"
#include "timetable/user_block.h"

// The user-block dialog and the hand-over of its block as the one search result.

namespace {

constexpr int CourseNameColumn = 2;

class MainWindowReceiver : public timetable::UserBlockReceiver {
public:
    explicit MainWindowReceiver(frmDemo& main) : main_(main) {}

    QString nextUserBlockCode() const override {
        return main_.timetable().state().nextUserBlockCode;
    }

    bool searchFilling() const override { return main_.search().isSearching(); }

    void showUserBlock(const CourseListRow& row) override {
        platform::vbalGrid* list = main_.lists().grdThis;
        list->clearRows();
        for (int column = 1; column <= CourseListRow::CellCount; ++column) {
            const QString& text = row.cells.at(std::size_t(column - 1));
            if (column == CourseNameColumn)
                list->setCellText(1, column, text);
            else
                list->setCell(1, column, text, Qt::AlignCenter);
        }
        for (int column = 1; column <= CourseListRow::DataCount; ++column)
            list->setCellData(1, column, row.data.at(std::size_t(column - 1)));
        main_.setActiveList(CourseListsView::SearchResultTab);
        list->setSelectedRow(1);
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
