#!/usr/bin/env python3
"""Prints the screens' benchmark figures as one table: a row per screen, and for each phone
shape the first, still and moving frame in milliseconds (the minimum of the repetitions).
Given the memory benchmark's figures too, prints the game's resident memory per shape below.

Usage: bench_table.py SCREENS.json [MEMORY.json]
"""
import json
import os
import sys

KINDS = ["First", "Still", "Moving"]
MEMORY_BUDGET_MB = 130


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


def memory(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    print("| memory (MB) | peak | at the end | budget |")
    print("|---|---|---|---|")
    for run in runs:
        if run.get("error_occurred") or not run["run_name"].startswith("Memory/"):
            continue
        shape = run["run_name"].split("/")[1]
        print(f"| {shape} | {run['peakMB']:.0f} | {run['endMB']:.0f} | {MEMORY_BUDGET_MB} |")


if __name__ == "__main__":
    main()
    if len(sys.argv) > 2 and os.path.exists(sys.argv[2]):
        print()
        memory(sys.argv[2])
