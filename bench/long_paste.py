#!/usr/bin/python3
# Measures what a very long pasted text costs on a real X server: the program is started under
# Xvfb with openbox and a screen reader's bus (AT-SPI), the text goes to the clipboard with xclip
# and into a field with Ctrl+V from xdotool, and the program's CPU time comes from /proc.
#
#   bench/long_paste.py [--goals] PROGRAM [LENGTH ...]   (default lengths: 1000000 10000000)
#
# For every length and for two fields (the sunrise hour and the weekday's edit) it prints one
# Markdown row, or with --goals four rows in bench/run's form (measure, figure, goal, met): how
# long the paste takes to land, the CPU share while idling with the field focused, how long the
# program takes to answer a screen reader, a key that moves the cursor, a typed character that
# changes the text and a click, how long the press takes to show its table (the sunrise hour) or
# to be answered (the weekday), and the CPU time of the 3 s after the press (judging, computing,
# painting the cells that show the text).
#
# Then pairs of pastes into the city window's "Ville" and "Fuseau horaire", the longest length
# over the shortest: a field's completer would look the second text up by all its shortenings
# among what it kept of the first. Its rows: how long the second paste takes to land, and the
# slowest answer after it to a screen reader, a key and a click.
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi

TIMEOUT = 20.0  # seconds after which a step counts as never answered
IDLE_SECONDS = 5.0
TICKS = os.sysconf("SC_CLK_TCK")

work = tempfile.mkdtemp(prefix="long-paste-")
children = []


def spawn(args, env=None, **kwargs):
    process = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, **kwargs)
    children.append(process)
    return process


def stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def stop_all():
    for process in reversed(children):
        stop(process)


def start_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X{number}-lock") and \
                not os.path.exists(f"/tmp/.X11-unix/X{number}"):
            server = spawn(["Xvfb", f":{number}", "-screen", "0", "1280x1024x24",
                            "-nolisten", "tcp"])
            for _ in range(200):
                if os.path.exists(f"/tmp/.X11-unix/X{number}"):
                    return f":{number}"
                if server.poll() is not None:
                    break
                time.sleep(0.05)
    sys.exit("long_paste: no display could be started")


def start_session():
    os.environ["DISPLAY"] = start_display()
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
    spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    time.sleep(1.0)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def wait_for(condition, timeout=TIMEOUT, step=0.01):
    """Seconds until condition() is true, or None when it never was."""
    start = time.monotonic()
    while time.monotonic() - start < timeout:
        try:
            if condition():
                return time.monotonic() - start
        except Exception:
            pass
        time.sleep(step)
    return None


def xdo(*args):
    subprocess.run(["xdotool", *args], check=True)


def find(node, predicate, depth=0):
    if predicate(node):
        return node
    if depth > 8:
        return None
    for child in node:
        if child is None:
            continue
        found = find(child, predicate, depth + 1)
        if found is not None:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "Orvaline":
            return app
    return None


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click(node):
    x, y = centre(node)
    xdo("mousemove", str(x), str(y), "click", "1")


def named(role, name):
    return lambda node: node.getRoleName() == role and node.name == name


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


class Program:
    def __init__(self, path):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.process = spawn([path], env=env)
        programs.append(self)
        self.pid = self.process.pid
        if wait_for(lambda: application() is not None and application().childCount > 0) is None:
            sys.exit("long_paste: the program did not show its main window")
        self.app = application()
        self.main = self.app[0]
        self.day_ruler = find(self.main, lambda n: n.name == "Planètes des heures du jour")

    def open_input_window(self):
        click(find(self.main, named("menu item", "Entrer les informations")))
        wait_for(lambda: self.input_window() is not None)
        form2 = self.input_window()
        self.fields = {name: find(form2, named("text", name)) for name in (
            "Heure du lever du soleil", "Minutes du lever du soleil",
            "Heure du coucher du soleil", "Minutes du coucher du soleil",
            "Jour de la semaine")}
        self.button = find(form2, named("push button", "Calculer les heures planétaires"))

    def open_city_window(self):
        click(find(self.main, named("menu item", "Choisir la ville et la date")))
        wait_for(lambda: self.city_window() is not None)
        form4 = self.city_window()
        self.city_fields = {name: find(form4, named("text", name)) for name in (
            "Ville", "Latitude", "Fuseau horaire")}

    def city_window(self):
        for window in self.app:
            if window is not None and window.name == "Ville et date":
                return window
        return None

    def input_window(self):
        for window in self.app:
            if window is not None and window.name == "Entrez les informations":
                return window
        return None

    def type_into(self, name, text):
        click(self.fields[name])
        xdo("key", "ctrl+a")
        xdo("type", text)
        wait_for(lambda: self.fields[name].queryText().getText(0, -1) == text)

    def close(self):
        stop(self.process)


