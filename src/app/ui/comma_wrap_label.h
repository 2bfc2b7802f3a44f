#pragma once

#include <QLabel>

// A word-wrapped label that may also break a line after a comma, so a list such as
// "공학관B101,공학관B102" wraps between its items instead of running past the label's edge.
// text() stays the text as set.
class CommaWrapLabel : public QLabel {
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override;
    // As wide as the widest piece that cannot be broken.
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString breakableText() const;
    int flags() const;
};
