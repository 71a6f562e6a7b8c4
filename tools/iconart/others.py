# Turret, spell, evolution, research and tower-block icons.
from kit import *
from units import (FIELDS, WOOD, FLINT, BRONZE, STEEL, IRON, BLACK, BRASS, OLIVE, CAMO, GEAR, WHITE, SUIT, CYAN,
                   VIOLET, FIRE, B, BS, BH, LINEN)

STONE = ("#a49a88", "#857b6a", "#c4bba9")

# ----------------------------------------------------------------------------------------------- turrets
TURRET_RING = ("#8c8372", "#6e6657", "#b3aa98")
TURRET_FIELD = ("#d5e4f0", "#bdd2e3")


def tower_top(y=80):
    """The battlement of the tower block every turret stands on."""
    return [rect(6, y, 88, 30, STONE[0], OW), rect(6, y, 18, 30, STONE[1], 0), rect(6, y, 88, 30, "none", OW),
            line(6, y + 10, 94, y + 10, OL, 1.4), line(30, y, 30, y + 10, OL, 1.4), line(60, y, 60, y + 10, OL, 1.4),
            line(46, y + 10, 46, y + 20, OL, 1.4), line(76, y + 10, 76, y + 20, OL, 1.4),
            line(17, y, 17, y - 26, OL, 2.2), path(f"M 17 {y - 26} L 33 {y - 21} L 17 {y - 16} Z", B, IW)]


def turret_badge():
    return square_badge(TURRET_RING, TURRET_FIELD)


def rock_catapult():
    c = tower_top()
    c += [poly([(24, 80), (40, 52), (46, 52), (62, 80), (56, 80), (43, 60), (30, 80)], WOOD[0]),
          rect(18, 72, 52, 8, WOOD[1], OW), circle(43, 54, 3.4, IRON[0], IW)]
    c += [bar(43, 54, 74, 28, 5, WOOD[2], WOOD[1]),
          path("M 66 30 C 66 20 80 16 86 24 C 84 32 72 36 66 30 Z", WOOD[0], OW),
          circle(76, 22, 8, FLINT[0], OW), path("M 71 18 C 73 16 76 15 79 16", "none", 1.8, FLINT[2]),
          path("M 32 72 C 34 64 40 62 44 64", "none", 2.4, "#5a3a20")]
    return icon(turret_badge(), c, shape="square")


def cannon_turret():
    c = tower_top()
    c += [path("M 14 52 L 70 30 C 78 28 82 36 78 42 L 22 72 Z", BLACK[0]),
          path("M 18 64 L 76 38 L 78 42 L 22 72 Z", BLACK[1], 0),
          path("M 16 54 L 68 34", "none", 2, "#6a625c"),
          rect(72, 26, 10, 20, BLACK[0], OW, rx=2, rot=(-24, 77, 36)),
          circle(14, 62, 6, BLACK[0], OW),
          path("M 24 80 L 30 58 L 58 58 L 64 80 Z", WOOD[0]),
          path("M 26 80 L 31 60 L 38 60 L 34 80 Z", WOOD[1], 0)]
    c += wheel(46, 72, 11, WOOD[1], IRON[0], 8)
    return icon(turret_badge(), c, pop=puff(88, 22, 6), shape="square")


def machine_gun():
    c = tower_top()
    sand = ("#c9b27a", "#a8925c")
    c += [ellipse(24, 74, 14, 7, sand[0], OW), ellipse(50, 74, 14, 7, sand[0], OW), ellipse(76, 74, 14, 7, sand[0], OW),
          ellipse(37, 64, 14, 7, sand[0], OW), ellipse(63, 64, 14, 7, sand[1], OW),
          path("M 30 60 L 22 70 M 40 60 L 44 70", "none", 2.6, OL),
          rect(20, 40, 40, 14, OLIVE[0], OW, rx=3), rect(20, 40, 10, 14, OLIVE[1], 0, rx=2),
          rect(20, 40, 40, 14, "none", OW, rx=3),
          rect(58, 43, 30, 6, GEAR[0], OW, rx=2),
          rect(30, 52, 8, 12, GEAR[0], IW), rect(40, 30, 12, 12, OLIVE[1], IW, rx=2),
          rect(10, 40, 12, 10, GEAR[0], IW, rx=2)]
    c += [rect(38, 46, 16, 4, B, 0)]
    pop = [burst(91, 46, 6, FIRE[0], 8), circle(91, 46, 2, FIRE[2], 0)]
    return icon(turret_badge(), c, pop, shape="square")


def rocket_battery():
    c = tower_top()
    c += [rect(20, 66, 56, 14, CAMO[1], OW, rx=2), rect(42, 56, 12, 12, GEAR[0], IW)]
    rack = [rect(22, 36, 62, 24, CAMO[0], OW, rx=3), rect(22, 36, 62, 6, CAMO[2], 0, rx=2),
            rect(22, 36, 62, 24, "none", OW, rx=3)]
    for y in (41, 49, 57):
        rack += [circle(84, y - 1, 3, "#c45a2a", 1), line(26, y - 1, 80, y - 1, OL, 1.2)]
    rack += [rect(26, 52, 30, 4, B, 0)]
    c += [rot(rack, -22, 48, 56)]
    pop = [path("M 80 24 L 94 12", "none", 6.4, OL), path("M 80 24 L 94 12", "none", 3, "#d8dde3"),
           path("M 94 12 L 99 6 L 96 14 Z", "#c45a2a", 1.2), path("M 80 24 L 72 32 L 76 26 Z", FIRE[0], 1.2)]
    return icon(turret_badge(), c, pop, shape="square")


