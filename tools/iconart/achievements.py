# Achievement icons: a symbol of what was achieved on the gold medal badge; the generals' medals carry the
# general's own colour on a helmet with his crest.
from kit import *

GOLD_RING = ("#e0b43a", "#b48a22", "#f8dc80")
FIELD = ("#3a2e5a", "#2e2448")
GOLD = ("#f6c453", "#c9962e", "#fff0b0")
RED = ("#d63a2f", "#a82a22", "#f07a6e")
STEEL_C = ("#b8c0c8", "#8a949e", "#e6ecf0")


def medal(content, field=FIELD):
    return icon(round_badge(GOLD_RING, field), content)


def stars(n, y=24):
    xs = {1: [50], 2: [40, 60], 3: [32, 50, 68], 4: [26, 42, 58, 74]}[n]
    return [star(x, y, 8, 3.6, 5, GOLD[2], IW) for x in xs]


def trophy(n):
    c = [path("M 30 36 L 70 36 L 66 58 C 62 68 38 68 34 58 Z", GOLD[0]),
         path("M 36 38 L 42 38 L 40 58 C 38 62 36 60 36 56 Z", GOLD[2], 0),
         path("M 30 40 C 18 40 18 56 34 58", "none", 3.4, OL), path("M 70 40 C 82 40 82 56 66 58", "none", 3.4, OL),
         rect(45, 66, 10, 10, GOLD[1]), rect(34, 76, 32, 8, GOLD[0], OW, 2)]
    return medal(c + stars(n))


def cracked_heart():
    c = [path("M 50 80 C 20 60 16 40 28 30 C 38 22 48 28 50 36 C 52 28 62 22 72 30 C 84 40 80 60 50 80 Z", RED[0]),
         path("M 50 36 L 44 48 L 54 56 L 46 68", "none", 3, OL),
         path("M 32 34 C 36 30 40 30 42 32", "none", 2.4, RED[2])]
    return medal(c)


def perfect_shield():
    c = [path("M 50 18 L 76 28 C 76 54 68 70 50 82 C 32 70 24 54 24 28 Z", STEEL_C[0]),
         path("M 50 18 L 50 82 C 32 70 24 54 24 28 Z", STEEL_C[1], 0),
         path("M 50 18 L 76 28 C 76 54 68 70 50 82 C 32 70 24 54 24 28 Z", "none", OW),
         path("M 36 50 L 46 60 L 66 38", "none", 7, OL), path("M 36 50 L 46 60 L 66 38", "none", 4, "#8fd46b")]
    return medal(c)


def tied_rope():
    rope = ("#c9a46a", "#9c7a46")
    c = [bar(22, 44, 78, 58, 9, rope[0], rope[1]), bar(22, 58, 78, 44, 9, rope[0], rope[1]),
         circle(50, 51, 9, rope[0]), path("M 44 46 L 56 56 M 44 56 L 56 46", "none", IW, rope[1]),
         bar(46, 60, 40, 80, 6, rope[0]), bar(54, 60, 62, 80, 6, rope[0])]
    return medal(c)


def no_god():
    c = [path("M 56 16 L 34 52 L 48 52 L 40 84 L 68 42 L 54 42 L 62 16 Z", GOLD[0]),
         circle(50, 50, 30, "none", 6, RED[0]), line(29, 29, 71, 71, RED[0], 6)]
    return medal(c)


def fist_burst():
    c = [burst(50, 50, 34, "#f08a30", 10), burst(50, 50, 22, "#ffd07a", 10, 0),
         rect(34, 38, 32, 26, "#e8b48a", OW, 8), path("M 42 38 L 42 50 M 50 38 L 50 50 M 58 38 L 58 50", "none", IW),
         rect(36, 62, 26, 12, "#c98e62", OW, 4)]
    return medal(c)


def coin_stack():
    c = []
    for i, y in enumerate((72, 62, 52, 42)):
        c += [ellipse(50, y + 4, 22, 7, GOLD[1]), rect(28, y - 2, 44, 6, GOLD[1], 0), ellipse(50, y - 2, 22, 7, GOLD[0])]
    c += [path("M 44 36 L 56 36", "none", 2.4, GOLD[1]), star(74, 26, 8, 3.4, 4, GOLD[2], IW)]
    return medal(c)


