"""The street's people, one look per city and gender, and the lessons' walking figures."""

from art_common import CREAM, EMBER, GRILL_RED, INK, LEAF, PAPER, PINK, PLUM, SEA, SUN, WHITE, f
from .svg import LEAF_DARK, PINK_DARK, STONE_LIGHT, SW, circle, ellipse, group, line, path, pline, rect, tr
from .registry import sprite


CITY_NAMES = ["Aisenfelde", "Bradfield", "St.Chauvalis", "Chillwood", "Hernovah", "Chalestone", "Hygenstad",
              "Monteverdio", "Richshire"]

# One look per city and gender: skin, hair, hair style, top, top pattern, bottom, legs, shoes, hat, hat colours.
PEOPLE = {
    (0, 0): dict(skin="#f1c6a0", hair="#7a4a25", hairstyle="short", top=PAPER, pattern="suspenders",
                 accent="#5e3a22", bottom="#6b4a2e", legs=CREAM, shoes="#4a2e1c", hat="alpine",
                 hatc="#4f6b3a", hatb=GRILL_RED, shorts=True),
    (0, 1): dict(skin="#f6d2b0", hair="#e8c070", hairstyle="braid", top=PAPER, pattern="bodice",
                 accent=LEAF_DARK, bottom="#c8433a", legs="#f6d2b0", shoes=INK, hat=None, skirt=True,
                 apron=PAPER),
    (1, 0): dict(skin="#e0a982", hair="#3a2a22", hairstyle="short", top="#8a6a48", pattern="tweed",
                 accent="#6b5035", bottom="#4a4550", legs="#4a4550", shoes="#2b2230", hat="flatcap",
                 hatc="#6e6a66"),
    (1, 1): dict(skin="#c98d68", hair="#2b1d18", hairstyle="bob", top="#8e2e3a", pattern="coat",
                 accent="#6a1f2a", bottom="#5a5560", legs="#3a3540", shoes=INK, hat="cloche", hatc="#5a5560",
                 hatb="#8e2e3a", skirt=True),
    (2, 0): dict(skin="#f0c4a2", hair=INK, hairstyle="short", top=PAPER, pattern="stripes", accent="#2c3e73",
                 bottom="#2b2b33", legs="#2b2b33", shoes="#1e1a22", hat="beret", hatc="#2c3e73"),
    (2, 1): dict(skin="#e8b48f", hair="#6b3e26", hairstyle="long", top="#8c2a44", pattern="scarf",
                 accent=CREAM, bottom="#8c2a44", legs="#e8b48f", shoes=INK, hat="beret", hatc="#c8433a",
                 skirt=True),
    (3, 0): dict(skin="#d9a07a", hair="#5a3a22", hairstyle="beard", top="#b53a2e", pattern="plaid",
                 accent="#3a1c1c", bottom="#3b5c8c", legs="#3b5c8c", shoes="#5e3a22", hat="beanie",
                 hatc="#d9a03a"),
    (3, 1): dict(skin="#f3cfae", hair="#b5652e", hairstyle="long", top="#4f8a4a", pattern="knit",
                 accent="#3a6a36", bottom="#7a5230", legs="#5a3a22", shoes="#5e3a22", hat="beanie",
                 hatc="#c8433a", skirt=True),
    (4, 0): dict(skin="#b97a56", hair=INK, hairstyle="short", top="#26406e", pattern="band", accent=PAPER,
                 bottom="#3a4a66", legs="#3a4a66", shoes=INK, hat="sailor", hatc=PAPER, hatb="#26406e"),
    (4, 1): dict(skin="#8a5a3c", hair="#1e1a1a", hairstyle="bob", top="#f2c21b", pattern="raincoat",
                 accent="#c4940c", bottom="#f2c21b", legs="#3b5c8c", shoes=SEA, hat="souwester",
                 hatc="#f2c21b", skirt=True),
    (5, 0): dict(skin="#eab892", hair="#b8b2a7", hairstyle="short", top="#6f6a73", pattern="coatscarf",
                 accent=PLUM, bottom="#45404a", legs="#45404a", shoes=INK, hat=None, long_top=True),
    (5, 1): dict(skin="#f0c8a8", hair="#4a3a30", hairstyle="bob", top="#9a85b8", pattern="coat",
                 accent="#7a68a0", bottom="#9a85b8", legs="#3a3540", shoes=INK, hat="knit", hatc="#8c857a",
                 hatb=STONE_LIGHT, skirt=True),
    (6, 0): dict(skin="#f3d6c2", hair="#e8d8b0", hairstyle="short", top="#2f7f86", pattern="parka",
                 accent=WHITE, bottom="#35404f", legs="#35404f", shoes="#4a2e1c", hat="hood", hatc="#2f7f86",
                 hatb=WHITE),
    (6, 1): dict(skin="#f6dcc8", hair="#f2e2b8", hairstyle="long", top="#c8433a", pattern="parka",
                 accent=WHITE, bottom="#35404f", legs="#35404f", shoes="#4a2e1c", hat="pompom", hatc=WHITE,
                 hatb="#c8433a"),
    (7, 0): dict(skin="#c48a5e", hair="#2b1d18", hairstyle="short", top="#ffe9a0", pattern="open",
                 accent="#e0c070", bottom="#efe0c0", legs="#efe0c0", shoes="#a0643c", hat="straw",
                 hatc="#e8c070", hatb=EMBER),
    (7, 1): dict(skin="#b0744e", hair="#2b1d18", hairstyle="curly", top="#ff8a4c", pattern="sundress",
                 accent="#fff0a0", bottom="#ff8a4c", legs="#b0744e", shoes="#a0643c", hat="sunhat",
                 hatc="#f0d080", hatb=PINK, skirt=True),
    (8, 0): dict(skin="#f2c8a6", hair="#7a5a3a", hairstyle="short", top="#2f6b3a", pattern="tailcoat",
                 accent="#e0b23a", bottom="#3a3a44", legs="#3a3a44", shoes=INK, hat="tophat", hatc=INK,
                 hatb=LEAF),
    (8, 1): dict(skin="#e8b896", hair="#a0643c", hairstyle="updo", top="#3f8a4a", pattern="pearls",
                 accent="#e0b23a", bottom="#3f8a4a", legs="#e8b896", shoes=INK, hat="flowerhat",
                 hatc=CREAM, hatb=PINK, skirt=True),
}

