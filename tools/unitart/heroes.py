# The figures of the generals' heroes (see hero_kit.py): each drawn in its age's materials on the humanoid
# body (or a mount or machine of its own), blown up to about 1.65 times an ordinary unit. Names hero_<name>.
from svgkit import *
from humanoid import *
from hero_kit import HeroArt, HERO_SCALE
import age1

# ---------------------------------------------------------------------------------------------------------
# Brom the Basher (age 1): a stone-age chieftain, a brute with a cave-bear skull on his head, a fur mantle
# (the side colour) and a boulder maul.
A1 = age1
BROM_ROOT = (120, 236)


def brom_mantle(C):
    return [path("M35 60 Q37 38 62 37 Q86 37 89 55 L86 64 Q76 50 62 52 Q48 53 43 72 L38 80 L34 74 Z", C["base"]),
            path("M37 62 Q40 44 52 40 Q44 52 42 70 L38 78 Z", C["shade"], 0),
            path("M40 46 Q60 34 86 50", "none", 2.4, C["hi"]),
            path("M34 74 L31 84 L37 80 L36 90 L41 82 L43 72", C["shade"], 1.5),
            circle(74, 47, 3.2, A1.BONE, 1.4), circle(50, 47, 3.2, A1.BONE, 1.4)]


def brom_maul():
    B, BS, W, WS, WH, S, SS, SH = A1.BONE, A1.BONE_SH, A1.WOOD, A1.WOOD_SH, A1.WOOD_HI, A1.STONE, A1.STONE_SH, A1.STONE_HI
    return [path("M63 94 L70 94 L78 30 L71 29 Z", W), path("M66 92 L68 92 L75 32 L73 32 Z", WH, 0),
            path("M65 80 L70 81 M67 66 L72 67 M69 52 L74 53", "none", 1.4, WS),
            rect(61, 82, 11, 9, A1.HIDE, 1.5, 1.5, rot=(6, 66, 86)),
            # the boulder head, lashed on with hide and studded with bone spikes
            poly([(76, 14), (69, 13), (80, 5)], B, 1.4), poly([(89, 25), (99, 24), (92, 31)], B, 1.4),
            poly([(62, 27), (53, 25), (60, 33)], B, 1.4), poly([(84, 40), (91, 47), (81, 44)], B, 1.4),
            path("M58 30 Q56 12 74 9 Q94 8 94 27 Q95 44 76 46 Q60 46 58 30 Z", S),
            path("M60 31 Q60 40 70 44 Q62 42 61 32 Z", SS, 0), path("M64 19 Q70 11 82 12", "none", 2.0, SH),
            path("M72 22 L78 28 L73 34 M84 20 L86 30", "none", 1.4, SS),
            path("M60 31 Q76 38 93 28", "none", 4.2), path("M60 31 Q76 38 93 28", "none", 2.2, A1.HIDE),
            path("M66 12 Q73 26 74 45", "none", 4.2), path("M66 12 Q73 26 74 45", "none", 2.2, A1.HIDE)]


