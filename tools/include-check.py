#!/usr/bin/env python3
"""Finds sources that compile only inside their unity batch.

In a unity batch a source also sees every header that an earlier source of
its batch included, and the earlier sources themselves; a source that uses
one of those without including it compiles in the batch and fails in a build
without batches (the default configuration, an IDE's, a packager's).
Compiling every source on its own would prove the contrary but costs as much
as a second build, so this check narrows it down first, from the unity build
that the tests were just built with:

1. A source that is alone or first in its batch was compiled on its own
   already: nothing to check.
2. For every other source the preprocessor lists the headers it includes
   itself (cheap: nothing is parsed), and the batch gives the headers and
   sources it saw besides them.
3. The source is compiled on its own (syntax only) when it uses a class that
   only those others define: by its name, or through a member, variable or
   function that one of its own headers declares beside that name (a
   pointer to a class declared ahead and dereferenced: an incomplete type
   alone).

Every source so picked must compile; one that fails is named with the
compiler's message.

    tools/include-check.py BUILD_DIR [-j JOBS]

BUILD_DIR is a built unity build (the test build of setup.sh).
"""
import argparse
import glob
import json
import os
import re
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

IDENT = re.compile(r"[A-Za-z_][A-Za-z0-9_]*")
COMMENTS_AND_STRINGS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"', re.S)
DEFINITION = re.compile(
    r"\b(?:class|struct|union|enum(?:\s+class)?)\s+(?:[A-Z_][A-Z0-9_]*(?:\([^)]*\))?\s+)*"
    r"([A-Za-z_]\w*)\s*(?:final\s*)?(?::(?!:)[^;{]*)?\{")


def command_for(entry, source, extra):
    """The unity file's compile command, for Source alone, with Extra."""
    args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
    out, skip = [], False
    for arg in args:
        if skip:
            skip = False
            continue
        if arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if arg in ("-c", "-MD", "-MMD") or os.path.realpath(arg) == os.path.realpath(entry["file"]):
            continue
        out.append(arg)
    return out + extra + [source]


class Headers:
    """The names each file holds and the classes it defines, read once."""

    def __init__(self, root, build):
        self.root, self.build = root, build
        self.index = {}
        self.tokens = []
        self.defines = []
        self.lines = []
        self.system = set()  # every name that some library header holds
        self.carried = {}

    def id(self, path):
        found = self.index.get(path)
        if found is None:
            found = self.index[path] = len(self.tokens)
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = COMMENTS_AND_STRINGS.sub(" ", f.read())
            except OSError:
                text = ""
            self.tokens.append(set(IDENT.findall(text)))
            self.defines.append(set(DEFINITION.findall(text)))
            project = is_project(path, self.root, self.build)
            self.lines.append(text.splitlines() if project else [])
            if not project:
                self.system |= self.tokens[-1]
        return found

    def carriers(self, header, name):
        """The project's own names declared beside Name in Header."""
        key = (header, name)
        if key not in self.carried:
            word = re.compile(r"\b" + re.escape(name) + r"\b")
            names = set()
            for line in self.lines[header]:
                if word.search(line):
                    names.update(IDENT.findall(line))
            self.carried[key] = names - self.system - {name}
        return self.carried[key]


def batches(build):
    compile_db = os.path.join(build, "compile_commands.json")
    with open(compile_db, encoding="utf-8") as f:
        entries = {os.path.realpath(e["file"]): e for e in json.load(f)}
    for unity in sorted(glob.glob(os.path.join(build, "**", "Unity", "unity_*.cxx"), recursive=True)):
        entry = entries.get(os.path.realpath(unity))
        if entry is None:
            continue
        with open(unity, encoding="utf-8") as f:
            sources = [os.path.realpath(s) for s in re.findall(r'#include "([^"]+)"', f.read())]
        yield entry, sources


def own_headers(entry, source):
    done = subprocess.run(command_for(entry, source, ["-M"]), cwd=entry["directory"], capture_output=True, text=True)
    if done.returncode != 0:
        return None
    names = done.stdout.replace("\\\n", " ").split()[1:]
    return [os.path.realpath(n) for n in names]


def is_project(path, root, build):
    return path.startswith(root + os.sep) and not path.startswith(build + os.sep)


def needs_own_compile(headers, root, build, source, own, seen_before):
    """Whether Source's own code uses a class that only Seen_before defines."""
    own_ids = {headers.id(p) for p in own}
    extra = {headers.id(p) for p in seen_before} - own_ids
    if not extra:
        return False
    missing = set().union(*(headers.defines[i] for i in extra))
    missing -= set().union(*(headers.defines[i] for i in own_ids))
    if not missing:
        return False
    code = headers.tokens[headers.id(source)]
    if missing & code:
        return True
    # A class the source never names can still be used through a member, a
    # variable or a function that one of its own headers declares with it
    # (a pointer to a class declared ahead, then dereferenced).
    for path in own:
        if path == source or not is_project(path, root, build):
            continue
        h = headers.id(path)
        for name in missing & headers.tokens[h]:
            if headers.carriers(h, name) & code:
                return True
    return False


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--only", default="", help="check only the sources whose path matches this expression")
    args = parser.parse_args()
    build = os.path.realpath(args.build)
    root = os.path.realpath(os.path.join(os.path.dirname(__file__), ".."))

    only = re.compile(args.only)
    later = [(entry, sources, i) for entry, sources in batches(build) for i in range(1, len(sources))
             if only.search(sources[i])]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        closures = {}
        wanted = {(id(e), s) for e, sources, _ in later for s in sources}
        jobs = {}
        for entry, sources, _ in later:
            for s in sources:
                if (id(entry), s) not in jobs:
                    jobs[(id(entry), s)] = pool.submit(own_headers, entry, s)
        for key in wanted:
            closures[key] = jobs[key].result()

        headers = Headers(root, build)
        # The library headers first, so that a carrier is never a library name.
        for key in wanted:
            for path in closures[key] or []:
                if not is_project(path, root, build):
                    headers.id(path)
        picked, failed_to_list = [], []
        for entry, sources, i in later:
            source = sources[i]
            own = closures[(id(entry), source)]
            if own is None:
                failed_to_list.append((entry, source))
                continue
            seen = set()
            for earlier in sources[:i]:
                seen.add(earlier)
                seen.update(closures[(id(entry), earlier)] or [])
            if needs_own_compile(headers, root, build, source, own, seen):
                picked.append((entry, source))

        def compile_alone(item):
            entry, source = item
            done = subprocess.run(command_for(entry, source, ["-fsyntax-only"]), cwd=entry["directory"],
                                  capture_output=True, text=True)
            return source, done.returncode, done.stderr

        failed = []
        for source, code, err in pool.map(compile_alone, picked + failed_to_list):
            if code != 0:
                failed.append(source)
                print(f"--- {os.path.relpath(source, root)} compiles only in its unity batch:\n{err}", flush=True)
    print(f"include check: {len(later)} sources inside unity batches, {len(picked) + len(failed_to_list)} "
          f"compiled on their own, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
