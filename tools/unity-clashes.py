#!/usr/bin/env python3
"""Lists names that two sources of one build target define at file scope
(inside an unnamed namespace, as static, or as a macro): in a unity build
they would meet in one translation unit.
  tools/unity-clashes.py [folders...]   the clashes of each folder (default:
                                        every library group and test folder)
  tools/unity-clashes.py --skip FILE... the files of one target that must be
                                        compiled on their own: all but the
                                        first file of every clash (the build
                                        calls this at configure time)
  tools/unity-clashes.py --shadows BUILD_DIR [SOURCE_TREE]
                                        the sources of a built unity build
                                        that take a name through
                                        "using namespace" which an earlier
                                        source of their batch defines at file
                                        scope (CTest runs this)"""
import re
import sys
from collections import defaultdict
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
KEYWORDS = {'const', 'constexpr', 'static', 'inline', 'struct', 'class', 'enum', 'unsigned',
            'signed', 'long', 'short', 'typename', 'template', 'operator', 'return', 'if', 'for',
            'while', 'switch', 'else', 'using', 'namespace', 'extern', 'volatile', 'mutable',
            'auto', 'thread_local', 'final', 'override', 'public', 'private', 'protected'}


# Statement-like macros at file scope that define no name of their own.
MACROS = {'TEST', 'TEST_F', 'TEST_P', 'TYPED_TEST', 'INSTANTIATE_TEST_SUITE_P', 'static_assert',
          'Q_DECLARE_METATYPE', 'BENCHMARK', 'BENCHMARK_MAIN', 'Q_GLOBAL_STATIC'}


