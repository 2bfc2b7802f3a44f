/*
 * Builds the simple-style combo from a line edit above a list widget that is always shown. The
 * edit keeps the focus. An event filter on it moves the selection with the arrow keys and swallows
 * Enter, textEdited clears the selection, and a mouse press selects an entry. listIndex_ mirrors
 * the list's current row, and setListIndex is the one place that selects an entry and copies its
 * text into the edit.
 */
#include "search/ui/simple_combo.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The text box's height in pixels; the list starts one pixel below it.
constexpr int EditHeight = 21;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

SimpleCombo::SimpleCombo(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), list_(new QListWidget(this)) {
    // The text box keeps the focus while the list is used, as in the simple style.
    list_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(edit_);
    edit_->installEventFilter(this);
    // textEdited fires only for typing, not for setText, so the text that setListIndex writes does
    // not clear the selection it has just made.
    connect(edit_, &QLineEdit::textEdited, this, [this] {
        listIndex_ = -1;
        list_->setCurrentRow(-1);
        list_->clearSelection();
    });
    connect(list_, &QListWidget::itemPressed, this,
            [this](QListWidgetItem* item) { setListIndex(list_->row(item)); });
}

QString SimpleCombo::text() const {
    return edit_->text();
}

void SimpleCombo::setText(const QString& text) {
    edit_->setText(text);
}

void SimpleCombo::addItem(const QString& text) {
    list_->addItem(text);
}

int SimpleCombo::count() const {
    return list_->count();
}

QString SimpleCombo::itemText(int index) const {
    const QListWidgetItem* item = list_->item(index);
    return item ? item->text() : QString();
}

QStringList SimpleCombo::items() const {
    QStringList texts;
    for (int i = 0; i < list_->count(); ++i)
        texts << list_->item(i)->text();
    return texts;
}

void SimpleCombo::setListIndex(int index) {
    // Any index outside 0 to count() - 1, including -1, clears the selection and leaves the text
    // unchanged.
    if (index < 0 || index >= count()) {
        listIndex_ = -1;
        list_->setCurrentRow(-1);
        list_->clearSelection();
        return;
    }
    listIndex_ = index;
    list_->setCurrentRow(index);
    list_->scrollToItem(list_->item(index));
    edit_->setText(itemText(index));
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit_)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            if (count() > 0) {
                const int step = key->key() == Qt::Key_Down ? 1 : -1;
                // Clamped, so Down on the last entry stays there, and Up with nothing selected (-1
                // + -1 = -2) lands on entry 0.
                setListIndex(std::clamp(listIndex_ + step, 0, count() - 1));
            }
            // Arrow keys are consumed even when the list is empty, so the edit never moves its
            // cursor with them.
            return true;
        }
        // Enter belongs to the box: the dialog's buttons must not take it.
        if (isEnter(key->key()))
            return true;
    } else if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Auto-repeat releases are skipped, so a held key reports a single keyUp.
        if (!key->isAutoRepeat())
            emit keyUp(key->key(), key->modifiers());
        // Enter's release is consumed as well, after keyUp has reported it.
        return isEnter(key->key());
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleCombo::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Laid out by hand: a height of 100 puts the list at y 22 with 78 pixels, and a widget shorter
    // than 22 pixels gives the list a height of 0.
    edit_->setGeometry(0, 0, width(), EditHeight);
    list_->setGeometry(0, EditHeight + 1, width(), std::max(0, height() - EditHeight - 1));
}
