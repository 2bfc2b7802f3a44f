#pragma once

#include <QList>
#include <QString>

typedef struct _XDisplay Display;

// Global hot keys Ctrl+1 .. Ctrl+n on an X11 display, and typing into whatever window has
// the keyboard focus, through the XTEST extension.
class X11HotKeys {
public:
    X11HotKeys() = default;
    X11HotKeys(const X11HotKeys&) = delete;
    X11HotKeys& operator=(const X11HotKeys&) = delete;
    ~X11HotKeys();

    // False when there is no X11 display or it lacks XTEST.
    bool open();
    // False when another program holds one of the keys already.
    bool grab(int count);
    // The connection's descriptor, readable when events wait.
    int descriptor() const;
    // Reads every waiting event; the hot keys (1 .. n) released since, in order. A key acts
    // on its release, once the keyboard is no longer grabbed for it.
    QList<int> releasedHotKeys();
    // Types the text into the focused window (Tab and line feed as their keys), after
    // letting go of the modifiers the user may still hold.
    void type(const QString& text);

private:
    void releaseHeldModifiers();
    void tap(unsigned long keysym);

    Display* display_ = nullptr;
    QList<unsigned char> keys_;
};