TURRETS = [("RockCatapult", rock_catapult), ("Cannon", cannon_turret), ("MachineGun", machine_gun),
           ("RocketBattery", rocket_battery)]


# The turrets of the arsenal (data/templates/turrets/arsenal.json), each in its age's materials.
TIMBER = ("#8a7052", "#6e573e", "#a88a66")
STEEL_GREY = ("#7d858c", "#5d646b", "#a3abb2")


def spike_ballista():
    c = tower_top()
    c += [poly([(24, 80), (44, 54), (50, 56), (32, 80)], WOOD[2]), poly([(70, 80), (50, 54), (44, 56), (62, 80)], WOOD[0]),
          rect(40, 56, 12, 7, "#d2b27a", IW)]
    bow = [rect(14, 46, 66, 8, WOOD[0], OW, rx=3), line(18, 51, 76, 51, WOOD[1], 2.4),
           path("M 62 22 L 28 50 L 62 78", "none", 1.4, LINEN[0]),
           path("M 60 20 Q 84 50 60 80", "none", 8, OL), path("M 60 20 Q 84 50 60 80", "none", 4.4, WOOD[2]),
           rect(22, 42, 56, 4, WOOD[2], IW), poly([(78, 40), (90, 44), (78, 48)], FLINT[0], IW)]
    c += [rot(bow, -14, 46, 54)]
    return icon(turret_badge(), c, shape="square")


def bronze_ballista():
    c = tower_top()
    c += [poly([(26, 80), (70, 80), (62, 68), (34, 68)], "#6b4a2e"), rect(42, 54, 12, 16, BRONZE[0], OW)]
    arms = [bar(38, 30, 26, 20, 4.4, WOOD[0]), bar(38, 74, 26, 84, 4.4, WOOD[0]),
            path("M 25 21 L 16 52 L 25 83", "none", 1.4, LINEN[0]),
            rect(12, 47, 76, 10, "#7a5634", OW, rx=2), rect(82, 45, 8, 14, BRONZE[0], IW, rx=2),
            rect(34, 26, 14, 24, BRONZE[0], OW, rx=2), rect(34, 26, 5, 24, BRONZE[1], 0),
            rect(34, 54, 14, 24, BRONZE[0], OW, rx=2), rect(34, 54, 5, 24, BRONZE[1], 0),
            rect(50, 45, 30, 3, "#7a5634", IW), poly([(80, 42.5), (92, 46.5), (80, 50.5)], BRONZE[2], IW)]
    c += [rot(arms, -12, 48, 52)]
    return icon(turret_badge(), c, shape="square")


def trebuchet():
    c = tower_top()
    c += [poly([(22, 80), (44, 36), (50, 36), (32, 80)], TIMBER[0]), poly([(70, 80), (50, 36), (44, 36), (60, 80)], TIMBER[1]),
          rect(30, 62, 34, 6, TIMBER[1], IW)]
    beam = [bar(47, 38, 84, 16, 5, TIMBER[2]), bar(47, 38, 36, 48, 6, TIMBER[2]),
            rect(26, 48, 18, 16, TIMBER[1], OW, rx=1.5), line(26, 53, 44, 53, IRON[0], 2.2), line(26, 59, 44, 59, IRON[0], 2.2),
            circle(47, 38, 4.4, IRON[0], IW)]
    c += beam
    pop = [line(84, 16, 88, 10, LINEN[0], 1.4), circle(89, 12, 6, STONE[0], OW), path("M 86 10 Q 89 8 92 10", "none", 1.6, STONE[2])]
    return icon(turret_badge(), c, pop, shape="square")


def crossbow_nest():
    c = tower_top()
    c += [rect(20, 62, 58, 18, TIMBER[0], OW, rx=1.5), line(36, 62, 36, 80, TIMBER[1], 2), line(52, 62, 52, 80, TIMBER[1], 2),
          line(20, 68, 78, 68, IRON[0], 2.4), rect(20, 62, 58, 18, "none", OW, rx=1.5), rect(44, 44, 8, 20, IRON[1], IW)]
    rack = []
    for y in (30, 42, 54):
        rack += [rect(22, y, 58, 6, "#7a6248", IW + 0.4, rx=1.5),
                 path(f"M 70 {y - 7} Q 80 {y + 3} 70 {y + 13}", "none", 5.5, OL),
                 path(f"M 70 {y - 7} Q 80 {y + 3} 70 {y + 13}", "none", 2.6, STEEL[0]),
                 poly([(80, y), (88, y + 3), (80, y + 6)], STEEL[0], IW)]
    c += [rot(rack, -10, 48, 44)]
    return icon(turret_badge(), c, shape="square")


def volley_gun():
    c = tower_top()
    c += [poly([(12, 80), (42, 58), (50, 60), (24, 80)], "#7a3e26")]
    guns = []
    for i, y in enumerate((34, 41, 48, 55)):
        guns.append(rect(26, y, 58, 6, BLACK[0] if i < 3 else BLACK[1], IW + 0.4, rx=1.5))
    guns += [rect(24, 31, 10, 32, BRASS[0], OW, rx=2), rect(24, 31, 4, 32, BRASS[1], 0), rect(56, 32, 5, 30, BRASS[0], IW),
             rect(80, 32, 5, 30, BRASS[0], IW)]
    c += [rot(guns, -14, 50, 48)]
    c += wheel(52, 70, 12, "#7a3e26", BRASS[0], 8)
    pop = [puff(88, 22, 7), burst(89, 28, 5, FIRE[0], 8)]
    return icon(turret_badge(), c, pop, shape="square")


