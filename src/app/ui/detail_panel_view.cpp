/*
 * Builds and drives the detail panel: a group box of caption labels, value labels and buttons
 * placed from design twips, whose clicks leave it only as the panel's own signals. The constructor
 * lays out every control once and hides the remark, capacity, favourite-add and community
 * controls. applyCommonAdjustments later moves most of them and shows some. show fills the values
 * with their tooltips, clear blanks them, and showTime and showRooms replace only the text. The
 * community search asks m_shownCourse for its course on each use, so setShownCourse can change the
 * source after construction.
 */
#include "app/ui/detail_panel_view.h"

#include "platform/plain_tool_tip.h"

#include "app/ui/comma_wrap_label.h"
#include "app/ui/community_search_button.h"
#include "common/web_links.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"

namespace {

// Course texts are shown as they are, never read as markup.
void setPanelText(QLabel* label, const QString& text, const QString& toolTip) {
    // Plain text, so a '<' or '&' in course data is drawn as it is instead of being parsed as rich
    // text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setToolTip(platform::plainToolTip(toolTip));
}

} // namespace

// m_shownCourse starts as a callable that returns shownCourse(std::nullopt), so the community
// search has a course source even before setShownCourse is called.
DetailPanelView::DetailPanelView(QWidget* parent)
    : QGroupBox(parent), m_shownCourse([] { return preview::shownCourse(std::nullopt); }) {
    using namespace controls;
    setObjectName(QStringLiteral("FramePlus1"));
    setGeometry(tw(120), tw(1440), tw(3135), tw(3855));
    // Inside the panel, x, width and height are plain pixels and only the tops go through tw:
    // captions span x 8 to 64, values x 68 to 202.
    constexpr int CaptionLeft = 8;
    constexpr int CaptionWidth = 56;
    constexpr int ValueLeft = 68;
    constexpr int ValueWidth = 134;
    auto caption = [this](const char* name, const QString& text, int top) {
        return label(this, name, text, QRect(CaptionLeft, tw(top), CaptionWidth, 16));
    };
    auto shown = [this](const char* name, int top, int height) {
        return value(this, name, QRect(ValueLeft, tw(top), ValueWidth, height));
    };
    Label2 = caption("Label2", QStringLiteral("학수번호"), 600);
    // The number and its subnumber split the value column: 100 px from x 68, then 34 px from x
    // 168, together the 134 px of ValueWidth.
    labelnum = value(this, "labelnum", QRect(ValueLeft, tw(600), 100, 16));
    Labelsubnum = value(this, "Labelsubnum", QRect(ValueLeft + 100, tw(600), 34, 16));
    Label4 = caption("Label4", QStringLiteral("강좌명"), 1080);
    Labelname = shown("Labelname", 1080, 32);
    Label8 = caption("Label8", QStringLiteral("학점"), 1560);
    Labelhak = shown("Labelhak", 1560, 16);
    Label5 = caption("Label5", QStringLiteral("담당교수"), 1800);
    Labelprof = shown("Labelprof", 1800, 32);
    Label6 = caption("Label6", QStringLiteral("강의시간"), 2280);
    // Times and room lists are comma lists that often hold no blank to wrap at.
    auto commaList = [this](const char* name, int top, int height) {
        return value<CommaWrapLabel>(this, name, QRect(ValueLeft, tw(top), ValueWidth, height));
    };
    Labeltimex = commaList("Labeltimex", 2280, 40);
    Label7 = caption("Label7", QStringLiteral("강의실"), 2880);
    Labelwhere = commaList("Labelwhere", 2880, 40);
    // The remark caption sits at 2520 but its value at 2280, across the time row; both stay hidden
    // until applyCommonAdjustments puts both at 3480 and shows them.
    Labelbigo = caption("Labelbigo", QStringLiteral("비고"), 2520);
    labelbigo2 = shown("labelbigo2", 2280, 50);
    Labelbigo->hide();
    labelbigo2->hide();
    // The capacity caption and value are hidden here, and no call in this file shows them;
    // applyCommonAdjustments only moves them.
    Label12 = caption("Label12", QStringLiteral("정원"), 2640);
    Labeljungwon = shown("Labeljungwon", 2640, 16);
    Label12->hide();
    Labeljungwon->hide();

    // Add and remove share one rectangle, and offerRemoval keeps one of the two visible; command3
    // starts hidden, so the add button is offered first.
    const QRect addRemove(tw(120), tw(3360), tw(1815), tw(375));
    command2 = button(this, "command2", QStringLiteral("이 강의를 넣기"), addRemove);
    command3 = button(this, "command3", QStringLiteral("이 강의를 빼기"), addRemove);
    command3->hide();
    // The two favourite buttons start at different tops (2760 and 2880) and only ButtonPlus7 is
    // hidden; applyCommonAdjustments moves both to 4622.
    ButtonPlus8 = button(this, "ButtonPlus8", QStringLiteral("이 강의를 관심 강의 삭제"),
                         QRect(tw(120), tw(2760), tw(2895), tw(375)));
    ButtonPlus7 = button(this, "ButtonPlus7", QStringLiteral("이 강의를 관심 강의 등록"),
                         QRect(tw(120), tw(2880), tw(2895), tw(375)));
    ButtonPlus7->hide();
    ButtonPlus7->setToolTip(QStringLiteral("이 강의를 관심 강의 목록에 추가합니다."));
    ButtonPlus8->setToolTip(QStringLiteral("이 강의를 관심 강의 목록에서 제외합니다."));
    // The community site's name prefixes both the caption and the tooltip of the search button.
    const QString& site = weblinks::CommunitySiteName;
    ButtonPlus6 = button(this, "ButtonPlus6", site + QStringLiteral(" 강의명 검색"),
                         QRect(tw(120), tw(3120), tw(2895), tw(375)));
    ButtonPlus6->setToolTip(site + QStringLiteral("에서 이 교과목에 관한 글을 검색합니다."));
    ButtonPlus6->hide();

    // The lambda calls m_shownCourse at the moment of use rather than copying it now, so a later
    // setShownCourse also reaches the button.
    communitySearch = new CommunitySearchButton(
        *ButtonPlus6, [this] { return m_shownCourse(); }, this);
    // The caption change is passed on as the panel's own signal, so the main window can update the
    // list menus without reaching the button.
    connect(communitySearch, &CommunitySearchButton::listMenuCaptionChanged, this,
            &DetailPanelView::communitySearchCaptionChanged);

    // Clicks only become signals; what an add, remove or favourite change does is decided by
    // whoever connects them.
    connect(command2, &QPushButton::clicked, this, &DetailPanelView::addClicked);
    connect(command3, &QPushButton::clicked, this, &DetailPanelView::removeClicked);
    connect(ButtonPlus7, &QPushButton::clicked, this, &DetailPanelView::keepFavouriteClicked);
    connect(ButtonPlus8, &QPushButton::clicked, this, &DetailPanelView::dropFavouriteClicked);
}

