from svgkit import *
from humanoid import *
import age1, math

# Age 3 materials: steel, mail, leather, heraldic gold, dyed wool.
SKIN = {"skin": "#e2ae88", "skin_sh": "#b8866a"}
STEEL, STEEL_SH, STEEL_HI = "#aab4bd", "#76818c", "#dde4ea"
MAIL, MAIL_SH = "#8c959c", "#646c73"
LEATHER, LEATHER_SH = "#6e4a2c", "#4e331e"
GOLD, GOLD_SH = "#e1b53c", "#b08822"
WOOL, WOOL_SH = "#b89a62", "#8e7448"
HOSE, HOSE_SH = "#5b5147", "#433b33"
WOOD, WOOD_SH, WOOD_HI = "#7a4e28", "#553519", "#9c6a3c"

def pal(**k):
    P = dict(SKIN)
    P.update(leg=HOSE, leg_sh=HOSE_SH, leg_far=HOSE_SH, thigh=HOSE, thigh_sh=HOSE_SH, thigh_far=HOSE_SH,
             boot=LEATHER, boot_far=LEATHER_SH, sleeve=WOOL, sleeve_sh=WOOL_SH, sleeve_far=WOOL_SH)
    P.update(k)
    return P

def boots(P, far):
    kn, an = (J["kn_l"], J["an_l"]) if far else (J["kn_r"], J["an_r"])
    return [cap(*kn, *an, 10, P["leg_far"] if far else P["leg"], None if far else P["leg_sh"]),
            path(f"M{f(an[0]-6)} {f(an[1]-12)} L{f(an[0]+6)} {f(an[1]-12)} L{f(an[0]+6)} {f(an[1])} L{f(an[0]-6)} {f(an[1])} Z", LEATHER_SH if far else LEATHER),
            age1.foot(an[0], LEATHER_SH if far else LEATHER)]

def tabard(C, y1=104, emblem=True):
    out = [path(f"M48 50 Q61 45 74 50 L76 {y1} L46 {y1} Z", C["base"]), path(f"M49 52 Q53 49 56 48 L54 {y1-1} L47 {y1-1} Z", C["shade"], 0),
           rect(45.5, 82, 31, 5, LEATHER, 1.4, 1), circle(61, 84.5, 2.6, GOLD, 1.1)]
    if emblem:
        out += [path("M56 58 L66 58 L66 68 Q61 74 56 68 Z", GOLD, 1.3), line(61, 59, 61, 70, C["base"], 1.6)]
    return out

def crossbow():
    hx, hy = J["ha_r"]
    return [rect(hx - 10, hy - 3, 40, 6, WOOD, 1.6, 1.5), rect(hx - 12, hy - 2, 8, 9, WOOD_SH, 1.4, 1),
            path(f"M{f(hx+24)} {f(hy-22)} Q{f(hx+33)} {f(hy)} {f(hx+24)} {f(hy+22)}", "none", 5.4),
            path(f"M{f(hx+24)} {f(hy-22)} Q{f(hx+33)} {f(hy)} {f(hx+24)} {f(hy+22)}", "none", 3.0, STEEL),
            line(hx + 24, hy - 22, hx + 4, hy, "#e8e0c8", 1.1), line(hx + 24, hy + 22, hx + 4, hy, "#e8e0c8", 1.1),
            rect(hx + 26, hy - 4, 6, 8, STEEL_SH, 1.3), circle(hx, hy + 4, 2, STEEL, 1)]

def bolt():
    hx, hy = J["ha_r"]
    return [line(hx + 4, hy - 4.5, hx + 32, hy - 4.5, OL, 3.4), line(hx + 4, hy - 4.5, hx + 32, hy - 4.5, WOOD_HI, 1.6),
            poly([(hx + 37, hy - 4.5), (hx + 31, hy - 7.5), (hx + 31, hy - 1.5)], STEEL, 1.1)]

def kettle_hat():
    return [path("M44 26 Q46 10 63 10 Q80 10 82 26 Z", STEEL), path("M38 27 Q63 20 88 27 Q88 31 84 31 Q63 26 42 31 Q38 31 38 27 Z", STEEL),
            path("M50 22 Q52 14 60 12 Q56 18 56 24 Z", STEEL_HI, 0), line(63, 11, 63, 24, STEEL_SH, 1.4)]

