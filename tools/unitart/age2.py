from svgkit import *
from humanoid import *
import age1

# Age 2 materials: bronze, linen, red-figure pottery colours (terracotta and black), wood, leather.
SKIN = {"skin": "#d6a077", "skin_sh": "#ad7a54"}
LINEN, LINEN_SH = "#ece3cc", "#c9bb98"
BRONZE, BRONZE_SH, BRONZE_HI = "#c98b33", "#96601e", "#eec36c"
TERRA, TERRA_SH = "#c45f2c", "#8f421c"
BLACK = "#2b201a"
WOOD, WOOD_SH = "#8b5a2b", "#5e3a1a"
LEATHER, LEATHER_SH = "#7a4f2c", "#573820"

def pal(**k):
    P = dict(SKIN)
    P.update(leg=P["skin"], leg_sh=P["skin_sh"], leg_far=P["skin_sh"], thigh=P["skin"], thigh_sh=P["skin_sh"],
             thigh_far=P["skin_sh"], boot=LEATHER, boot_far=LEATHER_SH)
    P.update(k)
    return P

def sandal_leg(P, far):
    kn, an = (J["kn_l"], J["an_l"]) if far else (J["kn_r"], J["an_r"])
    c = P["leg_far"] if far else P["leg"]
    return [cap(*kn, *an, 10, c, None if far else P["leg_sh"]), line(an[0] - 4, 120, an[0] + 4, 124, LEATHER, 1.8),
            line(an[0] - 4, 124, an[0] + 4, 120, LEATHER, 1.8), age1.foot(an[0], LEATHER_SH if far else LEATHER)]

def greave_leg(P, far):
    kn, an = (J["kn_l"], J["an_l"]) if far else (J["kn_r"], J["an_r"])
    return [cap(*kn, *an, 10, P["leg_far"] if far else P["leg"]),
            path(f"M{f(kn[0]-6)} {f(kn[1]+2)} Q{f(kn[0])} {f(kn[1]-3)} {f(kn[0]+6.5)} {f(kn[1]+2)} L{f(an[0]+5.5)} {f(an[1]-1)} L{f(an[0]-5.5)} {f(an[1]-1)} Z",
                 BRONZE_SH if far else BRONZE), line(kn[0] + 2, kn[1] + 4, an[0] + 3, an[1] - 3, BRONZE_HI if not far else BRONZE, 1.6),
            age1.foot(an[0], LEATHER_SH if far else LEATHER)]

def chiton_skirt(fill=LINEN, sh=LINEN_SH):
    return [path("M45 84 L76 84 L79 102 L43 102 Z", fill), path("M50 88 L49 101 M57 88 L57 101 M64 88 L65 101 M71 88 L73 101", "none", 1.2, sh)]

def tunic(C, y1=100):
    return [path(f"M45 60 Q46 46 61 45 Q76 45 78 58 L80 {y1} L43 {y1} Z", C["base"]),
            path(f"M46.5 60 Q47.5 48 55 46.5 Q50 56 50 {y1-1} L44.5 {y1-1} Z", C["shade"], 0),
            path(f"M44 {y1-5} L79.5 {y1-5}", "none", 2.2, C["hi"]), rect(44.5, 82, 33, 5.5, LEATHER, 1.4, 1)]

def archer_side(C): return tunic(C, 100)

def bow():
    hx, hy = J["ha_l"]
    return [path(f"M{f(hx-2)} {f(hy-30)} Q{f(hx+12)} {f(hy-16)} {f(hx+2)} {f(hy)} Q{f(hx+12)} {f(hy+16)} {f(hx-2)} {f(hy+30)}", "none", 5.4),
            path(f"M{f(hx-2)} {f(hy-30)} Q{f(hx+12)} {f(hy-16)} {f(hx+2)} {f(hy)} Q{f(hx+12)} {f(hy+16)} {f(hx-2)} {f(hy+30)}", "none", 2.8, WOOD),
            line(hx - 2, hy - 30, hx - 2, hy + 30, LINEN, 1.1), rect(hx - 1, hy - 4, 5, 8, LEATHER, 1.2, 1)]

