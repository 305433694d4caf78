#!/usr/bin/env python3
"""The unity shadow check on a small tree of its own: a source that takes a
name through "using namespace" while an earlier source of its batch defines
that name at file scope is named (the batch would compile it to the
batch-mate's value without a word); the same source after a harmless
batch-mate, or first in its batch, is not.

    unity_shadows_test.py CHECK_SCRIPT
"""
import os
import subprocess
import sys
import tempfile

COLOURS = "#pragma once\nnamespace colours {\ninline constexpr int Grey = 1;\ninline constexpr int Red = 2;\n}\n"
USER = '#include "colours.h"\nnamespace {\nusing namespace colours;\n}\nint Stroke() { return Grey; }\n'
FILES = {
    "src/colours.h": COLOURS,
    "src/user.cpp": USER,
    "src/house.cpp": "namespace {\nconstexpr int Grey = 7;\n}\nint House() { return Grey; }\n",
    "src/plain.cpp": "namespace {\nconstexpr int Blue = 3;\n}\nint Plain() { return Blue; }\n",
}
# batch -> its sources in order, and whether the check must name user.cpp
BATCHES = {
    "unity_0_cxx.cxx": (["house.cpp", "user.cpp"], True),
    "unity_1_cxx.cxx": (["plain.cpp", "user.cpp"], False),
    "unity_2_cxx.cxx": (["user.cpp", "house.cpp"], False),
}


def run(check, top, batch, sources):
    build = os.path.join(top, "build-" + batch)
    os.makedirs(os.path.join(build, "lib", "Unity"))
    with open(os.path.join(build, "lib", "Unity", batch), "w", encoding="utf-8") as f:
        for name in sources:
            f.write(f'#include "{os.path.join(top, "tree", "src", name)}"\n')
    return subprocess.run([sys.executable, check, "--shadows", build, os.path.join(top, "tree")],
                          capture_output=True, text=True)


def main():
    check = sys.argv[1]
    faults = []
    with tempfile.TemporaryDirectory() as top:
        for name, text in FILES.items():
            path = os.path.join(top, "tree", name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        for batch, (sources, shadowed) in BATCHES.items():
            done = run(check, top, batch, sources)
            named = "user.cpp" in done.stdout and "Grey" in done.stdout
            if named != shadowed or done.returncode != (1 if shadowed else 0):
                faults.append(f"{' then '.join(sources)}: exit {done.returncode}, printed:\n{done.stdout}{done.stderr}")
    print("\n".join(faults) if faults else "unity shadow check: every case as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
