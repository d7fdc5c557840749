#!/usr/bin/env python3
# Writes the seed corpus of the fuzz targets (corpus/<target>/): small valid
# files in the game's own formats, the stored ones encoded and packed as the
# store writes them. Run from anywhere; the files are committed.
import os

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, 'corpus')


def w(target, name, data):
    if isinstance(data, str):
        data = data.encode()
    os.makedirs(os.path.join(CORPUS, target), exist_ok=True)
    with open(os.path.join(CORPUS, target, name), 'wb') as f:
        f.write(data)


def encode(text, key):
    """Each byte plus the key, then the bytes swapped in pairs."""
    b = bytearray((x + key) % 256 for x in text)
    for i in range(0, len(b) - 1, 2):
        b[i], b[i + 1] = b[i + 1], b[i]
    return bytes(b)


def pack(text):
    """A marker bit and the 8 bits of each byte, cut into bytes; a short
    last group keeps its value (zero bits in front)."""
    bits = ''.join('1' + format(x, '08b') for x in text)
    return bytes(int(bits[i:i + 8], 2) for i in range(0, len(bits), 8))


def escape(b):
    return b''.join(b'%%%02X' % x if (x in b' *#%<>' or x >= 128) else bytes([x]) for x in b)


def level(seed):
    """17 rows of 27 two-digit codes: walls around, a ghost house, pellets."""
    rows = []
    for r in range(17):
        row = []
        for c in range(27):
            if r in (0, 16) or c in (0, 26):
                code = 4 + seed % 8
            elif r == 8 and 12 <= c <= 14:
                code = 3
            elif (r, c) == (1, 1):
                code = 2
            elif r % 2 == 0 and c % 2 == 0 and (r * c + seed) % 11 == 0:
                code = 5
            else:
                code = 0 if (r + c) % 9 else 1
            row.append(b'%02d' % code)
        rows.append(b''.join(row))
    return b'\r\n'.join(rows) + b'\r\n'


w('fuzz_conf', 'size', '800\r\n600\r\n')
w('fuzz_conf', 'maximised', '100%\n0\n')
w('fuzz_conf', 'editor', '/home/player/levels/mine.niv\n3\n1\n0\n1024\n768\n')
w('fuzz_conf', 'editor_maximised', '/home/player/levels/mine.niv\n1\n1\n1\n100%\n0\n')

w('fuzz_recent', 'three', '/home/player/a.niv\r\n/home/player/b.niv\r\n/tmp/c.niv\r\n')
w('fuzz_recent', 'five', ''.join('/a/%d.niv\r\n' % i for i in range(1, 6)))

w('fuzz_options', 'fr', 'FR\r\n1\r\n4\r\n0\r\n')
w('fuzz_options', 'de_fast_silent', 'DE\r\n2\r\n8\r\n1\r\n')

w('fuzz_keys', 'defaults', '4114\r\n4115\r\n4116\r\n4117\r\n4100\r\n32\r\n1\r\n2\r\n')
w('fuzz_keys', 'letters', '81\r\n65\r\n79\r\n80\r\n16777216\r\n32\r\n1\r\n2\r\n')

with open(os.path.join(HERE, '..', '..', 'data', 'languages', 'EN.txt'), 'rb') as f:
    w('fuzz_language', 'en', f.read())
w('fuzz_language', 'short', b''.join(b'text %d\r\n' % i for i in range(80)))

header = b'Meilleurs scores - Glouto 2005 - les dix meilleurs de chaque mode'
lines = [header]
for mode in range(3):
    for place in range(10):
        lines.append(b'Zoe\t%d\t01022024' % (10000 - place * 900) if place < 4 else b'-')
block = b'\r\n'.join(lines) + b'\r\n'
w('fuzz_scores', 'block', pack(encode(block, 162)))
w('fuzz_scores', 'empty_block', pack(encode(b'\r\n'.join([header] + [b'-'] * 30) + b'\r\n', 162)))

# The store target takes the key in its first byte.
w('fuzz_store', 'conf', bytes([58]) + encode(b'800\r\n600\r\n', 58))
w('fuzz_store', 'scores', bytes([162]) + pack(encode(block, 162)))

# The level-text target takes the header length and the level first.
w('fuzz_level_text', 'two_levels', bytes([0, 2]) + b'Glouto 2005 levels\r\n' + level(0) + level(3))
w('fuzz_level_text', 'header_3', bytes([3, 1]) + b'head\r\nh1\r\nh2\r\nh3\r\n' + level(1))

w('fuzz_level_file', 'one_level',
  b'Glouto 2005 personal levels\n' + b'-\n' * 30 + level(2).replace(b'\r\n', b'\n'))
w('fuzz_level_file', 'two_levels_crlf',
  b'Glouto 2005 personal levels\r\nZoe\t1200\t05062023\r\n' + b'-\r\n' * 29 + level(0) + level(5))

payload = (b'GLOUTO2005 SCORES 1.1\n1\n0123456789abcdef\n'
           b'Zoe\t4242\t29022024\nMax\t1200\t01012025\n#END')
w('fuzz_server_body', 'payload', payload)
w('fuzz_server_body', 'body', b'synGame=' + escape(pack(encode(payload, 162))))