void DetailPanelView::show(const preview::DetailPanel& panel) {
    // The number is both the value's text and its tooltip, and also the tooltip of its caption
    // Label2; Labelsubnum and Labeljungwon are not written by show.
    setPanelText(labelnum, panel.number, panel.number);
    Label2->setToolTip(platform::plainToolTip(panel.number));
    setPanelText(Labelname, panel.name, panel.name);
    setPanelText(Labelprof, panel.professor, panel.professor);
    setPanelText(Labelhak, panel.credits, panel.credits);
    // Only the time gets a tooltip that differs from its text.
    setPanelText(Labeltimex, panel.time, panel.timeToolTip);
    setPanelText(Labelwhere, panel.rooms, panel.rooms);
    setPanelText(labelbigo2, panel.remark, panel.remark);
}

void DetailPanelView::clear() {
    // The values become a single space, not an empty string, while the remark below gets an empty
    // one; the two values that show never writes are blanked here too.
    for (QLabel* l : {labelnum, Labelsubnum, Labelname, Labelprof, Labelhak, Labeltimex, Labelwhere,
                      Labeljungwon}) {
        l->setText(QStringLiteral(" "));
        l->setToolTip(QString());
    }
    Label2->setToolTip(QString());
    labelbigo2->setText(QString());
}

// Only the text changes, so the tooltip and text format set by the last show stay.
void DetailPanelView::showTime(const QString& time) {
    Labeltimex->setText(time);
}

void DetailPanelView::showRooms(const QString& rooms) {
    Labelwhere->setText(rooms);
}

void DetailPanelView::offerRemoval(bool fromTimetable) {
    if (fromTimetable) {
        command2->hide();
        command3->show();
    } else {
        command2->show();
        command3->hide();
    }
}

// The two favourite buttons always end with opposite visibility.
void DetailPanelView::offerFavouriteDrop(bool favourite) {
    ButtonPlus7->setVisible(!favourite);
    ButtonPlus8->setVisible(favourite);
}

// Meant to run once: the final loop lifts the listed labels relative to where they are, so a
// second call would lift them by another 80 twips.
void DetailPanelView::applyCommonAdjustments() {
    using controls::setTopTw;
    setTopTw(Label12, 3120);
    setTopTw(Labeljungwon, 3120);
    setTopTw(Labelbigo, 3480);
    setTopTw(labelbigo2, 3480);
    Labelbigo->show();
    labelbigo2->show();
    // Add and remove move together, since they share one place.
    setTopTw(command2, 4200);
    setTopTw(command3, 4200);
    // The panel grows to tw(5505) to hold the moved remark, favourite and community rows.
    resize(width(), controls::tw(5505));
    setTopTw(ButtonPlus6, 5042);
    ButtonPlus6->show();
    setTopTw(ButtonPlus7, 4622);
    ButtonPlus7->show();
    // ButtonPlus8 is moved but keeps its visibility; offerFavouriteDrop decides which favourite
    // button shows.
    setTopTw(ButtonPlus8, 4622);
    constexpr int RaisedTw = 80;
    // Each top is read back in pixels, turned into twips by TwipsPerPixel and raised by 80 twips.
    // The remark rows were just set to 3480, so they are lifted from there. The number row
    // (Label2, labelnum, Labelsubnum) and the capacity row are not in the list and stay put.
    for (QLabel* l : {Label4, Label8, Label5, Label6, Label7, Labelbigo, Labelname, Labelhak,
                      Labelprof, Labeltimex, labelbigo2, Labelwhere})
        setTopTw(l, l->y() * controls::TwipsPerPixel - RaisedTw);
}

void DetailPanelView::setShownCourse(std::function<preview::ShownCourse()> shownCourse) {
    m_shownCourse = std::move(shownCourse);
}

void DetailPanelView::searchCommunity() {
    // Emits the button's own mouseButton signal as a left click with no modifier at (100, 10), so
    // listeners on ButtonPlus6 react as they would to a real click.
    emit ButtonPlus6->mouseButton(Qt::LeftButton, Qt::NoModifier, 100, 10);
}
