#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// The one installed implementation of a seam. Until something is installed the seam
// holds `Fallback`, which refuses every call: nothing may reach the outside world before
// the application (or a test) has chosen how.
template <class Interface, class Fallback> class SeamSlot {
public:
    static Interface& get() { return *current(); }

    static std::unique_ptr<Interface> replace(std::unique_ptr<Interface> next) {
        auto old = std::move(current());
        current() = next ? std::move(next) : std::make_unique<Fallback>();
        return old;
    }

private:
    static std::unique_ptr<Interface>& current() {
        static std::unique_ptr<Interface> installed = std::make_unique<Fallback>();
        return installed;
    }
};

[[noreturn]] inline void refuseUninstalled(const std::string& what) {
    throw std::logic_error(what + " used with no implementation installed");
}

} // namespace platform
