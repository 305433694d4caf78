# The loop of prog_loop.txt in Python 3: the same passes, sums and text.
import sys

def run():
    total = 0
    word = ''
    for i in range(1, 1000001):
        total = total + (i % 7) * 3 - 1
        word = (word + '甲')[-5:]
    return total, word

if __name__ == '__main__':
    total, word = run()
    sys.stdout.write('%d %s\n' % (total, word))