def brom():
    art = HeroArt("hero_brom", (0, 0, 240, 250), "Hero of Brom the Basher (age 1 general, MeleeGeneral): a towering "
                  "stone-age chieftain with a cave-bear skull on his head, a fur mantle and a bone-studded boulder maul; "
                  "drawn on the humanoid body and placed 1.65x (see tools/unitart/hero_kit.py). weapon is the maul in "
                  "the near hand; mantle_side is the side-colour slot (mantle_side_red its red twin).", BROM_ROOT)
    P = A1.age1_palette(boot=A1.SKIN["skin_sh"], boot_far=A1.SKIN["skin_sh"])
    sk, ss = P["skin"], P["skin_sh"]
    PAINT = "#e8e0c8"
    skull = [path("M46 26 Q44 8 63 6 Q82 6 82 22 Q76 16 63 16 Q52 17 48 28 Z", A1.BONE),
             path("M48 24 Q48 12 58 9 Q52 16 51 26 Z", A1.BONE_SH, 0),
             path("M60 16 Q64 10 70 16 Q64 20 60 16 Z", A1.HAIR, 1.2), path("M72 16 Q76 11 80 17 Q76 20 72 16 Z", A1.HAIR, 1.2),
             # bear teeth over the brow, horns sweeping up
             path("M64 18 L66 23 L68 18 L70 23 L72 18 L74 23 L76 18", A1.BONE, 1.2),
             path("M50 12 Q40 2 44 -10 Q46 -2 54 6 Z", A1.BONE, 1.5), path("M76 8 Q82 -4 92 -6 Q86 2 82 12 Z", A1.BONE, 1.5),
             path("M48 3 Q46 -2 46 -6 M81 4 Q84 0 88 -2", "none", 1.2, A1.BONE_SH)]
    mane = [path("M44 40 Q36 30 42 18 Q46 26 48 22 Q46 34 52 42 Z", A1.HAIR, 1.6),
            path("M46 46 Q38 48 34 42 Q42 40 46 38 Z", A1.HAIR, 1.4)]
    beard = [path("M56 38 Q56 56 66 58 Q74 58 78 52 Q80 46 78 40 Q72 44 66 42 Q60 40 56 38 Z", A1.HAIR, 1.6),
             path("M62 48 L62 54 M68 50 L68 56 M73 47 L74 53", "none", 1.2, "#4a3324")]
    face = [path("M76.5 31 Q83 35 77 38", sk, 1.6),
            ellipse(71, 30, 2.8, 2.6, "#ffffff", 1.1), circle(72, 30.2, 1.6, OL, 0),
            path("M64 25 L78 28 L77 31 L65 28.5 Z", OL, 0),
            path("M66 33 L69 40 M74 33 L76 38", "none", 1.8, PAINT), path("M70 41 Q73 43 77 41", "none", 1.4)]
    arm_band = lambda x1, y1, x2, y2: [line(x1, y1, x2, y2, A1.HIDE_SH, 4), line(x1, y1, x2, y2, A1.HIDE, 2.2)]
    x = {
        "pelvis": [path("M42 82 L80 82 L83 104 L75 99 L69 106 L62 99 L55 106 L48 99 L40 104 Z", A1.FUR),
                   path("M46 98 L48 90 M56 99 L57 91 M66 99 L66 91 M74 98 L73 90", "none", 1.4, A1.FUR_SH),
                   rect(41, 81, 40, 7, A1.HIDE_SH, 1.6, 1.5)] + [poly([(48 + i * 8, 87), (50 + i * 8, 94), (52 + i * 8, 87)], A1.BONE, 1.2) for i in range(4)],
        "torso": [path("M38 62 Q39 41 61 40 Q84 40 86 58 L82 90 L42 90 Z", sk),
                  path("M40 62 Q42 46 51 43 Q45 58 47 89 L42.5 89 Z", ss, 0),
                  path("M58 60 Q64 65 72 60 M60 70 Q65 73 71 70", "none", 1.5, ss),
                  path("M66 74 L78 64", "none", 1.4, "#b45a3c"), path("M68 78 L80 68", "none", 1.4, "#b45a3c"),
                  path("M56 52 Q66 60 80 52", "none", 1.6)] + [poly([(59 + i * 5, 54.5 + abs(i - 2) * -0.8), (60.5 + i * 5, 61 - abs(i - 2) * 0.9), (62 + i * 5, 54.5 - abs(i - 2) * 0.8)], A1.BONE, 1.0) for i in range(5)],
        "side_torso": [("mantle_side", (62, 44), brom_mantle(BLUE))],
        "head": mane + beard + face + skull,
        "weapon": [("weapon", J["ha_r"], at_hand_r(brom_maul(), rot=30))],
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 15, sk, ss)] + arm_band(69, 62, 78, 62),
        "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 15, ss)],
        "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 12.5, sk, ss)] + arm_band(68, 78, 79, 78) + [circle(*J["ha_r"], 6.4, sk)],
        "arm_lower_l": [cap(*J["el_l"], *J["ha_l"], 12.5, ss), circle(*J["ha_l"], 6.2, ss)],
        "leg_upper_r": [cap(*J["hip_r"], *J["kn_r"], 16, sk, ss)],
        "leg_upper_l": [cap(*J["hip_l"], *J["kn_l"], 16, ss)],
        "leg_lower_r": [cap(*J["kn_r"], *J["an_r"], 13, sk, ss), line(60, 116, 74, 112, A1.FUR_SH, 4.5), line(60, 121, 74, 117, A1.FUR, 3.5),
                        A1.foot(J["an_r"][0] + 1, sk)],
        "leg_lower_l": [cap(*J["kn_l"], *J["an_l"], 13, ss), line(46, 116, 60, 112, A1.FUR_SH, 4.5), A1.foot(J["an_l"][0] + 1, ss)],
    }
    humanoid(art, P, x)
    art.part("mantle_side_red", (62, 44), brom_mantle(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# General Gerard (age 2): a stern legate in a bronze muscle cuirass and a crested Attic helmet, a general's
# cloak (the side colour) down his back, a broad bronze sword and a tall oval shield.
import age2 as A2


def gerard_cloak(C):
    return [path("M44 48 Q52 42 62 44 L58 60 Q50 88 44 124 L30 122 Q26 100 32 76 Q36 58 44 48 Z", C["base"]),
            path("M34 78 Q30 100 33 120 L38 121 Q36 100 40 80 Z", C["shade"], 0),
            path("M44 50 Q40 70 40 90", "none", 1.4, C["shade"]), path("M46 47 Q54 43 61 45", "none", 2.2, C["hi"])]


def gerard_sword():
    B, BS, BH = A2.BRONZE, A2.BRONZE_SH, A2.BRONZE_HI
    return [poly([(66, 80), (62, 36), (66, 8), (71, 36), (68, 80)], B), line(66.5, 76, 66, 14, BH, 1.4),
            path("M64.5 78 L63.5 40", "none", 1.1, BS),
            rect(58, 79, 18, 4.5, A2.BLACK, 1.4, 1.5), rect(63.5, 83, 6, 11, A2.LEATHER, 1.4, 1), circle(66.5, 96, 3.4, B, 1.3)]


def gerard_shield():
    cx, cy = 58, 78
    return [ellipse(cx, cy, 15, 30, A2.TERRA), ellipse(cx, cy, 11.5, 26, A2.TERRA_SH, 1.2), ellipse(cx, cy, 10, 24.5, A2.TERRA, 0),
            path(f"M{f(cx)} {f(cy-22)} L{f(cx)} {f(cy+22)}", "none", 3.4, A2.BLACK),
            path(f"M{f(cx-3)} {f(cy-14)} l-5 3 M{f(cx-3)} {f(cy-6)} l-5 3 M{f(cx-3)} {f(cy+2)} l-5 3 M{f(cx+3)} {f(cy-14)} l5 3 M{f(cx+3)} {f(cy-6)} l5 3 M{f(cx+3)} {f(cy+2)} l5 3",
                 "none", 2.0, A2.BLACK),
            ellipse(cx, cy, 5, 6.5, A2.BRONZE, 1.4), circle(cx - 1, cy - 2, 1.6, A2.BRONZE_HI, 0)]


def gerard():
    art = HeroArt("hero_gerard", (0, 0, 240, 250), "Hero of General Gerard (age 2 general, MeleeGeneral): a stern "
                  "legate in a bronze muscle cuirass and a black-crested Attic helmet, a general's cloak down his back, a "
                  "broad bronze sword (weapon) and a tall oval shield (shield, far hand); drawn on the humanoid body and "
                  "placed 1.65x. cloak_side is the side-colour slot (cloak_side_red its red twin).", BROM_ROOT)
    P = A2.pal(boot=A2.LEATHER, boot_far=A2.LEATHER_SH)
    B, BS, BH = A2.BRONZE, A2.BRONZE_SH, A2.BRONZE_HI
    helmet = [path("M46 36 Q44 13 63 12 Q82 12 82 25 L66 24 L64 36 L56 36 L53 46 Q47 44 46 36 Z", B),
              path("M63 27 L70 27 L69.5 43 L64.5 47 L62 40 Z", B),
              path("M49 34 Q48 19 59 15 Q52 24 54 44 L51 44 Q47 40 49 34 Z", BS, 0),
              path("M66 16 Q77 17 80 22", "none", 2.0, BH), path("M62 25 L82 25.5", "none", 2.2, BS),
              # the transverse crest, black horsehair on a bronze holder
              path("M40 14 Q44 -6 64 -8 Q84 -6 88 14 Q80 8 64 7 Q48 8 40 14 Z", A2.BLACK, 1.6),
              path("M46 6 L48 12 M54 1 L55 8 M63 -2 L63 6 M72 0 L71 7 M80 4 L78 10", "none", 1.2, "#5a4a3e"),
              rect(60, 7, 7, 7, B, 1.3, 1)]
    face = [path("M76.5 30 Q82.5 34 77 37", P["skin"], 1.6),
            ellipse(71, 29.5, 2.6, 2.6, "#ffffff", 1.1), circle(72, 29.7, 1.5, OL, 0),
            path("M65 24.5 L78 26 L77.5 28.5 L65.5 27 Z", OL, 0), path("M68 40 L76 39.5", "none", 1.5),
            path("M63 33 Q66 37 64 41", "none", 1.1, P["skin_sh"])]
    pteruges = [path("M44 84 L78 84 L79 103 L43 103 Z", A2.LEATHER)] + \
               [rect(43.5 + i * 5.9, 88, 5.4, 16, A2.LEATHER if i % 2 else A2.LEATHER_SH, 1.2, 0.8) for i in range(6)] + \
               [path("M44 86 L78 86", "none", 2.4, B)]
    x = {
        "back": [("cloak_side", (52, 46), gerard_cloak(BLUE))],
        "pelvis": A2.chiton_skirt() + pteruges,
        "torso": [path("M41 62 Q42 43 61 42 Q81 42 82 58 L80 90 L43 90 Z", B),
                  path("M43 62 Q44 47 52 44 Q47 58 48 89 L43.5 89 Z", BS, 0),
                  path("M56 58 Q62 63 70 58 Q76 56 78 60", "none", 1.5, BS), path("M62 66 L62 82 M56 72 Q62 75 69 72", "none", 1.4, BS),
                  path("M68 48 Q76 50 78 56", "none", 2.0, BH), rect(42, 82, 39, 6, A2.BLACK, 1.5, 1.2),
                  circle(50, 85, 1.6, BH, 0), circle(61, 85, 1.6, BH, 0), circle(72, 85, 1.6, BH, 0)],
        "head": [path("M47 38 Q45 50 52 47 Z", P["skin_sh"], 0)] + helmet + face,
        "offhand_front": [("shield", J["ha_l"], gerard_shield())],
        "weapon": [("weapon", J["ha_r"], at_hand_r(gerard_sword(), rot=42))],
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 13, P["skin"], P["skin_sh"]), path("M63 49 Q71 45 79 51 L78 61 L64 61 Z", B)],
        "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 13, P["skin_sh"])],
        "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 11, P["skin"], P["skin_sh"]), line(70, 76, 79, 77, A2.LEATHER, 5), circle(*J["ha_r"], 5.6, P["skin"])],
        "leg_upper_r": [cap(*J["hip_r"], *J["kn_r"], 14, P["thigh"], P["thigh_sh"])],
        "leg_upper_l": [cap(*J["hip_l"], *J["kn_l"], 14, P["thigh_far"])],
        "leg_lower_r": A2.greave_leg(P, False), "leg_lower_l": A2.greave_leg(P, True),
    }
    humanoid(art, P, x)
    art.part("cloak_side_red", (52, 46), gerard_cloak(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Hannibal (age 2, a TankGeneral): the general on a huge armoured war elephant, in a gilded howdah, a plumed
# bronze helmet and a purple cloak, hurling javelins; the elephant's caparison is the side colour. The
# elephant keeps the quadruped joints (age1.MAM_J), so the quadruped clips fit it; the rider hangs from the body.
HAN_S = 1.3
HAN_ROOT = (205, 338)
HAN_J = {"rider_torso": (148, 40), "rider_head": (151, 12), "rider_arm_upper_l": (142, 18), "rider_arm_lower_l": (136, 31),
         "rider_prop_l": (140, 42), "rider_arm_upper_r": (157, 18), "rider_arm_lower_r": (166, 29), "rider_prop_r": (172, 38)}
PURPLE, PURPLE_SH = "#6b3a7a", "#4a2656"
ELE, ELE_SH, ELE_HI = "#7f7a78", "#5c5856", "#a39e9a"
GOLD, GOLD_SH = "#e1b53c", "#b08a22"


def han_caparison(C):
    return [path("M100 54 Q150 40 200 56 L204 124 L190 116 L178 128 L164 116 L150 128 L136 116 L122 128 L108 116 L98 124 Z", C["base"]),
            path("M102 60 Q150 46 198 62 L199 70 Q150 54 102 68 Z", C["shade"], 0),
            path("M99 112 L203 112", "none", 3.0, GOLD), path("M101 70 L199 70", "none", 1.6, GOLD),
            circle(150, 90, 11, GOLD, 1.5), path("M144 90 Q150 80 156 90 Q150 86 144 90 Z M150 92 L150 98", C["shade"], 1.2),
            path("M118 84 L124 78 L130 84 L124 90 Z M170 84 L176 78 L182 84 L176 90 Z", C["hi"], 1.3)]


def han_javelin(hx, hy):
    return [cap(hx - 4, hy + 22, hx + 8, hy - 46, 3.0, A2.WOOD), poly([(hx + 10.5, hy - 60), (hx + 5.5, hy - 46), (hx + 9, hy - 44), (hx + 12, hy - 47)], A2.BRONZE, 1.4)]


def hannibal():
    M = A1.MAM_J
    art = HeroArt("hero_hannibal", (0, 0, 410, 350), "Hero of Hannibal (age 2 general, TankGeneral): the general in a "
                  "gilded howdah on a huge armoured war elephant, plumed bronze helmet, purple cloak, a javelin in hand "
                  "(rider_weapon, hidden by the throw at its release). Same elephant parts and joints as the Mammoth "
                  "and War Elephant (the quadruped clips fit), the rider parts prefixed rider_; placed 1.3x. "
                  "caparison_side is the side-colour slot (caparison_side_red its red twin).", HAN_ROOT, s=HAN_S, src_root=M["root"])
    L = lambda *a: A1.mam_leg(*a)
    P = A2.pal()
    H = HAN_J
    greave = lambda x, y: [rect(x - 15, y - 26, 30, 12, A2.BRONZE, 1.5, 2), line(x - 13, y - 22, x + 13, y - 22, A2.BRONZE_HI, 1.4)]
    art.part("leg_lower_bl", M["leg_lower_bl"], L(82, 172, 80, 213, ELE_SH, None, False) + greave(80, 213))
    art.part("leg_upper_bl", M["leg_upper_bl"], [cap(82, 128, 82, 172, 32, ELE_SH)])
    art.part("leg_lower_fl", M["leg_lower_fl"], L(192, 172, 194, 213, ELE_SH, None, False) + greave(194, 213))
    art.part("leg_upper_fl", M["leg_upper_fl"], [cap(190, 128, 192, 172, 32, ELE_SH)])
    art.part("tail", M["tail"], [path("M66 92 Q54 106 54 128 Q58 130 60 126 Q60 108 70 100 Z", ELE_SH), path("M50 124 L54 136 L58 126 L62 134 L62 124 Z", A2.BLACK)])
    art.part("body", M["body"], [path("M68 112 Q64 66 110 54 Q150 42 198 52 Q238 66 234 112 Q230 148 196 152 L100 154 Q68 150 68 112 Z", ELE),
             path("M70 116 Q74 148 104 152 L196 150 Q224 146 232 116 Q224 138 196 142 L104 142 Q80 140 70 116 Z", ELE_SH, 0),
             path("M112 58 Q150 46 194 56", "none", 1.5, ELE_HI), path("M84 90 Q90 84 98 86 M208 80 Q214 86 214 94", "none", 1.4, ELE_SH)])
    art.part("caparison_side", (150, 60), han_caparison(BLUE))
    # the rider: far arm, body and head (his legs are inside the howdah)
    art.part("rider_arm_lower_l", H["rider_arm_lower_l"], [cap(*H["rider_arm_lower_l"], *H["rider_prop_l"], 7.5, P["skin_sh"]), circle(*H["rider_prop_l"], 4.4, P["skin_sh"])])
    art.part("rider_arm_upper_l", H["rider_arm_upper_l"], [cap(*H["rider_arm_upper_l"], *H["rider_arm_lower_l"], 8.5, PURPLE_SH)])
    art.part("rider_torso", H["rider_torso"], [path("M128 22 Q130 8 148 8 Q168 8 170 22 Q172 34 168 46 L132 46 Q124 34 128 22 Z", PURPLE),
             path("M128 22 Q124 34 130 46 L136 46 Q130 34 134 14 Z", PURPLE_SH, 0),
             path("M136 14 Q150 8 166 16 L164 40 L138 40 Z", A2.BRONZE), path("M140 20 Q150 24 160 20 M150 26 L150 38", "none", 1.3, A2.BRONZE_SH),
             path("M158 14 Q164 18 164 24", "none", 1.6, A2.BRONZE_HI)])
    helmet = [path("M139 4 Q138 -12 152 -13 Q166 -13 166 0 L156 -1 L154 8 L147 8 L145 14 Q139 12 139 4 Z", A2.BRONZE),
              path("M141 2 Q141 -8 148 -11 Q144 -4 145 10 L142 10 Z", A2.BRONZE_SH, 0),
              path("M152 -12 Q142 -30 124 -26 Q134 -22 138 -14 Q130 -16 124 -10 Q140 -10 148 -12 Z", PURPLE, 1.4),
              path("M151 -13 Q162 -26 176 -24 Q166 -20 160 -12 Z", GOLD, 1.4)]
    art.part("rider_head", H["rider_head"], [rect(147, 6, 8, 9, P["skin"]), circle(152, 0, 12, P["skin"]), ellipse(147, 1, 2.2, 3, P["skin_sh"], 1.1),
             path("M142 6 Q146 18 154 16 Q162 16 163 8 Q156 10 150 9 Q145 8 142 6 Z", A2.BLACK, 1.3),
             ellipse(158, -2, 2, 2.3, "#ffffff", 1.0), circle(158.8, -1.8, 1.2, OL, 0), path("M153 -6 L163 -5", "none", 1.8),
             path("M163 -2 Q168 2 163.5 4", P["skin"], 1.4)] + helmet)
    art.part("howdah", (150, 50), [path("M108 34 L192 34 L188 60 L112 60 Z", A2.WOOD), rect(106, 30, 88, 8, GOLD, 1.6, 2),
             path("M120 38 L120 60 M136 38 L136 60 M152 38 L152 60 M168 38 L168 60 M182 38 L182 60", "none", 1.4, A2.WOOD_SH),
             path("M112 48 Q150 56 188 48", "none", 1.4, GOLD), circle(128, 48, 3, GOLD, 1.2), circle(172, 48, 3, GOLD, 1.2),
             rect(104, 56, 92, 8, A2.WOOD_SH, 1.6, 2),
             line(112, 30, 110, -30, OL, 3.6), line(112, 30, 110, -30, A2.WOOD, 1.8), poly([(110, -30), (86, -24), (110, -14)], PURPLE, 1.4),
             path("M110 -26 L94 -22 L110 -18", "none", 1.2, GOLD)])
    art.part("rider_weapon", H["rider_prop_r"], han_javelin(*H["rider_prop_r"]))
    art.part("rider_arm_lower_r", H["rider_arm_lower_r"], [cap(*H["rider_arm_lower_r"], *H["rider_prop_r"], 7.5, P["skin"], P["skin_sh"]), circle(*H["rider_prop_r"], 4.6, P["skin"])])
    art.part("rider_arm_upper_r", H["rider_arm_upper_r"], [cap(*H["rider_arm_upper_r"], *H["rider_arm_lower_r"], 8.5, PURPLE, PURPLE_SH)])
    art.part("trunk_2", M["trunk_2"], [path("M246 158 Q250 184 262 198 Q272 204 276 196 Q266 188 262 176 Q260 166 264 156 Z", ELE),
             path("M252 170 l6 -2 M255 180 l6 -3 M259 189 l5 -3", "none", 1.3, ELE_SH)])
    art.part("trunk_1", M["trunk_1"], [path("M236 110 Q258 108 266 128 Q268 146 264 162 L246 162 Q248 146 244 134 Q240 126 232 126 Z", ELE),
             path("M248 130 l8 -2 M248 142 l9 -2 M248 154 l9 -1", "none", 1.3, ELE_SH)])
    art.part("head", M["head"], [path("M204 82 Q204 50 234 50 Q262 52 264 84 Q266 112 250 124 L222 124 Q206 114 204 82 Z", ELE),
             path("M214 60 Q232 46 254 56 Q236 52 222 64 Z", ELE_HI, 0),
             # bronze brow and face plate with a spike
             path("M210 60 Q236 38 266 58 L268 92 Q250 80 238 76 Q224 70 212 76 Z", A2.BRONZE), path("M236 44 L240 30 L246 46", A2.BRONZE, 1.5),
             path("M216 62 Q236 48 260 60", "none", 1.8, A2.BRONZE_HI), circle(230, 62, 2.4, A2.BRONZE_HI, 1.1), circle(252, 64, 2.4, A2.BRONZE_HI, 1.1),
             ellipse(246, 86, 3.6, 4, "#ffffff", 1.2), circle(247.2, 86.3, 2.0, OL, 0), line(237, 78, 254, 80, OL, 2.8),
             # long tusks capped with bronze spikes
             path("M238 114 Q264 132 286 114 Q294 104 290 94 Q282 112 262 114 Q250 114 242 108 Z", "#f1ead4"),
             poly([(284, 98), (302, 86), (292, 104)], A2.BRONZE, 1.4)])
    art.part("ear", M["ear"], [path("M220 64 Q184 56 182 94 Q184 124 214 120 Q228 104 226 76 Z", ELE_SH),
             path("M206 74 Q192 86 200 110", "none", 1.3, ELE), path("M190 80 L186 86 M188 100 L184 104", "none", 1.3, GOLD)])
    art.part("leg_lower_br", M["leg_lower_br"], L(96, 176, 96, 213, ELE, ELE_SH, False) + greave(96, 213))
    art.part("leg_upper_br", M["leg_upper_br"], [cap(96, 132, 96, 176, 32, ELE, ELE_SH)])
    art.part("leg_lower_fr", M["leg_lower_fr"], L(206, 176, 208, 213, ELE, ELE_SH, False) + greave(208, 213))
    art.part("leg_upper_fr", M["leg_upper_fr"], [cap(204, 132, 206, 176, 32, ELE, ELE_SH)])
    art.part("caparison_side_red", (150, 60), han_caparison(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Ramnificant (age 2): a pharaoh-like god-king, a tall white crown between great curled ram's horns with a
# golden cobra, a broad collar (the side colour), a gold khopesh and a striped crook.
LAPIS, LAPIS_SH = "#2b4f9c", "#1d3670"
KING_SKIN = {"skin": "#b9794a", "skin_sh": "#8e5a34"}


def ram_collar(C):
    return [path("M44 50 Q62 42 80 50 Q82 62 62 68 Q42 62 44 50 Z", C["base"]),
            path("M47 54 Q62 48 77 54", "none", 2.6, GOLD), path("M46 59 Q62 55 78 59", "none", 2.2, C["hi"]),
            path("M48 63 Q62 61 76 63", "none", 2.4, GOLD), path("M46 52 Q50 62 60 66 Q50 64 45 56 Z", C["shade"], 0)]


def khopesh():
    return [rect(63.5, 74, 6, 20, A2.BLACK, 1.4, 1.5), rect(61, 72, 11, 4, GOLD, 1.3, 1),
            path("M65 72 L67 44 Q68 30 80 24 Q92 20 96 30 Q88 26 82 30 Q74 36 72 48 L70 72 Z", GOLD),
            path("M67 44 Q68 32 80 26", "none", 1.4, "#f6e08a"), path("M95 29 Q86 24 80 28", "none", 1.2, GOLD_SH)]


def crook():
    hx, hy = J["ha_l"]
    d = f"M{f(hx)} {f(hy+26)} L{f(hx)} {f(hy-34)} Q{f(hx)} {f(hy-46)} {f(hx+9)} {f(hy-46)} Q{f(hx+16)} {f(hy-46)} {f(hx+16)} {f(hy-39)}"
    return [path(d, "none", 6.4), path(d, "none", 3.4, GOLD)] + \
           [line(hx - 1.7, hy - 30 + i * 9, hx + 1.7, hy - 27 + i * 9, LAPIS, 2.6) for i in range(6)]


def ramnificant():
    art = HeroArt("hero_ramnificant", (0, 0, 240, 260), "Hero of Ramnificant (age 2 general, MeleeGeneral): a pharaoh-like "
                  "god-king in a tall white crown between great curled ram's horns with a golden cobra, kohl-lined eyes, a "
                  "plaited false beard, a broad collar, a linen kilt with a gold belt, a gold khopesh (weapon) and a striped "
                  "crook (offhand); drawn on the humanoid body and placed 1.65x. collar_side is the side-colour slot "
                  "(collar_side_red its red twin).", (120, 246))
    P = A2.pal(**KING_SKIN)
    P.update(leg=P["skin"], leg_sh=P["skin_sh"], leg_far=P["skin_sh"], thigh=P["skin"], thigh_sh=P["skin_sh"], thigh_far=P["skin_sh"],
             boot=GOLD, boot_far=GOLD_SH)
    horn = lambda cx, cy, sc, fill: path(f"M{f(cx)} {f(cy)} q{f(-14*sc)} {f(-2*sc)} {f(-14*sc)} {f(10*sc)} q0 {f(10*sc)} {f(10*sc)} {f(10*sc)} "
                                         f"q{f(7*sc)} 0 {f(7*sc)} {f(-7*sc)} q0 {f(-5*sc)} {f(-5*sc)} {f(-5*sc)}", fill, 1.6)
    crown = [path("M52 22 Q50 -6 58 -20 Q63 -26 68 -20 Q76 -6 74 22 Z", A2.LINEN), path("M54 20 Q52 -4 59 -17 Q56 0 58 20 Z", A2.LINEN_SH, 0),
             circle(63, -22, 3.6, GOLD, 1.4), path("M50 20 Q62 16 76 20 L76 25 Q62 21 50 25 Z", GOLD, 1.4),
             # golden cobra at the brow
             path("M76 22 Q82 14 80 8 Q76 4 74 10 Q77 12 76 16 Z", GOLD, 1.3), circle(79, 9, 0.9, OL, 0),
             # the near one of the great curled ram's horns, round the ear
             horn(61, 21, 1.2, "#e3d4aa"), path("M55 24 q-5 2 -8 7", "none", 1.3, "#a89670")]
    nemes = [path("M47 22 Q46 14 62 14 Q78 14 78 22 L78 28 L70 26 L66 50 L56 52 L50 44 Q46 34 47 22 Z", GOLD),
             path("M49 26 L58 26 M48 32 L57 31 M49 38 L57 37 M51 44 L57 43", "none", 2.4, LAPIS)]
    face = [path("M76.5 30 Q82.5 34 77 37", P["skin"], 1.6), ellipse(71, 30, 3.0, 2.2, "#ffffff", 1.1), circle(72, 30.2, 1.5, OL, 0),
            path("M67 30 L79 29.5 M74 32 L80 34", "none", 1.6), path("M66 25.5 L78 25", "none", 2.0),
            path("M68 40 L76 40", "none", 1.5),
            path("M70 42 L76 42 L75 54 L71 54 Z", GOLD, 1.4), path("M70.5 46 L75.5 46 M71 50 L75 50", "none", 1.3, LAPIS)]
    x = {
        "pelvis": [path("M44 84 L78 84 L84 106 L40 106 Z", A2.LINEN), path("M62 86 L54 105 M62 86 L62 105 M62 86 L70 105 M62 86 L77 104", "none", 1.2, A2.LINEN_SH),
                   path("M56 86 L68 86 L66 104 L58 104 Z", GOLD, 1.4), path("M58 92 L66 92 M58 98 L66 98", "none", 1.4, LAPIS),
                   rect(43, 82, 36, 6, GOLD, 1.5, 1.5)],
        "torso": [path("M42 62 Q43 43 61 42 Q81 42 82 58 L79 90 L44 90 Z", P["skin"]),
                  path("M44 62 Q45 47 53 44 Q48 58 49 89 L44.5 89 Z", P["skin_sh"], 0),
                  path("M58 72 Q64 76 72 72", "none", 1.4, P["skin_sh"])],
        "side_torso": [("collar_side", (62, 50), ram_collar(BLUE))],
        "head": [horn(56, 16, 1.5, "#c8b88e")] + nemes + face + crown,
        "offhand_back": [("offhand", J["ha_l"], crook())],
        "weapon": [("weapon", J["ha_r"], at_hand_r(khopesh(), rot=48))],
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 12.5, P["skin"], P["skin_sh"]), line(69, 64, 78, 64, GOLD, 4)],
        "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 12.5, P["skin_sh"])],
        "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 10.5, P["skin"], P["skin_sh"]), line(69.5, 79, 79, 79, GOLD, 5), line(69.5, 79, 79, 79, LAPIS, 1.4),
                        circle(*J["ha_r"], 5.6, P["skin"])],
        "leg_upper_r": [cap(*J["hip_r"], *J["kn_r"], 14, P["thigh"], P["thigh_sh"])],
        "leg_upper_l": [cap(*J["hip_l"], *J["kn_l"], 14, P["thigh_far"])],
    }
    humanoid(art, P, x)
    art.part("collar_side_red", (62, 50), ram_collar(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Gongas Kang (age 3): a steppe khan on a sturdy dun horse, a fur-brimmed spiked helmet with a horsehair
# tassel, long moustaches, lamellar armour over a long coat, a great curved sabre; the saddle cloth is the side
# colour. Same horse-and-rider joints as the Dragoon (age4.DG), so the Dragoon's clips fit him, placed 1.35x.
import age3 as A3
import age4 as A4
KHAN_S = 1.35
DUN, DUN_SH, DUN_HI, KMANE = "#c79a5a", "#9c763f", "#e0bb80", "#2a1e14"
LAM, LAM_SH, LAM_HI = "#6f7f8c", "#4f5c66", "#a3b2bd"
COAT, COAT_SH = "#7a2e2a", "#56201d"
FURK = "#6b4a2e"


def khan_saddle(C):
    return [path("M112 88 L168 88 L172 126 Q140 134 108 126 Z", C["base"]), path("M112 90 L122 90 L120 126 L109 125 Z", C["shade"], 0),
            path("M108 122 Q140 130 172 122", "none", 3.0, A3.GOLD), path("M116 96 Q140 92 166 96", "none", 1.6, A3.GOLD),
            path("M130 104 Q140 96 150 104 Q140 100 130 104 Z M132 110 Q140 118 148 110", C["hi"], 1.3)]


def khan_sabre():
    hx, hy = A4.DG["rider_prop_r"]
    return [path(f"M{f(hx)} {f(hy-3)} Q{f(hx+14)} {f(hy-34)} {f(hx+4)} {f(hy-64)} Q{f(hx+24)} {f(hy-36)} {f(hx+5)} {f(hy-3)} Z", A3.STEEL_HI, 1.5),
            path(f"M{f(hx+3)} {f(hy-8)} Q{f(hx+14)} {f(hy-34)} {f(hx+6)} {f(hy-58)}", "none", 1.1, A3.STEEL_SH),
            path(f"M{f(hx-5)} {f(hy-3)} L{f(hx+10)} {f(hy-3)}", "none", 3.0, A3.GOLD), rect(hx - 1.5, hy - 2, 5, 10, A3.LEATHER, 1.2, 1),
            circle(hx + 1, hy + 9, 2.2, A3.GOLD, 1.1)]


def gongas():
    C = A4.DG
    art = HeroArt("hero_gongas", (0, 0, 330, 270), "Hero of Gongas Kang (age 3 general, MeleeGeneral): a steppe khan on a "
                  "sturdy dun horse: fur-brimmed spiked helmet with a horsehair tassel, long moustaches, lamellar armour over a "
                  "long red coat, a great curved sabre (rider_weapon), a bow case at the hip. Same horse and rider parts and "
                  "joints as the Dragoon (horse*, leg_*, rider_*); placed 1.35x. saddle_side, the saddle cloth, is the "
                  "side-colour slot (saddle_side_red its red twin).", (202, 258), s=KHAN_S, src_root=C["root"])
    SK = A3.SKIN
    hleg = A2.hleg
    def leg(name, x0, y0, x1, y1, upper, fill):
        els = hleg(x0, y0, x1, y1, upper, fill)
        if not upper: els.append(path(f"M{f(x1-5)} {f(y1+20)} L{f(x1+7)} {f(y1+20)}", "none", 3, "#efe4c8"))
        art.part(name, C[name], els)
    sh = A4._sh
    leg("leg_lower_bl", *sh((188, 144)), *sh((186, 144)), False, DUN_SH)
    leg("leg_upper_bl", *sh((186, 106)), *sh((188, 144)), True, DUN_SH)
    leg("leg_lower_fl", *sh((236, 144)), *sh((236, 144)), False, DUN_SH)
    leg("leg_upper_fl", *sh((232, 106)), *sh((236, 144)), True, DUN_SH)
    hx0 = A4.DX
    art.part("rider_arm_lower_l", C["rider_arm_lower_l"], [cap(136, 74, 148, 84, 8, COAT_SH), circle(148, 84, 4.4, SK["skin_sh"])])
    art.part("rider_arm_upper_l", C["rider_arm_upper_l"], [cap(134, 58, 136, 74, 9.5, LAM_SH)])
    art.part("horse_tail", C["horse_tail"], [path(f"M{182+hx0} 92 Q{160+hx0} 96 {152+hx0} 138 Q{166+hx0} 128 {172+hx0} 116 Q{176+hx0} 104 {184+hx0} 100 Z", KMANE)])
    art.part("horse", C["horse"], [ellipse(150, 102, 42, 22, DUN), path("M118 110 Q150 128 184 108", "none", 1.5, DUN_SH),
             path("M126 92 Q150 84 174 92", "none", 1.4, DUN_HI), path("M112 98 Q110 108 116 118", "none", 1.4, DUN_SH)])
    art.part("saddle_side", C["horse"], khan_saddle(BLUE))
    art.part("horse_neck", C["horse_neck"], [path(f"M{230+hx0} 100 Q{240+hx0} 74 {252+hx0} 58 L{264+hx0} 66 Q{252+hx0} 86 {246+hx0} 108 Z", DUN),
             path(f"M{232+hx0} 96 Q{236+hx0} 76 {248+hx0} 58 L{242+hx0} 56 Q{230+hx0} 70 {226+hx0} 92 Z", KMANE, 1.3),
             path(f"M{236+hx0} 70 L{244+hx0} 66", "none", 3.2, A3.GOLD)])
    art.part("horse_head", C["horse_head"], [path(f"M{250+hx0} 58 Q{254+hx0} 48 {262+hx0} 48 L{284+hx0} 70 Q{288+hx0} 78 {280+hx0} 80 L{270+hx0} 78 Q{262+hx0} 72 {254+hx0} 70 Z", DUN),
             path(f"M{256+hx0} 50 L{254+hx0} 40 L{262+hx0} 48", DUN, 1.5), ellipse(262 + hx0, 58, 2.4, 2.8, "#ffffff", 1), circle(262.6 + hx0, 58.2, 1.4, OL, 0),
             circle(281 + hx0, 74, 1.2, OL, 0), line(258 + hx0, 66, 282 + hx0, 72, A3.LEATHER, 2.4), line(270 + hx0, 70, 148, 84, A3.LEATHER, 1.2),
             circle(268 + hx0, 68, 2.4, A3.GOLD, 1.1), path(f"M{252+hx0} 48 Q{246+hx0} 38 {254+hx0} 34 Q{254+hx0} 42 {258+hx0} 48 Z", "#b8322a", 1.2)])
    art.part("rider_torso", C["rider_torso"], [path("M124 62 Q125 46 140 45 Q156 45 157 60 L156 94 L124 94 Z", COAT),
             path("M126 62 Q127 50 133 47 Q130 60 131 93 L125 93 Z", COAT_SH, 0),
             path("M128 52 Q140 46 154 52 L153 84 L128 84 Z", LAM)] +
             [path(f"M128 {56 + i * 7} L153 {56 + i * 7}", "none", 1.3, LAM_SH) for i in range(4)] +
             [path(f"M{132 + j * 5} {52 + (j % 2) * 3} L{132 + j * 5} 84", "none", 0.9, LAM_SH) for j in range(5)] +
             [path("M150 52 Q154 58 154 70", "none", 1.6, LAM_HI), rect(124.5, 82, 33, 6, A3.LEATHER, 1.4, 1.5), circle(140, 85, 2.6, A3.GOLD, 1.1),
              path("M124 88 L118 104 L128 104 L130 92 Z", A3.LEATHER, 1.3)])
    art.part("rider_leg", C["rider_leg"], [cap(142, 90, 162, 100, 12, COAT, COAT_SH), cap(162, 100, 158, 122, 10.5, A3.LEATHER),
             path("M150 117 L166 116 Q172 124 168 129 L150 129 Z", A3.LEATHER), path("M168 118 Q174 114 172 108", "none", 1.4, A3.LEATHER_SH)])
    helmet = [path("M130 30 Q131 14 144 12 Q158 14 158 30 Z", LAM), path("M132 29 Q133 17 140 14 Q136 22 137 29 Z", LAM_SH, 0),
              line(144, 12, 145, -6, OL, 3.8), line(144, 12, 145, -6, A3.GOLD, 1.8), circle(145, -7, 2.4, A3.GOLD, 1.2),
              path("M145 -4 Q132 -2 126 14 Q124 24 128 32 Q132 16 146 0 Z", "#b8322a", 1.3),
              path("M127 30 Q144 24 160 30 L160 37 Q144 32 127 37 Z", FURK, 1.5), path("M131 33 l3 -3 M138 32 l3 -3 M146 31 l3 -3 M153 32 l3 -3", "none", 1.1, A1.FUR_SH),
              path("M128 36 Q124 46 128 54 L133 52 Q131 44 134 38 Z", FURK, 1.3)]
    art.part("rider_head", C["rider_head"], [rect(138, 46, 8, 9, SK["skin"]), circle(144, 40, 12.5, SK["skin"]), ellipse(138, 42, 2.2, 3, SK["skin_sh"], 1.1),
             ellipse(150, 40, 2.3, 2.0, "#ffffff", 1.0), circle(150.8, 40.2, 1.2, OL, 0), path("M146.5 36 L155 37.5", "none", 2.2),
             path("M155 39 Q160 43 155.5 45", SK["skin"], 1.4),
             path("M150 46 Q156 44 158 47 Q160 54 156 60 Q156 52 152 48 Q148 50 146 56 Q144 50 150 46 Z", A1.HAIR, 1.2),
             path("M148 52 Q150 56 152 52", A1.HAIR, 1.0)] + helmet)
    art.part("rider_weapon", C["rider_prop_r"], khan_sabre())
    art.part("rider_arm_lower_r", C["rider_arm_lower_r"], [cap(152, 74, 160, 84, 8.5, COAT, COAT_SH), path("M150 77 L158 75 L161 81 L154 83 Z", LAM, 1.2), circle(160, 84, 4.6, SK["skin"])])
    art.part("rider_arm_upper_r", C["rider_arm_upper_r"], [cap(148, 58, 152, 74, 10, LAM, LAM_SH), path("M144 54 Q152 50 158 56 L156 64 L146 62 Z", LAM_HI, 1.3)])
    leg("leg_lower_br", *sh((194, 146)), *sh((192, 146)), False, DUN)
    leg("leg_upper_br", *sh((192, 106)), *sh((194, 146)), True, DUN)
    leg("leg_lower_fr", *sh((242, 146)), *sh((242, 146)), False, DUN)
    leg("leg_upper_fr", *sh((238, 106)), *sh((242, 146)), True, DUN)
    art.part("saddle_side_red", C["horse"], khan_saddle(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Leon the Lord (age 3): a lord in gilded plate under a great helm crowned with a golden lion, a surcoat (the
# side colour) with a lion's head in gold, a lion-pelt mantle at his back and a great two-handed sword.
PLATE, PLATE_SH, PLATE_HI = "#b9c2ca", "#808b96", "#e6ecf0"
MANE_GOLD, MANE_SH = "#d99a2b", "#a86f16"


def leon_surcoat(C):
    return [path("M46 50 Q61 44 76 50 L79 106 L70 102 L62 108 L54 102 L44 106 Z", C["base"]),
            path("M47 52 Q52 48 56 47 L54 104 L45 105 Z", C["shade"], 0),
            circle(62, 70, 8.5, MANE_GOLD, 1.5), circle(63, 70, 5, A3.GOLD, 1.2), circle(65, 69, 0.9, OL, 0),
            path("M60 73 Q63 75 66 73", "none", 1.1), rect(45.5, 82, 31, 5, A3.LEATHER, 1.4, 1), circle(62, 84.5, 2.6, A3.GOLD, 1.1)]


def leon_sword():
    return [poly([(64.5, 78), (64, 8), (67, -4), (70, 8), (69.5, 78)], A3.STEEL_HI), line(67, 74, 67, 6, A3.STEEL_SH, 1.2),
            rect(55, 77, 24, 5, A3.GOLD, 1.5, 2), circle(55, 79.5, 2.6, A3.GOLD, 1.2), circle(79, 79.5, 2.6, A3.GOLD, 1.2),
            rect(64, 82, 6, 16, A3.LEATHER, 1.4, 1), circle(67, 100, 3.6, A3.GOLD, 1.3)]


def leon():
    art = HeroArt("hero_leon", (0, 0, 240, 260), "Hero of Leon the Lord (age 3 general, MeleeGeneral): a lord in gilded plate "
                  "under a great helm crowned with a golden lion, a surcoat with a lion's head in gold, a lion-pelt mantle at his "
                  "back and a great two-handed sword (weapon); drawn on the humanoid body and placed 1.65x. surcoat_side is the "
                  "side-colour slot (surcoat_side_red its red twin).", (120, 246))
    P = A3.pal(leg=PLATE, leg_sh=PLATE_SH, leg_far=PLATE_SH, thigh=PLATE, thigh_sh=PLATE_SH, thigh_far=PLATE_SH,
               sleeve=PLATE, sleeve_sh=PLATE_SH, sleeve_far=PLATE_SH, boot=PLATE_SH, boot_far="#6a747e")
    helm = [path("M46 38 Q44 14 63 13 Q82 13 82 34 L81 48 L47 48 Q45 44 46 38 Z", PLATE), path("M49 36 Q48 20 58 16 Q52 28 53 46 L49 46 Z", PLATE_SH, 0),
            path("M64 28 L82 27 L82 32.5 L64 33.5 Z", OL, 0), path("M70 37 l0 6 M74 37 l0 6 M78 36.5 l0 6", "none", 1.6, OL),
            path("M62 15 Q74 15 79 24", "none", 2, PLATE_HI), line(64, 13, 64, 48, A3.GOLD, 2.4), path("M46 44 L82 44", "none", 2.4, A3.GOLD),
            # the golden lion crest: mane, face and open jaws
            path("M46 14 Q42 0 52 -6 Q50 -14 60 -16 Q66 -24 74 -16 Q84 -14 82 -4 Q90 2 84 12 Q64 8 46 14 Z", MANE_GOLD, 1.6),
            path("M52 6 l-4 -4 M56 -2 l-3 -6 M66 -12 l1 -6 M76 -8 l4 -4 M80 2 l5 -2", "none", 1.3, MANE_SH),
            path("M62 -8 Q72 -12 80 -4 Q86 2 84 8 L76 8 Q74 4 68 4 Q62 2 62 -8 Z", A3.GOLD, 1.5),
            circle(72, -4, 1.3, OL, 0), path("M78 4 L84 4 M79 6 L82 8", "none", 1.2), path("M64 -10 Q62 -16 66 -16", A3.GOLD, 1.2)]
    mantle = [path("M46 48 Q40 60 38 80 Q36 104 40 124 L50 122 Q48 104 50 84 Q52 64 58 50 Z", MANE_GOLD),
              path("M40 84 Q38 104 42 122 L46 122 Q44 104 45 86 Z", MANE_SH, 0), path("M38 124 l2 6 l3 -5 l3 6 l2 -6 l2 5", "none", 1.4, MANE_SH)]
    x = {
        "back": [("mantle", (50, 50), mantle)],
        "pelvis": [path("M44 84 L78 84 L81 104 L41 104 Z", A3.MAIL), path("M46 96 q3 3 6 0 q3 3 6 0 q3 3 6 0 q3 3 6 0 q3 3 6 0", "none", 1.1, A3.MAIL_SH)],
        "torso": [path("M42 62 Q43 43 61 42 Q81 42 82 58 L79 90 L44 90 Z", PLATE), path("M44 62 Q45 47 53 44 Q48 58 49 89 L44.5 89 Z", PLATE_SH, 0),
                  path("M70 46 Q78 48 80 56", "none", 2.0, PLATE_HI)],
        "side_torso": [("surcoat_side", (61, 47), leon_surcoat(BLUE))],
        "head": helm,
        "weapon": [("weapon", J["ha_r"], at_hand_r(leon_sword(), rot=34))],
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 13, PLATE, PLATE_SH), path("M62 48 Q72 42 82 50 L80 60 L64 60 Z", PLATE, 1.6),
                        path("M63 50 Q72 45 80 52", "none", 2.0, A3.GOLD)],
        "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 13, PLATE_SH)],
        "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 11, PLATE, PLATE_SH), circle(*J["el_r"], 5, PLATE_HI, 1.4), path("M68 79 L80 79 L81 88 L68 88 Z", PLATE_SH, 1.4),
                        circle(*J["ha_r"], 5.8, PLATE_SH)],
        "arm_lower_l": [cap(*J["el_l"], *J["ha_l"], 11, PLATE_SH), circle(*J["ha_l"], 5.6, "#6a747e")],
        "leg_upper_r": [cap(*J["hip_r"], *J["kn_r"], 14, PLATE, PLATE_SH)],
        "leg_upper_l": [cap(*J["hip_l"], *J["kn_l"], 14, PLATE_SH)],
        "leg_lower_r": A3.boots(P, False) + [circle(*J["kn_r"], 5.2, PLATE_HI, 1.4)], "leg_lower_l": A3.boots(P, True),
    }
    humanoid(art, P, x)
    art.part("surcoat_side_red", (61, 47), leon_surcoat(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Rasputin (age 5): a wild-bearded mystic in a long black coat to his boots, a priest's stole (the side
# colour) down his front, staring pale eyes, an iron-shod staff crowned with a cross and an orb.
import age5 as A5
CASSOCK, CASSOCK_SH, CASSOCK_HI = "#2a2530", "#1a161e", "#4a4254"
RBEARD, RBEARD_SH = "#2b1d14", "#1a110b"
RSKIN = {"skin": "#e0b294", "skin_sh": "#b58468"}
SILVER, SILVER_SH = "#c8ccd2", "#8e949c"


def rasputin_stole(C):
    return [path("M58 50 L66 50 L68 112 L62 118 L56 112 Z", C["base"]), path("M58 50 L61 50 L59 114 L56 112 Z", C["shade"], 0),
            path("M59.5 64 L64.5 64 M62 61 L62 68 M59.5 92 L64.5 92 M62 89 L62 96", "none", 1.8, A3.GOLD),
            path("M56 112 L62 118 L68 112", "none", 2.0, A3.GOLD)]


def rasputin_staff():
    return [cap(67, 116, 67, 6, 4.2, A3.WOOD), line(66, 110, 66, 10, A3.WOOD_HI, 1.2),
            rect(63.5, 110, 7, 10, SILVER_SH, 1.4, 1), circle(67, 0, 6.5, A3.GOLD), circle(65, -2, 2, "#f6e08a", 0),
            path("M67 -6 L67 -24 M61 -18 L73 -18 M62 -12 L72 -14", "none", 4.6), path("M67 -6 L67 -24 M61 -18 L73 -18 M62 -12 L72 -14", "none", 2.4, A3.GOLD),
            rect(63, 40, 8, 6, SILVER, 1.3, 1), rect(63, 74, 8, 6, SILVER, 1.3, 1)]


def rasputin():
    art = HeroArt("hero_rasputin", (0, 0, 240, 260), "Hero of Rasputin (age 5 general, MeleeGeneral): a wild-bearded mystic in a "
                  "long black coat to his boots, long tangled hair, staring pale eyes, a priest's stole down his front and an "
                  "iron-shod staff crowned with a golden orb and cross (weapon); drawn on the humanoid body and placed 1.65x. "
                  "stole_side is the side-colour slot (stole_side_red its red twin).", (120, 246))
    P = A3.pal(**RSKIN)
    P.update(leg=CASSOCK, leg_sh=CASSOCK_SH, leg_far=CASSOCK_SH, thigh=CASSOCK, thigh_sh=CASSOCK_SH, thigh_far=CASSOCK_SH,
             boot="#3a2c22", boot_far="#2a1f18", sleeve=CASSOCK, sleeve_sh=CASSOCK_SH, sleeve_far=CASSOCK_SH)
    hair = [path("M46 36 Q40 18 54 12 Q66 6 78 16 Q82 22 80 26 Q70 18 60 22 Q56 30 56 40 Q54 50 48 56 Q42 50 46 36 Z", RBEARD, 1.6),
            path("M62 16 Q66 18 72 16 M50 22 L46 30 M48 40 L44 48", "none", 1.3, "#4a3526")]
    beard = [path("M58 38 Q54 60 62 72 Q66 66 70 74 Q74 64 78 66 Q82 52 79 40 Q72 44 66 42 Q61 41 58 38 Z", RBEARD, 1.6),
             path("M64 50 L63 62 M70 50 L70 64 M75 48 L76 58", "none", 1.2, "#4a3526"),
             path("M70 42 Q75 43 79 41", RBEARD_SH, 1.3)]
    face = [path("M76.5 30 Q83 34 77 37.5", P["skin"], 1.6), ellipse(71, 29.5, 3.2, 3.0, "#ffffff", 1.2), circle(72, 29.6, 1.9, "#7fb2d8", 0.8),
            circle(72.3, 29.6, 0.9, OL, 0), path("M65 24 L79 26.5", "none", 2.4), path("M66 33 Q69 35 68 38", "none", 1.1, P["skin_sh"])]
    coat = [path("M42 82 L80 82 L88 128 L34 128 Z", CASSOCK), path("M44 84 L52 84 L44 127 L35 127 Z", CASSOCK_SH, 0),
            path("M62 84 L62 127", "none", 1.4, CASSOCK_HI), path("M34 124 L88 124", "none", 1.6, CASSOCK_HI),
            rect(42, 80, 38, 6, "#4a3526", 1.5, 1.5)]
    x = {
        "pelvis": coat,
        "torso": [path("M42 62 Q43 43 61 42 Q81 42 82 58 L80 90 L43 90 Z", CASSOCK), path("M44 62 Q45 47 53 44 Q48 58 49 89 L44.5 89 Z", CASSOCK_SH, 0),
                  path("M72 48 L74 88", "none", 1.3, CASSOCK_HI), circle(73, 56, 1.4, SILVER, 0), circle(73.5, 66, 1.4, SILVER, 0), circle(74, 76, 1.4, SILVER, 0),
                  path("M56 48 Q62 54 70 48", "none", 1.6, A3.GOLD), path("M62 52 L62 60 M59 55 L65 55", "none", 2.0, A3.GOLD)],
        "side_torso": [("stole_side", (62, 50), rasputin_stole(BLUE))],
        "head": hair + face + beard,
        "weapon": [("weapon", J["ha_r"], at_hand_r(rasputin_staff(), rot=16))],
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 13, CASSOCK, CASSOCK_SH)],
        "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 13, CASSOCK_SH)],
        "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 11, CASSOCK, CASSOCK_SH), line(70, 80, 79, 80, CASSOCK_HI, 4.5), circle(*J["ha_r"], 5.6, P["skin"])],
        "arm_lower_l": [cap(*J["el_l"], *J["ha_l"], 11, CASSOCK_SH), circle(*J["ha_l"], 5.6, P["skin_sh"])],
        "leg_upper_r": [cap(*J["hip_r"], *J["kn_r"], 14, CASSOCK, CASSOCK_SH)],
        "leg_upper_l": [cap(*J["hip_l"], *J["kn_l"], 14, CASSOCK_SH)],
    }
    humanoid(art, P, x)
    art.part("stole_side_red", (62, 50), rasputin_stole(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Stalisov the Supreme (age 6, a TankGeneral): a super-heavy tank with a huge long gun, riveted side skirts
# (the side colour) and a big turret, its commander standing in the hatch: peaked cap, walrus moustache,
# greatcoat with medals. The Juggernaut's tank bones (age7.JG) placed 1.4x, the commander on the turret.
import age7 as A7
STAL_S = 1.4
ST_J = {"cmdr_torso": (134, 56), "cmdr_head": (135, 32), "cmdr_arm_upper_r": (143, 38), "cmdr_arm_lower_r": (150, 50),
        "cmdr_hand_r": (156, 58)}
OLV, OLV_SH, OLV_HI = "#5f6b3a", "#434c27", "#818f55"
GUN, GUN_SH = "#33373a", "#222527"
GCOAT, GCOAT_SH = "#6e6a4e", "#4f4b36"


def stal_skirt(C):
    return [path("M40 112 L240 112 L236 134 L44 134 Z", C["base"]), path("M40 112 L240 112 L239 116 L41 116 Z", C["hi"], 0),
            path("M44 130 L236 130 L236 134 L44 134 Z", C["shade"], 0)] + \
           [circle(54 + 18 * i, 123, 1.6, C["shade"], 0) for i in range(11)] + \
           [path("M126 116 L130 124 L139 124 L132 129 L135 133 L126 130 L117 133 L120 129 L113 124 L122 124 Z", "#e1c040", 1.2)]


def stalisov():
    T = A7.JG
    art = HeroArt("hero_stalisov", (0, 0, 440, 290), "Hero of Stalisov the Supreme (age 6 general, TankGeneral): a "
                  "super-heavy tank with a huge long gun with a muzzle brake (barrel), a big riveted turret, tracks on five "
                  "road wheels and riveted side skirts; its commander stands in the hatch (cmdr_*: peaked cap, walrus moustache, "
                  "greatcoat with medals). The Juggernaut's tank parts and joints, placed 1.4x. skirt_side is the side-colour "
                  "slot (skirt_side_red its red twin).", (200, 282), s=STAL_S, src_root=T["root"])
    H = ST_J
    SK = A3.SKIN
    art.part("tracks", T["tracks"], [path("M40 132 Q34 132 34 142 L48 162 L232 162 L246 142 Q246 132 240 132 Z", GUN_SH),
             path("M44 134 L236 134", "none", 1.5, GUN), path("M50 160 L230 160", "none", 2.4, "#4a505a")] +
             [line(52 + 12 * i, 158, 56 + 12 * i, 162, GUN, 2.0) for i in range(15)])
    for i in range(1, 5):
        cx, cy = T[f"wheel_{i}"]
        r = 13 if i in (1, 4) else 14
        art.part(f"wheel_{i}", T[f"wheel_{i}"], [circle(cx, cy, r, GUN), circle(cx, cy, r - 4, OLV_SH, 1.3), circle(cx, cy, 3.2, OLV_HI, 1.0),
                 path(f"M{f(cx-r+4)} {f(cy)} L{f(cx+r-4)} {f(cy)} M{f(cx)} {f(cy-r+4)} L{f(cx)} {f(cy+r-4)}", "none", 1.5, GUN_SH)])
    art.part("hull", T["hull"], [path("M30 106 L52 86 L212 86 L250 100 L240 134 L40 134 Z", OLV),
             path("M36 106 L54 90 L72 90 L56 106 Z", OLV_HI, 0), path("M40 128 L240 128 L238 134 L40 134 Z", OLV_SH, 0),
             path("M32 106 L248 100", "none", 1.5, OLV_SH), rect(214, 90, 18, 6, GUN, 1.3, 1), rect(44, 90, 16, 8, GUN, 1.3, 1),
             rect(60, 80, 40, 8, OLV_SH, 1.4, 1.5), circle(236, 112, 3, "#f2e6a0", 1.2)])
    art.part("skirt_side", T["hull"], stal_skirt(BLUE))
    art.part("barrel", T["barrel"], [rect(182, 66, 118, 10, GUN, 1.8, 2), line(186, 69, 296, 69, "#50565a", 1.6),
             rect(296, 62, 20, 18, GUN_SH, 1.6, 2), path("M300 62 L300 80 M306 62 L306 80 M312 62 L312 80", "none", 1.3, "#50565a"),
             rect(180, 62, 18, 18, OLV_SH, 1.5, 1.5), rect(184, 80, 36, 5, GUN_SH, 1.3, 1.5)])
    # the commander (behind the turret's rim: his legs are in the hatch)
    art.part("cmdr_torso", H["cmdr_torso"], [path("M120 60 Q120 36 134 35 Q148 35 150 50 L150 66 L120 66 Z", GCOAT),
             path("M122 58 Q122 40 130 37 Q126 48 127 64 L122 64 Z", GCOAT_SH, 0),
             path("M140 44 L146 44 L146 48 L140 48 Z M141 50 L145 50 L145 54 L141 54 Z", "#e1c040", 1.0), circle(137, 46, 2, "#b8322a", 0.9),
             rect(122, 34, 14, 5, "#e1c040", 1.2, 1.5), rect(136, 34, 14, 5, "#e1c040", 1.2, 1.5)])
    art.part("cmdr_head", H["cmdr_head"], [rect(131, 26, 8, 9, SK["skin"]), circle(136, 20, 11.5, SK["skin"]), ellipse(131, 21, 2, 2.8, SK["skin_sh"], 1.0),
             ellipse(141.5, 18.5, 2, 2.2, "#ffffff", 1.0), circle(142.2, 18.7, 1.1, OL, 0), path("M138 15 L146 15.5", "none", 2.2),
             path("M146 18 Q151 22 146.5 24", SK["skin"], 1.4),
             path("M138 26 Q143 23 150 26 Q152 30 148 30 Q144 28 142 29 Q139 30 136 31 Q134 28 138 26 Z", "#4a3a2e", 1.3),
             path("M124 12 Q126 2 138 2 Q150 2 150 10 L156 12 Q152 14 140 14 L124 14 Z", GCOAT, 1.5),
             path("M124 12 L150 12", "none", 2.2, "#b8322a"), path("M146 12 Q154 12 157 15 L146 16 Z", GUN, 1.2),
             circle(142, 7, 2.2, "#e1c040", 1.0)])
    art.part("turret", T["turret"], [path("M90 92 L98 60 L176 54 L204 68 L200 92 Z", OLV),
             path("M94 90 L101 62 L118 60 L110 90 Z", OLV_SH, 0), path("M104 60 L174 56", "none", 1.4, OLV_HI),
             path("M112 60 Q134 52 156 58", "none", 3.2, GUN_SH), rect(110, 56, 48, 6, OLV_SH, 1.5, 2),
             circle(180, 78, 3.4, GUN, 1.2), path("M98 78 L198 78", "none", 1.3, OLV_SH)] +
             [circle(106 + 14 * i, 86, 1.5, OLV_SH, 0) for i in range(7)])
    art.part("cmdr_arm_upper_r", H["cmdr_arm_upper_r"], [cap(*H["cmdr_arm_upper_r"], *H["cmdr_arm_lower_r"], 8, GCOAT, GCOAT_SH)])
    art.part("cmdr_arm_lower_r", H["cmdr_arm_lower_r"], [cap(*H["cmdr_arm_lower_r"], *H["cmdr_hand_r"], 7, GCOAT, GCOAT_SH),
             circle(*H["cmdr_hand_r"], 4.4, SK["skin"])])
    art.part("skirt_side_red", T["hull"], stal_skirt(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Voltornator (age 7, a VoltGeneral): a towering electric war machine on the Titan's walker joints (age7.TI),
# placed 1.2x: tesla coils on its shoulders, a crackling core in its chest, a horned visor head, a volt cannon
# for the near forearm and a claw on the far one; eye_flare is the discharge shown while the volt bolt fires.
# Two spawn-point bones: laser_point at the cannon's muzzle, blast_point on the ground ahead of the feet.
VOLT_S = 1.2
VOLT_J = {"laser_point": (282, 152), "blast_point": (262, 303)}
GMET, GMET_SH, GMET_HI = "#4a505c", "#30343c", "#7e8796"
COPPER, COPPER_SH = "#c8793a", "#8e5226"
BOLT = "#ffe45a"


def volt_plate(C):
    return [path("M116 108 L150 102 L154 152 L120 158 Z", C["base"]), path("M118 110 L128 108 L130 156 L121 157 Z", C["shade"], 0),
            path("M128 116 L148 113 M129 124 L149 121", "none", 1.6, C["hi"]),
            path("M138 128 L132 142 L139 141 L134 154 L146 136 L139 137 L144 128 Z", BOLT, 1.3)]


def coil(cx, cy, h=30):
    out = [rect(cx - 6, cy - h, 12, h, A7.DARK_SH, 1.6, 2)]
    out += [ellipse(cx, cy - 6 - i * 7, 10, 3.4, COPPER if i % 2 else COPPER_SH, 1.4) for i in range(4)]
    out += [circle(cx, cy - h - 6, 7.5, GMET_HI, 1.6), circle(cx, cy - h - 6, 3.6, A7.CYAN, 1.1)]
    return out


def voltornator():
    T = A7.TI
    art = HeroArt("hero_voltornator", (0, 0, 420, 400), "Hero of Voltornator (age 7 general, VoltGeneral): a towering electric "
                  "war machine on the walker joints of the Titan, placed 1.2x: tesla coils crackling on its shoulders, a blazing "
                  "core in its chest, a horned visor head, a volt cannon for the near forearm and a three-fingered claw on the far "
                  "one (eye_flare is the discharge shown while the volt bolt fires). plate_side, the flank plate, is the "
                  "side-colour slot (plate_side_red its red twin).", (200, 388), s=VOLT_S, src_root=T["root"])
    D, DS, CY, CC, CS = A7.DARK, A7.DARK_SH, A7.CYAN, A7.CYAN_CORE, A7.CYAN_SH
    art.part("arm_lower_l", T["arm_lower_l"], [cap(118, 152, 124, 196, 16, DS), circle(124, 196, 9, GMET, 1.6),
             path("M114 196 L100 218 M124 200 L118 224 M134 196 L142 216", "none", 6, OL), path("M114 196 L100 218 M124 200 L118 224 M134 196 L142 216", "none", 3, GMET_HI)])
    art.part("arm_upper_l", T["arm_upper_l"], [cap(124, 108, 118, 152, 18, GMET_SH), circle(124, 108, 15, GMET, 1.8)])
    art.part("coil_l", T["body"], coil(122, 96, 34))
    art.part("leg_lower_l", T["leg_lower_l"], A7.titan_leg_lower(T["leg_lower_l"], True))
    art.part("leg_upper_l", T["leg_upper_l"], A7.titan_leg_upper(T["leg_upper_l"], T["leg_lower_l"], True))
    art.part("pelvis", T["pelvis"], [path("M128 168 L192 168 L198 198 L122 198 Z", D), path("M134 188 L186 188", "none", 1.8, CS),
             circle(160, 182, 6, CY, 1.2)])
    art.part("leg_lower_r", T["leg_lower_r"], A7.titan_leg_lower(T["leg_lower_r"], False))
    art.part("leg_upper_r", T["leg_upper_r"], A7.titan_leg_upper(T["leg_upper_r"], T["leg_lower_r"], False))
    art.part("body", T["body"], [
        path("M106 102 Q108 88 126 86 L198 84 Q216 86 218 102 L208 172 Q160 186 114 172 Z", GMET),
        path("M108 102 Q110 90 122 88 L128 174 Q118 172 114 170 Z", GMET_SH, 0), path("M130 88 L196 86", "none", 1.8, GMET_HI),
        circle(174, 126, 20, D, 1.8), circle(174, 126, 14, CY, 1.4), circle(174, 126, 8, CC, 0),
        path("M160 112 L168 122 L162 126 L172 140 M188 110 L180 122 L186 126 L176 140", "none", 1.8, CC),
        path("M152 152 L198 150 L196 166 L154 168 Z", D)] + A7.glow_bar(158, 159, 192, 158, 3) +
        [path("M114 110 L104 84 M118 108 L112 80", "none", 2.4, "#ffffff"), rect(104, 66, 22, 24, D, 1.8, 3)] + A7.glow_bar(110, 74, 120, 74, 2.2))
    art.part("plate_side", T["body"], volt_plate(BLUE))
    art.part("head", T["head"], [rect(160, 80, 28, 16, DS, 1.6, 2),
             path("M146 80 Q144 46 178 42 Q212 44 214 76 Q214 88 202 90 L158 90 Q146 90 146 80 Z", GMET),
             path("M150 78 Q150 54 166 48 Q158 62 160 88 L156 88 Q150 86 150 78 Z", GMET_SH, 0),
             # horns (lightning rods) and the visor
             path("M158 50 L146 18 L164 44 Z", COPPER, 1.6), path("M192 46 L204 14 L200 48 Z", COPPER, 1.6),
             circle(146, 18, 3, CY, 1.1), circle(204, 14, 3, CY, 1.1),
             path("M172 60 L214 58 L214 72 L174 74 Z", D, 1.6)] + A7.glow_bar(178, 66, 210, 65, 3.4) +
             [path("M152 82 L212 80", "none", 1.5, GMET_SH), path("M170 84 L176 90 M182 84 L182 90 M194 84 L190 90", "none", 1.6, OL)])
    art.part("eye_flare", T["head"], [circle(196, 66, 22, CY, 0), circle(196, 66, 14, "#a9f4ff", 0), circle(196, 66, 7, CC, 0),
             path("M196 36 L200 60 L226 66 L200 72 L196 96 L192 72 L166 66 L192 60 Z", CC, 0),
             path("M150 18 L160 30 L154 32 L166 44 M204 14 L198 28 L204 30 L194 44", "none", 2.4, BOLT)])
    art.part("coil_r", T["body"], coil(206, 94, 40))
    art.part("arm_upper_r", T["arm_upper_r"], [cap(196, 108, 202, 152, 20, GMET, GMET_SH), circle(196, 108, 17, GMET, 1.8),
             path("M178 100 Q196 84 216 100 L212 114 L182 114 Z", GMET_SH, 1.6), path("M186 96 L206 96", "none", 2.4, COPPER)])
    art.part("arm_lower_r", T["arm_lower_r"], [rect(190, 138, 58, 28, D, 1.8, 4), rect(246, 142, 30, 20, GMET_SH, 1.6, 3)] +
             [ellipse(226 + i * 8, 152, 3, 13, COPPER if i % 2 else COPPER_SH, 1.3) for i in range(3)] +
             [circle(278, 152, 8, CY, 1.4), circle(278, 152, 3.6, CC, 0)] + A7.glow_bar(200, 152, 220, 152, 3) +
             [circle(200, 152, 11, GMET_SH, 1.6), path("M272 140 L286 134 M272 164 L286 170", "none", 2.2, BOLT)])
    art.part("plate_side_red", T["body"], volt_plate(RED))
    return art


# ---------------------------------------------------------------------------------------------------------
# Hades (mythic): the lord of the underworld, ghostly pale, in dark tattered robes with a sash (the side
# colour), a spiked dark crown over smoky hair and a two-pronged staff. His head has a second attachment,
# head_flaming, a crown of blue flame, for the Chimera swap.
GHOST, GHOST_SH, GHOST_HI = "#a9bccb", "#7d93a6", "#d6e4ee"
ROBE, ROBE_SH, ROBE_HI = "#2a2233", "#1a1421", "#4a3c5a"
SOUL, SOUL_CORE = "#5ee0ff", "#e6fbff"
IRONB = "#3a3f48"


def hades_sash(C):
    return [path("M48 50 L58 46 L78 86 L68 90 Z", C["base"]), path("M50 51 L54 49 L72 87 L69 88 Z", C["shade"], 0),
            path("M66 88 L76 84 L80 100 L74 96 L70 102 Z", C["base"]), circle(58, 56, 3.6, SOUL, 1.3)]


def bident():
    return [cap(67, 112, 67, 10, 3.8, IRONB), line(66, 106, 66, 14, "#5a606a", 1.1),
            path("M60 16 L60 -12 L57 -8 M74 16 L74 -12 L77 -8", "none", 5.8),
            path("M60 16 L60 -12 M74 16 L74 -12", "none", 3.2, IRONB), poly([(60, -20), (56.5, -10), (63.5, -10)], "#6a707a", 1.4),
            poly([(74, -20), (70.5, -10), (77.5, -10)], "#6a707a", 1.4),
            path("M58 16 Q67 24 76 16", "none", 4.2), path("M58 16 Q67 24 76 16", "none", 2.2, IRONB),
            circle(67, 20, 3.2, SOUL, 1.2), circle(67, 20, 1.3, SOUL_CORE, 0)]


def hades_face(P):
    return [path("M76.5 30 Q83 34 77 37.5", P["skin"], 1.6), ellipse(71, 29.5, 3.0, 2.6, "#12202a", 1.1), circle(72, 29.6, 1.6, SOUL, 0),
            circle(72.2, 29.4, 0.7, SOUL_CORE, 0), path("M64 24 L79 27", "none", 2.4), path("M68 40.5 Q72 39 77 41", "none", 1.5),
            path("M56 38 Q56 54 66 60 Q72 60 76 52 Q80 46 78 42 Q72 44 66 42 Q60 41 56 38 Z", "#3b3346", 1.4),
            path("M62 48 L62 56 M68 50 L68 58 M73 48 L74 54", "none", 1.2, "#5a4e66")]


def hades_head(P, flaming):
    hx, hy = 63, 32
    out = [rect(58, 40, 9, 10, P["skin"], OW), circle(hx, hy, 15, P["skin"]),
           path(f"M{f(hx-15)} {f(hy+2)} A15 15 0 0 0 {f(hx-4)} {f(hy+14.5)} Q{f(hx-12)} {f(hy+10)} {f(hx-15)} {f(hy+2)} Z", P["skin_sh"], 0),
           ellipse(hx - 5, hy + 2, 2.6, 3.4, P["skin_sh"], 1.2)]
    if flaming:
        # a crown of blue flame in place of hair and crown
        out += [path("M44 34 Q36 20 44 8 Q46 18 50 14 Q48 2 56 -8 Q58 6 62 2 Q62 -10 70 -16 Q70 -2 74 2 Q80 -6 84 -2 Q80 8 82 14 Q86 10 88 16 Q84 26 78 24 Q70 18 60 20 Q52 24 48 38 Z", SOUL, 1.6),
                path("M50 30 Q46 20 52 12 Q54 20 58 16 Q58 8 64 2 Q64 12 68 10 Q72 6 76 8 Q74 16 76 20 Q68 16 60 18 Q54 22 50 30 Z", SOUL_CORE, 0),
                path("M56 -2 Q54 -14 60 -22 M74 -4 Q78 -14 76 -22", "none", 2.2, SOUL)]
    else:
        out += [path("M45 36 Q40 20 50 13 Q62 6 76 12 Q82 18 80 24 Q70 18 60 21 Q55 28 55 40 Q50 40 45 36 Z", ROBE_HI, 1.6),
                path("M48 20 L46 8 L52 16 L54 2 L58 14 L63 0 L66 14 L72 2 L72 16 L78 8 L78 20 Z", IRONB, 1.5),
                path("M50 18 L78 18", "none", 2.0, "#5a606a"), circle(63, 15.5, 2.2, SOUL, 1.0)]
    return out + hades_face(P)


def hades():
    art = HeroArt("hero_hades", (0, 0, 240, 270), "Hero of Hades (the mythic general, MeleeGeneral): the lord of the underworld, "
                  "ghostly pale with soul-blue eyes, dark tattered robes to the ground, a sash, a spiked iron crown over smoky hair "
                  "and a two-pronged staff (weapon); drawn on the humanoid body and placed 1.65x. The head slot has a second "
                  "attachment, head_flaming (a crown of blue flame), for the Chimera swap. sash_side is the side-colour slot "
                  "(sash_side_red its red twin).", (120, 250))
    P = {"skin": GHOST, "skin_sh": GHOST_SH}
    P.update(leg=ROBE, leg_sh=ROBE_SH, leg_far=ROBE_SH, thigh=ROBE, thigh_sh=ROBE_SH, thigh_far=ROBE_SH, boot="#15101a", boot_far="#0e0a12")
    robe = [path("M41 82 L81 82 L90 122 L84 132 L78 126 L72 134 L64 126 L56 134 L49 126 L42 132 L32 122 Z", ROBE),
            path("M43 84 L52 84 L44 124 L36 124 Z", ROBE_SH, 0), path("M62 86 L62 124 M72 86 L78 122", "none", 1.3, ROBE_HI),
            rect(41, 80, 40, 6, IRONB, 1.5, 1.5), circle(61, 83, 2.6, SOUL, 1.0)]
    x = {
        "back": [("cape", (54, 46), [path("M46 46 Q38 70 34 96 Q30 118 34 132 L44 128 L48 134 L54 126 Q52 100 56 70 L60 48 Z", ROBE_SH),
                                     path("M38 100 Q36 116 38 128", "none", 1.4, ROBE_HI)])],
        "pelvis": robe,
        "torso": [path("M42 62 Q43 43 61 42 Q81 42 82 58 L80 90 L43 90 Z", ROBE), path("M44 62 Q45 47 53 44 Q48 58 49 89 L44.5 89 Z", ROBE_SH, 0),
                  path("M56 46 Q62 60 70 46", GHOST_SH, 1.3), path("M70 48 L76 86", "none", 1.3, ROBE_HI)],
        "side_torso": [("sash_side", (60, 48), hades_sash(BLUE))],
        "head": hades_head(P, False),
        "weapon": [("weapon", J["ha_r"], at_hand_r(bident(), rot=32))],
        "arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 13, ROBE, ROBE_SH)],
        "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 13, ROBE_SH)],
        "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 10.5, GHOST, GHOST_SH), line(69, 75, 79, 75, ROBE_HI, 6), circle(*J["ha_r"], 5.6, GHOST)],
        "arm_lower_l": [cap(*J["el_l"], *J["ha_l"], 10.5, GHOST_SH), circle(*J["ha_l"], 5.6, GHOST_SH)],
        "leg_upper_r": [cap(*J["hip_r"], *J["kn_r"], 14, ROBE, ROBE_SH)],
        "leg_upper_l": [cap(*J["hip_l"], *J["kn_l"], 14, ROBE_SH)],
    }
    # humanoid() adds head_base itself: give it only what goes on top (the flame variant redraws the whole head)
    x["head"] = x["head"][4:]
    humanoid(art, P, x)
    art.part("head_flaming", J["neck"], hades_head(P, True))
    art.part("sash_side_red", (60, 48), hades_sash(RED))
    return art


HEROES = {"age1": {"hero_brom": brom}, "age2": {"hero_gerard": gerard, "hero_hannibal": hannibal, "hero_ramnificant": ramnificant},
          "age3": {"hero_gongas": gongas, "hero_leon": leon}, "age5": {"hero_rasputin": rasputin},
          "age6": {"hero_stalisov": stalisov}, "age7": {"hero_voltornator": voltornator},
          "mythic": {"hero_hades": hades}}
