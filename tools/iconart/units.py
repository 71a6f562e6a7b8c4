# The unit icons: each unit of the seven ages on the player's blue badge, its field tinted by age. People are
# head-and-shoulders with their weapon; mounts, beasts and machines are side views. The side-colour slot of the
# figure (sash, tabard, coat, crest, blanket, hull stripe) is the player's blue, as on the unit itself.
from kit import *

RING = BLUE
FIELDS = {
    1: ("#f1dcb0", "#e3c794"),  # sand
    2: ("#f4d6bb", "#e8bf9c"),  # terracotta light
    3: ("#dfe4d2", "#c9d0b8"),  # meadow
    4: ("#efe5d2", "#ddcfb3"),  # parchment
    5: ("#ddd9c9", "#c8c2ac"),  # smoke
    6: ("#d3e2e8", "#b9cdd6"),  # steel sky
    7: ("#dcd6f2", "#c2b9e6"),  # void lavender
}
B, BS, BH = BLUE

# materials
SKIN1 = ("#d9a066", "#b97f48")   # age 1 ochre
SKIN = ("#e6b487", "#c8926a")    # later ages
HIDE = ("#8a5a32", "#6b4424")
FUR = ("#a0703f", "#7d5230")
WOOD = ("#8b5a2b", "#6d4420", "#a8733c")
FLINT = ("#8d8a84", "#6c6964", "#b3b0a8")
BRONZE = ("#c8923a", "#a0702a", "#ecc067")
LINEN = ("#ebe2c9", "#cfc3a3")
STEEL = ("#b9c0c8", "#8e96a0", "#e2e7ec")
MAIL = ("#8f979f", "#6f767e")
IRON = ("#6f7780", "#565d66", "#959da6")
BLACK = ("#3a3532", "#262220")
BRASS = ("#d4a63a", "#a9801f")
KHAKI = ("#8f8458", "#736a43")
OLIVE = ("#6f7448", "#575b36", "#8a9060")
CAMO = ("#5f6d3c", "#4a552d", "#7d8c52")
GEAR = ("#34383d", "#24272b")
WHITE = ("#e9edf3", "#c3cbd7", "#ffffff")
SUIT = ("#3a3f52", "#2a2e3d")
CYAN = ("#4fe3f2", "#22b3c6", "#c8fbff")
VIOLET = ("#a873f2", "#7d4bd0", "#e2cdff")
GREEN_DINO = ("#6aa84f", "#4f8a3a", "#8cc66c")
ELE = ("#9aa0a6", "#7b8188", "#b9bec3")
HORSE = ("#8a5530", "#6a3f22", "#a86d43")
TUSK = ("#f2ead8", "#d6cbb0")
FIRE = ("#ffb53a", "#f06a1e", "#fff1a0")


def badge(age):
    return round_badge(RING, FIELDS[age])


def person(age, cloth, skin=SKIN, slot=None, hx=48, hy=44, beard=None, top=70, face=True):
    """Torso + side slot + head; `slot` is 'sash', 'tabard', 'collar', 'coat' or 'scarf'."""
    e = []
    if slot == "coat":
        e += torso(B, BS, top=top)
    else:
        e += torso(cloth[0], cloth[1], top=top)
    if slot == "sash":
        e.append(poly([(30, top + 1), (40, top - 1), (76, 104), (62, 104)], B, IW))
        e.append(poly([(33, top + 1.5), (37, top + 0.5), (66, 104), (63, 104)], BS, 0))
    elif slot == "tabard":
        e.append(path(f"M 36 {top + 2} L 66 {top + 2} L 70 104 L 32 104 Z", B, IW))
        e.append(path(f"M 37 {top + 3} L 43 {top + 3} L 40 104 L 33.5 104 Z", BS, 0))
    elif slot == "collar":
        e.append(path(f"M 34 {top} Q 48 {top + 12} 64 {top} L 60 {top - 4} Q 48 {top + 4} 38 {top - 4} Z", B, IW))
    elif slot == "scarf":
        e.append(path(f"M 34 {top - 2} Q 48 {top + 10} 64 {top - 2} L 66 {top + 5} Q 48 {top + 18} 32 {top + 5} Z",
                      B, IW))
        e.append(path(f"M 56 {top + 8} L 62 {top + 24} L 54 {top + 22} Z", BS, IW))
    elif slot == "coat":
        e.append(path(f"M 30 {top + 2} L 36 {top} L 70 104 L 63 104 Z", "#ece6d6", IW))
        e.append(path(f"M 66 {top + 2} L 60 {top} L 28 104 L 35 104 Z", "#ece6d6", IW))
    e += head(skin[0], skin[1], hx, hy, beard=beard, face=face)
    return e


# ----------------------------------------------------------------------------------------------- age 1
def slinger():
    a = 1
    c = person(a, HIDE, SKIN1, "sash", hx=44)
    c += [path("M 28 38 C 26 22 44 18 56 26 C 60 28 62 32 61 35 C 52 30 40 30 30 42 Z", "#4a2e1c", IW),
          path("M 29 37 Q 44 29 60 33", "none", 3.4, B)]
    c += [bar(64, 76, 74, 46, 10, SKIN1[0], SKIN1[1])]
    pop = [hand(74, 46, SKIN1[0]),
           path("M 74 44 C 70 30 72 18 82 14", "none", 1.8, "#5a3a20"),
           path("M 74 44 C 80 34 86 24 82 14", "none", 1.8, "#5a3a20"),
           path("M 60 16 A 26 14 -30 0 1 92 30", "none", 1.6, "#7a6a58"),
           path("M 58 24 A 22 10 -30 0 1 86 36", "none", 1.3, "#9c8c78"),
           ellipse(82, 13, 7, 5, "#6b4424", IW, -20), circle(83, 10.5, 5, FLINT[0], IW),
           circle(81.5, 9.5, 1.6, FLINT[2], 0)]
    return icon(badge(a), c, pop)


def clubman():
    a = 1
    c = person(a, HIDE, SKIN1, None, hx=44, beard="#4a2e1c")
    # fur pelt over the shoulder: the side slot
    c += [path("M 18 104 C 20 84 26 74 40 70 L 58 80 L 40 104 Z", B, IW),
          path("M 22 96 L 26 92 M 30 86 L 34 84 M 36 96 L 40 92", "none", 1.4, BS)]
    c += [path("M 28 40 C 24 22 44 16 58 26 C 62 30 62 34 60 36 C 56 30 46 28 40 34 C 36 30 32 36 30 44 Z", "#4a2e1c", IW)]
    c += [bar(66, 78, 72, 58, 11, SKIN1[0], SKIN1[1])]
    club = [path("M 66 64 L 80 18 C 82 8 98 10 96 22 L 76 68 Z", WOOD[0]),
            path("M 79 22 C 81 14 88 12 92 14 L 80 26 Z", WOOD[2], 0),
            path("M 76 66 L 94 24 L 96 22 L 78 68 Z", WOOD[1], 0),
            circle(88, 30, 1.6, OL, 0), circle(84, 42, 1.4, OL, 0)]
    pop = [club, hand(72, 58, SKIN1[0], 6.5)]
    return icon(badge(a), c, pop)


def spearman():
    a = 1
    c = person(a, FUR, SKIN1, "sash", hx=44)
    c += [path("M 29 40 C 26 24 42 20 56 27 C 60 29 61 33 60 35 C 50 30 40 32 32 44 Z", "#3e2616", IW),
          path("M 30 32 L 20 12 L 26 14 L 32 30 Z", "#f2ead8", IW), line(22, 13, 30, 31, "#c45a2a", 1.4)]
    c += [bar(64, 78, 70, 62, 10, SKIN1[0], SKIN1[1])]
    pop = [bar(58, 93, 86, 14, 4.2, WOOD[0]),
           poly([(86, 14), (85, 5), (94, 7), (90, 18)], FLINT[0], IW), line(86.5, 8, 90, 15, FLINT[2], 1.4),
           line(82, 24, 88, 20, "#7a5a3a", 2.4),
           hand(70, 62, SKIN1[0], 6)]
    return icon(badge(a), c, pop)


