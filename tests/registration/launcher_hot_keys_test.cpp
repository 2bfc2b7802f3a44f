/*
 * Runs the built launcher against a private Xvfb server and checks that Ctrl+2 types the second
 * row of time.ini into a focused window. The server reports its display through -displayfd, and
 * the launcher is started with that DISPLAY and without the Wayland variables. Only after the
 * launcher prints a line does the test create, map and focus a window, fake the keys through XTest
 * and read the typed text back. It builds only when TAVELOR_X11 is defined.
 */
#ifdef TAVELOR_X11

#include "registration/launcher.h"
#include "support/file_bytes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <poll.h>
// X11's headers define macros (None, Bool, ...) that clash with the headers above: last.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

namespace {

// An X server of our own for one test, on a display number it picks itself.
class VirtualScreen {
public:
    bool start(const QString& program) {
        // -displayfd 1 makes the server pick a free display and write its number to standard
        // output, which is read below as one line.
        server_.start(program,
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("640x480x24"),
                       QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!QTest::qWaitFor([&] { return server_.canReadLine(); }, 15000))
            return false;
        display_ = QStringLiteral(":") + QString::fromLatin1(server_.readLine().trimmed());
        return true;
    }
    ~VirtualScreen() {
        server_.terminate();
        server_.waitForFinished(5000);
    }
    QString display() const { return display_; }

private:
    QProcess server_;
    QString display_;
};

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};

// What a focused window of ours receives until Return, as text; empty after `waitMs`.
QString receiveUntilReturn(Display* display, int waitMs) {
    QString text;
    QDeadlineTimer deadline(waitMs);
    while (!deadline.hasExpired()) {
        // When no event is queued, poll waits up to 50 ms on the connection, so the deadline is
        // rechecked instead of the loop blocking in XNextEvent.
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            poll(&connection, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != KeyPress)
            continue;
        char buffer[8] = {};
        KeySym keysym = 0;
        // XLookupString turns the key into text through the keymap, so a typed tab arrives as a
        // tab character.
        const int length = XLookupString(&event.xkey, buffer, sizeof buffer, &keysym, nullptr);
        if (keysym == XK_Return)
            return text;
        text += QString::fromLatin1(buffer, length);
    }
    return {};
}

TEST(LauncherHotKeys, CtrlTwoTypesTheSecondRowIntoTheFocusedWindow) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        GTEST_SKIP() << "no Xvfb to run an X server for the hot keys (scripts/setup installs it)";
    VirtualScreen screen;
    ASSERT_TRUE(screen.start(xvfb));

    QTemporaryDir work;
    testsupport::writeBytes(QDir(work.path()).filePath(QStringLiteral("time.ini")),
                            " 2 \r\nCSE2010 01\r\nMAT1001 03\r\n");
    QProcess launcher;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), screen.display());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("XDG_SESSION_TYPE"));
    launcher.setProcessEnvironment(environment);
    launcher.setWorkingDirectory(work.path());
    launcher.start(registration::builtLauncherPath(), {QStringLiteral("anfang")});
    // Keys faked before the launcher reports its hot keys could arrive before those keys are set
    // up.
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.canReadLine(); }, 15000))
        << "the launcher did not report its hot keys: "
        << launcher.readAllStandardError().toStdString();

    std::unique_ptr<Display, DisplayCloser> display(
        XOpenDisplay(screen.display().toLatin1().constData()));
    ASSERT_TRUE(display);
    Display* d = display.get();
    const Window field =
        XCreateSimpleWindow(d, DefaultRootWindow(d), 10, 10, 200, 30, 1, 0, 0xFFFFFF);
    XSelectInput(d, field, KeyPressMask | StructureNotifyMask);
    XMapWindow(d, field);
    // Focus can only be given to a viewable window, so the loop waits for MapNotify before
    // XSetInputFocus.
    for (XEvent event;
         XWindowEvent(d, field, StructureNotifyMask, &event), event.type != MapNotify;) {
    }
    XSetInputFocus(d, field, RevertToParent, CurrentTime);
    XSync(d, False);

    const KeyCode control = XKeysymToKeycode(d, XK_Control_L);
    const KeyCode two = XKeysymToKeycode(d, XK_2);
    XTestFakeKeyEvent(d, control, True, CurrentTime);
    XTestFakeKeyEvent(d, two, True, CurrentTime);
    XTestFakeKeyEvent(d, two, False, CurrentTime);
    XTestFakeKeyEvent(d, control, False, CurrentTime);
    XFlush(d);

    // Row 2 is MAT1001 03 and Return ends the read, so the text is the code, a tab and the
    // section, as hotKeyKeystrokes builds them.
    EXPECT_EQ(receiveUntilReturn(d, 10000), QStringLiteral("MAT1001\t03"));

    launcher.kill();
    launcher.waitForFinished(5000);
}

} // namespace

#endif