def strip(text):
    text = re.sub(r'//[^\n]*', '', text)
    text = re.sub(r'/\*.*?\*/', '', text, flags=re.S)
    text = re.sub(r'R"(\w*)\((.*?)\)\1"', '""', text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    return re.sub(r"'(\\.|[^'\\\n])*'", "''", text)


def file_scope_names(path, globals_=None):
    text = strip(path.read_text(encoding='utf-8', errors='replace'))
    names = set(re.findall(r'^\s*#\s*define\s+(\w+)', text, flags=re.M))
    globals_ = set() if globals_ is None else globals_
    text = re.sub(r'^\s*#[^\n]*', '', text, flags=re.M)
    depth, anon, start = 0, [], 0
    for m in re.finditer(r'[{};]', text):
        ch, head = m.group(), ' '.join(text[start:m.start()].split())
        start = m.end()
        at_anon = bool(anon) and depth == anon[-1]
        if ch == '{':
            if head == 'namespace':
                anon.append(depth + 1)
            elif at_anon or (depth == 0 and head.startswith('static ')):
                record(head, names)
            elif depth == 0 and not anon:
                global_function(head, globals_)
            depth += 1
        elif ch == '}':
            depth -= 1
            if anon and depth + 1 == anon[-1]:
                anon.pop()
        elif at_anon or (depth == 0 and head.startswith('static ')):
            record(head, names)
    return names


def record(head, names):
    m = re.match(r'(?:template ?<.*?> ?)?(?:struct|class|enum(?: class)?|union) (\w+)', head)
    if m:
        names.add(m.group(1))
        return
    m = re.match(r'using (\w+) ?=', head)
    if m:
        names.add(m.group(1))
        return
    # One declaration may name several variables: "const T a = 1, b = 2".
    for part in split_declarators(head):
        declared(part, names)


def split_declarators(head):
    parts, level, start = [], 0, 0
    for i, ch in enumerate(head):
        if ch in '(<[{':
            level += 1
        elif ch in ')>]}':
            level -= 1
        elif ch == ',' and level == 0:
            parts.append(head[start:i])
            start = i + 1
    parts.append(head[start:])
    return parts


def declared(head, names):
    head = re.split(r'[=(\[{]', head, 1)[0] if re.search(r'[=(\[{]', head) else head
    words = [w for w in re.findall(r'[A-Za-z_]\w*', head) if w not in KEYWORDS]
    if words and words[0] in MACROS:
        return
    if words:
        names.add(words[-1])


def global_function(head, globals_):
    """A function defined at file scope outside any namespace and not static:
    visible to every later source of a batch through its header."""
    if head.startswith('static ') or '::' in head.split('(', 1)[0] or '(' not in head:
        return
    words = re.findall(r'[A-Za-z_]\w*', head.split('(', 1)[0])
    if words and words[-1] not in KEYWORDS and words[0] not in MACROS:
        globals_.add(words[-1])


def top_level_names(body):
    """What a namespace's Body declares at its own level."""
    names, depth, start = set(), 0, 0
    for m in re.finditer(r'[{};]', body):
        ch, head = m.group(), ' '.join(body[start:m.start()].split())
        start = m.end()
        if ch == '{':
            if depth == 0 and head and not head.startswith(('namespace', 'extern')):
                record(head, names)
            depth += 1
        elif ch == '}':
            depth -= 1
        elif depth == 0 and head:
            record(head, names)
    return names


def namespace_members(files):
    """Name of a namespace -> every name that one of Files declares in it."""
    members = defaultdict(set)
    for f in files:
        text = re.sub(r'^\s*#[^\n]*', '', strip(f.read_text(encoding='utf-8', errors='replace')), flags=re.M)
        for m in re.finditer(r'\bnamespace\s+([\w:]+)\s*\{', text):
            depth, end = 0, len(text)
            for i in range(m.end() - 1, len(text)):
                depth += {'{': 1, '}': -1}.get(text[i], 0)
                if depth == 0:
                    end = i
                    break
            members[m.group(1).split('::')[-1]] |= top_level_names(text[m.end():end])
    return members


def shadow_list(build, root=ROOT):
    """In a batch, a file-scope name of an earlier source hides the name that
    a later source means to take from a namespace it uses: the unqualified
    name finds the batch-mate's instead, and the batch compiles to something
    else than the source alone, without a word."""
    members = namespace_members([p for d in ('src', 'tests', 'app') for p in (Path(root) / d).rglob('*')
                                 if p.suffix in ('.h', '.cpp')])
    found = 0
    for unity in sorted(Path(build).rglob('Unity/unity_*.cxx')):
        earlier = set()
        for source in re.findall(r'#include "([^"]+)"', unity.read_text(encoding='utf-8')):
            text = strip(Path(source).read_text(encoding='utf-8', errors='replace'))
            words = set(re.findall(r'[A-Za-z_]\w*', text))
            for used in set(re.findall(r'\busing\s+namespace\s+([\w:]+)\s*;', text)):
                hidden = earlier & words & members.get(used.split('::')[-1], set())
                if hidden:
                    found += 1
                    print(f'{source}: "using namespace {used}" meets an earlier source\'s '
                          f'{", ".join(sorted(hidden))} in {unity.name}')
            earlier |= file_scope_names(Path(source))
    return 1 if found else 0


def targets(folders):
    for folder in folders:
        base = ROOT / folder
        if base.is_dir():
            yield folder, sorted(base.rglob('*.cpp'))


def skip_list(files):
    seen, defines = defaultdict(list), defaultdict(set)
    for f in files:
        globals_ = set()
        for name in file_scope_names(Path(f), globals_):
            seen[name].append(f)
        for name in globals_:
            defines[name].add(f)
    skip = set()
    for name, where in seen.items():
        skip.update(where[1:])
        # An internal name that another source defines as a global function
        # is ambiguous wherever that function's header is read.
        if defines.get(name, set()) - set(where):
            skip.update(where)
    print(';'.join(f for f in files if f in skip))
    return 0


def main():
    if sys.argv[1:2] == ['--shadows']:
        return shadow_list(*sys.argv[2:4])
    if sys.argv[1:2] == ['--skip']:
        return skip_list([f for f in sys.argv[2:] if f.endswith('.cpp')])
    folders = sys.argv[1:] or (
        ['src/foundation', 'src/calendar', 'src/engines', 'src/core', 'src/controls',
         'src/charts', 'src/shell', 'src/screens', 'src/script', 'app'] +
        sorted(str(p.parent.relative_to(ROOT)) for p in (ROOT / 'tests').rglob('*.cpp')))
    found = 0
    for folder, files in targets(dict.fromkeys(folders)):
        seen = defaultdict(list)
        for f in files:
            for name in file_scope_names(f):
                seen[name].append(f.relative_to(ROOT))
        for name, where in sorted(seen.items()):
            if len(where) > 1:
                found += 1
                print(f'{folder}: {name}: ' + ', '.join(map(str, where)))
    return 1 if found else 0


if __name__ == '__main__':
    sys.exit(main())