def clipboard(text):
    path = os.path.join(work, "clip.txt")
    with open(path, "w") as f:
        f.write(text)
    # xclip stays as the clipboard's owner until another program takes it.
    owner = spawn(["xclip", "-selection", "clipboard", "-i", path, "-quiet"])
    time.sleep(0.5)
    return owner



COLUMNS = ["paste lands", "CPU idling focused", "screen reader answers", "key answered",
           "typed character answered", "click answered", "press answered", "CPU of the press"]


def measure(path, length, field):
    """The figures of one row, by column; a step that fails or times out, and every step after
    it, has None."""
    return measured(measure_steps, path, length, field)


def measured(steps, *arguments):
    """The row that `steps` fills; the programs it started are closed whatever happens."""
    row = {}
    try:
        steps(*arguments, row)
    except Exception:  # noqa: BLE001 - the program stopped answering the screen reader's bus
        pass
    finally:
        for program in programs:
            program.close()
        programs.clear()
    return row


def shown(column, value):
    if value is None:
        return "no answer"
    if column == "CPU idling focused":
        return "%.1f %%" % (100 * value)
    if column == "CPU of the press":
        return "%.0f ms" % (1000 * value)
    return "%.2f s" % value


# What the program must do however long the text: the paste lands and the press answers within
# 3 s, idling costs at most 5 % of a core, and a screen reader, a key and a click are answered at
# once (within a fifth of a second).
def goal_rows(length, field, row):
    where = "the sunrise hour" if field == "Heure du lever du soleil" else "the weekday's edit"
    answers = [row.get(c) for c in ("screen reader answers", "key answered", "click answered")]
    slowest = None if None in answers else max(answers)
    checks = [("paste lands", row.get("paste lands"), 3.0, "%.2f s", "≤ 3 s"),
              ("CPU idling focused", row.get("CPU idling focused"), 0.05, None, "≤ 5 %"),
              ("slowest answer to a screen reader, a key, a click", slowest, 0.2, "%.2f s",
               "≤ 0.2 s"),
              ("press answered", row.get("press answered"), 3.0, "%.2f s", "≤ 3 s")]
    pasted = f"{length:,}".replace(",", " ")
    lines = []
    for what, value, goal, form, goal_text in checks:
        if value is None:
            figure, met = "no answer", "**no**"
        else:
            figure = "%.1f %%" % (100 * value) if form is None else form % value
            met = "yes" if value <= goal else "**no**"
        lines.append(f"| Long paste, {pasted} characters into {where} (Xvfb, openbox, AT-SPI): "
                     f"{what} | {figure} | {goal_text} | {met} |")
    return lines


programs = []


