#!/usr/bin/env python3
# The million-pass loop of bench/data/prog_loop.* run by the script runner
# and by Python 3, each as a whole process (start-up, loop and exit), in
# turns within one run of this script, so that both meet the same machine.
# Prints every round, the medians in ms (CPU time and wall-clock time) and
# the runner's share of Python's time.
#   bench/prog-loop-pair.py [runner] [rounds]
import os
import resource
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
RESULT = '7999994 甲甲甲甲甲'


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


def main():
    runner = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, '..', 'build', 'release', 'tools', 'voj-prog',
                                                                 'voj-prog')
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    if not os.access(runner, os.X_OK):
        sys.exit('no runner at %s (build a release first)' % runner)
    with open(os.path.join(HERE, 'data', 'prog_loop.txt'), encoding='utf-8') as f:
        loop = f.read()
    with tempfile.TemporaryDirectory() as work:
        # The same loop, its result written on the page by an item of its
        # own after it, to be checked.
        program = os.path.join(work, 'loop.prg')
        page = os.path.join(work, 'loop.htm')
        with open(program, 'w', encoding='utf-8') as f:
            f.write(loop.rstrip('\n') + '\n標題:result\n#{sum}# #{word}#\n')
        env = dict(os.environ, HOME=work, QT_QPA_PLATFORM='offscreen')
        python = [sys.executable, os.path.join(HERE, 'data', 'prog_loop.py')]
        ours, theirs = [], []
        timed([runner, program, '-o', page], env)  # warm-up: caches filled
        for n in range(rounds):
            seconds, _ = timed([runner, program, '-o', page], env)
            with open(page, encoding='utf-8-sig') as f:
                if RESULT not in f.read():
                    sys.exit('the runner printed another result')
            ours.append(seconds)
            seconds, printed = timed(python)
            if printed.strip() != RESULT:
                sys.exit('python printed another result')
            theirs.append(seconds)
            print('round %d: runner %.0f ms CPU (%.0f ms wall), python3 %.0f ms CPU (%.0f ms wall)' %
                  (n + 1, ours[-1][0] * 1000, ours[-1][1] * 1000, theirs[-1][0] * 1000, theirs[-1][1] * 1000))
    for k, kind in ((0, 'CPU'), (1, 'wall')):
        a = statistics.median(t[k] for t in ours)
        b = statistics.median(t[k] for t in theirs)
        print('median of %d, %s: runner %.0f ms, python3 %.0f ms, runner/python3 = %.2f' %
              (rounds, kind, a * 1000, b * 1000, a / b))


if __name__ == '__main__':
    main()
