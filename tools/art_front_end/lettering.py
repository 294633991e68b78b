"""Lettering: no text elements are allowed, so every letter is a stroked path."""

import re

from art_common import INK, f


# Lettering. No text elements are allowed, so every letter is a stroked path
# on a 4 x 6 grid (top left at 0, 0), transformed here into view units.

GLYPHS = {
    "A": "M0 6 L0 2 Q0 0 2 0 Q4 0 4 2 L4 6 M0 3.6 L4 3.6",
    "B": "M0 6 L0 0 L2.5 0 Q3.9 0 3.9 1.5 Q3.9 2.9 2.4 2.9 L0 2.9 M2.4 2.9 Q4 2.9 4 4.45 Q4 6 2.5 6 L0 6",
    "C": "M4 1 Q3.3 0 2.1 0 Q0 0 0 3 Q0 6 2.1 6 Q3.3 6 4 5",
    "D": "M0 0 L0 6 L1.8 6 Q4 6 4 3 Q4 0 1.8 0 Z",
    "E": "M4 0 L0 0 L0 6 L4 6 M0 2.9 L3.2 2.9",
    "F": "M4 0 L0 0 L0 6 M0 2.9 L3.2 2.9",
    "G": "M4 1 Q3.3 0 2.1 0 Q0 0 0 3 Q0 6 2.1 6 Q4 6 4 3.6 L2.3 3.6",
    "H": "M0 0 L0 6 M4 0 L4 6 M0 2.9 L4 2.9",
    "I": "M2 0 L2 6 M0.6 0 L3.4 0 M0.6 6 L3.4 6",
    "J": "M4 0 L4 4.1 Q4 6 2 6 Q0 6 0 4.4",
    "K": "M0 0 L0 6 M4 0 L0 3.7 M1.5 2.4 L4 6",
    "L": "M0 0 L0 6 L4 6",
    "M": "M0 6 L0 0 L2 3.2 L4 0 L4 6",
    "N": "M0 6 L0 0 L4 6 L4 0",
    "O": "M2 0 Q4 0 4 3 Q4 6 2 6 Q0 6 0 3 Q0 0 2 0 Z",
    "P": "M0 6 L0 0 L2.4 0 Q4 0 4 1.7 Q4 3.4 2.4 3.4 L0 3.4",
    "Q": "M2 0 Q4 0 4 3 Q4 6 2 6 Q0 6 0 3 Q0 0 2 0 Z M2.5 4.3 L4 6.2",
    "R": "M0 6 L0 0 L2.4 0 Q4 0 4 1.7 Q4 3.4 2.4 3.4 L0 3.4 M2.1 3.4 L4 6",
    "S": "M4 0.9 Q3.3 0 2 0 Q0 0 0 1.6 Q0 2.9 2 3 Q4 3.1 4 4.4 Q4 6 2 6 Q0.7 6 0 5.1",
    "T": "M0 0 L4 0 M2 0 L2 6",
    "U": "M0 0 L0 4 Q0 6 2 6 Q4 6 4 4 L4 0",
    "V": "M0 0 L2 6 L4 0",
    "W": "M0 0 L0.9 6 L2 2.4 L3.1 6 L4 0",
    "X": "M0 0 L4 6 M4 0 L0 6",
    "Y": "M0 0 L2 3 L4 0 M2 3 L2 6",
    "Z": "M0 0 L4 0 L0 6 L4 6",
    "0": "M2 0 Q4 0 4 3 Q4 6 2 6 Q0 6 0 3 Q0 0 2 0 Z",
    "1": "M0.8 1.2 L2.4 0 L2.4 6 M0.8 6 L4 6",
    "2": "M0.2 1.2 Q0.8 0 2 0 Q4 0 4 1.8 Q4 3 2 4 L0 6 L4 6",
    "3": "M0.2 0.6 Q1 0 2 0 Q3.9 0 3.9 1.5 Q3.9 2.8 2 2.8 Q4 2.8 4 4.4 Q4 6 2 6 Q0.8 6 0 5.3",
    "4": "M3 6 L3 0 L0 4.2 L4 4.2",
    "5": "M3.8 0 L0.4 0 L0.2 2.7 Q0.9 2.2 2 2.2 Q4 2.2 4 4.1 Q4 6 2 6 Q0.8 6 0 5.2",
    "6": "M3.6 0.5 Q3 0 2 0 Q0 0 0 3.4 Q0 6 2 6 Q4 6 4 4.1 Q4 2.3 2 2.3 Q0.6 2.3 0 3.4",
    "7": "M0 0 L4 0 L1.6 6",
    "8": "M2 0 Q3.8 0 3.8 1.45 Q3.8 2.8 2 2.8 Q0.2 2.8 0.2 1.45 Q0.2 0 2 0 Z M2 2.8 Q4 2.8 4 4.4 Q4 6 2 6 Q0 6 0 4.4 Q0 2.8 2 2.8 Z",
    "9": "M0.4 5.5 Q1 6 2 6 Q4 6 4 2.6 Q4 0 2 0 Q0 0 0 1.9 Q0 3.7 2 3.7 Q3.4 3.7 4 2.6",
    "-": "M0.6 3 L3.4 3",
    "!": "M2 0 L2 4 M2 5.9 L2 6",
    "?": "M0.2 1.2 Q0.6 0 2 0 Q4 0 4 1.6 Q4 2.7 2 3.4 L2 4.2 M2 5.9 L2 6",
    ".": "M2 5.9 L2 6",
    "<": "M3.6 0.6 L0.4 3 L3.6 5.4",
    ">": "M0.4 0.6 L3.6 3 L0.4 5.4",
    "+": "M2 1 L2 5 M0 3 L4 3",
    "/": "M3.4 0 L0.6 6",
    "'": "M2 0 L2 1.8",
    "@": "M2.9 2.4 L2.9 4.2 Q2.9 4.9 3.5 4.9 Q4 4.9 4 3.4 Q4 1.2 2 1.2 Q0 1.2 0 3.6 Q0 6 2.2 6 Q3 6 3.6 5.6 M2.9 3.5 Q2.9 2.4 2 2.4 Q1.1 2.4 1.1 3.5 Q1.1 4.6 2 4.6 Q2.9 4.6 2.9 3.5",
    # Small letters: x-height from 2 to 6, descenders down to 8.
    "a": "M4 2 L4 6 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "b": "M0 0 L0 6 M0 4 Q0 2 2 2 Q4 2 4 4 Q4 6 2 6 Q0 6 0 4",
    "c": "M4 2.6 Q3.4 2 2.1 2 Q0 2 0 4 Q0 6 2.1 6 Q3.4 6 4 5.4",
    "d": "M4 0 L4 6 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "e": "M0.2 4 L4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2.1 6 Q3.4 6 4 5.4",
    "f": "M3.6 0.3 Q3.2 0 2.6 0 Q1.4 0 1.4 1.4 L1.4 6 M0.2 2.4 L3.2 2.4",
    "g": "M4 2 L4 6.4 Q4 8 2 8 Q0.8 8 0.2 7.4 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "h": "M0 0 L0 6 M0 3.8 Q0 2 2 2 Q4 2 4 3.8 L4 6",
    "i": "M2 2.4 L2 6 M2 0.4 L2 0.5",
    "j": "M2.6 2.4 L2.6 6.6 Q2.6 8 1.2 8 Q0.5 8 0.2 7.6 M2.6 0.4 L2.6 0.5",
    "k": "M0 0 L0 6 M3.6 2.2 L0 4.6 M1.4 3.8 L3.8 6",
    "l": "M1.6 0 L1.6 5 Q1.6 6 2.8 6",
    "m": "M0 6 L0 2 M0 3.4 Q0 2 1 2 Q2 2 2 3.4 L2 6 M2 3.4 Q2 2 3 2 Q4 2 4 3.4 L4 6",
    "n": "M0 6 L0 2 M0 3.8 Q0 2 2 2 Q4 2 4 3.8 L4 6",
    "o": "M2 2 Q4 2 4 4 Q4 6 2 6 Q0 6 0 4 Q0 2 2 2 Z",
    "p": "M0 2 L0 8 M0 4 Q0 2 2 2 Q4 2 4 4 Q4 6 2 6 Q0 6 0 4",
    "q": "M4 2 L4 8 M4 4 Q4 2 2 2 Q0 2 0 4 Q0 6 2 6 Q4 6 4 4",
    "r": "M0.6 6 L0.6 2 M0.6 3.8 Q0.6 2 2.6 2 Q3.4 2 3.8 2.4",
    "s": "M3.8 2.5 Q3.2 2 2 2 Q0.2 2 0.2 3 Q0.2 4 2 4 Q3.8 4 3.8 5 Q3.8 6 2 6 Q0.8 6 0.2 5.5",
    "t": "M1.6 0.6 L1.6 5 Q1.6 6 2.8 6 Q3.4 6 3.8 5.7 M0.2 2.4 L3.4 2.4",
    "u": "M0 2 L0 4.2 Q0 6 2 6 Q4 6 4 4.2 M4 2 L4 6",
    "v": "M0 2 L2 6 L4 2",
    "w": "M0 2 L1 6 L2 3.2 L3 6 L4 2",
    "x": "M0 2 L4 6 M4 2 L0 6",
    "y": "M0 2 L2.1 5.8 M4 2 L1.6 8",
    "z": "M0.2 2 L3.8 2 L0.2 6 L3.8 6",
}
GLYPH_W = 4.0
GLYPH_H = 6.0