def crossbowman():
    art = Art("crossbowman", VIEWBOX, "Age 3 Crossbowman (Support): a padded soldier in a broad kettle hat with a heavy "
              "crossbow held level in the near hand; bolt is the loaded bolt (hidden from the shot until the reload "
              "ends). tabard_side is the side-colour slot (tabard_side_red its twin).")
    P = pal()
    x = {
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", WOOL), path("M50 86 L50 99 M57 86 L57 99 M64 86 L64 99 M71 86 L72 99", "none", 1.2, WOOL_SH)],
        "torso": torso_shape(WOOL, WOOL_SH) + [path("M47 62 L76 62 M47 70 L76 70 M47 78 L76 78", "none", 1.1, WOOL_SH)],
        "side_torso": [("tabard_side", (61, 47), tabard(BLUE))],
        "head": face(63, 32, P, beard="#6b4a2e") + [path("M48 30 Q47 22 52 20 L52 34 Z", "#6b4a2e", 1.3)] + kettle_hat(),
        "weapon": [("weapon", J["ha_r"], crossbow()), ("bolt", J["ha_r"], bolt())],
        "leg_lower_r": boots(P, False), "leg_lower_l": boots(P, True),
    }
    humanoid(art, P, x)
    art.part("tabard_side_red", (61, 47), tabard(RED))
    return art

def heater(C):
    cx, cy = 64, 74
    return [path(f"M{cx-17} {cy-22} L{cx+17} {cy-22} L{cx+17} {cy-4} Q{cx+16} {cy+16} {cx} {cy+26} Q{cx-16} {cy+16} {cx-17} {cy-4} Z", C["base"]),
            path(f"M{cx-14} {cy-19} L{cx-8} {cy-19} L{cx-8} {cy+14} Q{cx-13} {cy+8} {cx-14} {cy-4} Z", C["shade"], 0),
            path(f"M{cx-3} {cy-20} L{cx+3} {cy-20} L{cx+3} {cy-8} L{cx+15} {cy-8} L{cx+15} {cy-2} L{cx+3} {cy-2} L{cx+3} {cy+21} L{cx-3} {cy+21} L{cx-3} {cy-2} L{cx-15} {cy-2} L{cx-15} {cy-8} L{cx-3} {cy-8} Z", GOLD, 1.3),
            path(f"M{cx-17} {cy-22} L{cx+17} {cy-22}", "none", 2.4, STEEL)]

def sword():
    return [poly([(65, 80), (69, 80), (70, 20), (67, 12), (64, 20)], STEEL), line(67, 78, 67, 20, STEEL_SH, 1.2), line(66, 76, 66, 22, STEEL_HI, 0.9),
            rect(57, 79, 20, 5, GOLD, 1.4, 1.5), rect(64.5, 84, 5, 10, LEATHER, 1.3, 1), circle(67, 96, 3.2, GOLD, 1.3)]

def man_at_arms():
    art = Art("man_at_arms", VIEWBOX, "Age 3 Man-at-arms (Infantry): a mailed soldier in a visored helm with an oversized "
              "sword (weapon) and a heraldic heater shield on the far arm. shield_side, the painted shield, is the "
              "side-colour slot (shield_side_red its twin).")
    P = pal(leg=MAIL, leg_sh=MAIL_SH, leg_far=MAIL_SH, thigh=MAIL, thigh_sh=MAIL_SH, thigh_far=MAIL_SH, sleeve=MAIL, sleeve_sh=MAIL_SH, sleeve_far=MAIL_SH)
    rings = "".join(f"M{47 + 6 * i} {y} q3 3 6 0 " for y in (56, 64, 72, 80) for i in range(5))
    helm = [path("M46 36 Q44 12 63 12 Q82 12 81 34 L80 46 L48 46 Q46 42 46 36 Z", STEEL), path("M49 34 Q48 18 58 15 Q52 26 53 44 L49 44 Z", STEEL_SH, 0),
            path("M64 28 L81 27 L81 33 L64 34 Z", OL, 0), path("M67 37 l2 0 M71 37 l2 0 M75 37 l2 0 M67 41 l2 0 M71 41 l2 0 M75 41 l2 0", "none", 1.4, OL),
            path("M62 14 Q74 14 78 24", "none", 2, STEEL_HI), line(63, 12, 63, 46, STEEL_SH, 1.4)]
    x = {
        "pelvis": [path("M45 84 L76 84 L79 102 L43 102 Z", MAIL), path("M47 90 q3 3 6 0 q3 3 6 0 q3 3 6 0 q3 3 6 0 q3 3 6 0 M47 97 q3 3 6 0 q3 3 6 0 q3 3 6 0 q3 3 6 0 q3 3 6 0", "none", 1.1, MAIL_SH)],
        "torso": [path("M45 60 Q46 46 61 45 Q76 45 78 58 L77 89 L45 89 Z", MAIL), path("M46.5 60 Q47.5 48 55 46.5 Q50 56 51 88 L46 88 Z", MAIL_SH, 0),
                  path(rings, "none", 1.1, MAIL_SH), rect(44.5, 82, 33, 6, LEATHER, 1.4, 1), circle(61, 85, 2.6, GOLD, 1.1)],
        "head": helm,
        "offhand_front": [("shield_side", J["ha_l"], heater(BLUE))],
        "weapon": [("weapon", J["ha_r"], at_hand_r(sword(), rot=30))],
        "leg_lower_r": boots(P, False), "leg_lower_l": boots(P, True),
    }
    humanoid(art, P, x)
    art.part("shield_side_red", J["ha_l"], heater(RED))
    return art