def field_howitzer():
    c = tower_top()
    c += [poly([(10, 80), (40, 58), (48, 62), (22, 80)], OLIVE[1]), rect(38, 52, 22, 14, OLIVE[0], OW, rx=2)]
    tube = [rect(34, 50, 34, 6, OLIVE[1], IW, rx=3), path("M 22 36 L 76 38 L 76 50 L 22 52 Q 18 44 22 36 Z", OLIVE[0]),
            line(24, 40, 74, 41.5, OLIVE[2], 2.2), rect(76, 35, 10, 18, GEAR[0], IW, rx=2)]
    c += [rot(tube, -26, 48, 46)]
    c += wheel(50, 68, 12, GEAR[0], OLIVE[2], 6)
    pop = [burst(88, 18, 8, FIRE[0], 10), circle(88, 18, 3, FIRE[2], 0)]
    return icon(turret_badge(), c, pop, shape="square")


def autocannon():
    c = tower_top()
    c += [rect(40, 52, 18, 28, STEEL_GREY[0], OW, rx=2), rect(40, 52, 6, 28, STEEL_GREY[1], 0)]
    guns = [rect(56, 36, 34, 5, GEAR[0], IW, rx=1.5), rect(56, 47, 34, 5, GEAR[0], IW, rx=1.5),
            rect(86, 34, 7, 9, STEEL_GREY[1], IW, rx=1.5), rect(86, 45, 7, 9, STEEL_GREY[1], IW, rx=1.5),
            path("M 20 34 L 54 32 Q 60 32 60 38 L 60 52 Q 60 58 54 58 L 24 58 Q 18 50 20 34 Z", STEEL_GREY[0]),
            line(24, 52, 58, 52, STEEL_GREY[1], 4), rect(24, 20, 20, 12, CAMO[0], IW + 0.4, rx=2)]
    c += [rot(guns, -12, 46, 46)]
    pop = [burst(91, 28, 5, "#ffd54a", 8), burst(92, 40, 4, "#ffd54a", 8)]
    return icon(turret_badge(), c, pop, shape="square")


def laser_turret():
    c = tower_top()
    c += [path("M 26 80 Q 26 56 48 56 Q 70 56 70 80 Z", WHITE[0]), line(30, 72, 66, 72, OL, 5), line(30, 72, 66, 72, CYAN[0], 2.6)]
    em = [path("M 18 46 L 26 34 L 66 34 Q 74 34 76 40 L 76 50 Q 74 56 66 56 L 26 56 Z", WHITE[0]),
          line(24, 52, 72, 52, WHITE[1], 4), rect(40, 40, 22, 4, CYAN[0], IW, rx=2), rect(76, 38, 8, 14, SUIT[0], IW, rx=2)]
    c += [rot(em, -10, 46, 46)]
    pop = [path("M 80 44 L 98 26", "none", 7, OL), path("M 80 44 L 98 26", "none", 3.6, CYAN[0]),
           path("M 80 44 L 98 26", "none", 1.4, CYAN[2]), star(83, 41, 8, 3.2, 4, CYAN[2], IW)]
    return icon(turret_badge(), c, pop, shape="square")


def ion_battery():
    c = tower_top()
    c += [poly([(38, 80), (40, 56), (58, 56), (60, 80)], SUIT[0]), rect(45, 62, 8, 5, VIOLET[0], IW, rx=1.5),
          rect(45, 70, 8, 5, VIOLET[0], IW, rx=1.5)]
    head = [rect(62, 30, 26, 8, SUIT[0], IW + 0.4, rx=3), rect(62, 48, 26, 8, SUIT[0], IW + 0.4, rx=3),
            rect(68, 28, 4, 12, VIOLET[0], IW), rect(76, 28, 4, 12, VIOLET[0], IW),
            rect(68, 46, 4, 12, VIOLET[0], IW), rect(76, 46, 4, 12, VIOLET[0], IW),
            path("M 20 43 Q 20 26 36 26 L 58 26 Q 66 26 66 34 L 66 52 Q 66 60 58 60 L 36 60 Q 20 60 20 43 Z", WHITE[0]),
            circle(42, 43, 7, SUIT[0], IW + 0.4), circle(42, 43, 3.4, VIOLET[0], 0)]
    c += [rot(head, -10, 46, 44)]
    pop = [ellipse(90, 22, 8, 4.5, VIOLET[0], IW, rot=-25), ellipse(91, 21.5, 4, 2, VIOLET[2], 0, rot=-25),
           ellipse(90, 38, 6, 3.5, VIOLET[0], IW, rot=-25)]
    return icon(turret_badge(), c, pop, shape="square")


TURRETS += [("SpikeBallista", spike_ballista), ("BronzeBallista", bronze_ballista), ("Trebuchet", trebuchet),
            ("CrossbowNest", crossbow_nest), ("VolleyGun", volley_gun), ("FieldHowitzer", field_howitzer),
            ("Autocannon", autocannon), ("LaserTurret", laser_turret), ("IonBattery", ion_battery)]

# ----------------------------------------------------------------------------------------------- spells
SPELL_RING = ("#f0a030", "#c47d1c", "#ffd07a")


def spell_badge(sky):
    return round_badge(SPELL_RING, sky)


