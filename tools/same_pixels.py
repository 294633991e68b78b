#!/usr/bin/env python3
"""Tells whether two PNG files hold the same picture, pixel for pixel, whatever their encoding.

Usage: python3 tools/same_pixels.py a.png b.png
Exit status 0 when the sizes and every pixel agree, 1 when they differ (the first difference is
printed), 2 when a file cannot be read. Standard library only: 8-bit RGB, RGBA, grey and
palette images without interlacing, which is what the game and common tools write.
"""

import struct
import sys
import zlib

CHANNELS = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def read_png(path):
    """Returns (width, height, rows of RGBA bytes)."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("%s is not a PNG file" % path)
    pos, idat, palette, alpha = 8, [], None, None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = body
        elif kind == b"tRNS":
            alpha = body
        elif kind == b"IDAT":
            idat.append(body)
        elif kind == b"IEND":
            break
    if depth != 8 or interlace or colour not in CHANNELS:
        raise ValueError("%s: only 8-bit images without interlacing are read" % path)
    n = CHANNELS[colour]
    raw = zlib.decompress(b"".join(idat))
    stride = width * n
    rows, prev = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - n] if i >= n else 0
            b = prev[i]
            c = prev[i - n] if i >= n else 0
            line[i] = (line[i] + (0, a, b, (a + b) // 2, paeth(a, b, c))[kind]) & 0xFF
        rows.append(to_rgba(line, colour, palette, alpha))
        prev = line
    return width, height, rows


def to_rgba(line, colour, palette, alpha):
    if colour == 6:
        return bytes(line)
    out = bytearray()
    for i in range(len(line) // CHANNELS[colour]):
        if colour == 2:
            out += line[3 * i:3 * i + 3] + b"\xff"
        elif colour == 0:
            out += bytes((line[i],) * 3) + b"\xff"
        elif colour == 4:
            out += bytes((line[2 * i],) * 3) + bytes((line[2 * i + 1],))
        else:
            k = line[i]
            out += palette[3 * k:3 * k + 3] + bytes((alpha[k] if alpha and k < len(alpha) else 255,))
    return bytes(out)


def main(a, b):
    try:
        wa, ha, ra = read_png(a)
        wb, hb, rb = read_png(b)
    except (OSError, ValueError, zlib.error, struct.error) as e:
        print(e, file=sys.stderr)
        return 2
    if (wa, ha) != (wb, hb):
        print("%s is %dx%d, %s is %dx%d" % (a, wa, ha, b, wb, hb))
        return 1
    for y, (la, lb) in enumerate(zip(ra, rb)):
        if la != lb:
            x = next(i for i in range(len(la)) if la[i] != lb[i]) // 4
            print("%s and %s differ first at pixel (%d, %d)" % (a, b, x, y))
            return 1
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[2], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
