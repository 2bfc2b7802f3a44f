/*
 * A three-page tab control whose captions are pixmaps drawn by a separate strip child widget. The
 * strip paints each stored pixmap in its 120-pixel slot and turns left clicks into select().
 * select swaps the visible page and emits tabClicked with the previous index, and setTab filters
 * out indexes that are out of range or already shown before calling it. Every page always fills
 * the whole control.
 */
#include "app/ui/list_tabs.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// The pictures sit one pixel above the strip's bottom line: 24 - 19 - 1 = 4.
constexpr int PictureTop = ListTabs::StripHeight - ListTabs::PictureSize.height() - 1;

} // namespace

// The pictures sit on their own widget above the pages, so a page never covers them.
class ListTabs::Strip : public QWidget {
public:
    explicit Strip(ListTabs* tabs) : QWidget(tabs), m_tabs(tabs) {
        setGeometry(0, 0, PictureSize.width() * TabCount, StripHeight);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (int i = 0; i < TabCount; ++i)
            painter.drawPixmap(m_tabs->pictureRect(i), m_tabs->m_pictures.at(i));
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return;
        // Slots start at x 0 and are 120 pixels wide, so a click at x 250 picks tab 2; the range
        // check drops any index outside 0 to 2.
        const int tab = event->position().toPoint().x() / PictureSize.width();
        if (tab >= 0 && tab < TabCount)
            m_tabs->select(tab);
    }

private:
    ListTabs* m_tabs;
};

ListTabs::ListTabs(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("SSTab1"));
    setAutoFillBackground(true);
    for (int i = 0; i < TabCount; ++i) {
        m_pages.at(i) = new QWidget(this);
        m_pages.at(i)->setObjectName(QStringLiteral("SSTab1Page%1").arg(i));
        // Only the starting tab, 0, is visible at first, which keeps select's hide and show
        // pairing consistent.
        m_pages.at(i)->setVisible(i == m_tab);
    }
    m_strip = new Strip(this);
    // Created after the pages and raised, so the pictures stay above the full-size pages.
    m_strip->raise();
}

void ListTabs::setTab(int tab) {
    if (tab >= 0 && tab < TabCount && tab != m_tab)
        select(tab);
}

void ListTabs::select(int tab) {
    const int previous = m_tab;
    m_tab = tab;
    m_pages.at(previous)->hide();
    m_pages.at(tab)->show();
    // Emitted even when the tab did not change, which is the case for a click on the tab already
    // shown.
    emit tabClicked(previous);
}

void ListTabs::setTabPicture(int tab, const QPixmap& picture) {
    m_pictures.at(tab) = picture;
    m_strip->update();
}

QRect ListTabs::pictureRect(int tab) const {
    return {PictureSize.width() * tab, PictureTop, PictureSize.width(), PictureSize.height()};
}

void ListTabs::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, StripHeight - 1, width() - 1, StripHeight - 1);
}

void ListTabs::resizeEvent(QResizeEvent*) {
    // Each page takes the whole rectangle, including the strip area, which is why the strip must
    // stay raised.
    for (QWidget* page : m_pages)
        page->setGeometry(rect());
}

QPixmap tabPicture(const QString& caption, bool active, const QFont& font) {
    QPixmap picture(ListTabs::PictureSize);
    picture.fill(active ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xE4, 0xE4, 0xE4));
    QPainter painter(&picture);
    const QRect frame = picture.rect().adjusted(0, 0, -1, -1);
    painter.setPen(QColor(0xB4, 0xB4, 0xB4));
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
    if (active) {
        // The shown tab gets an orange top band and no bottom edge, so it reads as joined to its
        // page; the other tabs keep a closed frame.
        painter.fillRect(QRect(1, 0, frame.width() - 1, 2), QColor(0xFF, 0x80, 0x00));
    } else {
        painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    }
    QFont face = font;
    face.setBold(active);
    painter.setFont(face);
    painter.setPen(active ? QColor(0x40, 0x40, 0x40) : QColor(0x80, 0x80, 0x80));
    painter.drawText(picture.rect().adjusted(0, 1, 0, 0), Qt::AlignCenter, caption);
    return picture;
}