def ground(col=("#8a6a45", "#6d5234"), y=80):
    return [path(f"M 0 {y} Q 30 {y - 4} 50 {y} T 100 {y - 2} L 100 100 L 0 100 Z", col[0], OW),
            path(f"M 0 {y + 8} Q 30 {y + 4} 50 {y + 8} T 100 {y + 6} L 100 100 L 0 100 Z", col[1], 0)]


def falling_rock(x, y, r, a=0):
    """A burning rock falling to the lower right, its flame trailing up-left."""
    trail = [path(f"M {-r * 0.2} {-r * 0.95} C {-r * 1.4} {-r * 1.8} {-r * 2.6} {-r * 3} {-r * 3.6} {-r * 3.8} "
                  f"C {-r * 3} {-r * 2.4} {-r * 2} {-r * 1} {-r * 0.95} {r * 0.2} Z", FIRE[1], IW),
             path(f"M {-r * 0.9} {-r * 0.9} C {-r * 1.6} {-r * 1.6} {-r * 2.2} {-r * 2.2} {-r * 2.8} {-r * 2.9}", "none",
                  2, FIRE[0])]
    rock = [path(f"M {-r} 0 L {-r * 0.5} {-r * 0.9} L {r * 0.6} {-r} L {r} {r * 0.1} L {r * 0.4} {r} "
                 f"L {-r * 0.6} {r * 0.8} Z", "#6c5a4a"),
            path(f"M {r * 0.55} {-r * 0.7} L {r * 0.78} {r * 0.1} L {r * 0.28} {r * 0.76}", "none", 2.2, FIRE[0]),
            path(f"M {-r * 0.5} {-r * 0.55} L {r * 0.3} {-r * 0.65}", "none", 1.8, "#8c7a68")]
    return [g(trail, f"translate({f(x)} {f(y)})"), g(rock, f"translate({f(x)} {f(y)}) rotate({f(a)})")]


def meteor_shower():
    c = ground(("#7a5538", "#5e3f28"))
    c += falling_rock(70, 36, 10) + falling_rock(42, 62, 8, 30) + falling_rock(80, 70, 6, 60)
    c += [burst(56, 84, 10, FIRE[1], 9), burst(56, 84, 6, FIRE[0], 7, 0), circle(56, 84, 2.4, FIRE[2], 0)]
    return icon(spell_badge(("#f5b49a", "#e8997c")), c)


def arrow(x, y, L=34, a=60):
    e = [line(0, 0, -L, 0, OL, 4.4), line(0, 0, -L, 0, WOOD[2], 2),
         poly([(4, 0), (-3, -4), (-3, 4)], IRON[0], 1.2),
         poly([(-L, 0), (-L - 5, -4), (-L + 4, -4), (-L + 7, 0), (-L + 4, 4), (-L - 5, 4)], "#f2ecd8", 1.2)]
    return g(e, f"translate({f(x)} {f(y)}) rotate({f(a)})")


def arrow_rain():
    c = ground(("#7c8a4a", "#606c38"))
    c += [arrow(x, y) for x, y in ((40, 44), (66, 36), (54, 70), (82, 62), (28, 74), (74, 86))]
    return icon(spell_badge(("#cfe3f5", "#b6d1ec")), c)


def fireball(x, y, r):
    return [path(f"M {x - r * 0.8} {y - r * 0.5} C {x - r * 2} {y - r * 2} {x - r * 2.6} {y - r * 3.2} {x - r * 3.4} "
                 f"{y - r * 3.6} C {x - r * 1.8} {y - r * 3.6} {x - r * 0.6} {y - r * 2.4} {x + r * 0.5} {y - r * 0.8} Z",
                 FIRE[1], IW),
            circle(x, y, r, FIRE[0], OW), circle(x - r * 0.25, y - r * 0.25, r * 0.5, FIRE[2], 0),
            path(f"M {x - r * 1.2} {y - r * 1.6} C {x - r * 1.8} {y - r * 2.4} {x - r * 2.2} {y - r * 2.8} "
                 f"{x - r * 2.6} {y - r * 3.1}", "none", 1.6, FIRE[0])]


def fireball_shower():
    c = ground(("#5e4a3a", "#46362a"))
    c += fireball(66, 40, 10) + fireball(40, 62, 8) + fireball(80, 72, 6)
    c += [burst(40, 80, 9, FIRE[1], 9), burst(40, 80, 5, FIRE[0], 7, 0)]
    return icon(spell_badge(("#6e5c80", "#594a6a")), c)


def thunderstorm():
    c = ground(("#5a6048", "#474c38"), 84)
    c += [circle(30, 30, 14, "#8a90a4", OW), circle(52, 24, 17, "#8a90a4", OW), circle(74, 32, 13, "#8a90a4", OW),
          rect(20, 30, 62, 14, "#8a90a4", 0), path("M 16 44 L 86 44", "none", OW, OL),
          path("M 20 40 Q 50 48 84 40", "none", 2.4, "#6c7286"),
          path("M 42 18 C 48 12 56 12 62 16", "none", 2.4, "#b0b6c8")]
    c += [poly([(52, 42), (40, 66), (50, 66), (42, 92), (66, 58), (55, 58), (62, 42)], "#ffe45a"),
          poly([(54, 46), (47, 62), (52, 62)], "#fff8c8", 0),
          poly([(28, 46), (22, 58), (27, 58), (24, 68), (34, 54), (29, 54), (32, 46)], "#ffe45a", IW)]
    return icon(spell_badge(("#4e5874", "#3e4660")), c)


