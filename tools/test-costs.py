#!/usr/bin/env python3
"""Writes the test programs' costs into tests/CMakeLists.txt from a measured run.

CTest keeps the average time of every test it has run in
<build>/Testing/Temporary/CTestCostData.txt ("name runs seconds" lines, then
"---" and the failed ones). This script reads it and rewrites the list
VOJ_TEST_COSTS (costliest first, whole seconds), which sets the COST property
that lets CTest start the long programs first. Programs under the floor are
left out: they cost little wherever they start.

Usage: tools/test-costs.py [--floor SECONDS] [BUILD_DIR]
BUILD_DIR defaults to build/test (the sanitizer build CI runs). Run the whole
suite there first, e.g. `ctest --test-dir build/test -j2`.
"""

import argparse
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LISTS = os.path.join(ROOT, "tests", "CMakeLists.txt")


def read_costs(build_dir):
    path = os.path.join(build_dir, "Testing", "Temporary", "CTestCostData.txt")
    if not os.path.isfile(path):
        sys.exit("%s not found: run ctest in %s first" % (path, build_dir))
    costs = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("---"):
                break
            parts = line.split()
            if len(parts) == 3:
                costs[parts[0]] = float(parts[2])
    return costs


def cost_block(costs, floor):
    kept = sorted(((round(c), n) for n, c in costs.items() if c >= floor), key=lambda t: (-t[0], t[1]))
    lines = ["  %s %d" % (name, cost) for cost, name in kept]
    return "set(VOJ_TEST_COSTS\n" + "\n".join(lines) + ")"


def main():
    parser = argparse.ArgumentParser(description="Writes the measured test costs into tests/CMakeLists.txt.")
    parser.add_argument("--floor", type=float, default=5, help="seconds below which a program is left out")
    parser.add_argument("build_dir", nargs="?", default=os.path.join(ROOT, "build", "test"))
    args = parser.parse_args()
    costs = read_costs(args.build_dir)
    if not costs:
        sys.exit("no measured test in %s" % args.build_dir)
    with open(LISTS, encoding="utf-8") as f:
        text = f.read()
    block = re.compile(r"set\(VOJ_TEST_COSTS\n.*?\)", re.S)
    if not block.search(text):
        sys.exit("no VOJ_TEST_COSTS list in %s" % LISTS)
    text = block.sub(lambda _: cost_block(costs, args.floor), text, count=1)
    with open(LISTS, "w", encoding="utf-8") as f:
        f.write(text)
    print("%d programs measured, %d at %g s or more written" %
          (len(costs), sum(1 for c in costs.values() if c >= args.floor), args.floor))


if __name__ == "__main__":
    main()
