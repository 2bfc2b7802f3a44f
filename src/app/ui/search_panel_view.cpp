/*
 * Builds the search panel's controls at fixed places: a word-wrapped mode prompt, the search box
 * and the search button with its drop-down of modes. A separate group box on the parent holds the
 * area box, the option ticks and the buttons for the area finder, the time-slot picker, the area
 * search and the smart-life dialog. The view decides nothing: presses, Enter and ticks become its
 * signals, and its getters and setters let others read and set the boxes and ticks.
 * createOptionFrame must run after construction and before any method that touches Combo1, Check1,
 * Check2 or Check6, which exist only after it.
 */
#include "app/ui/search_panel_view.h"

#include "app/ui/label_fitting.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/control_factories.h"
#include "search/ui/area_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace {

// The drop-down arrow at the right end of the search button.
constexpr int DropArrowWidth = 14;
// The magnifier takes x 2 to 14 and the arrow x 20 to 27, inside the 28-pixel width.
constexpr QSize SearchPictureSize{28, 16};

// The magnifier with the drop-down arrow beside it.
QIcon searchDropPicture() {
    QPixmap picture(SearchPictureSize);
    // A transparent start means only the drawn strokes show over the button.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x40, 0x40, 0x40);
    painter.setPen(QPen(ink, 2));
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    // The round-capped thick line from the circle's lower right is the magnifier's handle.
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // A downward triangle whose tip is at (23.5, 10).
    const QPointF arrow[] = {{20, 6}, {27, 6}, {23.5, 10}};
    painter.drawPolygon(arrow, 3);
    return QIcon(picture);
}

// A press on the search button's arrow (or with the right button) opens the drop-down of
// search modes instead of searching.
class DropArrow : public QObject {
public:
    explicit DropArrow(platform::ButtonPlus* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Double clicks are caught too, so a quick second press on the arrow cannot fall through
        // to a click.
        if (watched != button_ || (event->type() != QEvent::MouseButtonPress &&
                                   event->type() != QEvent::MouseButtonDblClick))
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        // A left press in the rightmost 14 pixels is on the arrow; on the 37-pixel search button
        // that is x 23 and beyond.
        const bool onArrow = press->button() == Qt::LeftButton &&
                             press->position().x() >= button_->width() - DropArrowWidth;
        // A left press elsewhere, or a press with any button but left or right, goes on to the
        // button and searches.
        if (!onArrow && press->button() != Qt::RightButton)
            return false;
        // The menu opens once the press has been handled.
        QTimer::singleShot(0, button_, [b = button_] { b->showDropMenu(); });
        // Consuming the press keeps the button from emitting clicked, so no text search runs.
        return true;
    }

private:
    platform::ButtonPlus* button_;
};

// Enter in the area box runs `enter`; the box itself never adds the text to its list.
class AreaBoxEnter : public QObject {
public:
    AreaBoxEnter(QComboBox* box, std::function<void()> enter)
        : QObject(box), box_(box), enter_(std::move(enter)) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Only Return and Enter are taken; every other key goes on to the box.
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        enter_();
        return true;
    }

private:
    QComboBox* box_;
    std::function<void()> enter_;
};

// Removes every single quote and opening bracket; for example "A'b[c" becomes "Abc".
QString withoutPatternBreakers(QString text) {
    return text.remove(u'\'').remove(u'[');
}

} // namespace

