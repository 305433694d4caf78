#!/usr/bin/env python3
"""The include check on a small tree of its own: every source that compiles
only inside its unity batch is found, whatever kind of name it takes from a
batch-mate (a class, a function, a macro, a constant, an enumerator, a type
alias), and a source that includes what it uses is not named.

    include_check_test.py CHECK_SCRIPT CXX
"""
import json
import os
import subprocess
import sys
import tempfile

HEADER = """#pragma once
#define SHARED_MACRO(x) ((x) + 1)
namespace tree {
class Shared { public: int Value() const { return 1; } };
int SharedFunction(int x);
constexpr int SharedLimit = 8;
using SharedList = int[3];
enum SharedColour { SharedRed, SharedGreen };
}
"""

# A class that hands out a pointer to one it only declares ahead.
HOLDER = """#pragma once
namespace tree {
class Zone;
class Holder { public: explicit Holder(Zone *Z) : Z_(Z) {} Zone *TheZone() const { return Z_; } private: Zone *Z_; };
}
"""
ZONE = "#pragma once\nnamespace tree { class Zone { public: int Bias() const { return 2; } }; }\n"

FIRST = '#include "shared.h"\n#include "zone.h"\nint tree::SharedFunction(int x) { return x; }\n' \
        "namespace { constexpr int FirstOwnLimit = 4; }\nint FirstUse() { return FirstOwnLimit; }\n"

# name -> (source text, compiles alone)
LATER = {
    "uses_class.cpp": ("int A() { tree::Shared s; return s.Value(); }\n", False),
    "uses_function.cpp": ("int B() { return tree::SharedFunction(2); }\n", False),
    "uses_macro.cpp": ("int C() { return SHARED_MACRO(2); }\n", False),
    "uses_constant.cpp": ("using namespace tree;\nint D() { return SharedLimit; }\n", False),
    "uses_enumerator.cpp": ("using namespace tree;\nint E() { return SharedGreen; }\n", False),
    "uses_alias.cpp": ("using namespace tree;\nint F() { SharedList l = {1, 2, 3}; return l[0]; }\n", False),
    "uses_earlier_constant.cpp": ("int G() { return FirstOwnLimit; }\n", False),
    "dereferences_a_class_declared_ahead.cpp": (
        '#include "holder.h"\nint J(const tree::Holder &h) { return h.TheZone()->Bias(); }\n', False),
    "passes_a_pointer_on.cpp": ('#include "holder.h"\nint K() { tree::Holder h(nullptr); return 1; }\n', True),
    "includes_its_own.cpp": ('#include "shared.h"\nint H() { return tree::SharedLimit + tree::SharedRed; }\n',
                             True),
    "names_nothing_shared.cpp": ("int I() { int SharedLimitLocal = 2; return SharedLimitLocal; }\n", True),
}


def main():
    check, cxx = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as top:
        root, build = os.path.join(top, "tree"), os.path.join(top, "build")
        unity_dir = os.path.join(build, "lib", "Unity")
        os.makedirs(os.path.join(root, "src"))
        os.makedirs(unity_dir)
        files = {"shared.h": HEADER, "holder.h": HOLDER, "zone.h": ZONE, "first.cpp": FIRST, **{n: t for n, (t, _) in LATER.items()}}
        for name, text in files.items():
            with open(os.path.join(root, "src", name), "w", encoding="utf-8") as f:
                f.write(text)
        unity = os.path.join(unity_dir, "unity_0_cxx.cxx")
        with open(unity, "w", encoding="utf-8") as f:
            for name in ["first.cpp", *LATER]:
                f.write(f'#include "{os.path.join(root, "src", name)}"\n')
        command = f"{cxx} -std=c++20 -I{os.path.join(root, 'src')} -o lib/unity.o -c {unity}"
        with open(os.path.join(build, "compile_commands.json"), "w", encoding="utf-8") as f:
            json.dump([{"directory": build, "command": command, "file": unity}], f)
        # The batch itself compiles: every fault is one of a source alone.
        subprocess.run(command.split(), cwd=build, check=True)
        done = subprocess.run([sys.executable, check, build, "-j", "2", "--root", root],
                              capture_output=True, text=True)
    named = {n for n in LATER if f"src/{n} compiles only" in done.stdout}
    expected = {n for n, (_, alone) in LATER.items() if not alone}
    faults = []
    if named != expected:
        faults.append(f"named {sorted(named)}, expected {sorted(expected)}")
    if done.returncode != 1:
        faults.append(f"exit status {done.returncode}, expected 1")
    if faults:
        print("\n".join(faults) + "\n--- the check printed:\n" + done.stdout + done.stderr)
        return 1
    print(done.stdout.splitlines()[-1])
    return 0


if __name__ == "__main__":
    sys.exit(main())