# The lessons' own figures: the player in the cook's jacket of the portraits, and the sausage
# maker of St.Chauvalis as his store portrait shows him.
PEOPLE.update({
    ("player", 0): dict(skin="#f1c6a0", hair="#7a4a25", hairstyle="short", top=EMBER, pattern="cookjacket",
                        accent=WHITE, bottom="#3a3f55", legs="#3a3f55", shoes=INK, hat=None),
    ("player", 1): dict(skin="#f6d2b0", hair="#a0452a", hairstyle="ponytail", top=EMBER, pattern="cookjacket",
                        accent=WHITE, bottom="#3a3f55", legs="#3a3f55", shoes=INK, hat=None),
    ("sausage", 0): dict(skin="#efc2a0", hair="#3a2a22", hairstyle="moustache", top=PAPER, pattern="bowtie",
                         accent=GRILL_RED, bottom="#5a4a3a", legs="#5a4a3a", shoes="#2b2230", hat="papercap",
                         hatc=WHITE, hatb=STONE_LIGHT),
})

PEOPLE_NOTES = ["timber-frame alpine town: green felt hat and braces / dirndl with apron",
                "brick mill town: flat cap and tweed / maroon coat and cloche",
                "cathedral town: beret and striped shirt / burgundy dress, red beret",
                "pine woods: plaid jacket, beanie, beard / knit cardigan, red beanie",
                "harbour: sailor cap, navy jumper / yellow raincoat and sou'wester",
                "stone town: grey coat, plum scarf / lavender coat, knit cap",
                "snowy north: teal parka with fur hood / red parka, pompom hat",
                "sunny south: straw hat, light shirt / orange sundress, sun hat",
                "green shire: top hat, green tailcoat, gold waistcoat / green dress, flower hat, pearls"]

PERSON_SCALE = 0.92  # head top about 25 above the feet, under the balloon at 28
WALK_LEGS = [(-1.1, 1.1), (-2.8, 2.8), (-1.1, 1.1), (2.8, -2.8)]  # foot x of leg A, leg B per frame
WALK_BOB = [0, 0.6, 0, 0.6]