SearchPanelView::SearchPanelView(QWidget* parent) : QWidget(parent) {
    using namespace controls;
    setObjectName(QStringLiteral("searchPanel"));
    // Its controls keep the design's places on the right-hand column.
    setGeometry(0, 0, 225, 84);
    // Created empty, the label gets the name-search prompt through setTextFittingLabel, the same
    // way showModePrompt changes it later.
    Label1 = label(this, "Label1", QString(), QRect(8, 2, 209, 48));
    Label1->setWordWrap(true);
    setTextFittingLabel(Label1, search::searchModePrompt(search::SearchMode::CourseName));
    Area = named(new QLineEdit(this), "Area");
    Area->setGeometry(8, 56, 168, 24);
    combo = button(this, "combo", QString(), QRect(180, 55, 37, 26));
    combo->setIcon(searchDropPicture());
    combo->setIconSize(SearchPictureSize);
    combo->setToolTip(QStringLiteral("검색 및 검색 옵션 설정을 합니다."));
    new DropArrow(combo);

    // The button and Enter in the search box ask for the same search, carrying the box's text as
    // it is at that moment.
    const auto askTextSearch = [this] { emit textSearchAsked(Area->text()); };
    connect(combo, &QPushButton::clicked, this, askTextSearch);
    // Items chosen from the button's drop-down go straight on as modeItemChosen with the item
    // number.
    connect(combo, &platform::ButtonPlus::menuItemClick, this, &SearchPanelView::modeItemChosen);
    connect(Area, &QLineEdit::returnPressed, this, askTextSearch);
}

void SearchPanelView::createOptionFrame() {
    using namespace controls;
    // The frame goes on the panel's parent, not inside the panel, so the panel needs its parent
    // before this runs.
    FramePlus4 =
        named(new QGroupBox(QStringLiteral("수강편람 조건 설정"), parentWidget()), "FramePlus4");
    FramePlus4->setGeometry(tw(120), tw(7080), tw(3135), tw(3355));
    QWidget* f = FramePlus4;
    Combo1 = named(new QComboBox(f), "Combo1");
    Combo1->setEditable(true);
    Combo1->setEditText(QStringLiteral("검색어 입력 / 영역 선택"));
    Combo1->setGeometry(8, 22, 193, 24);
    Check1 = checkBox(f, "Check1", QStringLiteral("위 영역에서 검색하기"), QRect(8, 50, 193, 18));
    ButtonPlus2 =
        button(f, "ButtonPlus2", QStringLiteral("위 영역의 강좌 목록 보기"), QRect(8, 72, 193, 25));
    Check2 =
        checkBox(f, "Check2", QStringLiteral("선택된 시간대에서 검색하기"), QRect(8, 106, 193, 18));
    Check6 =
        checkBox(f, "Check6", QStringLiteral("DIRAD OZAV! 지정 조건 사용"), QRect(8, 128, 193, 18));
    ButtonPlus9 =
        button(f, "ButtonPlus9", QStringLiteral("DIRAD OZAV! 조건 설정"), QRect(8, 150, 193, 25));
    ButtonPlus10 = button(f, "ButtonPlus10", QStringLiteral("찾기"), QRect(161, 50, 40, 18));
    ButtonPlus10->setToolTip(QStringLiteral("수강편람 영역 직접 찾기"));
    ButtonPlus3 =
        button(f, "ButtonPlus3", QStringLiteral("특정 시간대 선택 검색"), QRect(8, 180, 193, 25));

    connect(ButtonPlus10, &QPushButton::clicked, this, &SearchPanelView::areaFinderAsked);
    connect(ButtonPlus3, &QPushButton::clicked, this, &SearchPanelView::timeSlotPickerAsked);
    connect(ButtonPlus2, &QPushButton::clicked, this, &SearchPanelView::areaSearchAsked);
    connect(ButtonPlus9, &QPushButton::clicked, this, &SearchPanelView::smartLifeDialogAsked);
    // Only ticking emits; an untick, including a refused tick undone through setAreaOption(false),
    // is silent.
    connect(Check1, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            emit areaOptionTicked();
    });
    connect(Check2, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            emit timeSlotOptionTicked();
    });

    // Typed or entered text never becomes an item; the list changes only through this view's
    // methods.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    connect(Combo1, &QComboBox::editTextChanged, this, &SearchPanelView::areaTextEdited);
    connect(Combo1, &QComboBox::activated, this, &SearchPanelView::areaEntryChosen);
    // After asking for the area search, the box's text is selected, ready for the next entry.
    new AreaBoxEnter(Combo1, [this] {
        emit areaSearchAsked();
        focusAreaBox();
    });
}