def arrow(hx, hy):
    return [line(hx - 8, hy, hx + 30, hy, OL, 3.4), line(hx - 8, hy, hx + 30, hy, WOOD, 1.6),
            poly([(hx + 36, hy), (hx + 29, hy - 3.2), (hx + 29, hy + 3.2)], BRONZE, 1.2),
            poly([(hx - 8, hy), (hx - 13, hy - 3.5), (hx - 4, hy - 1)], TERRA, 1.0), poly([(hx - 8, hy), (hx - 13, hy + 3.5), (hx - 4, hy + 1)], TERRA, 1.0)]

def archer():
    art = Art("archer", VIEWBOX, "Age 2 Archer (Support): a bowman in a dyed tunic and a pointed cap, a big recurve "
              "bow in the far hand, a quiver on the back. arrow (near hand) is hidden until the bow clips nock it. "
              "tunic_side is the side-colour slot (tunic_side_red its twin).")
    P = pal()
    x = {
        "back": [("quiver", (56, 56), [rect(38, 48, 10, 36, LEATHER, rot=(-22, 43, 66)), rect(37.5, 46, 11, 5, TERRA, rot=(-22, 43, 66)),
                 line(40, 47, 33, 38, TERRA, 2.2), line(43, 46, 37, 36, TERRA, 2.2), line(46, 45, 41, 35, TERRA, 2.2)])],
        "pelvis": chiton_skirt(),
        "torso": torso_shape(LINEN, LINEN_SH),
        "side_torso": [("tunic_side", (61, 46), archer_side(BLUE))],
        "head": [path("M47 30 Q47 9 66 4 Q60 12 78 24 Q62 20 48 32 Z", TERRA), path("M49 26 Q62 19 77 22", "none", 2.2, BLACK),
                 path("M48 30 Q44 38 48 44 L52 40 Q50 34 52 30 Z", TERRA_SH, 1.4)] + face(63, 32, P),
        "offhand_front": [("bow", J["ha_l"], bow())],
        "weapon": [("arrow", J["ha_r"], arrow(*J["ha_r"]))],
        "leg_lower_r": sandal_leg(P, False), "leg_lower_l": sandal_leg(P, True),
    }
    humanoid(art, P, x)
    art.part("tunic_side_red", (61, 46), archer_side(RED))
    return art

def plume(C):
    return [path("M52 14 Q60 -4 84 4 Q74 6 78 14 Q66 8 60 18 Z", C["base"]),
            path("M55 13 Q62 2 78 5 Q66 6 60 15 Z", C["hi"], 0), path("M60 16 Q68 10 76 13", "none", 1.2, C["shade"])]

def aspis():
    cx, cy = 62, 76
    return [circle(cx, cy, 25, BRONZE), circle(cx, cy, 20.5, BRONZE_SH, 1.4), circle(cx, cy, 17.5, BRONZE, 0),
            path(f"M{f(cx-10)} {f(cy-12)} Q{f(cx-4)} {f(cy-17)} {f(cx+4)} {f(cy-16)}", "none", 2.4, BRONZE_HI),
            path(f"M{f(cx-7)} {f(cy+6)} L{f(cx)} {f(cy-9)} L{f(cx+7)} {f(cy+6)} Z", BLACK, 1.2),
            circle(cx, cy, 2.2, BRONZE_HI, 1.1)]

def dory():
    return [cap(67, 100, 67, 2, 3.2, WOOD), poly([(67, -10), (63, 2), (67, 5), (71, 2)], BRONZE), line(67, -8, 67, 3, BRONZE_HI, 1),
            rect(64.5, 96, 5, 8, BRONZE, 1.3)]

