#pragma once

#include <QColor>
#include <QProxyStyle>

namespace platform {

// The application's style with the grid lines of item views in one colour. A style sheet
// could say the same, but it puts the view, its headers and its scroll bars through the
// style sheet engine, which is slow to polish and to paint.
class GridLineStyle : public QProxyStyle {
    Q_OBJECT
public:
    explicit GridLineStyle(const QColor& colour);

    void setColour(const QColor& colour) { colour_ = colour; }

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;

private:
    QColor colour_;
};

} // namespace platform
