# The loop of prog_numbers.txt in Python 3: the same passes and built-ins.
import sys

def run():
    total = 0
    for i in range(1, 1000001):
        total = total + abs(i % 11 - 5) + max(i % 7, 3) - int(i / 4) % 3
    return total

if __name__ == '__main__':
    sys.stdout.write('%d\n' % run())
