# The loop of prog_texts.txt in Python 3: the same texts built, cut and
# measured.
import sys

def run():
    n = 0
    t = ''
    for i in range(1, 1000001):
        t = (t + str(i % 10) + '乙')[-12:]
        n = n + len(t[2:6])
    return n, t

if __name__ == '__main__':
    n, t = run()
    sys.stdout.write('%d %s\n' % (n, t))
