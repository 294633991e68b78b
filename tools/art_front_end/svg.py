"""The front end's tones, the SVG writer every family draws with, moving path data and shading colours."""

import re

from art_common import SvgSheet, attrs, f


# A few extra tones, used sparingly.
PENGUIN = "#34405e"
PENGUIN_DARK = "#222a40"
BLUSH = "#f7a3a8"
PANEL = "#3d3147"
PANEL_DARK = "#241c2b"
PANEL_LIGHT = "#5a4a66"


class Svg(SvgSheet):
    """Collects elements and gradient definitions for one sprite sheet."""

    def linear(self, stops, x1, y1, x2, y2):
        """A linear gradient in view units (user space), which the loader handles reliably."""
        gid = self.uid("g")
        st = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a))
            for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops)
        )
        self.defs.append(
            '<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
            % (gid, f(x1), f(y1), f(x2), f(y2), st)
        )
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        """A radial gradient in view units (user space)."""
        gid = self.uid("r")
        st = "".join(
            '<stop offset="%s" stop-color="%s"%s/>'
            % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a))
            for o, c, a in (s if len(s) == 3 else (s[0], s[1], 1) for s in stops)
        )
        self.defs.append(
            '<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" r="%s">%s</radialGradient>'
            % (gid, f(cx), f(cy), f(r), st)
        )
        return "url(#%s)" % gid

    # Element shortcuts. Keyword arguments become presentation attributes.
    def line(self, x1, y1, x2, y2, **kw):
        self.add("<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw))

    def polygon(self, pts, **kw):
        self.add(
            '<polygon points="%s" %s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), attrs(**kw))
        )

    def polyline(self, pts, **kw):
        self.add(
            '<polyline points="%s" %s/>' % (" ".join("%s,%s" % (f(x), f(y)) for x, y in pts), attrs(**kw))
        )

    def group(self, transform):
        self.add('<g transform="%s">' % transform)

    def text(self):
        defs = "<defs>%s</defs>\n" % "".join(self.defs) if self.defs else ""
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n%s%s\n</svg>\n'
            % (f(self.width), f(self.height), f(self.width), f(self.height), defs, "\n".join(self.body))
        )


def pts(ox, oy, d):
    """Moves every coordinate pair of simple path data (M L Q C Z, absolute) by (ox, oy)."""
    toks = re.findall(r"[MLQCZA]|-?\d+(?:\.\d+)?", d)
    out = []
    i = 0
    while i < len(toks):
        t = toks[i]
        if t == "A":
            # rx ry rotation large-arc sweep x y: only the end point moves.
            out.append("A " + " ".join(toks[i + 1:i + 6]))
            out.append("%s %s" % (f(float(toks[i + 6]) + ox), f(float(toks[i + 7]) + oy)))
            i += 8
            continue
        if t in "MLQCZ":
            out.append(t)
            i += 1
            continue
        out.append("%s %s" % (f(float(t) + ox), f(float(toks[i + 1]) + oy)))
        i += 2
    return " ".join(out)


# ---------------------------------------------------------------------------
# Panels, buttons and icons.


def shade(colour, k):
    """Darkens (k < 1) or lightens (k > 1, towards white) a #rrggbb colour."""
    r, g, b = int(colour[1:3], 16), int(colour[3:5], 16), int(colour[5:7], 16)
    if k <= 1:
        r, g, b = r * k, g * k, b * k
    else:
        t = k - 1
        r, g, b = r + (255 - r) * t, g + (255 - g) * t, b + (255 - b) * t
    return "#%02x%02x%02x" % (int(round(r)), int(round(g)), int(round(b)))