def hoplite():
    art = Art("hoplite", VIEWBOX, "Age 2 Hoplite (Infantry): a citizen spearman in a crested bronze helmet behind a "
              "great round shield (offhand), a long spear (weapon) leaning forward. plume_side, the helmet crest, "
              "is the side-colour slot (plume_side_red its twin).")
    P = pal()
    helmet = [path("M47 36 Q45 14 63 14 Q81 14 80 34 L79 44 L73 44 L72 32 L68 32 L67 48 L52 48 Q47 44 47 36 Z", BRONZE),
              path("M50 34 Q49 20 60 17 Q53 26 54 46 L51 46 Q48 42 50 34 Z", BRONZE_SH, 0),
              path("M66 18 Q76 20 78 30", "none", 2.0, BRONZE_HI), line(68.5, 32, 79, 32, OL, 1.4),
              ellipse(71.5, 28, 1.8, 2.2, "#ffffff", 0.9), circle(72.2, 28.2, 1.1, OL, 0)]
    x = {
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", LINEN), path("M50 86 L50 99 M56 86 L56 99 M62 86 L62 99 M68 86 L68 99 M74 86 L74 99", "none", 1.3, LINEN_SH)],
        "torso": [path("M45 60 Q46 46 61 45 Q76 45 78 58 L77 89 L45 89 Z", LINEN), path("M46.5 60 Q47.5 48 55 46.5 Q50 56 51 88 L46 88 Z", LINEN_SH, 0),
                  path("M46 64 L77 64", "none", 1.3, LINEN_SH), rect(44.5, 82, 33, 6, BRONZE, 1.4, 1), path("M55 52 Q61 56 68 52", "none", 2, TERRA)],
        "head": [path("M48 40 Q46 52 52 48 Z", P["skin_sh"], 0)] + helmet,
        "head_after": [("plume_side", (63, 14), plume(BLUE))],
        "offhand_front": [("shield", J["ha_l"], aspis())],
        "weapon": [("weapon", J["ha_r"], at_hand_r(dory(), rot=24))],
        "leg_lower_r": greave_leg(P, False), "leg_lower_l": greave_leg(P, True),
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 10, P["skin"], P["skin_sh"]), path("M64 50 Q70 47 76 52 L75 60 L64 60 Z", LINEN)],
    }
    humanoid(art, P, x)
    art.part("plume_side_red", (63, 14), plume(RED))
    return art

def jav_side(C): return tunic(C, 98)

def javelin():
    return [cap(67, 100, 67, 26, 2.6, WOOD), poly([(67, 14), (64, 27), (67, 30), (70, 27)], BRONZE), line(64, 64, 70, 64, LEATHER, 2.6),
            line(64, 68, 70, 68, LEATHER, 2.6)]

