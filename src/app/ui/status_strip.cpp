#include "app/ui/status_strip.h"

#include "common/colours.h"

#include <QPainter>
#include <QProgressBar>

namespace {

constexpr int TextLeft = 4;
constexpr int TextTop = 2;
constexpr int BarTop = 2;
constexpr int BarWidth = 113;
constexpr int BarHeight = 15;
constexpr quint32 BarColour = 0x00C000;

} // namespace

StatusStrip::StatusStrip(QWidget* parent) : QFrame(parent), m_bar(new QProgressBar(this)) {
    setObjectName(QStringLiteral("picStatus"));
    // A thin static edge around the strip.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setFixedHeight(Height);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Midlight);

    m_bar->setObjectName(QStringLiteral("vbBar1"));
    m_bar->setTextVisible(false);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    QPalette barPalette = m_bar->palette();
    barPalette.setColor(QPalette::Highlight, colourFromBgr(BarColour));
    m_bar->setPalette(barPalette);
    m_bar->setGeometry(0, BarTop, BarWidth, BarHeight);
}

void StatusStrip::setText(const QString& text) {
    m_text = text;
    // The bar lies over the text's line and does not change with it.
    repaint(QRegion(rect()) - QRegion(m_bar->geometry()));
    emit textChanged(text);
}

void StatusStrip::setProgress(int value) {
    // QProgressBar repaints on the spot; with its updates off it only records the value, and
    // turning them on again asks for an ordinary update.
    m_bar->setUpdatesEnabled(false);
    m_bar->setValue(value);
    m_bar->setUpdatesEnabled(true);
}

void StatusStrip::setBarLeft(int left) {
    m_bar->move(left, BarTop);
}

void StatusStrip::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QRect line(TextLeft, TextTop, width() - TextLeft, height() - TextTop);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_text);
}