def person_items(city, gender, direction, frame):
    st = PEOPLE[(city, gender)]
    F = 1 if direction == 0 else -1  # facing: right (towards us) or left (away from us)
    back = direction == 1
    bob = WALK_BOB[frame]
    la, lb = WALK_LEGS[frame]
    la, lb = la * F, lb * F
    skirt = st.get("skirt", False)
    it = [ellipse(0, 0.2, 5.2, 1.4, INK, opacity=0.25)]

    # Legs: thick strokes over an ink underlay, so they keep an outline at any angle.
    def leg(fx, colour):
        hip = (fx * 0.25, -9.6 + bob)
        foot = (fx, -1.4)
        out = [line(hip[0], hip[1], foot[0], foot[1], INK, 3.9), line(hip[0], hip[1], foot[0], foot[1], colour, 2.3)]
        if st.get("shorts"):
            mid = (hip[0] + (foot[0] - hip[0]) * 0.45, hip[1] + (foot[1] - hip[1]) * 0.45)
            out.append(line(hip[0], hip[1], mid[0], mid[1], st["bottom"], 2.3))
        out.append(ellipse(foot[0] + 0.9 * F, -0.9, 2.2, 1.2, st["shoes"], INK, 0.7))
        return out
    leg_colour = st["legs"]
    it += leg(la, leg_colour) + leg(lb, leg_colour)

    # Arms, the far one behind the body.
    swing = [0, 1.6, 0, -1.6][frame] * F
    def arm(sx, hx, colour):
        return [line(sx, -16.6 + bob, hx, -11.2 + bob, INK, 3.6),
                line(sx, -16.6 + bob, hx, -11.2 + bob, colour, 2.1),
                circle(hx, -10.8 + bob, 1.2, st["skin"], INK, 0.6)]
    sleeve = st["top"] if st["pattern"] not in ("bodice", "sundress", "pearls") else st["skin"]
    if st["pattern"] in ("bodice",):
        sleeve = PAPER
    it += arm(3.0 * F, 4.0 * F - swing, sleeve)

    # Body.
    y0 = -18.2 + bob
    if skirt:
        it.append(path("M%s %s L%s %s L%s %s C%s %s %s %s %s %s Z"
                       % (f(-3.4), f(y0 + 5.6), f(-5.2), f(-6.2), f(5.2), f(-6.2), f(3.4), f(y0 + 5.6),
                          f(0), f(y0 + 5), f(-3.4), f(y0 + 5.6)), st["bottom"], INK, SW))
        if st.get("apron") and not back:
            it.append(path("M%s %s L%s %s H%s L%s %s Z" % (f(-1.6 + F), f(y0 + 6), f(-2.4 + F), f(-6.8),
                                                         f(2.4 + F), f(1.6 + F), f(y0 + 6)), st["apron"], INK, 0.5))
    bottom_y = -7.6 if st.get("long_top") else -9.2
    torso = ("M%s %s C%s %s %s %s %s %s L%s %s L%s %s L%s %s C%s %s %s %s %s %s Z"
             % (f(-3.6), f(y0 + 1.4), f(-3.6), f(y0), f(3.6), f(y0), f(3.6), f(y0 + 1.4),
                f(4), f(bottom_y + bob), f(0), f(bottom_y + 0.6 + bob), f(-4), f(bottom_y + bob),
                f(-4), f(y0 + 4), f(-3.6), f(y0 + 2), f(-3.6), f(y0 + 1.4)))
    top = st["top"] if st["pattern"] != "bodice" else PAPER
    it.append(path(torso, top, INK, SW))
    pat, ac = st["pattern"], st["accent"]
    if pat == "suspenders":
        it += [line(-2, y0 + 0.6, -1.6, y0 + 8.6, ac, 0.9), line(2, y0 + 0.6, 1.6, y0 + 8.6, ac, 0.9)]
        if not back:
            it.append(line(-1.8, y0 + 3.4, 1.8, y0 + 3.4, ac, 0.7))
    elif pat == "bodice":
        it.append(path("M%s %s H%s L%s %s H%s Z" % (f(-3.4), f(y0 + 3), f(3.4), f(3.6), f(y0 + 8.6), f(-3.6)),
                       ac, INK, 0.5))
        if not back:
            it += [line(-1, y0 + 4, 1, y0 + 5.2, SUN, 0.4), line(1, y0 + 4, -1, y0 + 5.2, SUN, 0.4),
                   line(-1, y0 + 5.8, 1, y0 + 7, SUN, 0.4), line(1, y0 + 5.8, -1, y0 + 7, SUN, 0.4)]
    elif pat == "tweed":
        for yy in (y0 + 3, y0 + 6):
            it.append(line(-3.4, yy, 3.4, yy, ac, 0.5))
        if not back:
            it.append(path("M%s %s L%s %s L%s %s" % (f(-1.4 * F), f(y0 + 0.4), f(0.4 * F), f(y0 + 4),
                                                   f(1.8 * F), f(y0 + 0.4)), PAPER, INK, 0.4))
    elif pat == "stripes":
        for yy in (y0 + 2.2, y0 + 4.4, y0 + 6.6):
            it.append(line(-3.7, yy, 3.7, yy, ac, 1.0))
    elif pat == "plaid":
        for yy in (y0 + 2.4, y0 + 5.6):
            it.append(line(-3.7, yy, 3.7, yy, ac, 0.9))
        for xx in (-1.6, 1.6):
            it.append(line(xx, y0 + 0.6, xx, y0 + 8.6, ac, 0.9))
    elif pat == "knit":
        for xx in (-2, 0, 2):
            it.append(line(xx, y0 + 1, xx, y0 + 8.4, ac, 0.5))
    elif pat == "band":
        it.append(rect(-3.8, y0 + 3, 7.6, 1.6, ac))
    elif pat == "raincoat":
        it.append(line(0.6 * F, y0 + 0.6, 0.6 * F, y0 + 9, ac, 0.6) if not back else
                  line(-3.2, y0 + 5, 3.2, y0 + 5, ac, 0.6))
        for yy in (y0 + 3, y0 + 5.5):
            if not back:
                it.append(circle(1.6 * F, yy, 0.45, ac))
    elif pat in ("coat", "coatscarf"):
        if not back:
            it.append(line(0.8 * F, y0 + 1.5, 0.8 * F, y0 + 9.5, ac, 0.6))
            it += [circle(1.9 * F, y0 + 4, 0.45, ac), circle(1.9 * F, y0 + 6.6, 0.45, ac)]
        if pat == "coatscarf":
            it.append(rect(-3.4, y0 - 0.2, 6.8, 2.2, ac, INK, 0.5, rx=1))
            it.append(line(-2 * F, y0 + 1.6, -2.4 * F, y0 + 5.6, ac, 1.6))
    elif pat == "scarf":
        it.append(rect(-3.2, y0 - 0.2, 6.4, 2, ac, INK, 0.5, rx=1))
        it.append(line(2 * F, y0 + 1.6, 2.4 * F, y0 + 5, ac, 1.4))
    elif pat == "parka":
        it.append(rect(-4, bottom_y - 1.8 + bob, 8, 1.8, ac, INK, 0.4))
        if not back:
            it.append(line(0.6 * F, y0 + 1, 0.6 * F, bottom_y - 1.8 + bob, INK, 0.5))
    elif pat == "open":
        if not back:
            it.append(path("M%s %s L%s %s L%s %s" % (f(-1.2 * F), f(y0 + 0.3), f(0.6 * F), f(y0 + 3.2),
                                                   f(2.2 * F), f(y0 + 0.3)), st["skin"], INK, 0.4))
            it.append(rect(-2.8 * F - 0.8, y0 + 2.4, 1.6, 1.6, ac))
    elif pat == "sundress":
        it.append(line(-2, y0 + 0.2, -2, y0 - 0.6, st["top"], 0.8))
        for xx, yy in [(-1.6, y0 + 3), (1.6, y0 + 5), (-2, -8)]:
            it.append(circle(xx, yy, 0.6, ac))
    elif pat == "tailcoat":
        if not back:
            it.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(-0.6 * F), f(y0 + 0.4), f(2.8 * F), f(y0 + 0.6),
                                                            f(2.4 * F), f(y0 + 7.6), f(0.2 * F), f(y0 + 7.6)),
                           ac, INK, 0.4))
            it.append(path("M%s %s L%s %s L%s %s" % (f(0.4 * F), f(y0 + 0.4), f(1.4 * F), f(y0 + 2.4),
                                                   f(2.4 * F), f(y0 + 0.4)), PAPER, INK, 0.3))
        it.append(path("M%s %s L%s %s L%s %s Z" % (f(-3.8 * F), f(bottom_y + bob), f(-2.4 * F), f(-5.6),
                                                 f(-1.2 * F), f(bottom_y + bob)), st["top"], INK, 0.5))
    elif pat == "pearls":
        for n in range(5):
            it.append(circle(-1.6 + n * 0.8, y0 + 1 + abs(n - 2) * -0.3 + 0.9, 0.35, WHITE))
        it.append(rect(-3.9, y0 + 6.4, 7.8, 1.1, ac))

    elif pat == "cookjacket":
        if not back:
            it.append(path("M%s %s L%s %s L%s %s Z" % (f(-2.6), f(y0 + 0.2), f(0.4 * F), f(y0 + 3), f(0.4 * F),
                                                     f(y0 + 0.2)), ac, INK, 0.4))
            it.append(path("M%s %s L%s %s L%s %s Z" % (f(2.8), f(y0 + 0.2), f(0.4 * F), f(y0 + 3), f(0.4 * F),
                                                     f(y0 + 0.2)), ac, INK, 0.4))
            for yy in (y0 + 4, y0 + 6.4):
                it += [circle(-0.6 * F, yy, 0.4, ac), circle(1.6 * F, yy, 0.4, ac)]
        else:
            it.append(rect(-3.4, y0 - 0.2, 6.8, 1.4, ac, INK, 0.4, rx=0.6))
    elif pat == "bowtie":
        it.append(rect(-3.4, y0 + 3, 6.8, 6, CREAM, INK, 0.4) if not back else
                  line(-3.4, y0 + 4, 3.4, y0 + 4, CREAM, 0.8))
        if not back:
            it.append(path("M%s %s L%s %s L%s %s L%s %s Z" % (f(-1.8), f(y0 + 0.2), f(1.8), f(y0 + 1.8), f(1.8),
                                                            f(y0 + 0.2), f(-1.8), f(y0 + 1.8)), ac, INK, 0.4))

    # Near arm in front of the body.
    it += arm(-3.0 * F, -3.8 * F + swing, sleeve)

    # Head.
    hx, hy = 0.5 * F, -22.4 + bob
    hair = st["hair"]
    hs = st["hairstyle"]
    if hs in ("long", "braid", "curly") and not st.get("hat") == "hood":
        # Hair falling behind the shoulders.
        it.append(path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
                       % (f(hx - 4.4), f(hy), f(hx - 4.8), f(hy + 4), f(hx - 4.4), f(hy + 6.4), f(hx - 3.4),
                          f(hy + 7.4), f(hx + 3.4), f(hy + 7.4), f(hx + 4.4), f(hy + 6.4), f(hx + 4.8), f(hy + 4),
                          f(hx + 4.4), f(hy)), hair, INK, SW))
    if hs == "braid":
        it.append(line(hx - 3.2 * F, hy + 2, hx - 3.8 * F, hy + 9, INK, 2.4))
        it.append(line(hx - 3.2 * F, hy + 2, hx - 3.8 * F, hy + 9, hair, 1.3))
    if hs == "ponytail" and not back:
        it.append(line(hx - 2.6 * F, hy - 1.6, hx - 4.4 * F, hy + 6.4, INK, 3.4))
        it.append(line(hx - 2.6 * F, hy - 1.6, hx - 4.4 * F, hy + 6.4, hair, 2.2))
    it.append(circle(hx, hy, 4.3, st["skin"], INK, SW))
    if back:
        # Seen from behind: hair over the head, the ear on the side it turns to.
        it.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                       % (f(hx - 2.6), f(hy + 3.6), f(hx - 4.6), f(hy + 1), f(hx - 3.8), f(hy - 4.4), f(hx + 0.4),
                          f(hy - 4.4), f(hx + 4.6), f(hy - 4.4), f(hx + 4.8), f(hy + 1.4), f(hx + 3.2),
                          f(hy + 3.6), f(hx + 1.4), f(hy + 4.4), f(hx - 1.2), f(hy + 4.4), f(hx - 2.6),
                          f(hy + 3.6)), hair, INK, SW))
        it.append(ellipse(hx - 3.7, hy + 0.4, 0.9, 1.3, st["skin"], INK, 0.5))
    else:
        # Hair cap leaving the face free on the side it faces.
        d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
             % (f(hx - 4.3 * F), f(hy + 1.6), f(hx - 4.8 * F), f(hy - 3.4), f(hx - 1 * F), f(hy - 5.4),
                f(hx + 2.6 * F), f(hy - 3.8), f(hx + 3.8 * F), f(hy - 3), f(hx + 4.4 * F), f(hy - 1.6),
                f(hx + 4.2 * F), f(hy - 1.4), f(hx + 1 * F), f(hy - 2.6), f(hx - 1.6 * F), f(hy - 1),
                f(hx - 2.4 * F), f(hy + 1.6)))
        it.append(path(d, hair, INK, SW))
        it += [circle(hx + 1.2 * F, hy + 0.4, 0.55, INK), circle(hx + 3.1 * F, hy + 0.3, 0.5, INK),
               circle(hx + 0.4 * F, hy + 2, 0.7, "#f19a8a", opacity=0.6),
               path("M%s %s Q%s %s %s %s" % (f(hx + 1.6 * F), f(hy + 2.3), f(hx + 2.2 * F), f(hy + 2.9),
                                             f(hx + 2.9 * F), f(hy + 2.3)), None, INK, 0.5)]
        if hs == "beard":
            it.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                           % (f(hx - 1.8 * F), f(hy + 1.4), f(hx - 1 * F), f(hy + 5), f(hx + 3.4 * F), f(hy + 4.6),
                              f(hx + 3.8 * F), f(hy + 1.8), f(hx + 2.4 * F), f(hy + 2.6), f(hx + 0.6 * F),
                              f(hy + 2.6), f(hx - 1.8 * F), f(hy + 1.4)), hair, INK, 0.5))
        if hs == "moustache":
            it.append(path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                           % (f(hx + 0.4 * F), f(hy + 1.6), f(hx + 1.4 * F), f(hy + 1), f(hx + 3 * F), f(hy + 1),
                              f(hx + 4 * F), f(hy + 2), f(hx + 3 * F), f(hy + 1.8), f(hx + 1.4 * F), f(hy + 2.2),
                              f(hx + 0.4 * F), f(hy + 1.6)), hair, INK, 0.4))
    if hs == "ponytail":
        if back:
            # Seen from behind the tail hangs over the back of the head, down to the collar.
            it.append(line(hx, hy - 1, hx + 0.6 * F, hy + 6.6, INK, 3.4))
            it.append(line(hx, hy - 1, hx + 0.6 * F, hy + 6.6, hair, 2.2))
        it.append(circle(hx - 2.8 * F if not back else hx, hy - 2.4 if not back else hy - 1, 0.9, SUN, INK, 0.4))
    if hs == "updo":
        it.append(circle(hx - 1.4 * F, hy - 4.6, 2, hair, INK, SW))
    if hs == "curly":
        for dx, dy in [(-4, -1), (-3.4, 2), (3.8, -2)]:
            it.append(circle(hx + dx * F, hy + dy, 1.3, hair, INK, 0.5))
    it += hat_items(st, hx, hy, F, back)
    return it


