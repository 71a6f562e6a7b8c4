from svgkit import *
from humanoid import *

# Age 1 materials: hides, fur, bone, wood, stone.
SKIN = {"skin": "#c98b5c", "skin_sh": "#9c6840"}
HIDE, HIDE_SH, HIDE_HI = "#9a6a3c", "#72492a", "#bd8a55"
FUR, FUR_SH = "#6b4a2e", "#4b321e"
BONE, BONE_SH = "#efe6cc", "#c9ba94"
WOOD, WOOD_SH, WOOD_HI = "#8b5a2b", "#5e3a1a", "#ad7540"
STONE, STONE_SH, STONE_HI = "#9c968c", "#6f6a62", "#c4beb2"
HAIR = "#2e1e14"

def age1_palette(**k):
    P = dict(SKIN)
    P.update(leg=P["skin"], leg_sh=P["skin_sh"], leg_far=P["skin_sh"], thigh=P["skin"], thigh_sh=P["skin_sh"],
             thigh_far=P["skin_sh"], boot=HIDE, boot_far=HIDE_SH)
    P.update(k)
    return P

def hide_skirt():
    return [path("M46 84 L75 84 L77 99 L71 96 L67 101 L62 96 L57 101 L52 96 L45 100 Z", HIDE),
            path("M47 86 L74 86 L74.5 89 L46.5 89 Z", HIDE_SH, 0),
            circle(2 + 58, 92, 1.1, HIDE_SH, 0), circle(68, 92, 1.1, HIDE_SH, 0)]

def wraps(kx, ax):
    return [line(kx - 4.5, 116, kx + 4.5, 113, HIDE_SH, 2.2), line(ax - 4.5, 122, ax + 4.5, 119, HIDE_SH, 2.2)]

def shaggy_hair(extra_top=0):
    return [path("M47 33 Q44 14 62 13 Q78 13 79 25 Q72 20 66 23 Q60 20 56 25 Q54 29 55 38 Q50 36 47 33 Z", HAIR, 1.6),
            path("M50 18 L47 12 L54 15 M60 13 L60 8 L65 13 M70 14 L74 9 L74 16", HAIR, 1.6)]

# ---------------------------------------------------------------------------------------------------------
def slinger_side(C):
    return [path("M51 48 L59 46 L73 82 L66 86 Z", C["base"]),
            path("M53 50 L56 49 L69 82 L67 83 Z", C["shade"], 0),
            path("M64 86 L74 83 L76 94 L71 91 L67 96 Z", C["base"])]