_TOKEN = re.compile(r"[MLQZ]|-?\d+(?:\.\d+)?")


def glyph_path(ch, x, y, s, slant=0.0):
    """Path data of one glyph with its top left at (x, y), s view units per grid unit."""
    toks = _TOKEN.findall(GLYPHS[ch])
    out = []
    i = 0
    while i < len(toks):
        t = toks[i]
        if t in "MLQZ":
            out.append(t)
            i += 1
            continue
        gx, gy = float(toks[i]), float(toks[i + 1])
        i += 2
        px = x + gx * s + (GLYPH_H - gy) * s * slant
        py = y + gy * s
        out.append("%s %s" % (f(px), f(py)))
    return " ".join(out)


def word_path(word, x, y, s, gap=1.6, slant=0.0):
    """Path data of a word; blanks advance by one glyph."""
    parts = []
    cx = x
    for ch in word:
        if ch != " ":
            parts.append(glyph_path(ch, cx, y, s, slant))
        cx += (GLYPH_W + gap) * s
    return " ".join(parts)


def word_width(word, s, gap=1.6):
    return (len(word) * (GLYPH_W + gap) - gap) * s


def letters(svg, word, cx, y, s, weight, fill, outline=INK, outline_w=None, gap=1.6, slant=0.0, shade=None):
    """A word centred on cx: a dark outline stroke under a coloured stroke."""
    x = cx - word_width(word, s, gap) / 2 - GLYPH_H * s * slant / 2
    d = word_path(word, x, y, s, gap, slant)
    common = dict(fill="none", stroke_linecap="round", stroke_linejoin="round")
    if outline:
        ow = outline_w if outline_w is not None else weight + 2
        if shade:
            svg.path(word_path(word, x + 0.8, y + 1.2, s, gap, slant), stroke=shade, stroke_width=ow, **common)
        svg.path(d, stroke=outline, stroke_width=ow, **common)
    svg.path(d, stroke=fill, stroke_width=weight, **common)
    return d