def flask(x=50, s=1.0, liquid="#6ad0e8"):
    def p(d):
        return d
    c = [path(f"M {x - 8 * s} {22} L {x + 8 * s} {22} L {x + 8 * s} {40} L {x + 22 * s} {74} C {x + 24 * s} {80} {x + 20 * s} {82} {x + 16 * s} {82} "
              f"L {x - 16 * s} {82} C {x - 20 * s} {82} {x - 24 * s} {80} {x - 22 * s} {74} L {x - 8 * s} {40} Z", "#e8f4f8"),
         path(f"M {x - 15 * s} {58} L {x + 15 * s} {58} L {x + 21 * s} {74} C {x + 22 * s} {79} {x + 20 * s} {80} {x + 16 * s} {80} "
              f"L {x - 16 * s} {80} C {x - 20 * s} {80} {x - 22 * s} {79} {x - 21 * s} {74} Z", liquid, IW)]
    return c


def research_star():
    return medal(flask() + [star(50, 44, 9, 4, 5, GOLD[2], IW)])


def research_max():
    c = flask(32, 0.55, "#8fd46b") + flask(50, 0.55, "#6ad0e8") + flask(68, 0.55, "#f08a30")
    c += [rect(28, 26, 44, 12, GOLD[0], OW, 4), path("M 34 35 L 36 29 L 39 35 L 42 29 L 44 35 M 48 35 L 51 29 L 54 35 "
                                                     "M 58 29 L 66 35 M 66 29 L 58 35", "none", IW)]
    return medal(c)


def tall_tower():
    s = ("#a8a096", "#847c72")
    c = []
    for i in range(4):
        y = 76 - i * 12
        c += [rect(36, y, 28, 12, s[0], OW), rect(36, y, 7, 12, s[1], 0), rect(36, y, 28, 12, "none", OW)]
    c += [path("M 32 40 L 50 26 L 68 40 Z", RED[0])]
    return medal(c)


def beam():
    c = [rect(40, 8, 20, 84, "#ff5ad0", 0), rect(45, 8, 10, 84, "#ffd0f4", 0), burst(50, 80, 18, "#ff5ad0", 9),
         burst(50, 80, 10, "#fff", 7, 0)] + stars(3, 22)
    return medal(c)


def footprint():
    c = [ellipse(50, 60, 20, 24, "#7a5538"), ellipse(50, 62, 14, 17, "#5e3f28", 0)]
    c += [circle(x, y, 5, "#7a5538") for x, y in ((34, 32), (44, 26), (56, 26), (66, 32))]
    return medal(c, ("#9ac0e0", "#7aa0c0"))


def crashing_plane():
    c = [puff(30, 30, 10), puff(44, 42, 8),
         g([rect(-22, -5, 44, 10, "#8a9060", OW, 5), path("M -4 -4 L 6 -22 L 12 -22 L 8 -4 Z", "#6f7448"),
            path("M 18 -4 L 24 -14 L 26 -4 Z", "#6f7448")], "translate(60 60) rotate(35)"),
         burst(74, 80, 10, "#f08a30", 8)]
    return medal(c, ("#9ac0e0", "#7aa0c0"))


def sweep():
    c = [bar(28, 20, 56, 62, 6, "#9c7a46"), path("M 50 56 L 66 50 L 82 78 L 58 84 Z", "#e0c070"),
         path("M 60 60 L 70 80 M 66 56 L 76 78", "none", IW)] + [star(x, y, 6, 2.6, 4, GOLD[2], IW)
                                                                for x, y in ((26, 70), (38, 80), (74, 30))]
    return medal(c)


def robot_head(x, y, s=1.0):
    return [rect(x - 12 * s, y - 12 * s, 24 * s, 22 * s, STEEL_C[0], OW, 3), rect(x - 8 * s, y - 6 * s, 6 * s, 5 * s, "#6ad0e8", IW),
            rect(x + 2 * s, y - 6 * s, 6 * s, 5 * s, "#6ad0e8", IW), line(x - 6 * s, y + 5 * s, x + 6 * s, y + 5 * s, OL, 2),
            line(x, y - 12 * s, x, y - 18 * s, OL, 2), circle(x, y - 19 * s, 2.4 * s, RED[0], IW)]


