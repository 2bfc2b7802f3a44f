#pragma once

#include <QWidget>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

class frmDemo;

// The secondary windows of the program: one default instance of each window class,
// created on first use. The application owns the registry, so a test can build the whole
// set of windows and drop it again.
//
// A window class is built with the main window when it takes one (`W(frmDemo&)`), else
// with no arguments; either way it has no owner window.
class WindowRegistry {
public:
    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    void setMainWindow(frmDemo* main) { m_main = main; }
    frmDemo* mainWindow() const { return m_main; }

    // The default instance, loaded when it is not.
    template <class W> W& get() {
        auto& slot = m_windows[std::type_index(typeid(W))];
        if (!slot)
            slot = make<W>();
        return static_cast<W&>(*slot);
    }
    // Unloads the instance if there is one and loads a new one: the window starts afresh.
    template <class W> W& fresh() {
        unload<W>();
        return get<W>();
    }
    // The instance, or nullptr while it is not loaded.
    template <class W> W* loaded() const {
        const auto found = m_windows.find(std::type_index(typeid(W)));
        return found == m_windows.end() ? nullptr : static_cast<W*>(found->second.get());
    }
    template <class W> void unload() { m_windows.erase(std::type_index(typeid(W))); }
    void unloadAll() { m_windows.clear(); }

private:
    template <class W> std::unique_ptr<QWidget> make() {
        static_assert(std::is_base_of_v<QWidget, W>);
        if constexpr (std::is_constructible_v<W, frmDemo&>)
            return std::make_unique<W>(*m_main);
        else
            return std::make_unique<W>();
    }

    frmDemo* m_main = nullptr;
    std::map<std::type_index, std::unique_ptr<QWidget>> m_windows;
};
