#include "app/ui/frmDemo.h"

#include "app/ui/course_lists_view.h"

#include "app/ui/search_panel_view.h"

#include "app/ui/label_fitting.h"
#include "platform/ui/ButtonPlus.h"
#include "platform/ui/vbalGrid.h"
#include "platform/ui/window_registry.h"
#include "search/search_message.h"
#include "search/search_options.h"
#include "search/ui/smartlife.h"
#include "search/ui/timemodal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>
#include <array>

// The search controls of the main window and their events: the search button with its
// drop-down of modes, the option boxes and their copies on the list tabs, the area box,
// the shortcuts, the restart timers and the header clicks of the lists.

namespace {

constexpr int RestartInterval = 100;
// The drop-down arrow at the right end of the search button.
constexpr int DropArrowWidth = 14;
constexpr QSize SearchPictureSize{28, 16};

// The magnifier with the drop-down arrow beside it.
QIcon searchDropPicture() {
    QPixmap picture(SearchPictureSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x40, 0x40, 0x40);
    painter.setPen(QPen(ink, 2));
    painter.drawEllipse(QRectF(2, 2, 8, 8));
    painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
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
        if (watched != button_ || (event->type() != QEvent::MouseButtonPress &&
                                   event->type() != QEvent::MouseButtonDblClick))
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        const bool onArrow = press->button() == Qt::LeftButton &&
                             press->position().x() >= button_->width() - DropArrowWidth;
        if (!onArrow && press->button() != Qt::RightButton)
            return false;
        // The menu opens once the press has been handled.
        QTimer::singleShot(0, button_, [b = button_] { b->showDropMenu(); });
        return true;
    }

private:
    platform::ButtonPlus* button_;
};

void Combo1_KeyPress(frmDemo& w) {
    w.ButtonPlus2_Click();
    w.searchPanel->Combo1->setFocus();
    w.searchPanel->Combo1->lineEdit()->selectAll();
}

// Enter in the area box searches the area; the box itself never adds the text to its list.
class AreaBoxEnter : public QObject {
public:
    AreaBoxEnter(QComboBox* box, frmDemo& w) : QObject(box), box_(box), w_(w) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_ || event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        Combo1_KeyPress(w_);
        return true;
    }

private:
    QComboBox* box_;
    frmDemo& w_;
};

// The main window sees Ctrl+1 and Ctrl+2 whichever of its controls has the focus.
class Shortcuts : public QObject {
public:
    explicit Shortcuts(frmDemo& w) : QObject(&w), w_(w) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
            static_cast<QWidget*>(watched)->window() != &w_)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return w_.Form_KeyDown(key->key(), key->modifiers());
    }

private:
    frmDemo& w_;
};

QTimer* restartTimer(frmDemo& w, const char* name, void (frmDemo::*search)()) {
    auto* timer = new QTimer(&w);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(RestartInterval);
    QObject::connect(timer, &QTimer::timeout, &w, [&w, timer, search] {
        if (w.searchSession.isSearching())
            return;
        timer->stop();
        (w.*search)();
    });
    return timer;
}

void Check1_Click(frmDemo& w, bool ticked) {
    if (!ticked)
        return;
    if (const auto refused = search::checkAreaOptionTick(w.searchPanel->Combo1->currentText())) {
        search::show(*refused);
        w.searchPanel->Check1->setChecked(false);
    }
}

void Check2_Click(frmDemo& w, bool ticked) {
    if (!ticked)
        return;
    if (const auto refused = search::checkTimeSlotOptionTick(w.searchSession.timeSlotFilter)) {
        search::show(*refused);
        w.searchPanel->Check2->setChecked(false);
    }
}

// One state shown on every list tab: each copy gives its value to the others.
void mirror(const std::array<QCheckBox*, 3>& copies, bool ticked) {
    for (QCheckBox* copy : copies)
        copy->setChecked(ticked);
}

// "결과 내" keeps the query that ran last; only a course search can be searched within,
// and a refused tick is undone without a word.
void withinResultsClicked(frmDemo& w, bool ticked) {
    const search::SearchQuery last = w.searchSession.lastQueryAsSearch();
    if (ticked && !search::canSearchWithin(last))
        ticked = false;
    mirror({w.SSTab1->Check7, w.SSTab1->Check8, w.SSTab1->Check9}, ticked);
    w.searchSession.withinResultsQuery = ticked ? last : search::SearchQuery();
}

