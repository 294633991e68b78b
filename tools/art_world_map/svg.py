"""The main screen's tones, its colour helpers and the SVG writer every family draws with."""

from art_common import INK, WHITE, SvgSheet, attrs, f


# Panels share the front end's dark plum, plus a paper variant for panels with dark text.
PANEL = "#3d3147"
PANEL_DARK = "#241c2b"
PANEL_LIGHT = "#5a4a66"
PAPER_EDGE = "#c9b58a"

# A few extra tones, used sparingly.
SEA_DEEP = "#2f68bd"
SEA_LIGHT = "#6fa6ea"
GRASS = "#8cc862"
GRASS_DARK = "#6aa84a"
PINE = "#2f7a4a"
BRICK = "#c0553a"
STONE = "#a39c8c"
ICE = "#dff1fb"
GOLD = "#f2b632"
SILVER = "#c9d3de"
BRONZE = "#c98345"
COIN = "#ffcb3d"
SKIN = "#f6c9a0"


# ----------------------------------------------------------------------------------------------
# Colour helpers

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    ra, rb = rgb(a), rgb(b)
    return hexc(*[ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def darker(c, t=0.25):
    return mix(c, INK, t)


def lighter(c, t=0.3):
    return mix(c, WHITE, t)


def desat(c, keep=0.25, lift=0.15):
    """Washes a colour out for locked things: mostly grey, a hint of its hue, a little lighter."""
    r, g, b = rgb(c)
    y = 0.3 * r + 0.59 * g + 0.11 * b
    out = hexc(y + (r - y) * keep, y + (g - y) * keep, y + (b - y) * keep)
    return mix(out, WHITE, lift)


# ----------------------------------------------------------------------------------------------
# SVG writer

def pts(points):
    return " ".join("%s,%s" % (f(x), f(y)) for x, y in points)


class Svg(SvgSheet):
    """Collects elements and gradient definitions for one sprite sheet."""

    def _stops(self, stops):
        out = []
        for s in stops:
            o, c = s[0], s[1]
            a = s[2] if len(s) > 2 else 1
            out.append('<stop offset="%s" stop-color="%s"%s/>'
                       % (f(o), c, "" if a == 1 else ' stop-opacity="%s"' % f(a)))
        return "".join(out)

    def linear(self, stops, x1, y1, x2, y2):
        gid = self.uid("g")
        self.defs.append('<linearGradient id="%s" gradientUnits="userSpaceOnUse" x1="%s" y1="%s" '
                         'x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), self._stops(stops)))
        return "url(#%s)" % gid

    def radial(self, stops, cx, cy, r):
        gid = self.uid("r")
        self.defs.append('<radialGradient id="%s" gradientUnits="userSpaceOnUse" cx="%s" cy="%s" '
                         'r="%s">%s</radialGradient>' % (gid, f(cx), f(cy), f(r), self._stops(stops)))
        return "url(#%s)" % gid

    def line(self, x1, y1, x2, y2, **kw):
        kw.setdefault("stroke_linecap", "round")
        self.add("<line %s/>" % attrs(x1=x1, y1=y1, x2=x2, y2=y2, **kw))

    def polygon(self, points, **kw):
        self.add('<polygon points="%s" %s/>' % (pts(points), attrs(**kw)))

    def polyline(self, points, **kw):
        kw.setdefault("fill", "none")
        kw.setdefault("stroke_linecap", "round")
        kw.setdefault("stroke_linejoin", "round")
        self.add('<polyline points="%s" %s/>' % (pts(points), attrs(**kw)))

    def group(self, transform=None, **kw):
        self.add("<g %s>" % attrs(transform=transform, **kw))

    def text(self):
        head = ('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %s %s" width="%s" height="%s">'
                % (f(self.width), f(self.height), f(self.width), f(self.height)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return "\n".join([head, defs] + self.body + ["</svg>", ""])
