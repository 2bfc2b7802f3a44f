#pragma once

#include <QFrame>
#include <QString>

class QProgressBar;

// The status strip along the bottom of the main window: one line of text at its left and
// the search progress bar at its right end.
class StatusStrip : public QFrame {
    Q_OBJECT
public:
    static constexpr int Height = 21;

    explicit StatusStrip(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    // Shows the text at once: the strip is painted before this returns, so the text is on
    // the screen while the caller's long step goes on. An empty text leaves it blank.
    void setText(const QString& text);

    // The progress bar; the searches set its range and value.
    QProgressBar* bar() const { return m_bar; }
    // The bar's value at once, its picture with the window's next paint: a fill sets it after
    // every turn, and an immediate repaint each time would hold up the student's input.
    void setProgress(int value);
    // Its distance from the strip's left end, in pixels.
    void setBarLeft(int left);

signals:
    // Every new text, in order.
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QProgressBar* m_bar;
};