// Quotes and opening brackets would break the area's pattern; they go as they are typed.
void Combo1_Change(frmDemo& w) {
    const QString text = w.searchPanel->Combo1->currentText();
    if (!text.contains(u'\'') && !text.contains(u'['))
        return;
    QLineEdit* edit = w.searchPanel->Combo1->lineEdit();
    const int cursor = edit->cursorPosition();
    QString before = text.left(cursor);
    QString cleaned = text;
    for (QChar c : {QChar(u'\''), QChar(u'[')}) {
        before.remove(c);
        cleaned.remove(c);
    }
    w.searchPanel->Combo1->setEditText(cleaned);
    edit->setCursorPosition(int(before.size()));
}

// A free favourite-area slot chosen from the list opens the area finder to fill it.
void Combo1_Click(frmDemo& w) {
    for (const char* slot : {"영역선택 #1", "영역선택 #2", "영역선택 #3"}) {
        if (w.searchPanel->Combo1->currentText() == QString::fromUtf8(slot)) {
            w.ButtonPlus10_Click();
            return;
        }
    }
}

} // namespace

void frmDemo::createSearch() {
    searchPanel->combo->setIcon(searchDropPicture());
    searchPanel->combo->setIconSize(SearchPictureSize);
    new DropArrow(searchPanel->combo);
    connect(searchPanel, &SearchPanelView::searchRequested, this, &frmDemo::combo_Click);
    connect(searchPanel, &SearchPanelView::modeItemChosen, this,
            [this](int item) { combo_MenuItemClick(item); });

    connect(searchPanel->ButtonPlus3, &QPushButton::clicked, this, &frmDemo::ButtonPlus3_Click);
    connect(searchPanel->ButtonPlus2, &QPushButton::clicked, this, &frmDemo::ButtonPlus2_Click);
    connect(SSTab1->ButtonPlus5, &QPushButton::clicked, this, &frmDemo::ButtonPlus5_Click);
    connect(searchPanel->ButtonPlus9, &QPushButton::clicked, this, &frmDemo::ButtonPlus9_Click);

    Timer1 = restartTimer(*this, "Timer1", &frmDemo::combo_Click);
    Timer2 = restartTimer(*this, "Timer2", &frmDemo::ButtonPlus2_Click);
    Timer3 = restartTimer(*this, "Timer3", &frmDemo::timesearch_Click);

    connect(searchPanel->Check1, &QCheckBox::toggled, this,
            [this](bool on) { Check1_Click(*this, on); });
    connect(searchPanel->Check2, &QCheckBox::toggled, this,
            [this](bool on) { Check2_Click(*this, on); });
    for (QCheckBox* freeSlots : {SSTab1->Check3, SSTab1->Check4, SSTab1->Check5}) {
        connect(freeSlots, &QCheckBox::toggled, this, [this](bool on) {
            mirror({SSTab1->Check3, SSTab1->Check4, SSTab1->Check5}, on);
        });
    }
    for (QCheckBox* within : {SSTab1->Check7, SSTab1->Check8, SSTab1->Check9}) {
        connect(within, &QCheckBox::toggled, this,
                [this](bool on) { withinResultsClicked(*this, on); });
    }

    searchPanel->Combo1->setInsertPolicy(QComboBox::NoInsert);
    connect(searchPanel->Combo1, &QComboBox::editTextChanged, this,
            [this] { Combo1_Change(*this); });
    connect(searchPanel->Combo1, &QComboBox::activated, this, [this] { Combo1_Click(*this); });
    new AreaBoxEnter(searchPanel->Combo1, *this);
    new Shortcuts(*this);
}

void frmDemo::combo_MenuItemClick(int item) {
    const std::optional<search::SearchMode> mode = search::searchModeOfItem(item);
    if (!mode)
        return;
    setTextFittingLabel(searchPanel->Label1, search::searchModePrompt(*mode));
    searchSession.mode = *mode;
}

bool frmDemo::Form_KeyDown(int keyCode, Qt::KeyboardModifiers shift) {
    if (!(shift & Qt::ControlModifier) || (shift & Qt::KeypadModifier))
        return false;
    // With Shift held the key gives its shifted character.
    const bool shifted = shift & Qt::ShiftModifier;
    if (keyCode == Qt::Key_1 || (shifted && keyCode == Qt::Key_Exclam)) {
        searchPanel->Area->setFocus();
        searchPanel->Area->selectAll();
        return true;
    }
    if (keyCode == Qt::Key_2 || (shifted && keyCode == Qt::Key_At)) {
        searchPanel->Combo1->setFocus();
        searchPanel->Combo1->lineEdit()->selectAll();
        return true;
    }
    return false;
}

void frmDemo::showTimeSlotPicker() {
    timemodal& picker = windows().get<timemodal>();
    picker.exec();
    if (picker.discarded())
        windows().unload<timemodal>();
}

void frmDemo::ButtonPlus9_Click() {
    smartlife& dialog = windows().get<smartlife>();
    dialog.exec();
    if (dialog.discarded())
        windows().unload<smartlife>();
}