def tusk_rider():
    a = 1
    d = GREEN_DINO
    c = []
    # the dinosaur's neck and head, the rider behind it
    c += [path("M 30 104 C 40 80 50 64 60 52 L 82 54 C 74 70 66 86 64 104 Z", d[0]),
          path("M 34 104 C 44 82 52 68 60 56 L 64 58 C 56 72 48 88 44 104 Z", d[1], 0)]
    c += [path("M 22 104 C 22 88 26 80 34 78 L 46 78 C 52 84 52 96 52 104 Z", HIDE[0]),
          path("M 26 82 L 50 82 L 52 94 L 24 94 Z", B, IW)]
    c += head(SKIN1[0], SKIN1[1], 36, 50, r=12, neck=True)
    c += [path("M 24 48 C 22 34 40 30 48 40 C 42 38 34 38 28 52 Z", "#4a2e1c", IW)]
    c += [path("M 56 50 C 58 38 70 34 84 38 L 98 42 C 100 46 98 50 94 50 L 82 52 L 94 58 C 94 62 90 64 86 62 "
               "L 70 60 C 62 60 56 58 56 50 Z", d[0]),
          path("M 60 42 C 66 38 76 36 86 39 L 84 41 C 74 40 66 41 60 45 Z", d[2], 0),
          poly([(84, 50), (86, 53), (88, 50)], "#f4efe0", 1), poly([(78, 51), (80, 54), (82, 51)], "#f4efe0", 1),
          circle(74, 43, 3.2, "#f4d23a", IW), circle(75, 43, 1.4, OL, 0),
          path("M 66 38 L 64 30 L 70 36 Z", d[1], IW), path("M 72 37 L 72 29 L 76 36 Z", d[1], IW)]
    c += [bar(44, 68, 52, 54, 7, SKIN1[0])]
    pop = [bar(52, 54, 60, 16, 6, WOOD[0]), ellipse(61, 16, 6, 9, WOOD[0], OW, 14),
           path("M 59 10 Q 62 8 64 12", "none", 1.4, WOOD[2]), hand(52, 55, SKIN1[0], 5)]
    return icon(badge(a), c, pop)


def mammoth():
    a = 1
    m = ("#7a4a26", "#5e3519", "#97613a")
    c = [path("M 4 104 L 4 56 C 8 36 22 26 36 26 C 44 12 64 10 74 22 C 82 32 84 48 85 64 C 86 80 88 88 92 90 "
              "C 97 92 97 98 92 99 C 84 100 78 94 77 86 C 76 80 74 74 70 72 C 66 74 64 78 62 82 L 62 104 Z", m[0]),
         path("M 6 104 L 6 60 C 10 46 18 38 26 34 C 22 52 24 80 28 104 Z", m[1], 0),
         path("M 40 24 C 48 16 62 15 70 22 C 60 20 50 22 44 28 Z", m[2], 0),
         path("M 78 50 C 80 62 80 76 84 88", "none", 1.6, m[1]),
         path("M 44 20 L 44 12 L 49 18 L 52 10 L 56 17 L 61 12 L 62 18", m[0], IW),
         path("M 64 80 L 62 90 M 58 84 L 56 94 M 52 86 L 50 96", "none", 1.6, m[1]),
         # ear and eye
         path("M 46 40 C 36 40 32 54 36 66 C 42 70 50 64 52 52 Z", m[1], IW),
         circle(69, 40, 2.6, OL, 0), line(65, 34, 73, 34, OL, 1.8),
         # the blue blanket on the back
         path("M 4 58 C 8 44 16 36 26 32 L 32 60 C 22 62 12 68 4 74 Z", B, IW),
         path("M 8 56 C 12 48 18 42 26 38", "none", 2.2, BH),
         path("M 8 74 L 9 79 M 15 70 L 16 75 M 22 66 L 23 71 M 29 63 L 30 68", "none", 1.6, BS)]
    pop = [path("M 66 70 C 72 92 94 90 96 62 C 96 56 92 56 91 60 C 89 76 80 80 72 66 Z", TUSK[0]),
           path("M 70 78 C 78 86 88 84 92 70", "none", 1.4, TUSK[1])]
    return icon(badge(a), c, pop)



