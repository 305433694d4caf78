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
2. For every other source its #include lines, followed down, give the
   headers it includes itself (nothing is compiled or preprocessed; a
   branch of an #if counts as taken), and the batch gives the headers and
   sources it saw besides them.
3. The source is compiled on its own (syntax only) when it uses a class that
   only those others define: by its name, or through a member, variable or
   function that one of its own headers declares beside that name (a
   pointer to a class declared ahead and dereferenced: an incomplete type
   alone), or a free function, macro, constant, enumerator or type alias
   of the project that only they declare (a constant, enumerator or alias
   at namespace level of an earlier source in the batch counts too). Only classes at namespace level count: a nested one is reached
   through its outer class, which counts itself. A library's class counts
   when the source names it qualified (std::list) or it is one of Qt's
   global Q classes, so a variable called "path" or "list" picks nothing.

Every source so picked must compile; one that fails is named with the
compiler's message.

    tools/include-check.py BUILD_DIR [-j JOBS] [--root SOURCE_TREE]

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
PREPROCESSOR = re.compile(r"^[ \t]*#(?:[^\n]*\\\n)*[^\n]*|'(?:\\.|[^'\\\n])'", re.M)
BRACE_OPENER = re.compile(r"\b(namespace|extern|class|struct|union|enum)\b[^;{}]*$")
QT_CLASS = re.compile(r"Q[A-Z]\w*$")


KEYWORD_CALLS = {"alignas", "alignof", "decltype", "noexcept", "operator", "sizeof", "static_assert",
                 "if", "for", "while", "switch", "return", "throw", "requires"}
SCOPE_OR_CALL = re.compile(r"[{};]|(?<![\w.>:~])([A-Za-z_]\w*)\s*\(")
MACRO = re.compile(r"^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)", re.M)


def free_use(name, text):
    """Whether Text calls or names Name on its own or in a namespace (ns::Name),
    not as a member (a.Name, p->Name)."""
    return re.search(r"(?<![\w.>])" + re.escape(name) + r"\b(?!\s*::)", text) is not None


ALIAS = re.compile(r"^\s*(?:template\s*<[^;]*>\s*)?using\s+(\w+)\s*=|^\s*typedef\b(?:.*\(\s*\*\s*(\w+)\s*\)|.*?(\w+)\s*(?:\[[^\]]*\]\s*)*$)", re.S)
ASSIGNED = re.compile(r"(\w+)\s*(?:\[[^\]]*\]\s*)*=(?!=)")
BRACED_VARIABLE = re.compile(r"^[^()=]*?[\w>*&]\s+(\w+)\s*(?:\[[^\]]*\]\s*)*$", re.S)
NOT_A_VARIABLE = re.compile(r"^\s*(?:using|typedef|template|friend|return|static_assert|namespace|class|struct|"
                            r"union|enum|operator)\b")


def declared_name(statement, braced):
    """The constant, variable or alias a namespace-level Statement declares
    (the text before its ';', or before a '{' that opens no scope of its own)
    as (name, is_alias); (None, False) when it declares none of them."""
    alias = ALIAS.match(statement)
    if alias:
        return next(n for n in alias.groups() if n), True
    if NOT_A_VARIABLE.match(statement):
        return None, False
    head = statement.split("(", 1)[0]
    assigned = ASSIGNED.search(head)
    if assigned:
        return assigned.group(1), False
    if "(" in statement:
        return None, False  # a function, declared or defined
    if braced or re.match(r"^\s*extern\b", statement) or re.search(r"\b(?:const|constexpr)\b", statement):
        plain = BRACED_VARIABLE.match(statement)
        if plain and plain.group(1) not in ("const", "constexpr", "inline", "static"):
            return plain.group(1), False
    return None, False


def enumerators(body):
    """The enumerators of an unscoped enum's Body (the text between its braces)."""
    names, depth, item = [], 0, ""
    for ch in body + ",":
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
        if ch == "," and depth == 0:
            first = IDENT.match(item.strip())
            if first:
                names.append(first.group())
            item = ""
        else:
            item += ch
    return names


def outer_names(text):
    """What Text declares at namespace level, not inside a class or a function:
    the classes it defines and the type aliases it names, and the functions,
    macros, constants and enumerators it declares, as (types, functions,
    values). A name of the last kind is used without a call, so a source uses
    it when it names it."""
    macros = set(MACRO.findall(text))
    text = PREPROCESSOR.sub(" ", text)
    classes, functions, values, stack, last = set(), set(), set(), [], 0
    enum_bodies = []
    starts = {m.end() - 1: m.group(1) for m in DEFINITION.finditer(text)}

    def statement_before(at, braced):
        name, alias = declared_name(text[last:at], braced)
        if name:
            (classes if alias else values).add(name)

    for m in SCOPE_OR_CALL.finditer(text):
        at_namespace_level = all(kind == "ns" for kind in stack)
        if m.group(1):
            if at_namespace_level and m.group(1) not in KEYWORD_CALLS:
                functions.add(m.group(1))
        elif m.group() == "{":
            if m.start() in starts and at_namespace_level:
                classes.add(starts[m.start()])
            opener = BRACE_OPENER.search(text, last, m.start())
            kind = opener.group(1) if opener else "other"
            if at_namespace_level and kind == "other":
                statement_before(m.start(), True)
            scoped = kind == "enum" and re.search(r"\benum\s+(?:class|struct)\b", opener.group())
            enum_bodies.append(m.end() if kind == "enum" and at_namespace_level and not scoped else None)
            stack.append("ns" if kind in ("namespace", "extern") else kind)
            last = m.end()
        else:
            if m.group() == ";" and at_namespace_level:
                statement_before(m.start(), False)
            if m.group() == "}" and stack:
                stack.pop()
                body = enum_bodies.pop()
                if body is not None:
                    values.update(enumerators(text[body:m.start()]))
            last = m.end()
    # Declarations of functions look like calls of them: a name both declared
    # as a value and called is a value initialised by a call (x = f()).
    return classes, functions | macros, values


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
        self.from_library = []
        self.functions = []  # the free functions and macros of a project header
        self.lines = []
        self.system = set()  # every name that some library header holds
        self.types = set()  # every class and alias that some project file defines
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
            project = is_project(path, self.root, self.build)
            classes, functions, values = outer_names(text)
            self.defines.append(classes)
            if project:
                self.types |= classes
            # A source's own calls and member initialisers look like
            # declarations here; what a header declares is what others use.
            # Its constants, enumerators and aliases at namespace level are
            # seen by the later sources of its batch all the same.
            own_functions = functions if not path.endswith(".cpp") else set()
            self.functions.append((own_functions | values) if project else set())
            self.from_library.append(not project)
            self.lines.append(text.splitlines() if project else [])
            if not project:
                self.system |= self.tokens[-1]
        return found

    def text(self, path):
        """A project file's text without comments and strings."""
        return "\n".join(self.lines[self.id(path)])

    def carriers(self, header, name):
        """The project's own names declared beside Name in Header: members,
        variables and functions, not classes (naming a class whose
        constructor takes a pointer to Name dereferences nothing)."""
        key = (header, name)
        if key not in self.carried:
            word = re.compile(r"\b" + re.escape(name) + r"\b")
            names = set()
            for line in self.lines[header]:
                if word.search(line):
                    names.update(IDENT.findall(line))
            self.carried[key] = names - self.system - self.types - {name}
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


INCLUDE = re.compile(r'^[ \t]*#[ \t]*include(_next)?[ \t]*([<"])([^>"]+)[>"]', re.M)


class IncludeGraph:
    """The headers a file includes, all the way down, read from its #include
    lines instead of running the preprocessor once per source: a branch of an
    #if counts as taken, so a closure is never smaller than the compiler's."""

    def __init__(self):
        self.direct = {}  # (path, search dirs) -> [(included path, its dir index)]
        self.found = {}

    def search_dirs(self, entry):
        key = entry.get("_dirs")
        if key is None:
            args = shlex.split(entry["command"]) if "command" in entry else list(entry["arguments"])
            quote, angle = [], []
            for i, arg in enumerate(args):
                for flag, where in (("-iquote", quote), ("-I", angle), ("-isystem", angle)):
                    if arg == flag and i + 1 < len(args):
                        where.append(args[i + 1])
                    elif arg.startswith(flag) and len(arg) > len(flag) and flag != "-isystem":
                        where.append(arg[len(flag):])
            dirs = [os.path.realpath(os.path.join(entry["directory"], d)) for d in angle] + compiler_dirs(args[0])
            key = entry["_dirs"] = (tuple(os.path.realpath(os.path.join(entry["directory"], d)) for d in quote),
                                    tuple(dict.fromkeys(dirs)))
        return key

    def exists(self, path):
        known = self.found.get(path)
        if known is None:
            known = self.found[path] = os.path.isfile(path)
        return known

    def resolve(self, name, quoted, next_of, here, dirs):
        """Where an include names: a path and the index of its <...> directory
        (None for the includer's own folder or an -iquote one). An #include_next
        searches the <...> directories after the includer's."""
        quote, angle = dirs
        if next_of is None and quoted:
            for d in [here, *quote]:
                if self.exists(os.path.join(d, name)):
                    return os.path.realpath(os.path.join(d, name)), None
        first = next_of + 1 if next_of is not None else 0
        for i in range(first, len(angle)):
            if self.exists(os.path.join(angle[i], name)):
                return os.path.realpath(os.path.join(angle[i], name)), i
        return None, None

    def includes(self, path, dirs, index):
        key = (path, dirs, index)
        if key not in self.direct:
            try:
                with open(path, encoding="utf-8", errors="replace") as f:
                    text = f.read()
            except OSError:
                text = ""
            found = []
            for m in INCLUDE.finditer(text):
                nxt = (index if index is not None else -1) if m.group(1) else None
                target, at = self.resolve(m.group(3), m.group(2) == '"', nxt, os.path.dirname(path), dirs)
                if target:
                    found.append((target, at))
            self.direct[key] = found
        return self.direct[key]

    def closure(self, entry, source):
        dirs = self.search_dirs(entry)
        seen, todo = {source}, [(source, None)]
        while todo:
            path, index = todo.pop()
            for target, at in self.includes(path, dirs, index):
                if target not in seen:
                    seen.add(target)
                    todo.append((target, at))
        return sorted(seen)


_COMPILER_DIRS = {}


def compiler_dirs(compiler):
    """The compiler's own search list for <...> includes."""
    if compiler not in _COMPILER_DIRS:
        done = subprocess.run([compiler, "-xc++", "-E", "-v", "-"], input="", capture_output=True, text=True)
        text = done.stderr.split("#include <...> search starts here:")[-1].split("End of search list.")[0]
        _COMPILER_DIRS[compiler] = [os.path.realpath(d.strip()) for d in text.splitlines() if d.strip()]
    return _COMPILER_DIRS[compiler]


def is_project(path, root, build):
    return path.startswith(root + os.sep) and not path.startswith(build + os.sep)


def needs_own_compile(headers, root, build, source, own, seen_before):
    """Whether Source's own code uses a class that only Seen_before defines."""
    own_ids = {headers.id(p) for p in own}
    extra = {headers.id(p) for p in seen_before} - own_ids
    if not extra:
        return False
    code = headers.tokens[headers.id(source)]
    text = headers.text(source)
    missing = set()
    for i in extra:
        if headers.from_library[i]:
            missing |= {n for n in headers.defines[i] & code
                        if QT_CLASS.match(n) or "::" + n in text or "using namespace" in text}
        else:
            missing |= headers.defines[i] | {n for n in headers.functions[i] & code - headers.system
                                             if free_use(n, text)}
    missing -= set().union(*(headers.defines[i] | headers.functions[i] for i in own_ids))
    if not missing:
        return False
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
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."),
                        help="the source tree (this project's by default)")
    args = parser.parse_args()
    build = os.path.realpath(args.build)
    root = os.path.realpath(args.root)

    only = re.compile(args.only)
    later = [(entry, sources, i) for entry, sources in batches(build) for i in range(1, len(sources))
             if only.search(sources[i])]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        graph = IncludeGraph()
        closures = {}
        for entry, sources, _ in later:
            for s in sources:
                if (id(entry), s) not in closures:
                    closures[(id(entry), s)] = graph.closure(entry, s)
        wanted = closures.keys()

        headers = Headers(root, build)
        # The library headers first, so that a carrier is never a library
        # name, then the project's, so that it is never a class.
        for library in (True, False):
            for key in wanted:
                for path in closures[key]:
                    if is_project(path, root, build) != library:
                        headers.id(path)
        picked = []
        for entry, sources, i in later:
            source = sources[i]
            own = closures[(id(entry), source)]
            seen = set()
            for earlier in sources[:i]:
                seen.add(earlier)
                seen.update(closures[(id(entry), earlier)])
            if needs_own_compile(headers, root, build, source, own, seen):
                picked.append((entry, source))

        def compile_alone(item):
            entry, source = item
            done = subprocess.run(command_for(entry, source, ["-fsyntax-only"]), cwd=entry["directory"],
                                  capture_output=True, text=True)
            return source, done.returncode, done.stderr

        failed = []
        for source, code, err in pool.map(compile_alone, picked):
            if code != 0:
                failed.append(source)
                print(f"--- {os.path.relpath(source, root)} compiles only in its unity batch:\n{err}", flush=True)
    print(f"include check: {len(later)} sources inside unity batches, {len(picked)} "
          f"compiled on their own, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
