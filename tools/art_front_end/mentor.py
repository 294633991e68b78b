"""The penguin mentor, Tarrowmere: a round body, a cook's cap and a red scarf."""

from art_common import EMBER, GRILL_RED, INK, PAPER, SUN, WHITE, f
from .svg import BLUSH, PENGUIN, PENGUIN_DARK


# The penguin mentor, Tarrowmere: a round body, a cook's cap and a red scarf.


def penguin(svg, cx, cy, r, mood="smile", wave=False, look=0.0, feet=True, flippers=True):
    """Draws Tarrowmere with the body centred on (cx, cy) and radius r.

    The cap rises about 0.95 r above the body; the feet sit about 1.05 r below.
    """
    lw = max(0.8, r * 0.05)
    # Feet.
    if feet:
        for sx in (-1, 1):
            svg.ellipse(cx + sx * r * 0.38, cy + r * 0.98, r * 0.3, r * 0.13, fill=EMBER, stroke=INK, stroke_width=lw)
    # Flippers behind the body.
    if flippers:
        svg.ellipse(cx - r * 0.95, cy + r * 0.15, r * 0.2, r * 0.45, transform="rotate(20 %s %s)" % (f(cx - r * 0.95), f(cy + r * 0.15)),
                    fill=PENGUIN_DARK, stroke=INK, stroke_width=lw)
        if wave:
            svg.ellipse(cx + r * 0.98, cy - r * 0.45, r * 0.2, r * 0.45,
                        transform="rotate(-35 %s %s)" % (f(cx + r * 0.98), f(cy - r * 0.45)),
                        fill=PENGUIN_DARK, stroke=INK, stroke_width=lw)
        else:
            svg.ellipse(cx + r * 0.95, cy + r * 0.15, r * 0.2, r * 0.45,
                        transform="rotate(-20 %s %s)" % (f(cx + r * 0.95), f(cy + r * 0.15)),
                        fill=PENGUIN_DARK, stroke=INK, stroke_width=lw)
    # Body: one round ball.
    svg.ellipse(cx, cy, r, r * 1.02, fill=PENGUIN, stroke=INK, stroke_width=lw)
    svg.ellipse(cx - r * 0.35, cy - r * 0.45, r * 0.28, r * 0.16, fill="#4c5a7d",
                transform="rotate(-30 %s %s)" % (f(cx - r * 0.35), f(cy - r * 0.45)))
    # Belly and face mask.
    svg.ellipse(cx, cy + r * 0.3, r * 0.68, r * 0.62, fill=PAPER)
    fx = cx + look * r * 0.12
    svg.path(
        "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
        % (
            f(fx - r * 0.72), f(cy - r * 0.05),
            f(fx - r * 0.78), f(cy - r * 0.58), f(fx - r * 0.32), f(cy - r * 0.55),
            f(fx), f(cy - r * 0.5), f(fx), f(cy - r * 0.38),
            f(fx), f(cy - r * 0.5), f(fx + r * 0.32), f(cy - r * 0.55),
            f(fx + r * 0.78), f(cy - r * 0.58), f(fx + r * 0.72), f(cy - r * 0.05),
        ),
        fill=PAPER,
    )
    svg.ellipse(fx, cy + r * 0.02, r * 0.72, r * 0.3, fill=PAPER)
    # Eyes.
    ey = cy - r * 0.2
    for sx in (-1, 1):
        ex = fx + sx * r * 0.3
        if mood == "wink" and sx == 1:
            svg.path("M%s %s Q%s %s %s %s" % (f(ex - r * 0.1), f(ey), f(ex), f(ey - r * 0.1), f(ex + r * 0.1), f(ey)),
                     fill="none", stroke=INK, stroke_width=lw * 1.2, stroke_linecap="round")
        elif mood == "happy":
            svg.path("M%s %s Q%s %s %s %s" % (f(ex - r * 0.1), f(ey + r * 0.02), f(ex), f(ey - r * 0.13), f(ex + r * 0.1), f(ey + r * 0.02)),
                     fill="none", stroke=INK, stroke_width=lw * 1.3, stroke_linecap="round")
        else:
            svg.ellipse(ex, ey, r * 0.085, r * 0.12, fill=INK)
            svg.circle(ex + r * 0.03, ey - r * 0.05, r * 0.035, fill=WHITE)
    # Cheeks.
    for sx in (-1, 1):
        svg.ellipse(fx + sx * r * 0.5, cy + r * 0.02, r * 0.12, r * 0.07, fill=BLUSH, opacity=0.85)
    # Beak: a small warm diamond, open in a smile.
    by = cy - r * 0.02
    if mood in ("smile", "happy", "wink", "talk"):
        svg.path(
            "M%s %s Q%s %s %s %s Q%s %s %s %s Z"
            % (f(fx - r * 0.16), f(by), f(fx), f(by - r * 0.1), f(fx + r * 0.16), f(by),
               f(fx), f(by + r * (0.24 if mood == "talk" else 0.16)), f(fx - r * 0.16), f(by)),
            fill=EMBER, stroke=INK, stroke_width=lw * 0.8, stroke_linejoin="round",
        )
        svg.path("M%s %s Q%s %s %s %s" % (f(fx - r * 0.13), f(by + r * 0.01), f(fx), f(by + r * 0.06), f(fx + r * 0.13), f(by + r * 0.01)),
                 fill="none", stroke="#c24e1c", stroke_width=lw * 0.6)
    # Scarf: a red band with a hanging, striped tail.
    sy = cy + r * 0.3
    svg.path(
        "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z"
        % (f(cx - r * 0.8), f(sy - r * 0.12), f(cx), f(sy + r * 0.12), f(cx + r * 0.8), f(sy - r * 0.12),
           f(cx + r * 0.78), f(sy + r * 0.1), f(cx), f(sy + r * 0.36), f(cx - r * 0.78), f(sy + r * 0.1)),
        fill=GRILL_RED, stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )
    tx = cx + r * 0.3
    svg.path(
        "M%s %s L%s %s L%s %s L%s %s Z"
        % (f(tx - r * 0.1), f(sy + r * 0.15), f(tx + r * 0.18), f(sy + r * 0.12),
           f(tx + r * 0.28), f(sy + r * 0.62), f(tx + r * 0.02), f(sy + r * 0.66)),
        fill=GRILL_RED, stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )
    svg.line(tx - r * 0.02, sy + r * 0.34, tx + r * 0.22, sy + r * 0.32, stroke=SUN, stroke_width=lw * 1.2)
    svg.line(tx + r * 0.0, sy + r * 0.48, tx + r * 0.25, sy + r * 0.46, stroke=SUN, stroke_width=lw * 1.2)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.6), f(sy + r * 0.02), f(cx), f(sy + r * 0.22), f(cx + r * 0.6), f(sy + r * 0.02)),
             fill="none", stroke="#ef6a55", stroke_width=lw)
    # Cook's cap: a band and a puffed top.
    capy = cy - r * 0.78
    svg.path(
        "M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z"
        % (
            f(cx - r * 0.45), f(capy),
            f(cx - r * 0.85), f(capy - r * 0.3), f(cx - r * 0.5), f(capy - r * 0.62),
            f(cx - r * 0.35), f(capy - r * 0.95), f(cx), f(capy - r * 0.82),
            f(cx + r * 0.35), f(capy - r * 0.95), f(cx + r * 0.5), f(capy - r * 0.62),
            f(cx + r * 0.85), f(capy - r * 0.3), f(cx + r * 0.45), f(capy),
            f(cx), f(capy + r * 0.06), f(cx - r * 0.45), f(capy),
        ),
        fill=WHITE, stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )
    svg.path("M%s %s Q%s %s %s %s" % (f(cx - r * 0.12), f(capy - r * 0.55), f(cx - r * 0.05), f(capy - r * 0.3), f(cx - r * 0.15), f(capy - r * 0.1)),
             fill="none", stroke="#d9d2c5", stroke_width=lw)
    svg.path("M%s %s Q%s %s %s %s" % (f(cx + r * 0.22), f(capy - r * 0.5), f(cx + r * 0.3), f(capy - r * 0.3), f(cx + r * 0.2), f(capy - r * 0.08)),
             fill="none", stroke="#d9d2c5", stroke_width=lw)
    svg.path(
        "M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z"
        % (f(cx - r * 0.5), f(capy - r * 0.05), f(cx), f(capy + r * 0.02), f(cx + r * 0.5), f(capy - r * 0.05),
           f(cx + r * 0.52), f(capy + r * 0.15), f(cx), f(capy + r * 0.23), f(cx - r * 0.52), f(capy + r * 0.15)),
        fill="#f2eee6", stroke=INK, stroke_width=lw, stroke_linejoin="round",
    )