def hat_items(st, hx, hy, F, back):
    h, c, b = st.get("hat"), st.get("hatc"), st.get("hatb", INK)
    if h is None:
        return []
    if h == "alpine":
        return [ellipse(hx, hy - 3.2, 5.6, 1.4, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.2), f(hy - 3.4), f(hx - 2.8), f(hy - 8), f(hx + 2.8),
                                                     f(hy - 8), f(hx + 3.2), f(hy - 3.4)), c, INK, SW),
                rect(hx - 3.1, hy - 4.6, 6.2, 1, "#3a2a22"),
                line(hx - 1.6 * F, hy - 4.8, hx - 3.6 * F, hy - 9.2, b, 1.0)]
    if h == "flatcap":
        return [path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 4.6), f(hy - 1.6), f(hx - 4.6), f(hy - 6), f(hx + 3.6), f(hy - 6), f(hx + 4.4),
                        f(hy - 2.6), f(hx + 6.4 * F if F > 0 else hx + 4.4), f(hy - 1.2),
                        f(hx), f(hy - 0.6), f(hx - 3), f(hy - 1), f(hx - 4.6), f(hy - 1.6)), c, INK, SW)]
    if h == "cloche":
        return [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 5), f(hy - 0.4), f(hx - 5), f(hy - 7), f(hx + 5), f(hy - 7), f(hx + 5), f(hy - 0.4),
                        f(hx + 2), f(hy - 1.8), f(hx - 2), f(hy - 1.8), f(hx - 5), f(hy - 0.4)), c, INK, SW),
                line(hx - 4.4, hy - 2.2, hx + 4.4, hy - 2.2, b, 0.9)]
    if h == "beret":
        return [ellipse(hx - 0.6 * F, hy - 3.6, 5, 2.2, c, INK, SW), line(hx - 0.6 * F, hy - 5.8, hx - 0.2 * F, hy - 6.8, INK, 0.8)]
    if h == "beanie":
        return [path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 4.4), f(hy - 1.4), f(hx - 4.4), f(hy - 7.6), f(hx + 4.4),
                                                     f(hy - 7.6), f(hx + 4.4), f(hy - 1.4)), c, INK, SW),
                rect(hx - 4.6, hy - 2.6, 9.2, 2, c, INK, 0.6, rx=0.8),
                line(hx - 3.8, hy - 1.6, hx + 3.8, hy - 1.6, INK, 0.3, opacity=0.5)]
    if h == "sailor":
        return [rect(hx - 4.2, hy - 6.4, 8.4, 3.6, c, INK, SW, rx=1.4), rect(hx - 4.2, hy - 3.6, 8.4, 1.2, b),
                path("M%s %s H%s L%s %s Z" % (f(hx + 1 * F), f(hy - 2.6), f(hx + 5.2 * F), f(hx + 3.8 * F), f(hy - 1.4)),
                     INK, INK, 0.4) if not back else ""]
    if h == "souwester":
        return [path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 6), f(hy), f(hx - 4.4), f(hy - 2), f(hx - 4.6), f(hy - 7), f(hx), f(hy - 7),
                        f(hx + 6), f(hy), f(hx + 4.6), f(hy - 7), f(hx + 4.4), f(hy - 2), f(hx + 6), f(hy)),
                     c, INK, SW)]
    if h == "knit":
        return [path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 4.4), f(hy - 1.8), f(hx - 4.2), f(hy - 7.2), f(hx + 4.2),
                                                     f(hy - 7.2), f(hx + 4.4), f(hy - 1.8)), c, INK, SW),
                line(hx - 3.8, hy - 4, hx + 3.8, hy - 4, b, 0.8)]
    if h == "hood":
        return [path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
                     % (f(hx - 5.4), f(hy + 3.8), f(hx - 6.6), f(hy - 3), f(hx - 2.6), f(hy - 6.8), f(hx), f(hy - 6.6),
                        f(hx + 2.6), f(hy - 6.8), f(hx + 6.6), f(hy - 3), f(hx + 5.4), f(hy + 3.8),
                        f(hx), f(hy + 5.2), f(hx), f(hy + 5.2), f(hx - 5.4), f(hy + 3.8)), b, INK, SW)] + \
               ([ellipse(hx + 1 * F, hy + 0.4, 3.6, 3.8, st["skin"], INK, 0.5),
                 circle(hx + 0.8 * F, hy + 0.2, 0.5, INK), circle(hx + 2.6 * F, hy + 0.2, 0.5, INK),
                 circle(hx + 0.2 * F, hy + 1.8, 0.6, "#f19a8a", opacity=0.6),
                 path("M%s %s C%s %s %s %s %s %s" % (f(hx - 3.4 * F), f(hy - 2.8), f(hx - 1.4 * F), f(hy - 4.4),
                                                   f(hx + 2 * F), f(hy - 4.2), f(hx + 3.6 * F), f(hy - 2.2)),
                      None, st["hair"], 1.2)] if not back else
                [ellipse(hx, hy + 0.4, 3.8, 3.9, c, INK, 0.5)])
    if h == "pompom":
        return [path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 4.4), f(hy - 1.6), f(hx - 4.4), f(hy - 7.6), f(hx + 4.4),
                                                     f(hy - 7.6), f(hx + 4.4), f(hy - 1.6)), c, INK, SW),
                rect(hx - 4.6, hy - 2.6, 9.2, 2, b, INK, 0.6, rx=0.8),
                pline([(hx - 3, hy - 4.6), (hx - 1.5, hy - 5.6), (hx, hy - 4.6), (hx + 1.5, hy - 5.6), (hx + 3, hy - 4.6)], b, 0.7),
                circle(hx, hy - 7.8, 1.7, c, INK, 0.6)]
    if h == "straw":
        return [ellipse(hx, hy - 2.8, 6.6, 1.6, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.4), f(hy - 3), f(hx - 3.2), f(hy - 7.4), f(hx + 3.2),
                                                     f(hy - 7.4), f(hx + 3.4), f(hy - 3)), c, INK, SW),
                rect(hx - 3.3, hy - 4.4, 6.6, 1.2, b)]
    if h == "sunhat":
        return [ellipse(hx, hy - 2.6, 7.4, 1.8, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.6), f(hy - 2.8), f(hx - 3.4), f(hy - 7), f(hx + 3.4),
                                                     f(hy - 7), f(hx + 3.6), f(hy - 2.8)), c, INK, SW),
                circle(hx + 2.6 * F, hy - 4, 1.3, b, INK, 0.5)]
    if h == "tophat":
        return [ellipse(hx, hy - 3, 5.4, 1.3, c, INK, SW),
                rect(hx - 3.2, hy - 9.6, 6.4, 6.8, c, INK, SW, rx=0.6), rect(hx - 3.2, hy - 5.2, 6.4, 1.3, b),
                line(hx - 2.2, hy - 9, hx - 2.2, hy - 6, "#5a4a66", 0.6)]
    if h == "papercap":
        return [rect(hx - 4.2, hy - 7.6, 8.4, 4.8, c, INK, SW, rx=0.8),
                rect(hx - 4.4, hy - 3.8, 8.8, 1.6, c, INK, 0.6),
                line(hx - 3, hy - 6.8, hx - 3, hy - 4.2, b, 0.5), line(hx, hy - 7, hx, hy - 4.2, b, 0.5),
                line(hx + 3, hy - 6.8, hx + 3, hy - 4.2, b, 0.5)]
    if h == "flowerhat":
        return [ellipse(hx, hy - 3, 6.8, 1.7, c, INK, SW),
                path("M%s %s C%s %s %s %s %s %s Z" % (f(hx - 3.4), f(hy - 3.2), f(hx - 3.2), f(hy - 7.2), f(hx + 3.2),
                                                     f(hy - 7.2), f(hx + 3.4), f(hy - 3.2)), c, INK, SW),
                circle(hx - 2.4 * F, hy - 4.6, 1.5, b, INK, 0.5), circle(hx - 2.4 * F, hy - 4.6, 0.5, SUN),
                circle(hx - 0.4 * F, hy - 5.6, 1.1, PINK_DARK, INK, 0.4)]
    return []