void SearchPanelView::moveOptionFrameDown(int by) {
    // Moves vertically only; a negative value moves the frame up.
    FramePlus4->move(FramePlus4->x(), FramePlus4->y() + by);
}

QString SearchPanelView::searchText() const {
    return Area->text();
}

void SearchPanelView::setSearchText(const QString& text) {
    Area->setText(text);
}

void SearchPanelView::focusSearchBox() {
    Area->setFocus();
}

void SearchPanelView::selectSearchText() {
    // Focus comes first, then select-all, so the next keystroke replaces the previous text.
    Area->setFocus();
    Area->selectAll();
}

void SearchPanelView::showModePrompt(search::SearchMode mode) {
    setTextFittingLabel(Label1, search::searchModePrompt(mode));
}

void SearchPanelView::addModeItem(const QString& caption) {
    combo->addMenuItem(caption);
}

QString SearchPanelView::areaText() const {
    return Combo1->currentText();
}

void SearchPanelView::setAreaText(const QString& text) {
    // Text set from code loses the same characters as typed text.
    Combo1->setEditText(withoutPatternBreakers(text));
}

void SearchPanelView::focusAreaBox() {
    Combo1->setFocus();
    // lineEdit() exists because createOptionFrame makes Combo1 editable.
    Combo1->lineEdit()->selectAll();
}

QStringList SearchPanelView::areaEntries() const {
    // The list's item texts in order; the edit text is among them only when it equals an item.
    QStringList entries;
    for (int i = 0; i < Combo1->count(); ++i)
        entries << Combo1->itemText(i);
    return entries;
}

void SearchPanelView::setAreaEntry(int index, const QString& text) {
    Combo1->setItemText(index, text);
}

void SearchPanelView::fillAreaBox(const QString& caption) {
    search::fillAreaBox(*Combo1, caption);
}

void SearchPanelView::replaceFavouriteAreas(const QString& caption,
                                            const settings::FavouriteAreas& areas) {
    search::replaceFavouriteAreas(*Combo1, caption, areas);
}

// Only the panel's share is filled; SearchCommands::options adds the filters, free slots and
// within-results.
search::SearchOptions SearchPanelView::options() const {
    search::SearchOptions options;
    options.area = Check1->isChecked();
    options.areaText = Combo1->currentText();
    options.timeSlots = Check2->isChecked();
    options.smartLife = Check6->isChecked();
    return options;
}

void SearchPanelView::setAreaOption(bool ticked) {
    Check1->setChecked(ticked);
}

void SearchPanelView::setTimeSlotOption(bool ticked) {
    Check2->setChecked(ticked);
}

void SearchPanelView::setSmartLifeOption(bool ticked) {
    Check6->setChecked(ticked);
}

// Quotes and opening brackets would break the area's pattern; they go as they are typed.
void SearchPanelView::areaTextEdited() {
    const QString text = Combo1->currentText();
    // The early return also ends the re-entry: setEditText emits editTextChanged again, and the
    // cleaned text returns here.
    if (!text.contains(u'\'') && !text.contains(u'['))
        return;
    QLineEdit* edit = Combo1->lineEdit();
    const int cursor = edit->cursorPosition();
    // The cursor keeps its place among the kept characters: "ab'c" with the cursor at 3, after the
    // quote, gives "ab", so it moves to 2.
    const QString before = withoutPatternBreakers(text.left(cursor));
    Combo1->setEditText(withoutPatternBreakers(text));
    edit->setCursorPosition(int(before.size()));
}

// A free favourite-area slot chosen from the list opens the area finder to fill it.
void SearchPanelView::areaEntryChosen() {
    // Only the three free slot captions open the finder; choosing any other entry does nothing
    // here.
    for (const char* slot : {"영역선택 #1", "영역선택 #2", "영역선택 #3"}) {
        if (Combo1->currentText() == QString::fromUtf8(slot)) {
            emit areaFinderAsked();
            return;
        }
    }
}