def javelineer():
    art = Art("javelineer", VIEWBOX, "Age 2 Javelineer (AntiArmor): a skirmisher with a javelin (weapon, hidden by "
              "the throw clip at the release), a crescent shield on the far arm and a bronze-rimmed cap. "
              "tunic_side is the side-colour slot (tunic_side_red its twin).")
    P = pal()
    pelte = [path("M36 70 Q50 58 66 70 Q60 64 51 67 Q42 64 36 70 Z", TERRA), path("M36 70 Q40 96 51 100 Q62 96 66 70 Q60 64 51 67 Q42 64 36 70 Z", TERRA),
             path("M42 74 Q51 70 60 74 Q58 88 51 92 Q44 88 42 74 Z", BLACK, 1.2), circle(51, 81, 3, BRONZE, 1.1)]
    x = {
        "offhand_back": [("shield", J["ha_l"], pelte)],
        "pelvis": chiton_skirt(),
        "torso": torso_shape(LINEN, LINEN_SH),
        "side_torso": [("tunic_side", (61, 46), jav_side(BLUE))],
        "head": [path("M47 30 Q45 14 63 14 Q80 14 79 28 Q70 22 62 23 Q54 24 53 36 Q49 35 47 30 Z", BLACK, 1.6),
                 path("M48 23 Q63 15 78 21 L78 25 Q63 19 48 27 Z", BRONZE, 1.3)] + face(63, 32, P, beard=BLACK),
        "weapon": [("weapon", J["ha_r"], at_hand_r(javelin(), rot=22))],
        "leg_lower_r": sandal_leg(P, False), "leg_lower_l": sandal_leg(P, True),
    }
    humanoid(art, P, x)
    art.part("tunic_side_red", (61, 46), jav_side(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
GREY, GREY_SH, GREY_HI = "#8f9198", "#6a6c74", "#b3b5bb"

def caparison(C):
    return [path("M104 56 Q150 42 196 58 L198 118 L186 112 L176 122 L164 112 L152 122 L140 112 L128 122 L116 112 L104 118 Z", C["base"]),
            path("M106 62 Q150 48 194 64 L194 72 Q150 56 106 70 Z", C["shade"], 0),
            path("M104 110 L198 110", "none", 2.4, "#e1b53c"),
            path("M138 84 L150 72 L162 84 L150 96 Z", "#e1b53c", 1.4)]

def war_elephant():
    M = age1.MAM_J
    art = Art("war_elephant", (0, 0, 300, 220), "Age 2 War Elephant (Special): a grey war elephant in a bronze "
              "brow plate and a long caparison, a wooden tower on its back; it rears and stomps. Same parts and "
              "joints as the Mammoth, so it shares the quadruped rig clips. caparison_side is the side-colour "
              "slot (caparison_side_red its twin).")
    L = lambda *a: age1.mam_leg(*a)
    art.part("leg_lower_bl", M["leg_lower_bl"], L(82, 172, 80, 213, GREY_SH, None, False))
    art.part("leg_upper_bl", M["leg_upper_bl"], [cap(82, 130, 82, 172, 28, GREY_SH)])
    art.part("leg_lower_fl", M["leg_lower_fl"], L(192, 172, 194, 213, GREY_SH, None, False))
    art.part("leg_upper_fl", M["leg_upper_fl"], [cap(190, 130, 192, 172, 28, GREY_SH)])
    art.part("tail", M["tail"], [path("M66 92 Q54 106 54 128 Q58 130 60 126 Q60 108 70 100 Z", GREY_SH), path("M50 124 L54 136 L58 126 L62 134 L62 124 Z", BLACK)])
    art.part("body", M["body"], [path("M70 112 Q66 70 110 58 Q150 46 196 56 Q234 68 232 112 Q228 146 196 150 L100 152 Q70 148 70 112 Z", GREY),
             path("M72 116 Q76 146 104 150 L196 148 Q222 144 230 116 Q222 136 196 140 L104 140 Q82 138 72 116 Z", GREY_SH, 0),
             path("M112 62 Q150 50 192 60", "none", 1.5, GREY_HI), path("M86 90 Q92 84 100 86 M206 80 Q212 86 212 94", "none", 1.4, GREY_SH)])
    art.part("caparison_side", (150, 60), caparison(BLUE))
    art.part("howdah", (150, 52), [rect(118, 18, 64, 36, WOOD, 1.8, 2), rect(118, 18, 64, 8, "#5e3a1a", 1.6),
             path("M126 26 L126 54 M138 26 L138 54 M150 26 L150 54 M162 26 L162 54 M174 26 L174 54", "none", 1.4, "#5e3a1a"),
             rect(114, 50, 72, 8, "#5e3a1a", 1.6, 2), line(176, 18, 176, -2, OL, 3), poly([(177, -2), (196, 3), (177, 9)], "#e1b53c", 1.4)])
    art.part("trunk_2", M["trunk_2"], [path("M246 158 Q250 184 262 198 Q272 204 276 196 Q266 188 262 176 Q260 166 264 156 Z", GREY),
             path("M252 170 l6 -2 M255 180 l6 -3 M259 189 l5 -3", "none", 1.3, GREY_SH)])
    art.part("trunk_1", M["trunk_1"], [path("M236 110 Q258 108 266 128 Q268 146 264 162 L246 162 Q248 146 244 134 Q240 126 232 126 Z", GREY),
             path("M248 130 l8 -2 M248 142 l9 -2 M248 154 l9 -1", "none", 1.3, GREY_SH)])
    art.part("head", M["head"], [path("M204 82 Q204 50 234 50 Q262 52 264 84 Q266 112 250 124 L222 124 Q206 114 204 82 Z", GREY),
             path("M214 60 Q232 46 254 56 Q236 52 222 64 Z", GREY_HI, 0),
             path("M212 58 Q236 40 262 60 L262 74 Q236 60 214 74 Z", BRONZE), path("M232 50 L236 44 L240 50", BRONZE, 1.4), circle(246, 64, 2.6, BRONZE_HI, 1.1),
             ellipse(246, 84, 3.4, 3.8, "#ffffff", 1.2), circle(247, 84.3, 1.9, OL, 0), line(238, 77, 253, 78, OL, 2.4),
             path("M240 114 Q262 126 276 112 Q282 104 278 96 Q272 110 258 112 Q248 112 242 108 Z", "#f1ead4"),
             path("M272 98 L284 92 L280 102 Z", BRONZE, 1.3)])
    art.part("ear", M["ear"], [path("M220 64 Q188 58 186 92 Q188 120 214 118 Q226 104 226 76 Z", GREY_SH),
             path("M208 74 Q196 84 202 108", "none", 1.3, GREY)])
    art.part("leg_lower_br", M["leg_lower_br"], L(96, 176, 96, 213, GREY, GREY_SH, False))
    art.part("leg_upper_br", M["leg_upper_br"], [cap(96, 134, 96, 176, 28, GREY, GREY_SH)])
    art.part("leg_lower_fr", M["leg_lower_fr"], L(206, 176, 208, 213, GREY, GREY_SH, False))
    art.part("leg_upper_fr", M["leg_upper_fr"], [cap(204, 134, 206, 176, 28, GREY, GREY_SH)])
    art.part("caparison_side_red", (150, 60), caparison(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
HORSE, HORSE_SH, HORSE_HI, MANE = "#a8683a", "#7c4a26", "#c98a58", "#3a2414"
CH = {"root": (150, 183), "car": (92, 138), "wheel": (86, 156), "horse": (214, 104), "horse_neck": (238, 92), "horse_head": (256, 62),
      "horse_tail": (180, 96),
      "leg_upper_bl": (186, 114), "leg_lower_bl": (188, 144), "leg_upper_fl": (234, 114), "leg_lower_fl": (236, 144),
      "leg_upper_br": (192, 116), "leg_lower_br": (194, 146), "leg_upper_fr": (240, 116), "leg_lower_fr": (242, 146),
      "archer_torso": (92, 112), "archer_head": (94, 80), "archer_arm_upper_l": (88, 88), "archer_arm_lower_l": (88, 102),
      "archer_prop_l": (90, 114), "archer_arm_upper_r": (98, 88), "archer_arm_lower_r": (100, 102), "archer_prop_r": (104, 114)}

def hleg(x0, y0, x1, y1, upper, fill):
    if upper: return [cap(x0, y0, x1, y1, 11, fill)]
    return [cap(x0, y0, x1 + 1, y1 + 30, 6.5, fill), path(f"M{f(x1-4)} {f(y1+27)} L{f(x1+6)} {f(y1+27)} L{f(x1+8)} {f(y1+37)} L{f(x1-4)} {f(y1+37)} Z", BLACK, 1.4)]

def car_side(C):
    return [path("M60 108 L124 108 Q128 126 118 140 L62 140 Z", C["base"]), path("M64 112 L120 112 L119 118 L63 118 Z", C["shade"], 0),
            path("M80 122 L90 116 L100 122 L90 130 Z", "#e1b53c", 1.3), path("M60 108 L124 108", "none", 3, BRONZE)]

def chariot():
    art = Art("chariot", (0, 0, 300, 190), "Age 2 Chariot (Armor): a two-wheeled war chariot drawn by a horse, an archer "
              "standing in the car. Horse parts horse*, leg_*; archer parts archer_*. car_side, the car's painted "
              "side panel, is the side-colour slot (car_side_red its twin).")
    P = pal(); C = CH
    art.part("leg_lower_bl", C["leg_lower_bl"], hleg(188, 144, 186, 144, False, HORSE_SH))
    art.part("leg_upper_bl", C["leg_upper_bl"], hleg(186, 106, 188, 144, True, HORSE_SH))
    art.part("leg_lower_fl", C["leg_lower_fl"], hleg(236, 144, 236, 144, False, HORSE_SH))
    art.part("leg_upper_fl", C["leg_upper_fl"], hleg(232, 106, 236, 144, True, HORSE_SH))
    art.part("horse_tail", C["horse_tail"], [path("M182 92 Q164 96 160 126 Q168 120 174 112 Q176 104 184 100 Z", MANE)])
    art.part("horse", C["horse"], [ellipse(212, 104, 34, 17, HORSE), path("M182 110 Q212 126 244 108", "none", 1.5, HORSE_SH),
             path("M190 92 Q212 84 236 92", "none", 1.4, HORSE_HI), rect(222, 88, 8, 32, LEATHER, 1.4, 2), rect(198, 86, 20, 8, TERRA, 1.4, 2)])
    art.part("horse_neck", C["horse_neck"], [path("M230 100 Q240 74 252 58 L264 66 Q252 86 246 108 Z", HORSE),
             path("M232 96 Q238 78 250 60 L246 58 Q234 72 228 92 Z", MANE, 1.3)])
    art.part("horse_head", C["horse_head"], [path("M250 58 Q254 48 262 48 L284 70 Q288 78 280 80 L270 78 Q262 72 254 70 Z", HORSE),
             path("M256 50 L254 40 L262 48", HORSE, 1.5), ellipse(262, 58, 2.4, 2.8, "#ffffff", 1), circle(262.6, 58.2, 1.4, OL, 0),
             circle(281, 74, 1.2, OL, 0), line(258, 66, 282, 72, LEATHER, 2.2), path("M250 46 Q246 40 252 36 Q254 44 258 48 Z", "#2f6fd6" if False else "#e1b53c", 1.2)])
    art.part("archer_arm_lower_l", C["archer_arm_lower_l"], [cap(88, 102, 90, 114, 7, P["skin_sh"]), circle(90, 114, 4, P["skin_sh"])])
    art.part("archer_arm_upper_l", C["archer_arm_upper_l"], [cap(88, 88, 88, 102, 8, LINEN_SH)])
    hx, hy = C["archer_prop_l"]
    art.part("archer_bow", C["archer_prop_l"], [path(f"M{hx-2} {hy-24} Q{hx+10} {hy-12} {hx+2} {hy} Q{hx+10} {hy+12} {hx-2} {hy+24}", "none", 5),
             path(f"M{hx-2} {hy-24} Q{hx+10} {hy-12} {hx+2} {hy} Q{hx+10} {hy+12} {hx-2} {hy+24}", "none", 2.6, WOOD), line(hx - 2, hy - 24, hx - 2, hy + 24, LINEN, 1)])
    art.part("archer_torso", C["archer_torso"], [path("M80 98 Q80 86 92 85 Q104 85 105 96 L104 124 L80 124 Z", LINEN), path("M82 98 Q82 89 87 87 Q84 98 85 123 L81 123 Z", LINEN_SH, 0),
             rect(79.5, 106, 26, 5, BRONZE, 1.3, 1)])
    art.part("archer_head", C["archer_head"], [rect(90, 74, 7, 9, P["skin"]), circle(94, 66, 12, P["skin"]), ellipse(90, 67, 2.2, 3, P["skin_sh"], 1.1),
             path("M81 66 Q80 50 95 50 Q108 51 107 62 L101 62 Q96 56 88 60 L88 72 L82 72 Z", BRONZE), path("M86 52 Q94 40 104 48", BRONZE_SH, 1.4),
             ellipse(100, 65, 1.8, 2.2, "#ffffff", 1.0), circle(100.7, 65.2, 1.1, OL, 0), path("M105 64 Q110 68 105.5 70", P["skin"], 1.4), line(99, 73, 103, 72.5, OL, 1.1)])
    art.part("car_back", C["car"], [path("M58 104 L64 104 L64 142 L58 142 Z", WOOD), line(124, 128, 196, 114, OL, 5), line(124, 128, 196, 114, WOOD, 2.8)])
    art.part("car_side", C["car"], car_side(BLUE))
    spokes = "".join(f"M86 156 L{f(86 + 20 * __import__('math').cos(a * 0.7854))} {f(156 + 20 * __import__('math').sin(a * 0.7854))} " for a in range(8))
    art.part("wheel", C["wheel"], [circle(86, 156, 25, WOOD), circle(86, 156, 20, BRONZE_SH, 1.4), circle(86, 156, 18, "none", 0),
             path(spokes, "none", 4, OL), path(spokes, "none", 2.4, WOOD), circle(86, 156, 5, BRONZE, 1.4)])
    art.part("archer_arrow", C["archer_prop_r"], arrow(*C["archer_prop_r"]))
    art.part("archer_arm_lower_r", C["archer_arm_lower_r"], [cap(100, 102, 104, 114, 7, P["skin"], P["skin_sh"]), circle(104, 114, 4, P["skin"])])
    art.part("archer_arm_upper_r", C["archer_arm_upper_r"], [cap(98, 88, 100, 102, 8, LINEN, LINEN_SH)])
    art.part("leg_lower_br", C["leg_lower_br"], hleg(194, 146, 192, 146, False, HORSE))
    art.part("leg_upper_br", C["leg_upper_br"], hleg(192, 106, 194, 146, True, HORSE))
    art.part("leg_lower_fr", C["leg_lower_fr"], hleg(242, 146, 242, 146, False, HORSE))
    art.part("leg_upper_fr", C["leg_upper_fr"], hleg(238, 106, 242, 146, True, HORSE))
    art.part("car_side_red", C["car"], car_side(RED))
    return art

UNITS = {"archer": archer, "hoplite": hoplite, "javelineer": javelineer, "chariot": chariot, "war_elephant": war_elephant}