def bomb(x, y, s=1, a=0, col=("#8a9060", "#b2b884", "#6f7448")):
    e = [poly([(-6 * s, -9 * s), (6 * s, -9 * s), (8 * s, -17 * s), (-8 * s, -17 * s)], col[2], IW),
         ellipse(0, 0, 6 * s, 11 * s, col[0], OW), path(f"M {-3 * s} {-4 * s} L {-2.4 * s} {-8 * s}", "none",
                                                         1.8 * s, col[1]),
         path(f"M {-5.6 * s} {4 * s} A {6 * s} {11 * s} 0 0 0 {5.6 * s} {4 * s} Z", "#d4a63a", IW),
         line(0, -9 * s, 0, -17 * s, OL, 1.2)]
    return g(e, f"translate({f(x)} {f(y)}) rotate({f(a)})")


def artillery_barrage():
    c = ground(("#4a4a40", "#3a3a32"), 82)
    c += [burst(54, 80, 16, FIRE[1], 10), burst(54, 80, 10, FIRE[0], 9), circle(54, 80, 4, FIRE[2], 0),
          burst(22, 84, 8, FIRE[0], 8)]
    c += [bomb(32, 40, 1.05, 160), bomb(64, 30, 1.05, 168), bomb(82, 58, 0.9, 150)]
    return icon(spell_badge(("#2f3852", "#252c42")), c)


def bomber_plane():
    c = [path("M 0 86 Q 30 82 50 86 T 100 84 L 100 100 L 0 100 Z", "#7c8a4a", OW)]
    plane = [path("M 6 46 C 6 40 16 38 30 38 L 80 38 C 90 38 96 42 96 46 C 96 50 90 52 80 52 L 30 52 C 16 52 6 50 6 46 Z",
                  "#8a9098"),
             path("M 8 47 C 14 50 22 52 30 52 L 80 52 C 88 52 94 50 96 47 Z", "#6c727a", 0),
             path("M 36 44 L 58 44 L 50 20 L 40 20 Z", "#9aa0a8", OW),
             path("M 40 48 L 62 48 L 54 72 L 44 72 Z", "#7a8088", OW),
             path("M 10 42 L 4 26 L 14 26 L 22 40 Z", "#8a9098", OW),
             rect(80, 40, 10, 5, "#7fb6d8", IW, rx=2),
             circle(46, 24, 3, B, 1), rect(62, 42, 14, 4, B, 0)]
    c += [g(plane, "rotate(-4 50 46)")]
    c += [bomb(38, 66, 0.7, 180), bomb(56, 78, 0.7, 175)]
    return icon(spell_badge(("#a9cdee", "#91bde6")), c)


def death_beam():
    c = [circle(68, 24, 9, "#e8e6da", IW), circle(65, 22, 2.4, "#c8c6ba", 0), circle(71, 27, 1.6, "#c8c6ba", 0),
         star(24, 22, 2.6, 1, 4, "#ffffff", 0), star(40, 14, 2, 0.8, 4, "#ffffff", 0), star(86, 44, 2, 0.8, 4, "#ffffff", 0)]
    c += ground(("#4a4458", "#3a3546"), 82)
    c += [path("M 38 0 L 62 0 L 58 84 L 42 84 Z", "#f05ad0", 0), path("M 44 0 L 56 0 L 53 84 L 47 84 Z", "#ffd2f4", 0),
          path("M 38 0 L 42 84 M 62 0 L 58 84", "none", IW, OL),
          ellipse(50, 84, 22, 7, "#f05ad0", IW), ellipse(50, 84, 12, 3.6, "#ffffff", 0),
          burst(50, 80, 12, "#ffd2f4", 8, 0)]
    return icon(spell_badge(("#2a2346", "#211b38")), c)


SPELLS = [("age1", meteor_shower), ("age2", arrow_rain), ("age3", fireball_shower), ("age4", thunderstorm),
          ("age5", artillery_barrage), ("age6", bomber_plane), ("age7", death_beam)]

# ----------------------------------------------------------------------------------------------- ages
AGE_RING = ("#3fae4f", "#2d8a3c", "#86e291")


def age_badge(a):
    return round_badge(AGE_RING, FIELDS[a])


def flint_axe():
    c = [bar(30, 90, 62, 18, 8, WOOD[0], WOOD[1]),
         path("M 48 22 C 52 10 70 8 82 18 C 90 26 90 40 84 48 C 78 42 70 40 62 42 Z", FLINT[0]),
         path("M 56 22 L 64 20 L 62 28 M 70 24 L 78 26 L 74 32 M 74 36 L 82 38", "none", 1.4, FLINT[1]),
         path("M 60 14 C 68 12 76 14 80 18", "none", 2, FLINT[2]),
         path("M 52 30 L 66 40 M 50 34 L 62 44 M 48 38 L 60 46", "none", 3, "#c79a5a"),
         path("M 52 30 L 66 40 M 50 34 L 62 44 M 48 38 L 60 46", "none", 1, OL)]
    return icon(age_badge(1), c)


def bronze_helmet():
    c = [path("M 26 84 C 20 54 26 26 50 22 C 74 22 82 44 78 66 L 76 84 L 62 84 L 60 62 L 54 56 L 52 84 Z", BRONZE[0]),
         path("M 28 82 C 24 56 30 34 44 26 C 36 40 34 60 38 84 Z", BRONZE[1], 0),
         path("M 52 28 C 64 28 72 38 74 48", "none", 2.6, BRONZE[2]),
         path("M 54 50 L 78 50", "none", 3, OL),
         path("M 24 40 C 18 14 46 2 72 12 C 64 14 58 18 56 24 C 44 20 32 26 28 40 Z", B),
         path("M 30 30 C 34 18 46 12 60 12", "none", 2, BH)]
    return icon(age_badge(2), c)


