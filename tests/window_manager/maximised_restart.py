#!/usr/bin/env python3
"""Starts the real program on a virtual X server with a real window manager, maximises its
window, closes it, and expects the next start to open maximised again.

Usage: maximised_restart.py PATH-TO-TAVELOR. Exits 77 (skipped) when Xvfb, openbox, wmctrl
or xprop is missing; scripts/setup installs them."""

import os
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77


def tool(name):
    path = shutil.which(name)
    if not path:
        print(f"skipped: no {name} (scripts/setup installs it)")
        sys.exit(SKIPPED)
    return path


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def wait_for(what, check, timeout=60.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        result = check()
        if result:
            return result
        time.sleep(0.2)
    fail(f"timed out waiting for {what}")


class Desktop:
    def __init__(self, env):
        self.env = env

    def run(self, *args):
        return subprocess.run(args, env=self.env, capture_output=True, text=True).stdout

    def windows(self, pid):
        """The program's windows as (id, width, height), the largest first."""
        found = []
        for line in self.run("wmctrl", "-lpG").splitlines():
            fields = line.split(None, 8)
            if len(fields) >= 7 and fields[2] == str(pid):
                found.append((fields[0], int(fields[5]), int(fields[6])))
        return sorted(found, key=lambda w: w[1] * w[2], reverse=True)

    def maximised(self, window):
        state = self.run("xprop", "-id", window, "_NET_WM_STATE")
        return "_NET_WM_STATE_MAXIMIZED_VERT" in state and "_NET_WM_STATE_MAXIMIZED_HORZ" in state


def start_program(program, desktop):
    return subprocess.Popen([program], env=desktop.env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)


def settle(desktop, process):
    """Waits for start-up to end: every question it asks (no catalog yet) is closed, which
    answers No, until the main window stays alone for two seconds. Returns its id."""
    quiet_since = None
    end = time.monotonic() + 90
    while time.monotonic() < end:
        if process.poll() is not None:
            fail(f"the program ended during start-up (exit code {process.returncode})")
        windows = desktop.windows(process.pid)
        if len(windows) == 1 and windows[0][1] >= 700:
            quiet_since = quiet_since or time.monotonic()
            if time.monotonic() - quiet_since >= 2:
                return windows[0][0]
        else:
            quiet_since = None
            for window in windows[1:]:
                desktop.run("wmctrl", "-ic", window[0])
        time.sleep(0.3)
    fail("start-up did not end")


def close_program(desktop, process, window):
    desktop.run("wmctrl", "-ic", window)
    try:
        process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the program did not end when its window was closed")


def stored_state(data_folder):
    with open(os.path.join(data_folder, "Tavelor3.ini"), "rb") as placement:
        lines = placement.read().split(b"\r\n")
    return lines[1].decode("ascii") if len(lines) > 1 else ""


def main():
    if len(sys.argv) != 2:
        fail("usage: maximised_restart.py PATH-TO-TAVELOR")
    program = sys.argv[1]
    xvfb = tool("Xvfb")
    openbox = tool("openbox")
    tool("wmctrl")
    tool("xprop")

    with tempfile.TemporaryDirectory() as home:
        read_end, write_end = os.pipe()
        server = subprocess.Popen([xvfb, "-displayfd", str(write_end), "-screen", "0",
                                   "1280x1024x24", "-nolisten", "tcp"],
                                  pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as display_number:
            display = display_number.readline().strip()
        if not display:
            server.kill()
            fail("Xvfb did not start")
        env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "XAUTHORITY")}
        env.update(DISPLAY=f":{display}", APPDATA=home, HOME=home, QT_QPA_PLATFORM="xcb",
                   ASAN_OPTIONS="detect_leaks=0")
        desktop = Desktop(env)
        manager = subprocess.Popen([openbox, "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            wait_for("the window manager", lambda: "Name:" in desktop.run("wmctrl", "-m"))
            data_folder = os.path.join(home, "Tavelor_Moraen")

            first = start_program(program, desktop)
            window = settle(desktop, first)
            if desktop.maximised(window):
                fail("the first start opened maximised")
            desktop.run("wmctrl", "-ir", window, "-b", "add,maximized_vert,maximized_horz")
            wait_for("the window to be maximised", lambda: desktop.maximised(window), 10)
            close_program(desktop, first, window)
            if stored_state(data_folder) != "2":
                fail(f"Tavelor3.ini holds state {stored_state(data_folder)!r}, not 2")

            second = start_program(program, desktop)
            window = settle(desktop, second)
            if not desktop.maximised(window):
                fail("the next start opened the window normal-sized")
            close_program(desktop, second, window)
            if stored_state(data_folder) != "2":
                fail("the maximised window was not kept at its second close")
            print("ok: the maximised window came back maximised")
        finally:
            manager.terminate()
            manager.wait()
            server.terminate()
            server.wait()


if __name__ == "__main__":
    main()