def hatchet():
    return [cap(67, 92, 67, 52, 4, WOOD), path("M64 50 L78 44 Q84 52 78 62 L64 58 Z", STEEL), path("M76 46 Q80 52 77 60", "none", 1.6, STEEL_HI),
            line(64.5, 80, 69.5, 80, LEATHER, 2.4), line(64.5, 84, 69.5, 84, LEATHER, 2.4)]

def axe_thrower():
    art = Art("axe_thrower", VIEWBOX, "Age 3 Axe Thrower (AntiArmor): a hooded woodsman with a big throwing axe (weapon, "
              "hidden by the throw clip at the release) and spare axes at the belt. tunic_side is the side-colour slot "
              "(tunic_side_red its twin).")
    P = pal()
    def tunic(C):
        return [path("M45 60 Q46 46 61 45 Q76 45 78 58 L80 100 L43 100 Z", C["base"]), path("M46.5 60 Q47.5 48 55 46.5 Q50 56 50 99 L44.5 99 Z", C["shade"], 0),
                path("M43.5 96 L79.5 96", "none", 2.2, C["hi"]), rect(44.5, 82, 33, 5.5, LEATHER, 1.4, 1)]
    hood = [path("M44 40 Q40 12 63 11 Q84 11 82 30 Q76 22 66 21 Q56 22 54 40 L54 50 L46 50 Z", "#5d6b3a"),
            path("M47 38 Q45 18 58 14 Q51 24 52 46 L47 46 Z", "#46522b", 0), path("M44 40 Q36 46 34 56 Q42 52 48 48 Z", "#5d6b3a", 1.4)]
    x = {
        "back": [("axes_spare", J["waist"], [cap(44, 80, 40, 100, 3, WOOD), path("M36 98 L44 100 L42 108 L34 104 Z", STEEL, 1.4)])],
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", LEATHER)],
        "torso": torso_shape(LEATHER, LEATHER_SH),
        "side_torso": [("tunic_side", (61, 46), tunic(BLUE))],
        "head": face(63, 32, P, beard="#a0522d") + hood,
        "weapon": [("weapon", J["ha_r"], at_hand_r(hatchet(), rot=28))],
        "leg_lower_r": boots(P, False), "leg_lower_l": boots(P, True),
    }
    humanoid(art, P, x)
    art.part("tunic_side_red", (61, 46), tunic(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
TR = {"root": (130, 223), "frame": (130, 188), "wheel_back": (70, 200), "wheel_front": (190, 200), "arm": (130, 92),
      "weight": (159, 68), "sling": (46, 162)}

def wheel(cx, cy):
    sp = "".join(f"M{cx} {cy} L{f(cx + 18 * math.cos(a * math.pi / 3))} {f(cy + 18 * math.sin(a * math.pi / 3))} " for a in range(6))
    return [circle(cx, cy, 23, WOOD), circle(cx, cy, 18, WOOD_SH, 1.4), path(sp, "none", 4.6, OL), path(sp, "none", 2.8, WOOD), circle(cx, cy, 5, STEEL, 1.4),
            circle(cx, cy, 23, "none", 3.2, STEEL_SH)]

def board(C):
    return [path("M186 120 L226 120 L226 178 L186 178 Z", C["base"]), path("M188 122 L196 122 L196 176 L188 176 Z", C["shade"], 0),
            path("M200 134 L212 134 L212 148 Q206 156 200 148 Z", GOLD, 1.3), path("M186 120 L226 120 M186 178 L226 178", "none", 3, STEEL)]

def trebuchet_cart():
    art = Art("trebuchet_cart", (0, 0, 260, 230), "Age 3 Trebuchet Cart (Armor, TankUnit): a counterweight trebuchet on "
              "a wheeled cart; arm (pivot at the axle on the A-frame) is drawn cocked, its long end down at the back with "
              "the sling and stone, the counterweight box hanging from the short end. board_side, the painted mantlet "
              "at the front, is the side-colour slot (board_side_red its twin).")
    T = TR
    art.part("frame", T["frame"], [rect(30, 180, 200, 14, WOOD), line(32, 186, 228, 186, WOOD_SH, 1.6),
             cap(88, 182, 128, 94, 9, WOOD, WOOD_SH), cap(172, 182, 132, 94, 9, WOOD, WOOD_SH), cap(110, 140, 150, 140, 6, WOOD_SH),
             circle(130, 92, 7, STEEL, 1.6), rect(60, 170, 20, 12, WOOD_SH, 1.4)])
    art.part("weight", T["weight"], [line(159, 68, 159, 80, OL, 3), rect(145, 78, 28, 30, WOOD_SH, 1.8, 2), path("M148 86 L170 86 M148 96 L170 96", "none", 1.4, WOOD),
             rect(143, 76, 32, 5, STEEL, 1.4)])
    art.part("arm", T["arm"], [cap(159, 68, 46, 162, 7, WOOD, WOOD_SH), circle(130, 92, 4, STEEL_HI, 1.4), circle(159, 68, 3.4, STEEL, 1.2)])
    art.part("sling", T["sling"], [line(46, 162, 30, 178, OL, 3.2), line(46, 162, 30, 178, "#d8cfb0", 1.6), ellipse(28, 180, 8, 4, LEATHER, 1.4)])
    art.part("stone", T["sling"], [circle(28, 175, 7, "#9c968c"), circle(26, 173, 2.2, "#c4beb2", 0)])
    art.part("wheel_back", T["wheel_back"], wheel(70, 200))
    art.part("wheel_front", T["wheel_front"], wheel(190, 200))
    art.part("board_side", T["frame"], board(BLUE))
    art.part("board_side_red", T["frame"], board(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
DRG, DRG_SH, DRG_HI, BELLY, WING, WING_SH = "#4f7d3a", "#365a27", "#76a556", "#e0c678", "#7a3b2e", "#5a2a20"
DR = {"root": (150, 223), "body": (150, 118), "neck": (186, 104), "head": (222, 66), "jaw": (226, 76), "tail_1": (108, 122), "tail_2": (66, 132),
      "wing_l": (158, 100), "wing_r": (146, 102), "leg_l": (128, 132), "leg_r": (136, 134), "arm": (176, 126)}

def wing(x, y, far):
    c, s = (WING_SH, "#3f1d16") if far else (WING, WING_SH)
    bone = DRG_SH if far else DRG
    return [path(f"M{x} {y} L{x-20} {y-66} Q{x-36} {y-48} {x-58} {y-44} Q{x-52} {y-26} {x-70} {y-14} Q{x-46} {y-8} {x-36} {y+6} Q{x-18} {y} {x} {y+8} Z", c),
            path(f"M{x-20} {y-66} Q{x-30} {y-30} {x-36} {y+6} M{x-20} {y-66} Q{x-42} {y-30} {x-70} {y-14} M{x-20} {y-66} Q{x-40} {y-50} {x-58} {y-44}", "none", 1.4, s),
            cap(x, y, x - 20, y - 66, 5, bone), poly([(x - 20, y - 66), (x - 24, y - 76), (x - 14, y - 68)], "#efe6cc", 1.2)]

def harness(C):
    return [path("M128 96 Q150 88 172 98 L170 124 Q150 128 130 124 Z", C["base"]), path("M130 100 Q150 92 170 102 L170 106 Q150 98 130 104 Z", C["shade"], 0),
            path("M142 108 L150 102 L158 108 L150 116 Z", GOLD, 1.3), line(128, 124, 172, 124, GOLD, 2.2)]

def dragon():
    art = Art("dragon", (0, 0, 300, 230), "Age 3 Dragon (Special, Mythical): a green dragon hovering over the field, "
              "wings up, jaws for fire breath (jaw), tail in two parts. It flies: the root stays at the ground, the body "
              "hangs about 9 units above it. harness_side, the saddle cloth, is the side-colour slot (harness_side_red "
              "its twin).")
    D = DR
    art.part("wing_l", D["wing_l"], wing(158, 100, True))
    art.part("leg_l", D["leg_l"], [cap(128, 132, 124, 152, 10, DRG_SH), cap(124, 152, 132, 166, 6, DRG_SH), path("M128 166 l10 2 l-2 4 l-10 -2 Z", "#efe6cc", 1.2)])
    art.part("tail_2", D["tail_2"], [path("M70 126 Q40 140 20 130 L26 142 Q44 150 70 140 Z", DRG), poly([(20, 130), (4, 126), (12, 140), (26, 142)], DRG_SH)])
    art.part("tail_1", D["tail_1"], [path("M112 112 Q90 118 66 124 L68 142 Q92 136 114 134 Z", DRG), path("M68 138 Q92 132 114 130 L114 134 Q92 136 68 142 Z", BELLY, 0),
             path("M76 122 l4 -7 l3 6 M90 119 l4 -7 l3 6 M104 116 l4 -7 l3 6", DRG_SH, 1.3)])
    art.part("body", D["body"], [ellipse(148, 118, 40, 22, DRG), path("M112 124 Q148 150 186 122 Q182 138 150 140 Q120 140 112 124 Z", BELLY, 1.4),
             path("M118 104 Q148 90 180 104", "none", 1.5, DRG_HI), path("M124 98 l4 -8 l4 7 M140 94 l4 -8 l4 7 M156 94 l4 -8 l4 7", DRG_SH, 1.4)])
    art.part("harness_side", D["body"], harness(BLUE))
    art.part("neck", D["neck"], [path("M176 100 Q196 92 208 68 L224 74 Q212 104 190 124 Z", DRG), path("M204 76 Q196 100 186 118 L190 124 Q212 104 222 78 Z", BELLY, 0),
             path("M194 90 l6 -6 l2 7 M204 78 l6 -6 l2 7", DRG_SH, 1.3)])
    art.part("jaw", D["jaw"], [path("M218 76 L252 80 Q254 86 248 88 L222 88 Z", DRG_SH), path("M228 80 l2 4 l2 -4 l2 4 l2 -4 l2 4 l2 -4 l2 4 l2 -4", "#ffffff", 1.0)])
    art.part("head", D["head"], [path("M206 66 Q208 50 226 48 Q246 48 258 64 Q262 72 254 76 L222 78 Q206 78 206 66 Z", DRG),
             path("M210 56 Q222 46 240 50 Q226 52 216 60 Z", DRG_HI, 0), poly([(212, 54), (196, 36), (218, 50)], "#efe6cc", 1.4), poly([(222, 50), (214, 30), (230, 48)], "#efe6cc", 1.4),
             ellipse(232, 60, 3.6, 3.2, "#f3d23a", 1.2), path("M230.5 57.5 L232.5 62.5", "none", 1.6, OL), line(226, 54, 240, 56, OL, 2.4), circle(255, 66, 1.3, OL, 0),
             path("M236 76 l2 4 l2 -4 l2 4 l2 -4 l2 4 l2 -4", "#ffffff", 1.0)])
    art.part("arm", D["arm"], [cap(176, 126, 184, 142, 7, DRG), path("M180 142 l10 2 l-2 4 l-10 -2 Z", "#efe6cc", 1.2)])
    art.part("leg_r", D["leg_r"], [cap(136, 134, 132, 156, 11, DRG, DRG_SH), cap(132, 156, 140, 170, 7, DRG), path("M136 170 l11 2 l-2 4 l-11 -2 Z", "#efe6cc", 1.2)])
    art.part("wing_r", D["wing_r"], wing(146, 102, False))
    art.part("harness_side_red", D["body"], harness(RED))
    return art

UNITS = {"crossbowman": crossbowman, "man_at_arms": man_at_arms, "axe_thrower": axe_thrower, "trebuchet_cart": trebuchet_cart,
         "dragon": dragon}