def castle():
    s = STONE
    c = [rect(14, 44, 20, 48, s[0], OW), rect(66, 44, 20, 48, s[0], OW), rect(30, 56, 40, 36, s[0], OW),
         rect(14, 44, 6, 48, s[1], 0), rect(30, 56, 6, 36, s[1], 0), rect(66, 44, 6, 48, s[1], 0),
         rect(14, 44, 20, 48, "none", OW), rect(66, 44, 20, 48, "none", OW), rect(30, 56, 40, 36, "none", OW)]
    for x0 in (14, 66):
        c += [rect(x0 - 2, 36, 24, 9, s[0], OW)] + [rect(x0 + 2 + i * 7, 30, 4.6, 7, s[0], IW) for i in range(3)]
    c += [rect(30, 50, 40, 7, s[0], OW)] + [rect(33 + i * 9, 44, 5, 7, s[0], IW) for i in range(4)]
    c += [path("M 42 92 L 42 76 C 42 68 58 68 58 76 L 58 92 Z", "#3a2a1c", IW),
          rect(21, 54, 6, 10, "#3a2a1c", 0, rx=3), rect(73, 54, 6, 10, "#3a2a1c", 0, rx=3),
          line(76, 30, 76, 12, OL, 2), path("M 76 12 L 92 17 L 76 22 Z", B, IW)]
    return icon(age_badge(3), c)


def cannon_emblem():
    c = [path("M 10 44 L 72 26 C 80 24 84 32 80 38 L 18 64 Z", BRONZE[0]),
         path("M 14 58 L 78 36 L 80 38 L 18 64 Z", BRONZE[1], 0),
         path("M 14 46 L 70 30", "none", 2.4, BRONZE[2]),
         line(34, 40, 40, 56, OL, 1.6), line(56, 33, 62, 48, OL, 1.6),
         rect(74, 22, 10, 20, BRONZE[0], OW, rx=2, rot=(-20, 79, 32)), circle(10, 54, 7, BRONZE[0], OW),
         path("M 20 84 L 28 52 L 60 48 L 70 84 Z", WOOD[0]), path("M 22 84 L 29 54 L 38 53 L 32 84 Z", WOOD[1], 0)]
    c += wheel(48, 74, 16, WOOD[1], IRON[0], 8)
    c += [circle(74, 80, 6, BLACK[0], IW), circle(86, 80, 6, BLACK[0], IW), circle(80, 70, 6, BLACK[0], IW),
          circle(72, 78, 1.6, "#6a625c", 0), circle(84, 78, 1.6, "#6a625c", 0), circle(78, 68, 1.6, "#6a625c", 0)]
    return icon(age_badge(4), c)


def factory():
    brick = ("#a45a3a", "#864630")
    c = [rect(64, 14, 12, 50, brick[0], OW), rect(64, 14, 4, 50, brick[1], 0), rect(64, 14, 12, 50, "none", OW),
         rect(62, 12, 16, 5, "#5a524c", IW),
         rect(44, 26, 10, 36, brick[0], OW), rect(42, 24, 14, 5, "#5a524c", IW),
         path("M 8 92 L 8 58 L 28 46 L 28 58 L 48 46 L 48 58 L 68 46 L 68 58 L 92 58 L 92 92 Z", "#8a8070"),
         path("M 10 92 L 10 60 L 18 55 L 18 92 Z", "#6e665a", 0),
         rect(20, 68, 12, 10, "#ffd870", IW), rect(42, 68, 12, 10, "#ffd870", IW), rect(64, 68, 12, 10, "#ffd870", IW),
         rect(8, 82, 84, 6, B, IW)]
    c += puff(72, 8, 7, "#d8d4cc", "#aaa49a") + puff(50, 18, 5, "#d8d4cc", "#aaa49a")
    return icon(age_badge(5), c)


def jet():
    c = [path("M 50 6 C 54 14 56 24 56 34 L 86 58 L 86 66 L 56 56 L 55 74 L 66 84 L 66 90 L 50 86 L 34 90 L 34 84 "
              "L 45 74 L 44 56 L 14 66 L 14 58 L 44 34 C 44 24 46 14 50 6 Z", "#9aa3ad"),
         path("M 50 8 C 46 16 44 26 44 34 L 14 58 L 14 66 L 44 56 L 45 74 L 34 84 L 34 90 L 50 86 Z", "#7a838e", 0),
         path("M 50 6 C 54 14 56 24 56 34 L 86 58 L 86 66 L 56 56 L 55 74 L 66 84 L 66 90 L 50 86 L 34 90 L 34 84 "
              "L 45 74 L 44 56 L 14 66 L 14 58 L 44 34 C 44 24 46 14 50 6 Z", "none", OW),
         path("M 50 16 C 53 20 54 26 53 32 L 47 32 C 46 26 47 20 50 16 Z", "#7fb6d8", IW),
         path("M 58 40 L 80 58 L 80 62 L 58 52 Z", B, IW), path("M 42 40 L 20 58 L 20 62 L 42 52 Z", BS, IW),
         path("M 46 88 L 50 98 L 54 88", FIRE[0], IW)]
    return icon(age_badge(6), c)


