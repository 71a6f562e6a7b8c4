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


HEROES = {"age1": {"hero_brom": brom}, "age2": {"hero_gerard": gerard}}
