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


HEROES = {"age1": {"hero_brom": brom}}