def atom():
    c = [ellipse(50, 50, 38, 13, "none", 5.6, 0, OL), ellipse(50, 50, 38, 13, "none", 2.4, 0, VIOLET[0]),
         ellipse(50, 50, 38, 13, "none", 5.6, 60, OL), ellipse(50, 50, 38, 13, "none", 2.4, 60, CYAN[0]),
         ellipse(50, 50, 38, 13, "none", 5.6, -60, OL), ellipse(50, 50, 38, 13, "none", 2.4, -60, B),
         circle(50, 50, 12, CYAN[1], OW), circle(50, 50, 7.5, CYAN[0], 0), circle(47, 47, 3, CYAN[2], 0),
         circle(88, 50, 4, VIOLET[0], IW), circle(31, 17, 4, CYAN[0], IW), circle(31, 83, 4, B, IW)]
    return icon(age_badge(7), c)


AGES = [("age1", flint_axe), ("age2", bronze_helmet), ("age3", castle), ("age4", cannon_emblem), ("age5", factory),
        ("age6", jet), ("age7", atom)]

# ----------------------------------------------------------------------------------------------- research
KIND = {  # what a research improves: ring colours and the mark in the corner
    "Damage": ("#e8842c", "#b8641c", "#ffc07a"),
    "Armor": ("#8fa3bc", "#6c8098", "#c8d6e6"),
    "Range": ("#46b45a", "#318a42", "#8ee49a"),
    "Gold": ("#e6b22e", "#b88a1c", "#ffe08a"),
    "Unlock": ("#b07ae8", "#8556c0", "#dcc2ff"),
}
RESEARCH_FIELD = ("#34405a", "#2b354c")


def mark(kind):
    """The corner mark: burst (damage), shield (armour), target (range), coin (gold)."""
    ring = KIND[kind]
    e = [circle(78, 78, 17, ring[0], OW), circle(78, 78, 17, "none", OW)]
    if kind == "Damage":
        e += [burst(78, 78, 12, "#fff1a0", 8), circle(78, 78, 4, "#ffffff", 0)]
    elif kind == "Armor":
        e += [path("M 68 68 L 88 68 L 88 78 C 88 86 82 90 78 92 C 74 90 68 86 68 78 Z", "#e2e7ec", IW),
              path("M 70 70 L 76 70 L 76 89 C 72 87 70 83 70 78 Z", "#b9c0c8", 0),
              path("M 78 70 L 78 90 M 69 78 L 87 78", "none", 1.6, "#6c8098")]
    elif kind == "Range":
        e += [circle(78, 78, 11, "#ffffff", IW), circle(78, 78, 6.5, "#e8842c", IW), circle(78, 78, 2.4, "#ffffff", 0)]
    elif kind == "Gold":
        e += [path("M 72 80 L 78 72 L 84 80 L 80 80 L 80 86 L 76 86 L 76 80 Z", "#ffffff", IW)]
    return e


def bow_emblem():
    return [path("M 30 16 C 60 24 60 70 30 80", "none", OW * 2 + 5, OL), path("M 30 16 C 60 24 60 70 30 80", "none", 5,
                                                                              WOOD[0]),
            path("M 31 20 C 52 28 54 60 36 74", "none", 1.6, WOOD[2]),
            line(30, 16, 30, 80, "#f2ecd8", 1.4),
            line(20, 48, 64, 48, OL, 4.4), line(20, 48, 64, 48, WOOD[2], 2),
            poly([(68, 48), (61, 43.5), (61, 52.5)], STEEL[0], 1.2),
            poly([(20, 48), (14, 43), (22, 44), (25, 48), (22, 52), (14, 53)], "#f2ecd8", 1.2)]


def sword_emblem():
    return [path("M 20 74 L 56 22 L 62 16 L 62 26 L 28 80 Z", STEEL[0]),
            path("M 24 77 L 59 22 L 62 26 L 28 80 Z", STEEL[1], 0),
            line(16, 60, 36, 80, OL, 8), line(16, 60, 36, 80, BRASS[0], 4),
            line(24, 72, 12, 86, OL, 7), line(24, 72, 12, 86, WOOD[0], 3.4), circle(11, 87, 3.4, BRASS[0], IW)]


def spear_emblem():
    return [line(14, 84, 58, 26, OL, 7), line(14, 84, 58, 26, WOOD[0], 3.4),
            poly([(58, 26), (56, 14), (70, 12), (66, 26)], STEEL[0]), line(60, 22, 66, 15, STEEL[2], 1.6),
            line(52, 34, 58, 38, OL, 4), line(52, 34, 58, 38, B, 2)]


def armour_emblem():
    """A tracked hull: the armoured units."""
    return [path("M 10 66 C 10 58 16 54 24 54 L 62 54 C 70 54 74 58 74 66 C 74 72 70 76 62 76 L 22 76 C 16 76 10 72 10 66 Z",
                 GEAR[0]),
            path("M 14 54 L 20 42 L 64 42 L 70 54 Z", OLIVE[0], OW), path("M 16 53 L 21 43 L 30 43 L 26 54 Z", OLIVE[1], 0),
            rect(30, 28, 24, 14, OLIVE[0], OW, rx=3), rect(52, 32, 24, 5, IRON[0], OW, rx=2),
            rect(20, 46, 40, 4, B, 0)] + [circle(x, 66, 4.4, "#5a5e64", IW) for x in (22, 34, 46, 58)]


