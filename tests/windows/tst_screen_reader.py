#!/usr/bin/python3
# What a screen reader hears of the list under "Ville": the real program on a virtual X server
# (Xvfb, openbox), with a session bus and the accessibility bus (AT-SPI), driven with xdotool and
# read through AT-SPI as a screen reader reads it. The list never takes the focus, so the field
# that keeps it must describe the entry marked there, and tell each change as an event.
#
#   tests/windows/tst_screen_reader.py PROGRAM
#
# Prints "N passed, N failed" and exits non-zero on a failure; without the tools it skips, with
# the exit code 77 that ctest counts as a skip.
import os
import shutil
import subprocess
import sys
import tempfile
import time

TIMEOUT = 15.0
TOOLS = ("Xvfb", "openbox", "dbus-launch", "xdotool")
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

children = []
work = tempfile.mkdtemp(prefix="screen-reader-")
failures = []
passes = 0


def spawn(args, env=None):
    process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    children.append(process)
    return process


def stop_all():
    for process in reversed(children):
        if process.poll() is None:
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
    bus_pid = os.environ.get("DBUS_SESSION_BUS_PID")
    if bus_pid:
        try:
            os.kill(int(bus_pid), 15)
        except (ProcessLookupError, ValueError):
            pass
    shutil.rmtree(work, ignore_errors=True)


def start_session():
    for number in range(300, 400):
        if not os.path.exists(f"/tmp/.X{number}-lock") and \
                not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            server = spawn(["Xvfb", f":{number}", "-screen", "0", "1366x768x24",
                            "-nolisten", "tcp"])
            for _ in range(200):
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    break
                if server.poll() is not None:
                    break
                time.sleep(0.05)
            if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                os.environ["DISPLAY"] = f":{number}"
                break
    else:
        sys.exit("tst_screen_reader: no display could be started")
    os.environ["XDG_RUNTIME_DIR"] = os.path.join(work, "runtime")
    os.makedirs(os.environ["XDG_RUNTIME_DIR"], mode=0o700)
    out = subprocess.run(["dbus-launch", "--sh-syntax"], capture_output=True, text=True,
                         check=True).stdout
    for line in out.splitlines():
        if "=" in line and line.split("=", 1)[0] in ("DBUS_SESSION_BUS_ADDRESS",
                                                      "DBUS_SESSION_BUS_PID"):
            key, value = line.rstrip(";").split("=", 1)
            os.environ[key] = value.strip("'")
    spawn(["openbox"])
    spawn([BUS_LAUNCHER, "--launch-immediately"])
    time.sleep(1.0)


def check(condition, what):
    global passes
    if condition:
        passes += 1
        print(f"PASS   : {what}")
    else:
        failures.append(what)
        print(f"FAIL!  : {what}")


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: tst_screen_reader.py PROGRAM")
    missing = [tool for tool in TOOLS if shutil.which(tool) is None]
    if missing or not os.path.exists(BUS_LAUNCHER):
        print(f"SKIP   : missing {', '.join(missing) or BUS_LAUNCHER}")
        print("0 passed, 0 failed, 1 skipped")
        return 77
    start_session()
    # Imported once the session bus is known: pyatspi connects to its accessibility bus.
    import pyatspi
    from gi.repository import GLib

    told = []

    def on_description(event):
        if event.source is not None and event.source.name == "Ville":
            told.append(event.source.description)

    pyatspi.Registry.registerEventListener(on_description,
                                           "object:property-change:accessible-description")

    def pump(seconds):
        context = GLib.MainContext.default()
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while context.iteration(False):
                pass
            time.sleep(0.01)

    def wait_for(condition):
        end = time.monotonic() + TIMEOUT
        while time.monotonic() < end:
            pump(0.05)
            try:
                value = condition()
                if value:
                    return value
            except Exception:  # noqa: BLE001 - the tree is still being built
                pass
        return None

    def find(node, predicate, depth=0):
        if predicate(node):
            return node
        if depth > 10:
            return None
        for child in node:
            if child is None:
                continue
            found = find(child, predicate, depth + 1)
            if found is not None:
                return found
        return None

    def application():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "Orvaline" and app.childCount > 0:
                return app
        return None

    def click(node):
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2),
                        str(box.y + box.height // 2), "click", "1"], check=True)

    def key(*names):
        subprocess.run(["xdotool", "key", *names], check=True)

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    spawn([sys.argv[1]], env=env)
    app = wait_for(application)
    check(app is not None, "the program shows its main window on the accessibility bus")
    if app is None:
        return 1
    menu = wait_for(lambda: find(app[0], lambda n: n.getRoleName() == "menu item" and
                                 n.name == "Choisir la ville et la date"))
    click(menu)
    city = wait_for(lambda: next((w for w in app if w is not None and
                                  w.name == "Ville et date"), None))
    ville = city and find(city, lambda n: n.getRoleName() == "text" and n.name == "Ville")
    check(ville is not None, "\"Ville et date\" opens with its field \"Ville\"")
    if ville is None:
        return 1
    click(ville)
    wait_for(lambda: ville.getState().contains(pyatspi.STATE_FOCUSED))
    # Before any list, the field's own description (its tooltip).
    before = ville.description
    check(before and not before.startswith("Lyon"),
          f"before typing, the field describes itself: {before!r}")

    subprocess.run(["xdotool", "type", "--delay", "30", "Lyon"], check=True)
    first = wait_for(lambda: ville.description)
    check(first == "Lyon \u2014 Auvergne-Rh\u00f4ne-Alpes, France",
          f"the list open, the field describes the suggestion marked: {first!r}")
    check(wait_for(lambda: first in told) is not None,
          "that description was told to the screen reader as an event")

    key("Down")
    second = wait_for(lambda: ville.description != first and ville.description)
    check(second is not None and second.startswith("Lyon") and second != first,
          f"Down marks the next suggestion, and the field describes it: {second!r}")
    check(wait_for(lambda: second in told) is not None, "that change was told as an event")
    check(ville.getState().contains(pyatspi.STATE_FOCUSED), "the field keeps the focus")

    key("Escape")
    check(wait_for(lambda: ville.description == before) is not None,
          "the list closed, the field describes itself again")
    return 1 if failures else 0


if __name__ == "__main__":
    try:
        code = main()
    finally:
        stop_all()
    if code != 77:
        print(f"{passes} passed, {len(failures)} failed")
    sys.exit(code if not failures else 1)