def human_head(x, y, s=1.0):
    return [circle(x, y, 12 * s, "#e8b48a"), path(f"M {x - 12 * s} {y - 2 * s} C {x - 10 * s} {y - 16 * s} {x + 10 * s} {y - 16 * s} {x + 12 * s} {y - 2 * s} "
                                                 f"C {x + 4 * s} {y - 8 * s} {x - 4 * s} {y - 8 * s} {x - 12 * s} {y - 2 * s} Z", "#5a3a22"),
            circle(x - 4 * s, y + 1 * s, 1.6 * s, OL, 0), circle(x + 4 * s, y + 1 * s, 1.6 * s, OL, 0)]


def versus(winner, loser):
    c = winner(34, 46, 1.1) + loser(68, 60, 0.9) + [path("M 52 66 L 60 52 M 56 72 L 66 58", "none", 3, RED[0])]
    return medal(c)


def general(colour, crest):
    """A general's closed helmet in his colour, his crest on top, a laurel round it."""
    base, shade, hi = colour
    shell = "M 28 80 C 22 56 28 30 50 26 C 72 30 78 56 72 80 Z"
    c = [path(shell, base), path("M 30 78 C 25 58 30 38 44 30 C 38 46 36 62 40 80 Z", shade, 0),
         path("M 50 30 C 62 32 70 42 72 54", "none", 2.6, hi), path(shell, "none", OW),
         path("M 32 50 L 68 50 L 68 56 L 54 56 L 54 74 L 46 74 L 46 56 L 32 56 Z", OL, 0),
         path("M 34 30 C 34 12 66 12 66 30 C 60 24 40 24 34 30 Z", crest),
         path("M 18 60 C 14 76 26 88 40 88 M 82 60 C 86 76 74 88 60 88", "none", 4, "#6aa84a")]
    return medal(c)


ACHIEVEMENTS = [
    ("EasyModeVictory", lambda: trophy(1)), ("NormalModeVictory", lambda: trophy(2)),
    ("HardModeVictory", lambda: trophy(3)), ("InsaneModeVictory", lambda: trophy(4)),
    ("NotEvenClose", cracked_heart), ("AgeOfPerfection", perfect_shield), ("HandsTiedBehind", tied_rope),
    ("WhatsAGod", no_god), ("GonnaLeaveAMark", fist_burst), ("VentureCapitalist", coin_stack),
    ("Statisfied", research_star), ("MaxedOut", research_max), ("CanSeeMyHouse", tall_tower),
    ("GottaSpendXP", beam), ("DamnThatsBig", footprint), ("WhatPlane", crashing_plane), ("CleanSlate", sweep),
    ("ViolentDelights", lambda: versus(robot_head, human_head)), ("TheyreNotReal", lambda: versus(human_head, robot_head)),
    ("BromTheBasher", lambda: general(("#8a6a45", "#6d5234", "#b08a60"), "#c9a46a")),
    ("GeneralGerard", lambda: general(("#c08a3a", "#9a6a22", "#e8b870"), RED[0])),
    ("Hinnabal", lambda: general(("#9a9088", "#7a7068", "#c8c0b8"), "#6a4a2a")),
    ("Ramnificent", lambda: general(("#e0b43a", "#b48a22", "#f8dc80"), "#2f6fd6")),
    ("GongasKang", lambda: general(("#7a5538", "#5e3f28", "#a8805a"), "#3a3a3a")),
    ("Hades", lambda: general(("#4a3a6a", "#342850", "#8a78b8"), "#3ad6c0")),
    ("LeonTheLord", lambda: general(STEEL_C, "#f6c453")),
    ("Raspin", lambda: general(("#3a3a44", "#2a2a32", "#6a6a78"), "#8a2a6a")),
    ("Stalisov", lambda: general(("#6f7448", "#545a34", "#9aa070"), RED[0])),
    ("Volt", lambda: general(("#2a3a5a", "#1e2a44", "#6ad0e8"), "#6ad0e8")),
]
