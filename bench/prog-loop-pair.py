#!/usr/bin/env python3
# The million-pass loops of bench/data run by the script runner and by
# Python 3, each as a whole process (start-up, loop and exit), in turns
# within one run of this script, so that both meet the same machine:
#   prog_loop     sums and a text grown and cut
#   prog_numbers  sums with several built-ins
#   prog_texts    texts built, cut and measured
# Prints every round, the medians in ms (CPU time and wall-clock time) and
# the runner's share of Python's time, for each loop.
#   bench/prog-loop-pair.py [runner] [rounds] [loop ...]
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# Per loop: the variables its result is written with, and that result.
LOOPS = {
    'prog_loop': ('#{sum}# #{word}#', '7999994 甲甲甲甲甲'),
    'prog_numbers': ('#{sum}#', '5584419'),
    'prog_texts': ('#{n}# #{t}#', '3999994 5乙6乙7乙8乙9乙0乙'),
}


def children_cpu():
    usage = resource.getrusage(resource.RUSAGE_CHILDREN)
    return usage.ru_utime + usage.ru_stime


def timed(args, env=None):
    # The process's CPU time (user and system), which a busy machine changes
    # far less than the wall-clock time, and the wall-clock time beside it.
    cpu, start = children_cpu(), time.perf_counter()
    done = subprocess.run(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    wall, cpu = time.perf_counter() - start, children_cpu() - cpu
    if done.returncode != 0:
        sys.exit('%s failed (%d)' % (args[0], done.returncode))
    return (cpu, wall), done.stdout.decode('utf-8')


def pair(runner, rounds, name, work):
    template, result = LOOPS[name]
    with open(os.path.join(HERE, 'data', name + '.txt'), encoding='utf-8') as f:
        loop = f.read()
    # The same loop, its result written on the page by an item of its own
    # after it, to be checked.
    program = os.path.join(work, name + '.prg')
    page = os.path.join(work, name + '.htm')
    with open(program, 'w', encoding='utf-8') as f:
        f.write(loop.rstrip('\n') + '\n標題:result\n' + template + '\n')
    env = dict(os.environ, HOME=work, QT_QPA_PLATFORM='offscreen')
    python = [sys.executable, os.path.join(HERE, 'data', name + '.py')]
    ours, theirs = [], []
    timed([runner, program, '-o', page], env)  # warm-up: caches filled
    for n in range(rounds):
        seconds, _ = timed([runner, program, '-o', page], env)
        with open(page, encoding='utf-8-sig') as f:
            if result not in f.read():
                sys.exit('%s: the runner printed another result' % name)
        ours.append(seconds)
        seconds, printed = timed(python)
        if printed.strip() != result:
            sys.exit('%s: python printed another result' % name)
        theirs.append(seconds)
        print('%s round %d: runner %.0f ms CPU (%.0f ms wall), python3 %.0f ms CPU (%.0f ms wall)' %
              (name, n + 1, ours[-1][0] * 1000, ours[-1][1] * 1000, theirs[-1][0] * 1000, theirs[-1][1] * 1000))
    for k, kind in ((0, 'CPU'), (1, 'wall')):
        a = statistics.median(t[k] for t in ours)
        b = statistics.median(t[k] for t in theirs)
        print('%s median of %d, %s: runner %.0f ms, python3 %.0f ms, runner/python3 = %.2f' %
              (name, rounds, kind, a * 1000, b * 1000, a / b))


def main():
    runner = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'build', 'release', 'tools', 'voj-prog',
                                                                 'voj-prog')
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    names = sys.argv[3:] or list(LOOPS)
    if not os.access(runner, os.X_OK):
        sys.exit('no runner at %s (build a release first)' % runner)
    for name in names:
        if name not in LOOPS:
            sys.exit('no loop %s (one of %s)' % (name, ', '.join(LOOPS)))
    with tempfile.TemporaryDirectory() as work:
        for name in names:
            pair(runner, rounds, name, work)


if __name__ == '__main__':
    main()
