#!/usr/bin/env python3
"""Compiles every source of a configured build on its own, syntax only.

Unity batches hide a source that uses a header it does not include itself:
inside its batch an earlier source has included it. This check reads the
compile commands of a build configured without batches and without
precompiled headers, so each source sees exactly what it includes, and asks
the compiler only to parse it (no code generation, no sanitizers), which is
the cheapest compile that still proves the source stands on its own.

    tools/include-check.py BUILD_DIR [-j JOBS]

BUILD_DIR must be configured with -DVOJ_UNITY_LIBS=OFF -DVOJ_UNITY_TESTS=OFF
-DVOJ_LIBRARY_PCH=OFF -DVOJ_TEST_PCH=OFF; its generated sources (moc) are
made first. Exits non-zero and names each source that does not compile.
"""
import argparse
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor


def syntax_command(entry):
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD"):
            continue
        out.append(arg)
    return out + ["-fsyntax-only"]


def own_sources(entries, root, build):
    for entry in entries:
        path = os.path.realpath(entry["file"])
        if path.startswith(build + os.sep) or not path.startswith(root + os.sep):
            continue
        yield path, entry


def make_moc_sources(build, jobs):
    """Runs each target's moc step itself: the build's own autogen targets
    would first build every library the target links."""
    infos = []
    for folder, _, files in os.walk(build):
        if "AutogenInfo.json" in files and folder.endswith("_autogen.dir"):
            infos.append(os.path.join(folder, "AutogenInfo.json"))

    def run(info):
        subprocess.run(["cmake", "-E", "cmake_autogen", info, ""], check=True, stdout=subprocess.DEVNULL)

    with ThreadPoolExecutor(max_workers=jobs) as pool:
        list(pool.map(run, infos))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    args = parser.parse_args()
    build = os.path.realpath(args.build)
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))
    with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as f:
        entries = json.load(f)
    if any("/Unity/" in e["file"] or "cmake_pch" in e.get("command", "") for e in entries):
        sys.exit(f"{build} uses unity batches or precompiled headers: configure it without them")
    make_moc_sources(build, args.jobs)

    sources = sorted(own_sources(entries, root, build), key=lambda item: item[0])

    def check(item):
        path, entry = item
        done = subprocess.run(syntax_command(entry), cwd=entry["directory"], capture_output=True, text=True)
        return path, done.returncode, done.stderr

    failed = []
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for path, code, err in pool.map(check, sources):
            if code != 0:
                failed.append(path)
                print(f"--- {os.path.relpath(path, root)}\n{err}", flush=True)
    print(f"include check: {len(sources) - len(failed)} of {len(sources)} sources compile on their own")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
