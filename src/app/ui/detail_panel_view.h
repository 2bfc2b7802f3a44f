#pragma once

#include "preview/selected_course.h"

#include <QGroupBox>
#include <functional>

class CommunitySearchButton;
class QLabel;

namespace platform {
class ButtonPlus;
} // namespace platform

// The detail panel of the main window (`FramePlus1`): the course selected, and the buttons
// that act on it. It keeps its labels and buttons to itself: a click is a signal, and the main
// window decides what it does; what the panel shows is set by typed calls.
class DetailPanelView : public QGroupBox {
    Q_OBJECT
public:
    explicit DetailPanelView(QWidget* parent);

    using QGroupBox::show;
    // Shows a course: every value with its tooltip, and the number's caption's tooltip.
    void show(const preview::DetailPanel& panel);
    // Blanks the panel (" " in every value, no tooltips, no remark).
    void clear();
    // The time and the room text shown change (an add, a preview); their tooltips stay.
    void showTime(const QString& time);
    void showRooms(const QString& rooms);

    // Which of "이 강의를 넣기" and "이 강의를 빼기" stands: the removal for a course of the
    // timetable list.
    void offerRemoval(bool fromTimetable);
    // Which of the favourite buttons stands: the drop for a favourite.
    void offerFavouriteDrop(bool favourite);

    // What every layout changes in the design: room for the remark and for the favourite and
    // community buttons, and the values a little higher.
    void applyCommonAdjustments();

    // The course the community search looks for.
    void setShownCourse(std::function<preview::ShownCourse()> shownCourse);
    // The community search, as a click on the main part of its button.
    void searchCommunity();

signals:
    void addClicked();           // "이 강의를 넣기"
    void removeClicked();        // "이 강의를 빼기"
    void keepFavouriteClicked(); // "이 강의를 관심 강의 등록"
    void dropFavouriteClicked(); // "이 강의를 관심 강의 삭제"
    // The community search's kind was chosen: the list menus' community item takes this
    // caption.
    void communitySearchCaptionChanged(const QString& caption);

private:
    QLabel* Label2 = nullptr; // "학수번호"
    QLabel* labelnum = nullptr;
    QLabel* Labelsubnum = nullptr;
    QLabel* Label4 = nullptr; // "강좌명"
    QLabel* Labelname = nullptr;
    QLabel* Label8 = nullptr; // "학점"
    QLabel* Labelhak = nullptr;
    QLabel* Label5 = nullptr; // "담당교수"
    QLabel* Labelprof = nullptr;
    QLabel* Label6 = nullptr; // "강의시간"
    QLabel* Labeltimex = nullptr;
    QLabel* Label7 = nullptr; // "강의실"
    QLabel* Labelwhere = nullptr;
    QLabel* Labelbigo = nullptr; // "비고"
    QLabel* labelbigo2 = nullptr;
    QLabel* Label12 = nullptr; // "정원", never shown
    QLabel* Labeljungwon = nullptr;
    platform::ButtonPlus* command2 = nullptr;    // add the course
    platform::ButtonPlus* command3 = nullptr;    // remove the course
    platform::ButtonPlus* ButtonPlus6 = nullptr; // community-site search
    platform::ButtonPlus* ButtonPlus7 = nullptr; // add to favourites
    platform::ButtonPlus* ButtonPlus8 = nullptr; // remove from favourites
    // The community-search split button on ButtonPlus6.
    CommunitySearchButton* communitySearch = nullptr;
    std::function<preview::ShownCourse()> m_shownCourse;
};