def make_person_draw(city, gender, direction):
    def draw(svg, i, x0):
        svg.add(group(person_items(city, gender, direction, i), transform=tr(x0 + 8, 32, PERSON_SCALE)))
    return draw


def register_people():
    G = "People (36 walking figures)"
    for city in range(9):
        for gender in range(2):
            for direction in range(2):
                n = city * 4 + gender * 2 + direction
                look = PEOPLE_NOTES[city].split(" / ")[gender]
                way = ("walks right and down, seen from the front, turned right" if direction == 0 else
                       "walks left and up, seen from behind, turned left")
                sprite("sprInGamePerson%d" % n, 4, 16, 34, 8, 32,
                       "%s, %s, %s: %s; origin at the feet (the person's position), figure 16 wide; frames "
                       "0-3 walk (0 and 2 legs together, 0 is the standing frame), mirroring keeps the feet in "
                       "place" % (CITY_NAMES[city], "gender 0" if gender == 0 else "gender 1", way, look),
                       make_person_draw(city, gender, direction), G)


def register_lesson_figures():
    G = "Lesson figures"
    figures = [("sprTutorialPlayer%d", "player", 0, "the player, \"MALE\": short brown hair, orange cook's jacket"),
               ("sprTutorialPlayer%d", "player", 1, "the player, \"FEMALE\": auburn ponytail with a yellow clip, "
                                                    "orange cook's jacket"),
               ("sprTutorialSausageMaker%d", "sausage", 0, "the sausage maker of St.Chauvalis: moustache, white "
                                                          "paper cap, red bow tie, cream apron")]
    for name, who, gender, look in figures:
        for direction in range(2):
            n = (gender * 2 if who == "player" else 0) + direction
            way = ("walks right and down, seen from the front, turned right" if direction == 0 else
                   "walks left and up, seen from behind, turned left")
            sprite(name % n, 4, 16, 34, 8, 32,
                   "%s, %s; origin at the feet, figure 16 wide; frames 0-3 walk as the street's people; the "
                   "lessons mirror it for the other two diagonals" % (look, way),
                   make_person_draw(who, gender, direction), G)