def measure_steps(path, length, field, row):
    program = Program(path)
    program.open_input_window()
    if field == "Heure du lever du soleil":
        # A sunrise hour of all but one zero: accepted, and shown as typed in two cells.
        text = "0" * (length - 1) + "6"
        others = {"Minutes du lever du soleil": "30", "Heure du coucher du soleil": "19",
                  "Minutes du coucher du soleil": "00"}
    else:
        # A weekday that is none of the seven names: judged, and the press shows nothing.
        text = "Lundi" * (length // 5)
        others = {"Heure du lever du soleil": "06", "Minutes du lever du soleil": "30",
                  "Heure du coucher du soleil": "19", "Minutes du coucher du soleil": "00"}
    for name, value in others.items():
        program.type_into(name, value)
    owner = clipboard(text)
    target = program.fields[field]
    click(target)
    xdo("key", "ctrl+a")
    time.sleep(0.3)
    start = time.monotonic()
    xdo("key", "ctrl+v")
    landed = wait_for(lambda: target.queryText().characterCount == len(text))
    row["paste lands"] = None if landed is None else time.monotonic() - start
    stop(owner)

    time.sleep(1.0)
    cpu_before, wall_before = cpu_seconds(program.pid), time.monotonic()
    time.sleep(IDLE_SECONDS)
    idle = (cpu_seconds(program.pid) - cpu_before) / (time.monotonic() - wall_before)
    row["CPU idling focused"] = idle

    start = time.monotonic()
    reader = wait_for(lambda: len(target.queryText().getText(0, 20)) == 20)
    row["screen reader answers"] = None if reader is None else time.monotonic() - start
    xdo("key", "Home")
    row["key answered"] = wait_for(lambda: target.queryText().caretOffset == 0)
    # A typed character changes the text, which QLineEdit lays out again whole; Backspace takes
    # it away again before the press.
    start = time.monotonic()
    xdo("type", "7")
    typed = wait_for(lambda: target.queryText().characterCount == len(text) + 1)
    row["typed character answered"] = None if typed is None else time.monotonic() - start
    xdo("key", "BackSpace")
    wait_for(lambda: target.queryText().characterCount == len(text))
    other = program.fields["Minutes du coucher du soleil"]
    xdo("mousemove", *map(str, centre(other)), "click", "1")
    row["click answered"] = wait_for(lambda: focused(other))

    x, y = centre(program.button)
    cpu_before = cpu_seconds(program.pid)
    start = time.monotonic()
    xdo("mousemove", str(x), str(y), "click", "1")
    if field == "Heure du lever du soleil":
        press = wait_for(lambda: program.day_ruler.description != "")
    else:
        press = wait_for(lambda: focused(program.button))
    row["press answered"] = None if press is None else time.monotonic() - start
    # What the press costs: judging the text, the table, and painting the cells that show it.
    # The focus has left the long field, whose cursor no longer blinks.
    time.sleep(3.0)
    row["CPU of the press"] = cpu_seconds(program.pid) - cpu_before


PAIR_COLUMNS = ["second paste lands", "screen reader answers", "key answered", "click answered"]
PAIR_FIELDS = ("Ville", "Fuseau horaire")


def measure_pair(path, first, second, field):
    """The figures of a pair of pastes into a field of the city window, by column."""
    return measured(pair_steps, path, first, second, field)


def pair_steps(path, first, second, field, row):
    """Two pastes, the second over the first, then how the field answers."""
    program = Program(path)
    program.open_city_window()
    target = program.city_fields[field]
    for length, letter in ((first, "a"), (second, "b")):
        owner = clipboard(letter * length)
        click(target)
        xdo("key", "ctrl+a")
        time.sleep(0.3)
        start = time.monotonic()
        xdo("key", "ctrl+v")
        landed = wait_for(lambda: target.queryText().characterCount == length)
        stop(owner)
    row["second paste lands"] = None if landed is None else time.monotonic() - start
    time.sleep(1.0)
    start = time.monotonic()
    reader = wait_for(lambda: len(target.queryText().getText(0, 20)) == 20)
    row["screen reader answers"] = None if reader is None else time.monotonic() - start
    xdo("key", "Home")
    row["key answered"] = wait_for(lambda: target.queryText().caretOffset == 0)
    other = program.city_fields["Latitude"]
    xdo("mousemove", *map(str, centre(other)), "click", "1")
    row["click answered"] = wait_for(lambda: focused(other))


# Any sequence of pastes: the second lands within 3 s and everything after it is answered at once.
def pair_goal_rows(first, second, field, row):
    answers = [row.get(c) for c in ("screen reader answers", "key answered", "click answered")]
    slowest = None if None in answers else max(answers)
    texts = [f"{n:,}".replace(",", " ") for n in (second, first)]
    lines = []
    for what, value, goal, goal_text in (
            ("second paste lands", row.get("second paste lands"), 3.0, "≤ 3 s"),
            ("slowest answer to a screen reader, a key, a click", slowest, 0.2, "≤ 0.2 s")):
        figure = "no answer" if value is None else "%.2f s" % value
        met = "**no**" if value is None or value > goal else "yes"
        lines.append(f"| Long pastes, {texts[0]} over {texts[1]} characters into {field} (Xvfb, "
                     f"openbox, AT-SPI): {what} | {figure} | {goal_text} | {met} |")
    return lines


def main():
    args = sys.argv[1:]
    goals = "--goals" in args
    args = [arg for arg in args if arg != "--goals"]
    if not args:
        sys.exit("usage: long_paste.py [--goals] PROGRAM [LENGTH ...]")
    path = os.path.abspath(args[0])
    lengths = [int(arg) for arg in args[1:]] or [1_000_000, 10_000_000]
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    try:
        start_session()
        if not goals:
            print("| field | pasted | " + " | ".join(COLUMNS) + " |")
            print("|---" * (len(COLUMNS) + 2) + "|")
        for length in lengths:
            for field in ("Heure du lever du soleil", "Jour de la semaine"):
                row = measure(path, length, field)
                if goals:
                    print("\n".join(goal_rows(length, field, row)), flush=True)
                else:
                    cells = [shown(column, row.get(column)) for column in COLUMNS]
                    print("| " + " | ".join([field, f"{length:,}".replace(",", " ")] + cells)
                          + " |", flush=True)
        if len(lengths) > 1:
            first, second = min(lengths), max(lengths)
            if not goals:
                print("\n| field | pasted | " + " | ".join(PAIR_COLUMNS) + " |")
                print("|---" * (len(PAIR_COLUMNS) + 2) + "|")
            for field in PAIR_FIELDS:
                row = measure_pair(path, first, second, field)
                if goals:
                    print("\n".join(pair_goal_rows(first, second, field, row)), flush=True)
                else:
                    cells = [shown(column, row.get(column)) for column in PAIR_COLUMNS]
                    pasted = " over ".join(f"{n:,}".replace(",", " ") for n in (second, first))
                    print("| " + " | ".join([field, pasted] + cells) + " |", flush=True)
    finally:
        stop_all()
        if "DBUS_SESSION_BUS_PID" in os.environ:
            try:
                os.kill(int(os.environ["DBUS_SESSION_BUS_PID"]), signal.SIGTERM)
            except (OSError, ValueError):
                pass
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