# ----------------------------------------------------------------------------------------------- age 2
def archer():
    a = 2
    c = person(a, LINEN, SKIN, "collar", hx=42)
    c += [path("M 26 40 C 24 26 38 22 50 26 C 56 28 58 32 57 36 C 48 32 38 32 28 44 Z", "#2a2220", IW),
          path("M 27 36 Q 40 28 57 33", "none", 2.6, BRONZE[0])]
    # drawing arm back to the cheek, bow arm forward
    c += [bar(28, 78, 52, 56, 10, LINEN[0], LINEN[1])]
    pop = [bar(60, 74, 80, 54, 10, SKIN[0], SKIN[1]),
           path("M 76 8 C 96 24 96 80 76 94", "none", OW * 2 + 3.6, OL),
           path("M 76 8 C 96 24 96 80 76 94", "none", 3.6, WOOD[0]),
           polyline([(76, 8), (54, 54), (76, 94)], "#f2ecd8", 1.3),
           line(54, 54, 92, 54, OL, 4.4), line(54, 54, 92, 54, WOOD[2], 2),
           poly([(92, 50.5), (96, 54), (92, 57.5), (89.5, 54)], BRONZE[0], 1.2),
           path("M 50 50 L 56 54 L 50 58 Z", "#f2ecd8", 1.2),
           hand(54, 54, SKIN[0], 5), hand(84, 54, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def hoplite():
    a = 2
    c = torso(LINEN[0], LINEN[1])
    c += [path("M 30 72 L 66 72 L 70 104 L 28 104 Z", BRONZE[0], IW), path("M 32 76 L 40 76 L 38 104 L 30 104 Z",
                                                                          BRONZE[1], 0)]
    c += head(SKIN[0], SKIN[1], 48, 46, face=False)
    # Corinthian helmet
    c += [path("M 30 50 C 26 28 38 20 50 20 C 64 20 70 30 68 44 L 68 56 L 60 56 L 58 46 L 52 46 L 52 62 L 34 64 Z",
               BRONZE[0]),
          path("M 32 50 C 30 32 38 24 46 22 C 40 30 38 44 40 62 L 34 63 Z", BRONZE[1], 0),
          path("M 48 24 C 56 22 62 26 64 32", "none", 2.2, BRONZE[2]),
          path("M 52 42 L 66 42", "none", 2.2, OL)]
    # the blue crest: the side slot
    c += [path("M 26 30 C 22 10 44 2 62 10 C 56 12 52 16 50 22 C 40 18 32 22 30 30 Z", B),
          path("M 30 24 C 32 14 44 8 56 10", "none", 2, BH),
          path("M 28 28 C 26 20 30 14 36 12", "none", 2, BS)]
    pop = [bar(64, 94, 88, 14, 3.6, WOOD[0]), poly([(88, 14), (88, 6), (95, 9), (92, 17)], BRONZE[0], IW),
           # the round shield in front
           circle(30, 80, 20, BRONZE[0]), circle(30, 80, 15, "#2a2220", IW),
           path("M 23 90 L 30 70 L 37 90", "none", 3.4, BRONZE[2]),
           path("M 14 86 A 18 18 0 0 0 40 97", "none", 2, BRONZE[1])]
    return icon(badge(a), c, pop)


def javelineer():
    a = 2
    c = person(a, LINEN, SKIN, "tabard", hx=44)
    c += [path("M 28 40 C 26 24 42 22 54 26 C 60 30 60 34 59 36 C 50 32 40 32 30 44 Z", "#2a2220", IW),
          circle(30, 32, 3, "#2a2220", IW), circle(36, 27, 3, "#2a2220", IW), circle(43, 25, 3, "#2a2220", IW),
          path("M 28 36 Q 42 29 58 33", "none", 2.4, "#f2ecd8")]
    c += [bar(30, 76, 24, 46, 10, SKIN[0], SKIN[1])]
    pop = [hand(24, 44, SKIN[0]),
           line(6, 50, 96, 22, OL, 5.4), line(6, 50, 96, 22, WOOD[2], 2.4),
           poly([(96, 22), (90, 20), (99, 18), (91, 25)], BRONZE[0], 1.2),
           line(18, 46, 28, 43, "#f2ecd8", 2.4),
           hand(24, 44, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def horse_head(col=None):
    h = col or HORSE
    return [path("M 48 104 C 48 80 56 58 66 42 C 68 34 72 28 78 26 C 84 26 90 34 96 44 C 99 48 99 54 95 56 "
                 "C 92 58 88 57 86 54 C 82 52 78 54 76 60 C 74 74 80 90 82 104 Z", h[0]),
            path("M 52 104 C 52 84 58 66 66 52 L 70 56 C 64 70 62 88 64 104 Z", h[1], 0),
            path("M 76 26 C 68 30 62 42 58 54 C 54 66 52 80 52 92 L 46 90 C 46 74 50 56 58 42 C 62 34 68 28 74 24 Z",
                 "#2a2220", IW),
            path("M 72 28 L 74 17 L 80 27 Z", h[0], IW),
            ellipse(83, 36, 1.8, 2.4, OL, 0), circle(93, 50, 1.4, OL, 0),
            path("M 80 30 C 86 40 90 48 96 52 M 78 48 L 92 42", "none", 1.6, "#3a2a1c")]


def chariot():
    a = 2
    c = [ellipse(70, 86, 22, 12, HORSE[0]), path("M 50 90 C 58 96 74 98 90 92", "none", 3, HORSE[1]),
         g(horse_head(), "translate(24 12) scale(0.64)")]
    # the archer in the car, the bow on his back, the reins to the horse
    c += [path("M 12 70 C 12 56 18 52 26 52 C 34 52 38 58 38 70 Z", LINEN[0])]
    c += head(SKIN[0], SKIN[1], 25, 40, r=11, neck=False)
    c += [path("M 14 38 C 14 26 32 24 36 34 C 28 32 20 34 16 44 Z", "#2a2220", IW),
          path("M 10 30 C 22 36 24 56 16 66", "none", OW * 2 + 3, OL), path("M 10 30 C 22 36 24 56 16 66", "none", 3,
                                                                            WOOD[0]),
          bar(30, 58, 44, 56, 6, LINEN[0]), hand(44, 56, SKIN[0], 4.5),
          polyline([(44, 56), (62, 44), (72, 44)], "#3a2a1c", 1.4)]
    # the car with the blue side panel and the big wheel
    c += [line(40, 80, 62, 78, OL, 5), line(40, 80, 62, 78, WOOD[2], 2.4),
          path("M 6 64 L 44 64 L 46 88 L 8 88 Z", WOOD[0]), path("M 11 68 L 40 68 L 41 84 L 12 84 Z", B, IW),
          path("M 15 72 L 36 72", "none", 2, BH)]
    c += wheel(26, 86, 15, WOOD[1], BRONZE[0], 8)
    return icon(badge(a), c)


def war_elephant():
    a = 2
    e = ELE
    c = [path("M 4 104 L 4 62 C 10 42 30 32 50 32 C 58 26 74 28 80 38 C 86 48 86 62 87 76 C 88 86 90 90 94 90 "
              "C 98 90 98 96 94 98 C 86 100 80 96 78 88 C 76 80 74 74 70 72 C 66 74 64 78 62 82 L 62 104 Z", e[0]),
         path("M 6 104 L 6 66 C 10 56 16 50 24 46 C 22 62 24 84 28 104 Z", e[1], 0),
         path("M 56 32 C 64 28 74 32 78 38", "none", 2, e[2]),
         path("M 80 52 C 82 64 81 78 84 88", "none", 1.6, e[1]),
         path("M 79 60 L 84 60 M 80 70 L 85 70 M 81 80 L 86 80", "none", 1.2, e[1]),
         # the blue caparison on the back
         path("M 4 62 C 8 52 16 44 30 38 L 36 64 C 24 66 12 72 4 78 Z", B, IW),
         path("M 8 60 C 12 52 20 46 30 43", "none", 2.4, BH),
         path("M 8 78 L 9 83 M 16 74 L 17 79 M 24 70 L 25 75 M 32 67 L 33 72", "none", 1.6, BS),
         # big ear and eye
         path("M 50 40 C 34 38 28 58 34 76 C 40 84 52 82 56 72 C 60 60 58 46 50 40 Z", e[1], IW),
         path("M 42 52 C 40 60 41 68 44 74", "none", 1.4, e[0]),
         circle(70, 48, 2.4, OL, 0), line(66, 42, 74, 43, OL, 1.6)]
    pop = [  # the tower on the back, peeking over the rim
           rect(12, 18, 24, 20, WOOD[0], OW), rect(12, 18, 6, 20, WOOD[1], 0), rect(12, 18, 24, 20, "none", OW),
           line(12, 27, 36, 27, OL, 1.4), line(24, 27, 24, 38, OL, 1.4), rect(9, 14, 30, 6, WOOD[2], IW),
           line(33, 14, 33, 5, OL, 1.8), path("M 33 5 L 44 8.5 L 33 12 Z", B, IW),
           path("M 68 70 C 74 84 86 84 94 76 C 96 72 94 70 91 72 C 86 78 80 78 74 68 Z", TUSK[0])]
    return icon(badge(a), c, pop)



# ----------------------------------------------------------------------------------------------- age 3
def crossbowman():
    a = 3
    c = person(a, ("#a58a5c", "#84693f"), SKIN, "tabard", hx=44)
    # kettle hat
    c += [path("M 22 38 L 68 36 L 66 32 C 64 20 56 16 46 16 C 36 16 28 22 26 32 Z", STEEL[0]),
          path("M 28 32 C 30 22 36 18 42 18 C 38 22 36 28 36 34 Z", STEEL[1], 0),
          path("M 48 18 C 56 18 62 24 63 30", "none", 2, STEEL[2]),
          path("M 16 40 L 74 36 L 72 40 L 18 44 Z", STEEL[1], OW)]
    pop = [line(36, 68, 96, 62, OL, 8.6), line(36, 68, 96, 62, WOOD[0], 3.6),
           path("M 84 40 C 90 50 90 72 84 84", "none", OW * 2 + 4, OL), path("M 84 40 C 90 50 90 72 84 84", "none", 4,
                                                                              STEEL[1]),
           polyline([(84, 40), (70, 63), (84, 84)], "#f2ecd8", 1.2),
           line(60, 62, 98, 58, OL, 3.4), line(60, 62, 98, 58, STEEL[2], 1.4),
           hand(46, 70, SKIN[0], 5.5), hand(70, 66, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def man_at_arms():
    a = 3
    c = torso(MAIL[0], MAIL[1])
    c += [path("M 34 70 L 64 70 L 68 104 L 30 104 Z", "#d9cfb8", IW)]
    c += [rect(42, 58, 14, 14, MAIL[0], OW)]
    # great helm
    c += [path("M 30 24 L 66 24 L 68 60 C 56 64 42 64 30 60 Z", STEEL[0]),
          path("M 32 26 L 40 26 L 40 61 L 31 59 Z", STEEL[1], 0),
          path("M 30 24 C 36 18 60 18 66 24", STEEL[0], OW),
          rect(42, 38, 26, 4.5, OL, 0), line(56, 48, 56, 58, OL, 2), line(60, 48, 60, 57, OL, 2),
          line(50, 24, 50, 36, STEEL[2], 2)]
    pop = [  # sword raised
        bar(68, 80, 85, 13, 5.4, STEEL[0], STEEL[1]), poly([(82.4, 12), (88, 5), (88.2, 14)], STEEL[0], IW),
        line(60, 76, 78, 82, OL, 7), line(60, 76, 78, 82, BRASS[0], 3.4), circle(66, 86, 3, BRASS[0], IW),
        hand(68, 80, "#6e4a2c", 5.5),
        # the heater shield in blue with a gold cross
        path("M 10 62 L 40 62 L 40 78 C 40 90 30 98 25 100 C 20 98 10 90 10 78 Z", B),
        path("M 12 64 L 20 64 L 20 97 C 15 94 12 86 12 78 Z", BS, 0),
        path("M 25 64 L 25 97 M 11 76 L 39 76", "none", 3.6, BRASS[0])]
    return icon(badge(a), c, pop)


def axe_thrower():
    a = 3
    hood = ("#6b7a3a", "#525e2b", "#86965a")
    c = person(a, ("#7a5230", "#5e3e22"), SKIN, "sash", hx=44)
    c += [path("M 20 72 C 18 48 24 24 46 20 C 62 18 70 32 66 46 L 60 40 C 58 32 52 30 46 30 C 36 30 32 40 32 56 "
               "L 30 76 Z", hood[0]),
          path("M 22 70 C 20 50 24 32 34 24 C 28 36 28 56 30 74 Z", hood[1], 0),
          path("M 44 22 C 54 20 62 24 64 30", "none", 2, hood[2])]
    c += [bar(64, 78, 74, 46, 10, "#7a5230", "#5e3e22")]
    pop = [bar(74, 48, 80, 14, 4.6, WOOD[0]),
           path("M 76 8 C 84 2 96 6 98 14 C 92 14 86 18 86 26 C 82 20 78 20 74 22 Z", STEEL[0]),
           path("M 86 12 C 90 10 94 11 96 13", "none", 1.6, STEEL[2]),
           hand(74, 46, SKIN[0], 5.5),
           path("M 22 96 L 40 88 M 38 84 C 44 80 48 86 44 90 L 36 92 Z", "none", 0)]
    return icon(badge(a), c, pop)


def trebuchet_cart():
    a = 3
    c = [poly([(20, 88), (44, 30), (50, 30), (74, 88), (66, 88), (47, 40), (28, 88)], WOOD[0]),
         line(32, 70, 62, 70, OL, 5), line(32, 70, 62, 70, WOOD[2], 2.4),
         rect(8, 84, 84, 8, WOOD[1], OW)]
    # the arm, cocked back, with the sling and the weight box
    c += [bar(14, 58, 86, 20, 5, WOOD[2], WOOD[1]),
          rect(4, 50, 20, 18, B, OW, rot=(-28, 14, 59)), path("M 8 53 L 20 47", "none", 2, BH),
          path("M 86 20 Q 92 34 82 42", "none", 1.6, "#5a3a20"), circle(81, 45, 5.5, FLINT[0], IW),
          circle(79.5, 43.5, 1.8, FLINT[2], 0), circle(47, 34, 3, IRON[0], IW)]
    c += wheel(24, 92, 9, WOOD[1], IRON[0], 6) + wheel(76, 92, 9, WOOD[1], IRON[0], 6)
    return icon(badge(a), [g(c, "translate(9 5) scale(0.82)")])


def dragon():
    a = 3
    d = GREEN_DINO
    wing = ("#3f6e30", "#2e5424")
    c = [  # far wing
        path("M 6 72 C 4 46 12 22 28 10 C 32 24 40 30 52 32 C 46 44 42 58 40 72 Z", wing[0]),
        path("M 28 10 L 22 70 M 28 10 L 34 68 M 28 10 L 44 50", "none", 1.8, wing[1]),
        # neck
        path("M 18 104 C 20 82 32 62 50 50 L 62 60 C 50 70 40 86 40 104 Z", d[0]),
        path("M 22 104 C 24 86 34 68 46 58 L 50 62 C 40 74 34 88 34 104 Z", d[1], 0),
        path("M 26 92 L 34 90 M 30 82 L 38 80 M 36 72 L 44 72", "none", 1.6, d[2]),
        path("M 30 80 L 46 62 L 56 70 L 40 88 Z", B, IW)]
    headg = [path("M 44 50 C 46 40 56 34 68 36 L 90 42 C 96 44 98 48 96 52 L 84 54 L 94 60 C 92 66 84 66 76 62 "
                  "C 64 64 54 62 48 58 Z", d[0]),
             path("M 50 42 C 56 38 66 36 80 39 L 78 42 C 68 40 58 41 52 46 Z", d[2], 0),
             path("M 56 38 L 44 22 L 62 34 Z", "#f2ead8", IW), path("M 64 36 L 58 20 L 70 35 Z", "#f2ead8", IW),
             circle(70, 44, 3.4, "#f4d23a", IW), ellipse(71, 44, 1, 2.4, OL, 0),
             poly([(84, 53), (86, 57), (88, 53)], "#f4efe0", 1), poly([(78, 54), (80, 58), (82, 54)], "#f4efe0", 1),
             circle(91, 45, 1.2, OL, 0)]
    c += [g(headg, "translate(-20 -8) scale(1.12)")]
    pop = [path("M 74 58 C 82 60 90 58 97 54 C 96 60 94 62 90 64 C 94 66 96 70 97 74 C 90 72 84 68 80 66 "
                "C 78 64 76 62 74 58 Z", FIRE[1], IW),
           path("M 78 61 C 84 62 88 61 92 59", "none", 2.2, FIRE[0]), path("M 82 64 C 86 66 88 67 90 68", "none",
                                                                          1.6, FIRE[2])]
    return icon(badge(a), c, pop)



# ----------------------------------------------------------------------------------------------- age 4
def tricorne(hx=44, hy=44):
    return [path(f"M {hx - 26} {hy - 8} C {hx - 16} {hy - 4} {hx + 16} {hy - 6} {hx + 26} {hy - 12} "
                 f"C {hx + 20} {hy - 18} {hx + 14} {hy - 22} {hx + 10} {hy - 28} C {hx} {hy - 32} {hx - 12} {hy - 30} "
                 f"{hx - 16} {hy - 22} C {hx - 20} {hy - 18} {hx - 24} {hy - 14} {hx - 26} {hy - 8} Z", BLACK[0]),
            path(f"M {hx - 24} {hy - 9} C {hx - 12} {hy - 5} {hx + 14} {hy - 7} {hx + 24} {hy - 12}", "none", 2.4,
                 BRASS[0]),
            path(f"M {hx - 8} {hy - 28} C {hx} {hy - 30} {hx + 6} {hy - 28} {hx + 9} {hy - 25}", "none", 1.6, "#5a524c")]


def musketeer():
    a = 4
    c = person(a, None, SKIN, "coat", hx=42, hy=46)
    c += [path("M 28 48 C 28 40 30 36 34 34 L 28 56 Z", "#f2efe6", IW)]  # powdered hair tail
    c += tricorne(42, 44)
    c += [bar(30, 84, 46, 66, 10, B, BS)]
    pop = [line(26, 70, 92, 53.5, OL, 8.4), line(26, 70, 92, 53.5, WOOD[0], 4.2),
           line(52, 63, 94, 52.5, OL, 5), line(52, 63, 94, 52.5, IRON[2], 2),
           path("M 20 70 L 34 64 L 36 74 L 24 78 Z", WOOD[0], IW),
           hand(46, 66, SKIN[0], 5.5), hand(70, 60, SKIN[0], 5.5),
           puff(88, 43, 6)]
    return icon(badge(a), c, pop)


def grenadier():
    a = 4
    c = person(a, None, SKIN, "coat", hx=44, hy=48)
    # tall brass mitre cap with a black plume
    c += [path("M 24 34 C 20 22 26 12 34 10 C 32 18 32 26 34 34 Z", BLACK[0], IW),
          path("M 28 40 C 30 24 40 8 56 4 C 60 16 62 30 62 40 Z", BRASS[0]),
          path("M 30 38 C 34 24 40 14 48 8 C 44 20 42 30 42 40 Z", BRASS[1], 0),
          path("M 50 10 C 54 18 56 28 56 36", "none", 2, "#f2d27a"),
          circle(49, 26, 4, "#ece6d6", IW), circle(56, 5, 3.2, BRASS[0], IW),
          rect(26, 38, 38, 5, BLACK[0], IW)]
    c += [bar(66, 80, 74, 50, 10, B, BS)]
    pop = [circle(78, 34, 12, BLACK[0]), path("M 70 28 C 72 24 76 23 79 24", "none", 2, "#6a625c"),
           rect(74, 19, 8, 5, BRASS[0], IW),
           path("M 78 19 C 80 12 86 12 88 8", "none", 1.8, "#5a3a20"),
           burst(89, 7, 6, FIRE[0], 7), circle(89, 7, 2, FIRE[2], 0),
           hand(74, 48, SKIN[0], 6)]
    return icon(badge(a), c, pop)


def cannoneer():
    a = 4
    c = person(a, None, SKIN, "coat", hx=32, hy=44)
    c += tricorne(32, 40)
    c += [bar(20, 96, 30, 20, 3.4, WOOD[0]), rect(24, 12, 12, 10, "#3a3532", IW, rx=3)]  # the rammer
    # the field cannon: brass barrel on a wooden carriage
    c += [path("M 40 90 L 50 62 L 74 62 L 80 90 Z", WOOD[0]), path("M 42 90 L 51 64 L 58 64 L 52 90 Z", WOOD[1], 0),
          path("M 44 66 L 90 50 C 96 48 98 58 92 60 L 48 76 Z", BRASS[0]),
          path("M 46 73 L 92 57 L 92 60 L 48 76 Z", BRASS[1], 0),
          path("M 46 67 L 88 52", "none", 2, "#f2d27a"),
          circle(44, 71, 6, BRASS[0], OW),
          rect(88, 46, 8, 17, BRASS[0], OW, rx=2, rot=(-19, 92, 54.5))]
    c += wheel(62, 80, 15, WOOD[1], IRON[0], 8)
    c += [hand(24, 62, SKIN[0], 5.5)]
    return icon(badge(a), c, [puff(88, 38, 5)])


def dragoon():
    a = 4
    green = ("#3f6b3a", "#2f522c")
    c = [g(horse_head(("#5a3a26", "#432a1a")), "translate(2 0)")]
    c += [path("M 14 104 C 14 84 20 74 30 72 L 48 72 C 56 80 56 94 56 104 Z", green[0]),
          path("M 16 104 C 16 90 20 78 28 74 L 30 104 Z", green[1], 0),
          path("M 26 74 L 32 72 L 50 104 L 43 104 Z", "#ece6d6", IW),
          path("M 12 96 L 60 92 L 62 104 L 12 104 Z", B, IW), line(14, 98, 58, 95, BH, 1.6)]
    c += head(SKIN[0], SKIN[1], 38, 52, r=13)
    # brass helmet with a black crest
    c += [path("M 24 50 C 22 36 30 30 40 30 C 50 30 54 38 53 48 Z", BRASS[0]),
          path("M 26 48 C 26 38 30 33 36 32 C 32 38 32 44 33 49 Z", BRASS[1], 0),
          path("M 22 40 C 22 24 34 18 48 24 C 40 26 34 32 30 40 Z", "#2a2220", IW),
          path("M 50 47 L 58 48", "none", 2.6, OL)]
    pop = [line(30, 90, 64, 22, OL, 7.6), line(30, 90, 64, 22, WOOD[0], 3.6),
           line(44, 62, 64, 22, OL, 4.4), line(44, 62, 64, 22, IRON[2], 1.6),
           hand(46, 78, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def ironclad():
    a = 4
    i = IRON
    c = [path("M 6 86 L 10 54 L 30 38 L 74 38 L 92 54 L 96 86 Z", i[0]),
         path("M 10 56 L 30 40 L 38 40 L 20 58 L 16 86 L 8 86 Z", i[1], 0),
         path("M 32 42 L 72 42", "none", 2, i[2]),
         rect(8, 64, 86, 8, B, IW), line(10, 66, 92, 66, BH, 1.6),
         rect(60, 16, 10, 24, BLACK[0], OW), rect(58, 14, 14, 5, BLACK[1], IW)]
    c += rivets([(x, 50) for x in range(20, 90, 8)] + [(x, 78) for x in range(14, 92, 8)])
    c += [rect(24, 44, 10, 8, OL, 0, rx=2), rect(42, 44, 10, 8, OL, 0, rx=2)]
    c += wheel(26, 88, 10, WOOD[1], i[0], 6) + wheel(60, 88, 10, WOOD[1], i[0], 6)
    pop = [rect(84, 48, 14, 9, BLACK[0], OW, rx=2), ellipse(97, 52.5, 2, 3.4, OL, 0), puff(60, 10, 6)]
    return icon(badge(a), c, pop)


# ----------------------------------------------------------------------------------------------- age 5
def brodie(hx=44, hy=42, col=OLIVE):
    return [path(f"M {hx - 28} {hy - 4} C {hx - 20} {hy - 2} {hx + 20} {hy - 2} {hx + 28} {hy - 6} "
                 f"C {hx + 24} {hy - 10} {hx + 18} {hy - 12} {hx + 16} {hy - 16} C {hx + 12} {hy - 30} {hx - 14} {hy - 30} "
                 f"{hx - 16} {hy - 14} C {hx - 20} {hy - 10} {hx - 24} {hy - 8} {hx - 28} {hy - 4} Z", col[0]),
            path(f"M {hx - 14} {hy - 14} C {hx - 12} {hy - 24} {hx - 4} {hy - 27} {hx + 2} {hy - 27} "
                 f"C {hx - 6} {hy - 22} {hx - 8} {hy - 16} {hx - 7} {hy - 9} Z", col[1], 0),
            path(f"M {hx + 2} {hy - 25} C {hx + 8} {hy - 24} {hx + 12} {hy - 20} {hx + 13} {hy - 16}", "none", 2, col[2])]


def slouch_hat(hx, hy, col=KHAKI):
    return [path(f"M {hx - 26} {hy - 6} C {hx - 14} {hy - 2} {hx + 14} {hy - 2} {hx + 24} {hy - 8} "
                 f"C {hx + 20} {hy - 12} {hx + 16} {hy - 12} {hx + 14} {hy - 14} C {hx + 12} {hy - 26} {hx - 10} {hy - 28} "
                 f"{hx - 14} {hy - 14} C {hx - 18} {hy - 16} {hx - 22} {hy - 22} {hx - 24} {hy - 28} "
                 f"C {hx - 30} {hy - 20} {hx - 30} {hy - 10} {hx - 26} {hy - 6} Z", col[0]),
            path(f"M {hx - 14} {hy - 12} C {hx - 6} {hy - 9} {hx + 8} {hy - 9} {hx + 14} {hy - 12}", "none", 3.4,
                 "#5a4a30"),
            path(f"M {hx - 10} {hy - 18} C {hx - 8} {hy - 24} {hx - 2} {hy - 25} {hx + 2} {hy - 25}", "none", 1.8,
                 "#aaa070")]


def sniper():
    a = 5
    c = person(a, KHAKI, SKIN, "scarf", hx=38, hy=48)
    c += slouch_hat(38, 44)
    pop = [line(18, 70, 94, 57, OL, 7.4), line(18, 70, 94, 57, WOOD[0], 3.4),
           line(54, 64, 95, 56.8, OL, 4.4), line(54, 64, 95, 56.8, IRON[0], 1.6),
           rect(36, 52, 26, 7, GEAR[0], IW, rx=3, rot=(-9, 49, 55)),
           ellipse(62, 52, 2.2, 3.6, "#9fd2e8", 1, -9), star(64, 51, 5, 1.2, 4, "#ffffff", 0),
           hand(40, 70, SKIN[0], 5.5), hand(70, 62, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def rifleman():
    a = 5
    c = person(a, KHAKI, SKIN, "scarf", hx=42, hy=48)
    c += brodie(42, 44)
    pop = [line(25, 93, 78, 18, OL, 8), line(25, 93, 78, 18, WOOD[0], 4),
           line(52, 56, 80, 15, OL, 4.6), line(52, 56, 80, 15, IRON[0], 1.8),
           polyline([(80, 15), (88, 5)], OL, 4), polyline([(80, 15), (88, 5)], STEEL[2], 1.6),
           hand(40, 80, SKIN[0], 5.5), hand(60, 52, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def rocket_trooper():
    a = 5
    c = person(a, KHAKI, SKIN, "scarf", hx=40, hy=50)
    c += brodie(40, 46)
    pop = [  # launcher tube on the shoulder, the rocket's head out in front
        rect(8, 58, 74, 13, OLIVE[0], OW, rx=3, rot=(-12, 45, 64)),
        line(12, 66, 80, 51, OLIVE[1], 3),
        path("M 78 46 L 92 43 C 99 42 99 52 94 54 L 80 58 Z", "#c45a2a"),
        path("M 90 44 C 94 44 96 47 95 49", "none", 1.6, "#f08a5a"),
        path("M 10 58 C 2 56 0 66 4 70 C 2 74 8 78 12 74 Z", FIRE[1], IW), path("M 9 62 C 5 64 6 68 9 70", "none",
                                                                                   1.6, FIRE[2]),
        rect(44, 66, 6, 10, GEAR[0], IW), hand(48, 78, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def tank():
    a = 5
    o = OLIVE
    c = [  # rhomboid hull with tracks around it
        path("M 8 70 C 8 52 20 42 40 42 L 70 42 C 86 42 96 56 96 74 C 96 86 88 90 78 90 L 20 90 C 12 90 8 82 8 70 Z",
             GEAR[0]),
        path("M 16 70 C 16 58 24 50 40 50 L 70 50 C 82 50 88 60 88 72 C 88 80 84 82 78 82 L 22 82 C 18 82 16 78 16 70 Z",
             o[0], IW),
        path("M 18 66 C 20 58 26 54 36 53 L 34 82 L 22 82 C 18 82 16 78 16 70 Z", o[1], 0),
        rect(24, 62, 56, 6, B, IW), line(26, 64, 78, 64, BH, 1.4),
        rect(40, 30, 24, 14, o[0], OW, rx=2), rect(40, 30, 7, 14, o[1], 0)]
    c += rivets([(x, 74) for x in range(26, 84, 8)])
    c += [circle(x, 86, 2.6, "#55595e", 1) for x in range(20, 90, 10)]
    pop = [rect(62, 34, 34, 6, IRON[0], OW, rx=2), rect(92, 33, 6, 8, IRON[1], IW)]
    return icon(badge(a), c, pop)


def walker():
    a = 5
    i = IRON
    c = []
    for x, col in ((30, i[1]), (66, i[1]), (22, i[0]), (58, i[0])):  # far legs first
        c += [path(f"M {x} 58 L {x + 4} 76 L {x} 92", "none", 7 + 2 * OW, OL),
              path(f"M {x} 58 L {x + 4} 76 L {x} 92", "none", 7, col), circle(x + 4, 76, 3.6, BRASS[0], IW),
              rect(x - 6, 90, 13, 5, i[1], IW, rx=2)]
    c += [  # the boiler body, the smokestack, the head at the front
        rect(10, 36, 66, 28, i[0], OW, rx=12), rect(10, 36, 16, 28, i[1], 0, rx=8),
        rect(10, 36, 66, 28, "none", OW, rx=12),
        rect(12, 48, 62, 6, B, IW), line(14, 50, 72, 50, BH, 1.4),
        rect(30, 20, 9, 17, BLACK[0], OW), rect(28, 17, 13, 5, BLACK[1], IW),
        path("M 70 40 L 86 38 C 92 40 94 50 90 58 L 72 60 Z", i[0]),
        circle(84, 46, 3.4, "#ffd870", IW)]
    c += rivets([(x, 42) for x in range(22, 72, 8)])
    pop = [puff(34, 15, 6)]
    return icon(badge(a), [g(c, "translate(7 4) scale(0.86)")], pop)


# ----------------------------------------------------------------------------------------------- age 6
def modern_helmet(hx=44, hy=44, goggles=True):
    e = [path(f"M {hx - 20} {hy - 2} C {hx - 22} {hy - 22} {hx - 6} {hy - 28} {hx + 4} {hy - 27} "
              f"C {hx + 16} {hy - 26} {hx + 22} {hy - 16} {hx + 21} {hy - 6} L {hx + 10} {hy - 6} L {hx + 6} {hy - 2} Z",
              CAMO[0]),
         path(f"M {hx - 18} {hy - 4} C {hx - 19} {hy - 18} {hx - 8} {hy - 24} {hx - 2} {hy - 25} "
              f"C {hx - 8} {hy - 18} {hx - 10} {hy - 10} {hx - 8} {hy - 3} Z", CAMO[1], 0),
         circle(hx - 6, hy - 16, 2.4, CAMO[1], 0), circle(hx + 8, hy - 20, 2, CAMO[2], 0)]
    if goggles:
        e += [path(f"M {hx - 20} {hy - 10} L {hx + 18} {hy - 12}", "none", 3.4, OL),
              rect(hx + 4, hy - 17, 15, 8, "#7fb6d8", IW, rx=3), line(hx + 7, hy - 14, hx + 12, hy - 15, "#e2f4ff", 1.6)]
    return e


def marksman():
    a = 6
    c = person(a, CAMO, SKIN, "collar", hx=38, hy=48)
    c += [path("M 16 44 C 20 40 56 40 62 42 C 58 38 56 36 54 32 C 52 22 26 22 24 32 C 22 36 18 40 16 44 Z", CAMO[0]),
          path("M 24 36 C 34 38 46 38 54 36", "none", 2.6, CAMO[1]), circle(32, 28, 2.2, CAMO[2], 0)]
    pop = [line(16, 72, 95, 59, OL, 7), line(16, 72, 95, 59, GEAR[0], 3.2),
           rect(30, 64, 22, 9, GEAR[0], IW, rx=2, rot=(-9, 41, 68)),
           rect(40, 52, 28, 7, GEAR[1], IW, rx=3, rot=(-9, 54, 55)),
           ellipse(68, 53, 2.2, 3.6, "#7fb6d8", 1, -9),
           line(86, 61, 86, 74, OL, 2.6), line(86, 61, 92, 74, OL, 2.6),
           hand(38, 72, GEAR[0], 5.5), hand(70, 64, GEAR[0], 5.5)]
    return icon(badge(a), c, pop)


def trooper():
    a = 6
    c = person(a, CAMO, SKIN, "collar", hx=42, hy=48)
    c += [rect(30, 76, 34, 28, GEAR[0], IW, rx=3), rect(34, 80, 9, 10, GEAR[1], IW), rect(47, 80, 9, 10, GEAR[1], IW)]
    c += modern_helmet(42, 46)
    pop = [  # assault rifle at the ready, pointing up-right
        path("M 30 92 L 82 42 L 88 48 L 40 98 Z", GEAR[0]),
        path("M 52 74 L 60 66 L 70 78 L 64 84 Z", GEAR[1], IW),
        line(82, 42, 96, 28, OL, 5), line(82, 42, 96, 28, "#5a5e64", 2),
        path("M 60 64 L 70 56", "none", 2, "#5a5e64"),
        hand(40, 86, SKIN[0], 5.5), hand(72, 56, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def lancer():
    a = 6
    c = person(a, CAMO, SKIN, "collar", hx=38, hy=52)
    c += modern_helmet(38, 50, goggles=False)
    c += [path("M 28 44 L 58 42 L 57 52 L 36 54 Z", GEAR[0], IW), path("M 40 45 L 57 44 L 56 50 L 41 51 Z", CYAN[0], 1),
          line(44, 47, 54, 46.5, CYAN[2], 1.4)]
    pop = [  # a heavy beam launcher on the shoulder, the lens glowing
        rect(6, 54, 80, 15, GEAR[0], OW, rx=4, rot=(-10, 46, 61)),
        line(12, 64, 82, 52, GEAR[1], 3.4),
        rect(20, 50, 16, 8, "#5a5e64", IW, rx=2, rot=(-10, 28, 54)),
        ellipse(86, 54, 5, 8.5, CYAN[1], OW, -10), ellipse(86.5, 54, 2.8, 5.2, CYAN[0], 0, -10),
        circle(86, 52, 1.8, CYAN[2], 0),
        path("M 92 44 L 99 40 M 94 54 L 99 54 M 92 62 L 98 66", "none", 2, CYAN[0]),
        hand(50, 72, SKIN[0], 5.5)]
    return icon(badge(a), c, pop)


def hovertank():
    a = 6
    c = [  # glow of the hover pads
        ellipse(50, 88, 36, 6, CYAN[0], 0), ellipse(50, 88, 26, 3.4, CYAN[2], 0),
        path("M 6 70 L 14 58 L 84 56 L 96 64 L 90 78 L 12 80 Z", CAMO[0]),
        path("M 8 70 L 14 60 L 30 60 L 24 79 L 12 80 Z", CAMO[1], 0),
        rect(14, 66, 74, 5, B, IW), line(16, 68, 86, 67, BH, 1.2),
        rect(18, 78, 16, 6, GEAR[0], IW, rx=2), rect(60, 78, 16, 6, GEAR[0], IW, rx=2),
        path("M 30 58 L 36 44 L 64 42 L 72 56 Z", CAMO[0], OW), path("M 34 56 L 38 46 L 46 45 L 42 57 Z", CAMO[1], 0),
        rect(50, 46, 10, 5, "#7fb6d8", IW, rx=2)]
    pop = [rect(66, 45, 28, 5, GEAR[0], OW, rx=2), circle(96, 47.5, 3.4, CYAN[0], IW),
           circle(96, 47.5, 1.4, CYAN[2], 0)]
    return icon(badge(a), c, pop)


def colossus():
    a = 6
    c = [  # heavy legs
        path("M 36 64 L 30 82 L 34 98", "none", 10 + 2 * OW, OL), path("M 36 64 L 30 82 L 34 98", "none", 10, CAMO[1]),
        path("M 60 64 L 66 82 L 62 98", "none", 10 + 2 * OW, OL), path("M 60 64 L 66 82 L 62 98", "none", 10, CAMO[0]),
        rect(24, 94, 20, 7, GEAR[0], IW, rx=2), rect(54, 94, 20, 7, GEAR[0], IW, rx=2),
        # body with the cockpit
        path("M 22 34 L 74 34 L 78 64 L 18 64 Z", CAMO[0]), path("M 22 36 L 32 36 L 28 63 L 19 63 Z", CAMO[1], 0),
        path("M 46 38 L 70 38 L 68 50 L 48 50 Z", "#7fb6d8", IW), line(52, 41, 60, 41, "#e2f4ff", 1.6),
        rect(20, 54, 58, 6, B, IW),
        # missile pod on the shoulder
        rect(14, 18, 26, 18, GEAR[0], OW, rx=2)]
    c += [circle(x, y, 2.6, "#c45a2a", 1) for x in (20, 27, 34) for y in (23, 30)]
    pop = [rect(72, 40, 14, 16, GEAR[0], OW, rx=2), rect(82, 44, 16, 4, GEAR[1], IW), rect(82, 50, 16, 4, GEAR[1], IW)]
    return icon(badge(a), c, pop)


# ----------------------------------------------------------------------------------------------- age 7
def future_body(a, hx=44, hy=48, top=70):
    c = torso(WHITE[0], WHITE[1], top=top)
    c += [path(f"M 30 {top + 4} L 64 {top + 4} L 60 104 L 34 104 Z", B, IW),
          path(f"M 44 {top + 10} L 50 {top + 10} L 49 104 L 45 104 Z", CYAN[0], 1),
          path(f"M 12 {top + 12} C 14 {top + 2} 22 {top - 2} 32 {top - 2} L 34 {top + 14} Z", WHITE[0], IW),
          path(f"M 84 {top + 12} C 82 {top + 2} 74 {top - 2} 64 {top - 2} L 62 {top + 14} Z", WHITE[0], IW)]
    c += [rect(hx - 7, hy + 10, 14, 14, SUIT[0], OW)]
    return c


def seer():
    a = 7
    c = future_body(a, 42, 50)
    # domed white helmet with a wide cyan visor
    c += [path("M 24 58 C 20 36 28 20 46 20 C 62 20 70 32 68 48 L 66 62 L 28 64 Z", WHITE[0]),
          path("M 26 60 C 24 42 28 28 38 22 C 34 34 33 48 34 62 Z", WHITE[1], 0),
          path("M 48 24 C 58 24 64 30 66 36", "none", 2.2, WHITE[2]),
          path("M 38 36 L 69 36 C 70 44 69 50 66 52 L 40 52 C 36 46 36 40 38 36 Z", CYAN[1], IW),
          path("M 42 39 L 66 39 L 65 47 L 43 47 Z", CYAN[0], 0), line(46, 41.5, 62, 41.5, CYAN[2], 1.8),
          line(30, 22, 28, 10, OL, 1.6), circle(28, 9, 2.2, CYAN[0], 1)]
    pop = [  # the energy rifle, level, its cell glowing
        rect(22, 70, 66, 9, WHITE[0], OW, rx=3), rect(22, 70, 66, 3, WHITE[2], 0, rx=2),
        rect(22, 70, 66, 9, "none", OW, rx=3), rect(40, 72.5, 16, 4, CYAN[0], 1),
        rect(86, 71.5, 8, 6, SUIT[0], IW, rx=1), circle(95, 74.5, 2.6, CYAN[0], 1),
        path("M 30 79 L 34 90 L 40 90 L 38 79 Z", SUIT[0], IW),
        hand(36, 80, SUIT[0], 5), hand(64, 78, SUIT[0], 5)]
    return icon(badge(a), c, pop)


def robot_body(metal, slot_col=None):
    c = torso(metal[0], metal[1])
    c += [rect(40, 58, 16, 14, GEAR[0], OW), line(40, 62, 56, 62, GEAR[1], 1.4), line(40, 66, 56, 66, GEAR[1], 1.4),
          path("M 12 82 C 14 72 22 68 32 68 L 34 84 Z", metal[0], IW),
          path("M 84 82 C 82 72 74 68 64 68 L 62 84 Z", metal[0], IW)]
    if slot_col:
        c += [path("M 34 74 L 62 74 L 60 104 L 36 104 Z", slot_col, IW)]
    return c


def sentinel():
    a = 7
    m = STEEL
    c = robot_body(m)
    c += [path("M 28 58 C 24 34 32 22 46 22 C 60 22 68 32 66 46 L 66 62 L 30 64 Z", m[0]),
          path("M 30 60 C 28 40 32 28 40 24 C 36 34 34 48 36 62 Z", m[1], 0),
          path("M 48 24 C 58 24 64 30 65 36", "none", 2.2, m[2]),
          rect(40, 38, 28, 5, OL, 0, rx=2), rect(46, 39.2, 20, 2.6, CYAN[0], 0, rx=1),
          line(52, 50, 64, 50, GEAR[0], 2), line(52, 54, 64, 54, GEAR[0], 2)]
    pop = [line(62, 84, 94, 12, CYAN[1], 11), line(62, 84, 94, 12, CYAN[0], 7), line(64, 78, 92, 16, CYAN[2], 2.4),
           line(56, 88, 70, 94, OL, 7), line(56, 88, 70, 94, GEAR[0], 3.4),
           hand(62, 86, m[0], 5.5),
           # the hex shield in the side colour
           poly([(26, 62), (40, 70), (40, 86), (26, 94), (12, 86), (12, 70)], B),
           poly([(26, 62), (26, 94), (12, 86), (12, 70)], BS, 0),
           poly([(26, 62), (40, 70), (40, 86), (26, 94), (12, 86), (12, 70)], "none"),
           poly([(26, 70), (33, 74), (33, 82), (26, 86), (19, 82), (19, 74)], "none", 1.6, BH)]
    return icon(badge(a), c, pop)


def voidlancer():
    a = 7
    m = ("#3c3f4c", "#2a2c36", "#5c6072")
    c = robot_body(m)
    c += [path("M 60 70 L 70 72 L 36 104 L 26 102 Z", B, IW)]  # the sash in the side colour
    c += [path("M 28 58 C 24 34 32 22 46 22 C 60 22 68 32 66 46 L 66 62 L 30 64 Z", m[0]),
          path("M 30 60 C 28 40 32 28 40 24 C 36 34 34 48 36 62 Z", m[1], 0),
          path("M 48 24 C 58 24 64 30 65 36", "none", 2.2, m[2]),
          path("M 36 22 L 30 6 L 44 20 Z", m[0], IW),
          path("M 38 38 L 68 37 L 67 45 L 40 46 Z", VIOLET[1], IW), path("M 44 39.5 L 66 39 L 65.6 43 L 45 43.4 Z",
                                                                        VIOLET[0], 0),
          line(48, 41, 62, 40.8, VIOLET[2], 1.4)]
    pop = [line(8, 78, 84, 70, OL, 6.6), line(8, 78, 84, 70, GEAR[0], 3),
           star(86, 70, 11, 4.4, 6, VIOLET[0], IW, 0), circle(86, 70, 3.4, VIOLET[2], 0),
           path("M 78 65 L 97 70 L 78 75 L 82 70 Z", VIOLET[1]), path("M 82 68 L 93 70 L 82 72 Z", VIOLET[2], 0),
           hand(40, 75, m[0], 5.5), hand(62, 73, m[0], 5.5)]
    return icon(badge(a), c, pop)


def juggernaut():
    a = 7
    m = STEEL
    c = [path("M 4 78 C 4 70 10 66 18 66 L 86 66 C 94 66 98 72 98 80 C 98 88 92 92 86 92 L 16 92 C 8 92 4 86 4 78 Z",
              GEAR[0]),
         path("M 6 62 L 16 44 L 82 42 L 96 58 L 96 68 L 6 70 Z", m[0]),
         path("M 8 62 L 16 46 L 30 46 L 24 69 L 7 69 Z", m[1], 0),
         path("M 30 45 L 80 44", "none", 2, m[2]),
         rect(12, 58, 80, 5, B, IW), line(14, 60, 90, 60, BH, 1.4),
         path("M 28 44 L 36 26 L 68 26 L 74 42 Z", m[0], OW), path("M 32 42 L 38 28 L 46 28 L 42 43 Z", m[1], 0),
         circle(58, 35, 5, GEAR[0], IW), circle(58, 35, 3, CYAN[0], 0), circle(57, 34, 1, CYAN[2], 0)]
    c += [circle(x, 80, 5, "#565b6e", IW) for x in range(16, 92, 12)]
    pop = [rect(66, 26, 30, 5.5, m[1], OW, rx=2), rect(66, 34, 30, 5.5, m[1], OW, rx=2)]
    return icon(badge(a), c, pop)


def titan():
    a = 7
    m = STEEL
    amber = ("#ffb02e", "#e07a10", "#fff0b0")
    c = [  # massive shoulders and chest with the glowing core
        path("M 4 104 L 6 66 C 8 56 18 52 30 52 L 70 52 C 82 52 92 56 94 66 L 96 104 Z", m[0]),
        path("M 6 104 L 8 68 C 10 60 16 56 24 56 C 20 70 20 90 22 104 Z", m[1], 0),
        path("M 30 62 L 70 62 L 66 104 L 34 104 Z", B, IW),
        circle(50, 80, 10, CYAN[1], OW), circle(50, 80, 6, CYAN[0], 0), circle(48, 78, 2.4, CYAN[2], 0),
        # the domed head with one amber eye
        path("M 28 56 L 28 40 C 28 24 38 16 50 16 C 62 16 72 24 72 40 L 72 56 Z", m[0]),
        path("M 30 54 L 30 40 C 30 28 36 21 42 19 C 38 28 37 40 38 54 Z", m[1], 0),
        path("M 52 19 C 62 20 68 28 69 36", "none", 2.4, m[2]),
        circle(58, 38, 9, GEAR[0], OW), circle(58, 38, 6, amber[0], 0),
        path("M 58 31 L 58 45 M 51 38 L 65 38", "none", 1.4, amber[1]), circle(57, 37, 2, amber[2], 0),
        rect(38, 48, 24, 3.4, GEAR[0], 0), line(40, 16, 38, 6, OL, 1.8), circle(38, 5, 2, CYAN[0], 1)]
    pop = [rect(2, 54, 22, 14, GEAR[0], OW, rx=3), rect(76, 54, 22, 14, GEAR[0], OW, rx=3),
           line(6, 61, 20, 61, CYAN[0], 1.8), line(80, 61, 94, 61, CYAN[0], 1.8)]
    return icon(badge(a), c, pop)


UNITS = [
    ("Slinger", slinger), ("Clubman", clubman), ("Spearman", spearman), ("TuskRider", tusk_rider),
    ("Mammoth", mammoth),
    ("Archer", archer), ("Hoplite", hoplite), ("Javelineer", javelineer), ("Chariot", chariot),
    ("WarElephant", war_elephant),
    ("Crossbowman", crossbowman), ("ManAtArms", man_at_arms), ("AxeThrower", axe_thrower),
    ("TrebuchetCart", trebuchet_cart), ("Dragon", dragon),
    ("Musketeer", musketeer), ("Grenadier", grenadier), ("Cannoneer", cannoneer), ("Dragoon", dragoon),
    ("Ironclad", ironclad),
    ("Sniper", sniper), ("Rifleman", rifleman), ("RocketTrooper", rocket_trooper), ("Tank", tank),
    ("Walker", walker),
    ("Marksman", marksman), ("Trooper", trooper), ("Lancer", lancer), ("Hovertank", hovertank),
    ("Colossus", colossus),
    ("Seer", seer), ("Sentinel", sentinel), ("Voidlancer", voidlancer), ("Juggernaut", juggernaut),
    ("Titan", titan),
]
