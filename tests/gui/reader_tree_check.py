#!/usr/bin/python3
"""What a screen reader finds of each Qt program through the desktop's
accessibility bus (AT-SPI): each list is a combo box named by its label's
caption, each stepper a push button named by what it does, each frame a
panel named by its caption around its own controls; a press of the
calculate button, made through the button's own action, tells the reader
the new result line (its name changes to the result).

Usage, on a session bus with the accessibility bus and Qt's bridge on
(run_with_reader_bus.sh): reader_tree_check.py PROGRAM=PATH ...
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

# The captions of the labels, the steppers' words and the frames' captions
# of the windows.
EXPECTED = {
    "ln_calc": {
        "combo box": ["Тип прибора", "Расчёт", "2. Монтажный размер, мм"],
        "push button": ["Увеличить количество колонок", "Уменьшить количество колонок",
                        "Увеличить количество секций", "Уменьшить количество секций"],
        "panels": {"Параметры радиатора": ["1. Количество колонок по глубине (1...4)",
                                           "2. Монтажный размер, мм",
                                           "Увеличить количество секций"],
                   "Параметры теплового расчёта": ["1.Температура теплоносителя на входе °С"]},
        "result": "Теплоотдача прибора ЛН 1-300-8=",
    },
    "ln_calc_v2": {
        "combo box": ["2. Монтажный размер, мм"],
        "push button": ["Увеличить количество колонок", "Уменьшить количество секций"],
        "panels": {"Параметры радиатора": ["1. Количество колонок по глубине (1...5)"]},
        "result": "Теплоотдача прибора ЛН 1-300-8=",
    },
    "lidorna_calc": {
        "combo box": ["Тип прибора", "Расчёт"],
        "push button": ["Увеличить количество рядов", "Уменьшить количество рядов",
                        "Увеличить количество секций"],
        "panels": {"Параметры радиатора": ["1. Количество рядов по глубине (1 или 2)"]},
        "result": "Теплоотдача прибора Лидорна 1-155-3=",
    },
    "melot_calc": {
        "combo box": ["Тип прибора", "1.Ширина кожуха В, мм.", "1.Материал планок."],
        "push button": ["Увеличить длину", "Уменьшить длину"],
        "panels": {"Параметры прибора": ["1.Ширина кожуха В, мм.", "Увеличить длину"],
                   "Параметры решётки": ["1.Материал планок."]},
        "result": "Теплоотдача прибора Мелот 200х80х800 1то Конц (10Ал 18)=",
    },
    "tilvar_calc": {
        "combo box": ["Тип прибора", "1.Ширина кожуха В, мм."],
        "push button": ["Увеличить длину", "Уменьшить длину"],
        "panels": {"Параметры прибора": ["1.Ширина кожуха В, мм."]},
        "result": "Теплоотдача прибора Тильвар 110х250х500 1то=",
    },
}

CALCULATE = "Произвести расчёт теплопроизводительности прибора"


def nodes(node):
    """The node and every node under it."""
    yield node
    for child in node:
        if child is not None:
            yield from nodes(child)


def application(name):
    """The program's application on the bus, once its window is up."""
    for _ in range(600):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.05)
    return None


def told_result(app, result):
    """Presses the calculate button by its action and waits for a label's
    name to become the result line."""
    told = []
    loop = GLib.MainLoop()

    def on_name(event):
        if event.source.getRoleName() == "label" and event.source.name.startswith(result):
            told.append(event.source.name)
            loop.quit()

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    button = next(n for n in nodes(app)
                  if n.getRoleName() == "push button" and n.name.startswith(CALCULATE))
    GLib.idle_add(lambda: button.queryAction().doAction(0) and False)
    GLib.timeout_add(15000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(on_name, "object:property-change:accessible-name")
    return told


def check(program, path):
    failures = []
    expected = EXPECTED[program]
    window = subprocess.Popen([path], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        app = application(program)
        if app is None:
            return [f"{program}: not on the accessibility bus"]
        found = [(n.getRoleName(), n.name) for n in nodes(app)]
        for role in ("combo box", "push button"):
            for name in expected[role]:
                if (role, name) not in found:
                    failures.append(f"{program}: no {role} {name!r}")
        for caption, inside in expected["panels"].items():
            panels = [n for n in nodes(app) if n.getRoleName() == "panel" and n.name == caption]
            if len(panels) != 1:
                failures.append(f"{program}: {len(panels)} panels {caption!r}")
                continue
            held = [n.name for n in nodes(panels[0])]
            failures += [f"{program}: {caption!r} lacks {name!r}" for name in inside
                         if name not in held]
        if not told_result(app, expected["result"]):
            failures.append(f"{program}: no result line told after the press")
    finally:
        window.terminate()
        window.wait()
    return failures


def main():
    passed = failed = 0
    for argument in sys.argv[1:]:
        program, path = argument.split("=", 1)
        failures = check(program, path)
        for failure in failures:
            print(failure)
        passed += not failures
        failed += bool(failures)
        print(f"{program}: {'ok' if not failures else 'FAILED'}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
