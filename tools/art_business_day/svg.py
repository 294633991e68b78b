"""The business day's tones and the SVG shapes every family of its sprites draws with."""

from art_common import INK, SvgSheet, attrs, f


# A few extra tones, used sparingly.
WOOD_LIGHT = "#c98a5a"
STEEL_DARK = "#5d6577"
STEEL_LIGHT = "#c3cad6"
LEAF_DARK = "#3f7a33"
LEAF_LIGHT = "#8fd16a"
SUN_DARK = "#e0a21f"
EMBER_DARK = "#c9551c"
RED_DARK = "#9c2a20"
SEA_DARK = "#27579c"
SKY_LIGHT = "#c9ecfa"
PLUM_DARK = "#553263"
PLUM_LIGHT = "#a77bb8"
PANEL = "#3d3147"
PANEL_DARK = "#241c2b"
PANEL_LIGHT = "#5a4a66"
CREAM_DARK = "#d9c08a"
PINK_DARK = "#d46f8a"
STONE = "#b8b2a7"
STONE_DARK = "#8c857a"
STONE_LIGHT = "#d8d3c8"
BRICK = "#b5523b"
BRICK_DARK = "#833a2a"
GLASS = "#bfe6f5"
WARM_LIGHT = "#ffe8a8"

SW = 0.9  # outline width of small sprites
SW_BIG = 1.0


# ---------------------------------------------------------------- SVG helpers


def style(fill, stroke, sw, extra):
    kw = {"fill": fill if fill is not None else "none"}
    if stroke:
        kw["stroke"] = stroke
        kw["stroke_width"] = sw
        kw["stroke_linejoin"] = "round"
        kw["stroke_linecap"] = "round"
    kw.update(extra)
    return kw


def rect(x, y, w, h, fill=None, stroke=None, sw=SW, rx=None, **extra):
    kw = {"x": x, "y": y, "width": w, "height": h, "rx": rx}
    kw.update(style(fill, stroke, sw, extra))
    return "<rect %s/>" % attrs(**kw)


def circle(cx, cy, r, fill=None, stroke=None, sw=SW, **extra):
    kw = {"cx": cx, "cy": cy, "r": r}
    kw.update(style(fill, stroke, sw, extra))
    return "<circle %s/>" % attrs(**kw)


def ellipse(cx, cy, rx, ry, fill=None, stroke=None, sw=SW, **extra):
    kw = {"cx": cx, "cy": cy, "rx": rx, "ry": ry}
    kw.update(style(fill, stroke, sw, extra))
    return "<ellipse %s/>" % attrs(**kw)


def path(d, fill=None, stroke=None, sw=SW, **extra):
    kw = {"d": d}
    kw.update(style(fill, stroke, sw, extra))
    return "<path %s/>" % attrs(**kw)


def poly(points, fill=None, stroke=None, sw=SW, **extra):
    kw = {"points": " ".join("%s,%s" % (f(x), f(y)) for x, y in points)}
    kw.update(style(fill, stroke, sw, extra))
    return "<polygon %s/>" % attrs(**kw)


def pline(points, stroke=INK, sw=SW, fill=None, **extra):
    kw = {"points": " ".join("%s,%s" % (f(x), f(y)) for x, y in points)}
    kw.update(style(fill, stroke, sw, extra))
    return "<polyline %s/>" % attrs(**kw)


def line(x1, y1, x2, y2, stroke=INK, sw=SW, **extra):
    kw = {"x1": x1, "y1": y1, "x2": x2, "y2": y2}
    kw.update(style(None, stroke, sw, extra))
    del kw["fill"]
    return "<line %s/>" % attrs(**kw)


def group(items, transform=None, opacity=None):
    kw = {"transform": transform, "opacity": opacity}
    return "<g %s>%s</g>" % (attrs(**kw), "".join(items))


def tr(x, y, s=None):
    if s is None:
        return "translate(%s %s)" % (f(x), f(y))
    return "translate(%s %s) scale(%s)" % (f(x), f(y), f(s))


def rrect_path(x, y, w, h, r):
    """Rounded rectangle as a path (so it can be combined with other path data)."""
    return ("M%s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sH%sA%s %s 0 0 1 %s %sV%sA%s %s 0 0 1 %s %sZ"
            % (f(x + r), f(y), f(x + w - r), f(r), f(r), f(x + w), f(y + r), f(y + h - r), f(r), f(r),
               f(x + w - r), f(y + h), f(x + r), f(r), f(r), f(x), f(y + h - r), f(y + r), f(r), f(r),
               f(x + r), f(y)))


class Svg(SvgSheet):
    """Collects gradient definitions and elements for one sprite sheet."""

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        gid = self.uid("l")
        units = ' gradientUnits="userSpaceOnUse"' if user else ""
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>%s</linearGradient>'
                         % (gid, f(x1), f(y1), f(x2), f(y2), units, s))
        return "url(#%s)" % gid

    def radial(self, cx, cy, r, stops):
        """Radial gradient in user space (absolute sheet coordinates)."""
        gid = self.uid("r")
        s = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (f(o), c, f(a))
                    for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s" '
                         'gradientUnits="userSpaceOnUse">%s</radialGradient>'
                         % (gid, f(cx), f(cy), f(r), f(cx), f(cy), s))
        return "url(#%s)" % gid

    def text(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">\n'
                '<defs>%s</defs>\n%s\n</svg>\n'
                % (f(self.width), f(self.height), f(self.width), f(self.height),
                   "".join(self.defs), "\n".join(self.body)))
