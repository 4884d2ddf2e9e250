#!/usr/bin/env python3
"""Prints the screens' benchmark figures as one table: a row per screen, and for each phone
shape the first, still and moving frame in milliseconds (the minimum of the repetitions).

Usage: bench_table.py SCREENS.json
"""
import json
import sys

KINDS = ["First", "Still", "Moving"]


def main():
    with open(sys.argv[1]) as f:
        runs = json.load(f)["benchmarks"]
    figures, screens, shapes = {}, [], []
    for run in runs:
        if run.get("aggregate_name") != "min" or run.get("error_occurred"):
            continue
        _, screen, shape, kind = run["run_name"].split("/")[:4]
        scale = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[run.get("time_unit", "ns")]
        figures[(screen, shape, kind)] = run["real_time"] * scale
        if screen not in screens:
            screens.append(screen)
        if shape not in shapes:
            shapes.append(shape)
    head = ["screen"] + [f"{shape} {kind.lower()}" for shape in shapes for kind in KINDS]
    print("| " + " | ".join(head) + " |")
    print("|" + "---|" * len(head))
    for screen in screens:
        cells = [screen]
        for shape in shapes:
            for kind in KINDS:
                v = figures.get((screen, shape, kind))
                cells.append("-" if v is None else f"{v:.2f}")
        print("| " + " | ".join(cells) + " |")


if __name__ == "__main__":
    main()
