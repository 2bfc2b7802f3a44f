#include "x11_hot_keys.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <array>

namespace {

// Lock and NumLock change the modifier state, so each hot key is grabbed with every mix of
// the two; otherwise it would fail whenever NumLock is on.
constexpr std::array<unsigned int, 4> IgnoredModifiers = {0, LockMask, Mod2Mask,
                                                          LockMask | Mod2Mask};

bool grabRefused = false;

int noteGrabRefusal(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess)
        grabRefused = true;
    return 0;
}

} // namespace

X11HotKeys::~X11HotKeys() {
    if (!display_)
        return;
    const Window root = DefaultRootWindow(display_);
    for (unsigned char key : keys_) {
        for (unsigned int ignored : IgnoredModifiers)
            XUngrabKey(display_, key, ControlMask | ignored, root);
    }
    XCloseDisplay(display_);
}

bool X11HotKeys::open() {
    display_ = XOpenDisplay(nullptr);
    if (!display_)
        return false;
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        return false;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display_, True, &supported);
    return true;
}

bool X11HotKeys::grab(int count) {
    const Window root = DefaultRootWindow(display_);
    grabRefused = false;
    XErrorHandler previous = XSetErrorHandler(noteGrabRefusal);
    for (int k = 1; k <= count; ++k) {
        const KeyCode key = XKeysymToKeycode(display_, XK_0 + k);
        keys_.append(key);
        for (unsigned int ignored : IgnoredModifiers)
            XGrabKey(display_, key, ControlMask | ignored, root, False, GrabModeAsync,
                     GrabModeAsync);
    }
    XSync(display_, False);
    XSetErrorHandler(previous);
    return !grabRefused;
}

int X11HotKeys::descriptor() const {
    return ConnectionNumber(display_);
}

QList<int> X11HotKeys::releasedHotKeys() {
    QList<int> released;
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type != KeyRelease)
            continue;
        const qsizetype index = keys_.indexOf(static_cast<unsigned char>(event.xkey.keycode));
        if (index >= 0)
            released.append(int(index) + 1);
    }
    return released;
}

void X11HotKeys::releaseHeldModifiers() {
    std::array<char, 32> pressed{};
    XQueryKeymap(display_, pressed.data());
    for (KeySym modifier : {XK_Control_L, XK_Control_R, XK_Shift_L, XK_Shift_R, XK_Alt_L, XK_Alt_R,
                            XK_Super_L, XK_Super_R}) {
        const KeyCode key = XKeysymToKeycode(display_, modifier);
        if (key != 0 && (pressed[key / 8] & (1 << (key % 8))))
            XTestFakeKeyEvent(display_, key, False, CurrentTime);
    }
}

void X11HotKeys::tap(unsigned long keysym) {
    const KeyCode key = XKeysymToKeycode(display_, keysym);
    if (key == 0)
        return;
    const bool shifted = XkbKeycodeToKeysym(display_, key, 0, 0) != keysym &&
                         XkbKeycodeToKeysym(display_, key, 0, 1) == keysym;
    const KeyCode shift = XKeysymToKeycode(display_, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(display_, shift, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, True, CurrentTime);
    XTestFakeKeyEvent(display_, key, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(display_, shift, False, CurrentTime);
}

void X11HotKeys::type(const QString& text) {
    releaseHeldModifiers();
    for (const QChar c : text) {
        if (c == QLatin1Char('\t'))
            tap(XK_Tab);
        else if (c == QLatin1Char('\n'))
            tap(XK_Return);
        else if (c.unicode() < 0x100)
            tap(c.unicode()); // Latin-1 keysyms are the characters' own codes
        else
            tap(0x01000000UL | c.unicode());
    }
    XFlush(display_);
}