def turret_emblem():
    return [rect(14, 62, 56, 22, STONE[0], OW), rect(14, 62, 12, 22, STONE[1], 0), rect(14, 62, 56, 22, "none", OW),
            line(14, 72, 70, 72, OL, 1.2), line(40, 62, 40, 72, OL, 1.2),
            path("M 26 62 C 26 48 36 42 44 42 C 54 42 60 50 60 62 Z", IRON[0]),
            path("M 28 62 C 28 52 32 46 38 44 C 36 50 35 56 36 62 Z", IRON[1], 0),
            rect(44, 40, 30, 9, IRON[0], OW, rx=2, rot=(-26, 46, 48))]


def coins():
    e = []
    for i, (x, y) in enumerate(((30, 66), (48, 70), (38, 54), (30, 42), (38, 30))):
        e += [ellipse(x, y, 16, 7, "#e6b22e", OW), path(f"M {x - 15} {y} L {x - 15} {y + 4} A 16 7 0 0 0 {x + 15} {y + 4} "
                                                         f"L {x + 15} {y}", "#b88a1c", IW),
              ellipse(x, y - 0.5, 16, 7, "#f4c842", OW), ellipse(x, y - 0.5, 9, 3.4, "none", 1.2, 0, "#b88a1c")]
    return e


def research_icon(kind, emblem):
    badge = square_badge(KIND[kind], RESEARCH_FIELD)
    return lambda: icon(badge, emblem(), mark(kind), shape="square")


def unlock():
    c = [path("M 30 50 L 30 34 C 30 18 60 18 60 34", "none", 9 + 2 * OW, OL),
         path("M 30 50 L 30 34 C 30 18 60 18 60 34", "none", 9, "#c8d0da"),
         path("M 27 40 L 27 34", "none", 2, "#ffffff"),
         rect(20, 46, 50, 38, "#f4c842", OW, rx=5), rect(20, 46, 12, 38, "#d4a62a", 0, rx=4),
         rect(20, 46, 50, 38, "none", OW, rx=5),
         circle(45, 60, 5, OL, 0), path("M 42 62 L 40 74 L 50 74 L 48 62 Z", OL, 0)]
    pop = [circle(78, 78, 17, KIND["Unlock"][0], OW), star(78, 78, 12, 5.4, 5, "#fff6c8", IW)]
    return icon(square_badge(KIND["Unlock"], RESEARCH_FIELD), c, pop, shape="square")


def unlock_unit(draw):
    """The unlock of one special unit: the unit's own icon drawing on the violet research plate, the star mark."""
    def make():
        import units
        saved = units.badge, units.icon
        units.badge = lambda age: square_badge(KIND["Unlock"], RESEARCH_FIELD)
        units.icon = lambda b, content, pop=(), shape="round": icon(
            b, content, list(pop) + [circle(78, 78, 17, KIND["Unlock"][0], OW), star(78, 78, 12, 5.4, 5, "#fff6c8", IW)],
            shape="square")
        try:
            return draw()
        finally:
            units.badge, units.icon = saved
    return make


def _special(name):
    import units
    return dict(units.UNITS)[name]


SPECIALS = ["Mammoth", "WarElephant", "Dragon", "Ironclad", "Walker", "Colossus", "Titan"]

RESEARCH = [
    ("income", research_icon("Gold", coins)),
    ("supportRange", research_icon("Range", bow_emblem)),
    ("supportDamage", research_icon("Damage", bow_emblem)),
    ("infantryArmor", research_icon("Armor", sword_emblem)),
    ("infantryDamage", research_icon("Damage", sword_emblem)),
    ("antiarmorArmor", research_icon("Armor", spear_emblem)),
    ("antiarmorDamage", research_icon("Damage", spear_emblem)),
    ("armoredArmor", research_icon("Armor", armour_emblem)),
    ("armoredDamage", research_icon("Damage", armour_emblem)),
    ("turretRange", research_icon("Range", turret_emblem)),
    ("turretDamage", research_icon("Damage", turret_emblem)),
    ("unlock", unlock),
] + [("unlock" + n, unlock_unit(_special(n))) for n in SPECIALS]

# ----------------------------------------------------------------------------------------------- tower blocks
TOWER_RING = ("#8c8372", "#6e6657", "#b3aa98")


def tower_blocks(n):
    def draw():
        c = []
        h = 17
        top = 92 - n * h
        for i in range(n):
            y = 92 - (i + 1) * h
            new = i == n - 1
            col = STONE if new else ("#7d7566", "#655e51", "#958c7b")
            c += [rect(28, y, 44, h, col[0], OW), rect(28, y, 10, h, col[1], 0), rect(28, y, 44, h, "none", OW),
                  line(50, y, 50, y + h * 0.5, OL, 1.2), line(28, y + h * 0.5, 72, y + h * 0.5, OL, 1.2)]
            if not new:
                c += [rect(58, y + 4, 6, 9, "#3a2a1c", 0, rx=3)]
        c += [rect(24, top - 7, 52, 8, STONE[0], OW)] + [rect(26 + i * 13, top - 14, 8, 8, STONE[0], IW) for i in range(4)]
        c += [line(66, top - 14, 66, top - 30, OL, 2), path(f"M 66 {top - 30} L 80 {top - 25} L 66 {top - 20} Z", B, IW)]
        pop = [circle(22, 78, 13, "#46b45a", OW), path("M 22 70 L 22 86 M 14 78 L 30 78", "none", 5.4, "#ffffff")]
        return icon(square_badge(TOWER_RING, TURRET_FIELD), c, pop, shape="square")
    return draw


TOWERS = [(f"block{n}", tower_blocks(n)) for n in range(1, 5)]
