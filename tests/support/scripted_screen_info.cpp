/*
 * Gives the program fixed screen facts in place of the real screen. The forwarder reads the
 * owner's fields on every query, so setters called after construction change what later queries
 * return.
 */
#include "support/scripted_screen_info.h"

namespace testsupport {

class ScriptedScreenInfo::Forwarder final : public platform::ScreenInfo {
public:
    explicit Forwarder(const ScriptedScreenInfo& owner) : owner_(owner) {}
    double logicalDpiX() const override { return owner_.dpiX_; }
    double logicalDpiY() const override { return owner_.dpiY_; }
    QSize size() const override { return owner_.size_; }
    QSize availableSize() const override { return owner_.available_; }
    QList<QRect> availableAreas() const override {
        // With no areas set, one area is made from the available size at the origin, which by
        // default is 0,0 with 1920 by 1040.
        return owner_.areas_.isEmpty() ? QList<QRect>{QRect(QPoint(0, 0), owner_.available_)}
                                       : owner_.areas_;
    }

private:
    const ScriptedScreenInfo& owner_;
};

ScriptedScreenInfo::ScriptedScreenInfo()
    : install_(platform::setScreenInfo, std::make_unique<Forwarder>(*this)) {}

ScriptedScreenInfo& ScriptedScreenInfo::setDpi(double dpiX, double dpiY) {
    dpiX_ = dpiX;
    dpiY_ = dpiY;
    return *this;
}

ScriptedScreenInfo& ScriptedScreenInfo::setSize(const QSize& size, const QSize& available) {
    size_ = size;
    available_ = available;
    return *this;
}

ScriptedScreenInfo& ScriptedScreenInfo::setAreas(const QList<QRect>& areas) {
    areas_ = areas;
    return *this;
}

} // namespace testsupport