def slinger():
    art = Art("slinger", VIEWBOX, "Age 1 Slinger (Support): a lean hunter whirling a big leather sling, a spare stone "
              "in the far hand. Parts in paint order, far limbs first; <part>_pivot circles mark the joints. "
              "sash_side is the side-colour slot (sash_side_red is its red twin for the \"red\" skin).")
    P = age1_palette()
    sling = [line(67, 84, 63, 105, OL, 3.6), line(67, 84, 63, 105, HIDE_HI, 1.8),
             line(67, 84, 71, 105, OL, 3.6), line(67, 84, 71, 105, HIDE_HI, 1.8),
             ellipse(67, 107, 7, 4.6, HIDE), circle(67, 106.5, 4.2, STONE), circle(65.8, 105.3, 1.4, STONE_HI, 0)]
    x = {
        "pelvis": hide_skirt(),
        "torso": torso_shape(P["skin"], P["skin_sh"], HIDE_SH) + [circle(53, 87, 5.5, HIDE, 1.5)],
        "side_torso": [("sash_side", (60, 50), slinger_side(BLUE))],
        "head": shaggy_hair() + face(63, 32, P) + [path("M47 24 Q63 17 79 22 L79 27 Q63 22 47 29 Z", HIDE_HI, 1.4),
                                                 path("M47 26 L41 33 L44 34 L49 29 Z", HIDE_HI, 1.3)],
        "offhand_back": [("offhand", J["ha_l"], at_hand_l([circle(58, 85, 4.5, STONE), circle(57, 84, 1.5, STONE_HI, 0)]))],
        "weapon": [("weapon", J["ha_r"], at_hand_r(sling))],
        "leg_lower_r": [cap(*J["kn_r"], *J["an_r"], 10, P["leg"], P["leg_sh"])] + wraps(64, 64) + [foot(64, HIDE)],
        "leg_lower_l": [cap(*J["kn_l"], *J["an_l"], 10, P["leg_far"])] + wraps(56, 56) + [foot(56, HIDE_SH)],
    }
    humanoid(art, P, x)
    art.part("sash_side_red", (60, 50), slinger_side(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
def clubman_side(C):
    return [path("M46 58 Q47 45 61 45 Q73 45 76 56 L74 76 L68 72 L64 79 L58 72 L53 80 L47 73 Z", C["base"]),
            path("M48 60 Q49 49 56 47 Q52 58 53 78 L47.5 73 Z", C["shade"], 0),
            path("M58 50 L61 47 L64 50 M65 52 L68 49 L70 53", "none", 1.3, C["hi"])]

def club(spiked):
    els = [path("M62 90 L69 89 L90 34 Q93 18 80 16 Q67 16 68 32 Z", WOOD),
           path("M71 32 Q72 21 80 20 Q75 27 75 42 Z", WOOD_HI, 0),
           path("M67 70 L71 71 M72 56 L76 57 M79 38 L83 39", "none", 1.4, WOOD_SH),
           rect(61, 76, 10, 7, HIDE, 1.5, 1, rot=(18, 66, 79))]
    if spiked:
        for (a, b, c) in [((69, 27), (60, 22), (68, 33)), ((79, 16.5), (79, 7), (84, 17.5)), ((89, 24), (98, 21), (90, 30)),
                          ((87, 40), (95, 44), (85, 46)), ((71, 44), (63, 45), (70, 50))]:
            els.append(poly([a, b, c], BONE))
    return els

def clubman():
    art = Art("clubman", VIEWBOX, "Age 1 Clubman (Infantry): a burly brute in a pelt with an oversized club. The "
              "club is the u01_masse part (plain) with a spiked twin u01_masse_spiked; both are attachments of the "
              "slot u01_masse. pelt_side is the side-colour slot (pelt_side_red its red twin).")
    P = age1_palette(boot=FUR, boot_far=FUR_SH)
    x = {
        "pelvis": [path("M45 83 L76 83 L78 101 L70 97 L64 103 L58 97 L51 103 L44 99 Z", FUR),
                   path("M50 96 L52 90 M60 95 L61 89 M69 95 L68 89", "none", 1.3, FUR_SH)],
        "torso": [path("M42 60 Q43 44 61 43 Q79 43 81 58 L79 89 L43 89 Z", P["skin"]),
                  path("M44 60 Q45 47 53 45 Q48 56 49 88 L43.5 88 Z", P["skin_sh"], 0),
                  path("M60 62 Q65 66 70 62", "none", 1.3),
                  rect(42.5, 83, 37, 6, HIDE_SH, 1.5, 1)],
        "side_torso": [("pelt_side", (60, 47), clubman_side(BLUE))],
        "head": [path("M46 30 Q43 13 62 12 Q79 12 80 27 Q72 19 64 22 Q56 22 55 36 Q49 35 46 30 Z", HAIR, 1.6),
                 path("M49 15 L56 22", BONE, 4.5), line(49, 15, 56, 22, BONE, 2.4)]
                + face(63, 32, P, beard=HAIR) + [line(69, 25.5, 76, 25.5, OL, 2.6)],
        "weapon": [("u01_masse", J["ha_r"], at_hand_r(club(False), rot=38))],
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 12, P["skin"], P["skin_sh"])],
        "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 12, P["skin_sh"])],
        "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 10, P["skin"], P["skin_sh"]), line(69.5, 77, 76.5, 77, HIDE, 3),
                        circle(*J["ha_r"], 5.4, P["skin"])],
        "leg_upper_r": [cap(*J["hip_r"], *J["kn_r"], 13, P["thigh"], P["thigh_sh"])],
    }
    humanoid(art, P, x)
    art.part("u01_masse_spiked", J["ha_r"], at_hand_r(club(True), rot=38))
    art.part("pelt_side_red", (60, 47), clubman_side(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
def spear_side(C):
    return [path("M44 50 Q52 43 62 44 Q72 44 78 52 L74 62 Q62 56 50 62 Z", C["base"]),
            path("M46 53 Q52 47 58 46 Q54 52 51 60 Z", C["shade"], 0),
            path("M50 62 L52 68 L55 61 M59 58 L61 65 L63 58 M68 58 L70 65 L72 59", C["base"], 1.4)]

def spear_long():
    return [cap(67, 84, 71, 14, 3.4, WOOD, None), line(67.3, 78, 70.6, 20, WOOD_HI, 1),
            poly([(71.3, 2), (66.5, 15), (71, 19), (75.5, 14)], STONE), poly([(71.3, 4), (69, 14), (71.2, 16)], STONE_HI, 0),
            rect(67.5, 17, 7, 5, HIDE, 1.4, 1, rot=(3, 71, 19)),
            path("M68 24 Q62 27 60 34 Q65 31 69 30 Z", "#d8cfb0", 1.3)]

def spear_thrower():
    art = Art("spear_thrower", VIEWBOX, "Age 1 Spear Thrower (AntiArmor): a hunter with a long flint-tipped spear "
              "held upright, ready to hurl. weapon is the spear in the near hand (hidden by the throw clip at the "
              "release); cape_side is the side-colour slot (cape_side_red its red twin).")
    P = age1_palette()
    x = {
        "pelvis": hide_skirt(),
        "torso": torso_shape(HIDE, HIDE_SH, WOOD_SH) + [path("M56 66 L66 66 M55 74 L67 74", "none", 1.3, HIDE_HI)],
        "side_torso": [("cape_side", (61, 46), spear_side(BLUE))],
        "head": [path("M46 34 Q42 14 62 13 Q79 13 80 25 Q70 21 62 24 Q56 26 56 40 Q50 39 46 34 Z", HAIR, 1.6),
                 path("M48 20 Q40 8 44 2 Q47 10 52 16 Z", "#e8e0c8", 1.4), path("M52 17 Q48 6 53 1 Q54 10 55 15 Z", HIDE_HI, 1.4)]
                + face(63, 32, P) + [path("M70 36 L76 35", "none", 1.6, "#b04a30"), path("M69 27 L76 27", "none", 1.6, "#b04a30")],
        "weapon": [("weapon", J["ha_r"], at_hand_r(spear_long(), rot=24))],
        "leg_lower_r": [cap(*J["kn_r"], *J["an_r"], 10, P["leg"], P["leg_sh"])] + wraps(64, 64) + [foot(64, HIDE)],
        "leg_lower_l": [cap(*J["kn_l"], *J["an_l"], 10, P["leg_far"])] + wraps(56, 56) + [foot(56, HIDE_SH)],
        "offhand_back": [("offhand", J["ha_l"], at_hand_l([cap(52, 92, 60, 74, 3, WOOD), poly([(61, 69), (58, 76), (62, 77)], STONE, 1.3)]))],
    }
    humanoid(art, P, x)
    art.part("cape_side_red", (61, 46), spear_side(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
DINO, DINO_SH, DINO_HI, DINO_BELLY = "#6f8f3a", "#4f6a27", "#93b257", "#d9c98a"
DINO_J = {
    "root": (95, 163), "body": (92, 104), "tail_1": (62, 94), "tail_2": (34, 86), "neck": (120, 88),
    "head": (136, 62), "jaw": (140, 66),
    "leg_upper_l": (88, 108), "leg_lower_l": (94, 131), "leg_upper_r": (96, 108), "leg_lower_r": (102, 131),
    "rider_pelvis": (94, 76), "rider_torso": (94, 74), "rider_head": (96, 44),
    "rider_arm_upper_l": (92, 50), "rider_arm_lower_l": (98, 63), "rider_prop_l": (106, 70),
    "rider_arm_upper_r": (98, 50), "rider_arm_lower_r": (106, 62), "rider_prop_r": (114, 68),
    "rider_leg": (98, 80),
}

def dino_saddle(C):
    return [path("M72 78 Q94 70 116 80 L114 100 L106 96 L100 102 L94 96 L88 102 L82 96 L74 100 Z", C["base"]),
            path("M74 81 Q93 74 113 82 L113 85 Q93 78 74 85 Z", C["shade"], 0),
            path("M82 88 L86 84 L90 88 L86 92 Z M98 88 L102 84 L106 88 L102 92 Z", C["hi"], 1.2)]

def dino_rider():
    art = Art("dino_rider", (0, 0, 200, 170), "Age 1 Dino Rider (Armor): a rider with a stone-headed club on a "
              "small two-legged dinosaur, facing right. Mount parts: tail_1, tail_2, leg_*_l/r, body, neck, head, "
              "jaw; rider parts are prefixed rider_. saddle_side is the side-colour slot (saddle_side_red its twin).")
    D = DINO_J
    P = age1_palette()
    # far dino leg
    art.part("leg_lower_l", D["leg_lower_l"], [cap(94, 131, 86, 152, 9, DINO_SH),
             path("M80 150 L92 149 Q102 152 104 160 L80 160 Z", DINO_SH), poly([(104, 160), (109, 161), (103, 156)], BONE_SH, 1.2)])
    art.part("leg_upper_l", D["leg_upper_l"], [cap(88, 108, 94, 131, 16, DINO_SH)])
    art.part("tail_2", D["tail_2"], [path("M36 80 Q18 78 4 70 Q14 82 36 93 Z", DINO), path("M34 90 Q18 84 8 74 Q20 82 35 86 Z", DINO_SH, 0)])
    art.part("tail_1", D["tail_1"], [path("M66 84 Q48 80 32 80 L32 93 Q48 98 66 104 Z", DINO),
             path("M33 89 Q48 92 65 99 L66 104 Q48 98 32 93 Z", DINO_SH, 0)])
    art.part("body", D["body"], [ellipse(94, 96, 32, 20, DINO, rot=-12), path("M70 104 Q92 122 122 98 Q118 112 96 116 Q78 116 70 104 Z", DINO_BELLY, 1.4),
             path("M74 86 Q90 76 112 80", "none", 1.4, DINO_HI), cap(120, 100, 127, 110, 4, DINO_SH), cap(127, 110, 132, 108, 3, DINO_SH)])
    art.part("neck", D["neck"], [path("M108 82 Q122 70 130 56 L144 62 Q134 82 124 100 Z", DINO),
             path("M128 64 Q126 80 120 96 L124 100 Q134 82 140 66 Z", DINO_BELLY, 0)])
    art.part("jaw", D["jaw"], [path("M132 64 L164 68 Q166 74 160 75 L134 74 Z", DINO_SH),
             path("M140 68 L142 71 L144 68 L146 71 L148 68 L150 71 L152 68 L154 71 L156 68", "#ffffff", 1.1)])
    art.part("head", D["head"], [path("M124 58 Q126 42 144 42 Q162 44 168 56 Q170 64 162 66 L134 66 Q124 66 124 58 Z", DINO),
             path("M128 48 Q140 40 156 44 Q144 44 134 52 Z", DINO_HI, 0),
             path("M144 66 L146 70 L148 66 L150 70 L152 66 L154 70 L156 66 L158 70 L160 66", "#ffffff", 1.1),
             ellipse(146, 52, 3.4, 3.8, "#f3d23a", 1.3), circle(147, 52, 1.5, OL, 0), line(141, 46, 151, 47, OL, 2.2),
             circle(164, 55, 1.2, OL, 0), path("M132 44 L130 36 L136 42 M138 42 L138 34 L142 41", DINO_SH, 1.4)])
    # rider: far arm, body, head, near leg, club, near arm
    art.part("rider_arm_lower_l", D["rider_arm_lower_l"], [cap(98, 63, 106, 70, 8, P["skin_sh"]), circle(106, 70, 4.4, P["skin_sh"])])
    art.part("rider_arm_upper_l", D["rider_arm_upper_l"], [cap(92, 50, 98, 63, 9, P["skin_sh"])])
    art.part("rider_torso", D["rider_torso"], [path("M81 58 Q82 46 94 45 Q106 45 107 56 L106 80 L82 80 Z", HIDE),
             path("M83 58 Q84 49 89 47 Q86 58 87 79 L82 79 Z", HIDE_SH, 0), rect(81.5, 74, 25, 5, WOOD_SH, 1.4, 1)])
    art.part("rider_head", D["rider_head"], [rect(91, 37, 8, 9, P["skin"])] +
             [circle(96, 28, 13, P["skin"]), ellipse(92, 29, 2.6, 3.4, P["skin_sh"], 1.3),
              path("M82 30 Q79 13 97 13 Q111 14 110 24 Q102 19 96 22 Q90 24 90 34 Q85 34 82 30 Z", HAIR, 1.5),
              path("M84 16 L80 8 L88 13", HAIR, 1.5),
              ellipse(103, 27, 1.9, 2.3, "#ffffff", 1.0), circle(103.8, 27.2, 1.1, OL, 0), line(100, 22.5, 107, 22, OL, 1.7),
              path("M108 26 Q113 30 108.5 32", P["skin"], 1.5), path("M102 35 L107 34", "none", 1.2)])
    art.part("saddle_side", (94, 78), dino_saddle(BLUE))
    art.part("rider_leg", D["rider_leg"], [cap(98, 80, 110, 88, 11, HIDE), cap(110, 88, 106, 104, 9, P["skin"], P["skin_sh"]),
             path("M100 102 L108 101 Q116 102 116 107 L100 107 Z", HIDE)])
    art.part("leg_lower_r", D["leg_lower_r"], [cap(102, 131, 94, 152, 9, DINO),
             path("M88 150 L100 149 Q110 152 112 160 L88 160 Z", DINO), poly([(112, 160), (117, 162), (111, 156)], BONE, 1.2),
             poly([(90, 160), (86, 163), (92, 159)], BONE, 1.0)])
    art.part("leg_upper_r", D["leg_upper_r"], [cap(96, 108, 102, 131, 16, DINO, DINO_SH), path("M90 104 Q98 100 104 106", "none", 1.3, DINO_HI)])
    club_els = [path("M111 74 L117 72 L124 36 Q125 27 118 27 Q111 27 112 36 Z", WOOD),
                ellipse(119, 32, 9, 8, STONE), path("M113 29 Q118 24 124 28", "none", 1.3, STONE_HI),
                line(112, 38, 126, 37, HIDE_SH, 3)]
    art.part("rider_weapon", D["rider_prop_r"], club_els)
    art.part("rider_arm_lower_r", D["rider_arm_lower_r"], [cap(106, 62, 114, 68, 8, P["skin"], P["skin_sh"]), circle(114, 68, 4.6, P["skin"])])
    art.part("rider_arm_upper_r", D["rider_arm_upper_r"], [cap(98, 50, 106, 62, 9.5, P["skin"], P["skin_sh"])])
    art.part("saddle_side_red", (94, 78), dino_saddle(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
MAM, MAM_SH, MAM_HI = "#7a4f30", "#573520", "#9c6a44"
MAM_J = {
    "root": (150, 213), "body": (150, 112), "head": (226, 92), "trunk_1": (250, 118), "trunk_2": (256, 160),
    "ear": (222, 88), "tail": (62, 96),
    "leg_upper_bl": (82, 136), "leg_lower_bl": (82, 172), "leg_upper_fl": (190, 136), "leg_lower_fl": (192, 172),
    "leg_upper_br": (96, 140), "leg_lower_br": (96, 176), "leg_upper_fr": (204, 140), "leg_lower_fr": (206, 176),
}

def mam_leg(x0, y0, x1, y1, fill, shade, upper):
    if upper:
        return [cap(x0, y0, x1, y1, 30, fill, shade), path(f"M{f(x0-15)} {f(y1-8)} l5 8 l5 -7 l5 8 l5 -7 l5 8 l5 -8", "none", 1.4, MAM_SH)]
    return [cap(x0, y0, x1, y1 - 8, 26, fill, shade), path(f"M{f(x1-15)} {f(y1-10)} Q{f(x1)} {f(y1-14)} {f(x1+15)} {f(y1-10)} L{f(x1+15)} {f(y1)} L{f(x1-15)} {f(y1)} Z", shade),
            path(f"M{f(x1-9)} {f(y1)} l0 -4 M{f(x1)} {f(y1)} l0 -4 M{f(x1+9)} {f(y1)} l0 -4", "none", 1.3, BONE_SH)]

def mam_blanket(C):
    return [path("M112 58 Q150 46 190 62 L186 104 L176 98 L168 106 L158 98 L148 106 L138 98 L128 106 L118 98 L110 102 Z", C["base"]),
            path("M114 63 Q150 52 188 67 L188 73 Q150 58 113 70 Z", C["shade"], 0),
            path("M132 82 L140 74 L148 82 L140 90 Z M156 82 L164 74 L172 82 L164 90 Z", C["hi"], 1.3),
            path("M112 100 L188 100", "none", 1.3)]

def mammoth():
    art = Art("mammoth", (0, 0, 300, 220), "Age 1 Mammoth (Special): a huge woolly mammoth with curved tusks and a "
              "dyed blanket, facing right; it stomps with its front legs. Legs are leg_upper/lower_<f|b><l|r> (front/"
              "back, far/near). blanket_side is the side-colour slot (blanket_side_red its twin).")
    M = MAM_J
    art.part("leg_lower_bl", M["leg_lower_bl"], mam_leg(82, 172, 80, 213, MAM_SH, None, False))
    art.part("leg_upper_bl", M["leg_upper_bl"], mam_leg(82, 130, 82, 172, MAM_SH, None, True))
    art.part("leg_lower_fl", M["leg_lower_fl"], mam_leg(192, 172, 194, 213, MAM_SH, None, False))
    art.part("leg_upper_fl", M["leg_upper_fl"], mam_leg(190, 130, 192, 172, MAM_SH, None, True))
    art.part("tail", M["tail"], [path("M66 92 Q52 104 50 126 Q56 128 58 124 Q58 108 70 100 Z", MAM_SH),
             path("M46 122 L50 136 L54 126 L58 134 L60 122 Z", FUR_SH)])
    art.part("body", M["body"], [path("M70 110 Q64 66 110 52 Q150 32 196 50 Q236 66 232 112 Q228 146 196 150 L100 152 Q70 148 70 110 Z", MAM),
             path("M72 116 Q76 146 104 150 L196 148 Q222 144 230 116 Q222 136 196 140 L104 140 Q82 138 72 116 Z", MAM_SH, 0),
             path("M100 150 l4 10 l5 -9 l5 10 l5 -10 l5 10 l5 -10 l5 10 l5 -10 l5 10 l5 -10 l5 10 l5 -10 l5 10 l5 -10 l5 10 l5 -10 l5 10 l4 -10", MAM_SH, 1.6),
             path("M112 56 Q150 38 192 52", "none", 1.5, MAM_HI), path("M90 76 Q96 70 104 70 M84 96 Q90 90 98 90 M206 74 Q212 80 214 88", "none", 1.4, MAM_SH)])
    art.part("blanket_side", (150, 60), mam_blanket(BLUE))
    art.part("trunk_2", M["trunk_2"], [path("M246 158 Q252 184 268 196 Q278 200 280 190 Q270 186 264 176 Q262 166 264 156 Z", MAM),
             path("M266 184 Q262 178 262 170", "none", 1.3, MAM_SH), path("M252 170 l6 -2 M256 180 l6 -3", "none", 1.3, MAM_SH)])
    art.part("trunk_1", M["trunk_1"], [path("M236 110 Q258 108 266 128 Q268 146 264 162 L246 162 Q248 146 244 134 Q240 126 232 126 Z", MAM),
             path("M248 130 l8 -2 M248 142 l9 -2 M248 154 l9 -1", "none", 1.3, MAM_SH)])
    art.part("head", M["head"], [path("M202 80 Q204 44 236 46 Q262 50 264 82 Q266 112 250 124 L222 124 Q204 114 202 80 Z", MAM),
             path("M212 56 Q230 40 254 52 Q236 48 222 62 Z", MAM_HI, 0), path("M214 48 L210 38 L220 46 L222 36 L228 46", MAM_SH, 1.5),
             ellipse(244, 76, 3.6, 4, "#ffffff", 1.2), circle(245.2, 76.3, 2.0, OL, 0), line(236, 68, 252, 69, OL, 2.6),
             path("M236 112 Q268 130 284 108 Q292 96 286 84 Q282 104 262 108 Q248 110 240 104 Z", BONE),
             path("M244 110 Q266 120 280 104", "none", 1.3, BONE_SH)])
    art.part("ear", M["ear"], [path("M214 66 Q200 70 202 96 Q206 110 222 106 Q228 90 224 70 Z", MAM_SH),
             path("M210 76 Q206 88 212 100", "none", 1.3, MAM)])
    art.part("leg_lower_br", M["leg_lower_br"], mam_leg(96, 176, 96, 213, MAM, MAM_SH, False))
    art.part("leg_upper_br", M["leg_upper_br"], mam_leg(96, 134, 96, 176, MAM, MAM_SH, True))
    art.part("leg_lower_fr", M["leg_lower_fr"], mam_leg(206, 176, 208, 213, MAM, MAM_SH, False))
    art.part("leg_upper_fr", M["leg_upper_fr"], mam_leg(204, 134, 206, 176, MAM, MAM_SH, True))
    art.part("blanket_side_red", (150, 60), mam_blanket(RED))
    return art

UNITS = {"slinger": slinger, "clubman": clubman, "spear_thrower": spear_thrower, "dino_rider": dino_rider,
         "mammoth": mammoth}
