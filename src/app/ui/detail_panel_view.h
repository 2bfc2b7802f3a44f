#pragma once

#include <QGroupBox>

class QLabel;

namespace platform {
class ButtonPlus;
} // namespace platform

namespace preview {
struct DetailPanel;
} // namespace preview

// The detail panel of the main window (`FramePlus1`): the course selected, and the buttons
// that act on it. It owns its labels and buttons; a click is a signal, and the main window
// decides what it does.
class DetailPanelView : public QGroupBox {
    Q_OBJECT
public:
    explicit DetailPanelView(QWidget* parent);

    using QGroupBox::show;
    // Shows a course: every value label with its tooltip, and Label2's tooltip.
    void show(const preview::DetailPanel& panel);
    // Blanks the panel (" " in every value, no tooltips, no remark).
    void clear();
    // The course number shown; " " while blank.
    QString courseNumber() const;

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

signals:
    void addClicked();           // "이 강의를 넣기"
    void removeClicked();        // "이 강의를 빼기"
    void keepFavouriteClicked(); // "이 강의를 관심 강의 등록"
    void dropFavouriteClicked(); // "이 강의를 관심 강의 삭제"
};
