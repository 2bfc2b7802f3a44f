#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>

// The secondary windows of the program: one default instance of each window class,
// created on first use. The application owns the registry, so a test can build the whole
// set of windows and drop it again.
//
// A window class is built by the factory its user set for it (the main window sets the
// factories of the dialogs it wires to itself), else with no arguments; either way it has
// no owner window.
class WindowRegistry {
public:
    WindowRegistry() = default;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    // How the default instance of W is built from now on.
    template <class W> void setFactory(std::function<std::unique_ptr<W>()> factory) {
        static_assert(std::is_base_of_v<QWidget, W>);
        m_factories[std::type_index(typeid(W))] = [factory] {
            return std::unique_ptr<QWidget>(factory().release());
        };
    }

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
    // Unloads every window and forgets the factories (their owner is going).
    void clear() {
        m_windows.clear();
        m_factories.clear();
    }

private:
    template <class W> std::unique_ptr<QWidget> make() {
        static_assert(std::is_base_of_v<QWidget, W>);
        const auto factory = m_factories.find(std::type_index(typeid(W)));
        if (factory != m_factories.end())
            return factory->second();
        if constexpr (std::is_default_constructible_v<W>)
            return std::make_unique<W>();
        else
            qFatal("WindowRegistry: %s has no factory", typeid(W).name());
    }

    std::map<std::type_index, std::function<std::unique_ptr<QWidget>()>> m_factories;
    std::map<std::type_index, std::unique_ptr<QWidget>> m_windows;
};
