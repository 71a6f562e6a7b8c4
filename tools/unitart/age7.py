from svgkit import *
from humanoid import *
from future_kit import *

# Age 7 materials: white ceramic armour over a graphite suit, chrome and gunmetal robots, glowing cyan visors and
# energy cells, violet for the void weapons, amber for the Titan's eye.
SKIN = {"skin": "#e0b090", "skin_sh": "#b88868"}
WHITE, WHITE_SH, WHITE_HI = "#e4e9ee", "#aeb9c3", "#ffffff"
SUIT, SUIT_SH = "#353a4a", "#242836"
CHROME, CHROME_SH, CHROME_HI = "#a4b0bc", "#6d7987", "#dbe3ea"
DARK, DARK_SH = "#3c424c", "#272b32"
CYAN, CYAN_CORE, CYAN_SH = "#4fe6ff", "#eaffff", "#1aa6c8"
VIOLET, VIOLET_CORE, VIOLET_SH = "#b46cff", "#f3e6ff", "#7a3cc8"
AMBER, AMBER_CORE = "#ffb02e", "#fff3c4"

def glow_bar(x1, y1, x2, y2, w, c=CYAN, core=CYAN_CORE):
    return [line(x1, y1, x2, y2, OL, w + 2 * OW), line(x1, y1, x2, y2, c, w), line(x1, y1, x2, y2, core, w * 0.38)]

def suit_body(P, x, armour=WHITE, armour_sh=WHITE_SH):
    up_r, lo_r = arm_near(SUIT, SUIT_SH, glove=armour, pad=armour)
    up_l, lo_l = arm_far(SUIT_SH, glove=armour_sh)
    x.setdefault("arm_upper_r", up_r); x.setdefault("arm_lower_r", lo_r)
    x.setdefault("arm_upper_l", up_l); x.setdefault("arm_lower_l", lo_l)
    x.setdefault("leg_upper_r", thigh(False, SUIT, SUIT_SH) + [rect(62, 94, 11, 12, armour, 1.4, 2.5)])
    x.setdefault("leg_upper_l", thigh(True, SUIT_SH))
    x.setdefault("leg_lower_r", boot_leg(False, SUIT, SUIT_SH, armour, armour, boot_h=16))
    x.setdefault("leg_lower_l", boot_leg(True, SUIT_SH, None, armour_sh, armour_sh, boot_h=16))
    x.setdefault("pelvis", [path("M45 84 L77 84 L79 100 L44 100 Z", SUIT), rect(44, 83, 34, 6, armour, 1.4, 1.5),
                            circle(61, 86, 2.2, CYAN, 1.0)])
    x.setdefault("torso", torso_shape(SUIT, SUIT_SH))
    return x

def chest_plate(C):
    return [path("M46 57 Q61 48 77 56 L77 82 L46 82 Z", C["base"]), path("M47.5 58 Q51 53 55 52 L53 81 L47 81 Z", C["shade"], 0),
            path("M62 56 L74 59", "none", 2.0, C["hi"]), path("M52 70 L72 70", "none", 1.3, C["shade"]),
            circle(66, 64, 3.2, CYAN, 1.2), circle(66, 64, 1.3, CYAN_CORE, 0)]

def energy_rifle():
    hx, hy = J["ha_r"]
    return [path(f"M{f(hx-26)} {f(hy-9)} L{f(hx+20)} {f(hy-11)} L{f(hx+54)} {f(hy-7)} L{f(hx+54)} {f(hy-2)} L{f(hx+12)} {f(hy)} L{f(hx-22)} {f(hy+4)} Z", WHITE),
            path(f"M{f(hx-24)} {f(hy+2)} L{f(hx+12)} {f(hy-2)} L{f(hx+52)} {f(hy-3.5)}", "none", 1.5, WHITE_SH),
            rect(hx - 4, hy - 2, 6, 9, DARK, 1.3, 1.5)] + glow_bar(hx + 18, hy - 6.5, hx + 46, hy - 5.5, 2.6) + [
            rect(hx + 52, hy - 9, 7, 9, DARK, 1.4, 1.5), circle(hx + 60, hy - 4.5, 2.6, CYAN, 1.1),
            rect(hx - 4, hy - 17, 16, 6, DARK, 1.4, 2), line(hx + 12, hy - 14, hx + 14, hy - 14, CYAN, 2)]

def seer():
    art = Art("seer", VIEWBOX, "Age 7 Seer (Support, RangedUnit): a sharpshooter in white ceramic armour and a domed helmet "
              "with a wide glowing visor, an energy rifle with a glowing cell held level in the near hand. chest_side, the "
              "breastplate, is the side-colour slot (chest_side_red its twin).")
    P = dict(SKIN)
    helm = [circle(63, 31, 17.5, WHITE), path("M47 36 A17.5 17.5 0 0 1 52 17 Q50 28 54 44 Q49 42 47 36 Z", WHITE_SH, 0),
            path("M58 22 Q72 19 81 27 Q82 34 80 38 Q70 36 58 37 Z", DARK), path("M61 25 Q72 23 79 29 Q80 33 79 35 Q70 33 61 34 Z", CYAN, 1.2),
            path("M64 27 Q72 26 77 30", "none", 1.6, CYAN_CORE), line(50, 20, 44, 6, DARK, 1.8), circle(44, 6, 2, CYAN, 1),
            path("M52 44 L74 44 L72 50 L54 50 Z", WHITE_SH, 1.4)]
    x = suit_body(P, {"head": helm, "side_torso": [("chest_side", (61, 50), chest_plate(BLUE))],
                      "weapon": [("weapon", J["ha_r"], energy_rifle())]})
    humanoid(art, P, x)
    art.part("chest_side_red", (61, 50), chest_plate(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
def robot_parts(metal, metal_sh, joint, eye=CYAN, eye_core=CYAN_CORE):
    """Limbs, pelvis and torso of a humanoid robot (the shared humanoid joints)."""
    g = J
    x = {"arm_upper_r": robot_limb(g["sh_r"], g["el_r"], 10, metal, metal_sh, joint) + [path("M62 50 Q71 44 80 52 L78 62 Q70 58 63 60 Z", metal, 1.6)],
         "arm_lower_r": robot_limb(g["el_r"], g["ha_r"], 9, metal, metal_sh, joint) + [circle(*g["ha_r"], 5.2, joint, 1.5)],
         "arm_upper_l": robot_limb(g["sh_l"], g["el_l"], 10, metal_sh, None, DARK_SH, True),
         "arm_lower_l": robot_limb(g["el_l"], g["ha_l"], 9, metal_sh, None, DARK_SH, True) + [circle(*g["ha_l"], 5.2, DARK_SH, 1.5)],
         "leg_upper_r": robot_limb(g["hip_r"], g["kn_r"], 12, metal, metal_sh, joint),
         "leg_upper_l": robot_limb(g["hip_l"], g["kn_l"], 12, metal_sh, None, DARK_SH, True),
         "leg_lower_r": robot_limb(g["kn_r"], g["an_r"], 10, metal, metal_sh, joint) +
                        [path("M60 124 L72 122 Q82 124 83 133 L58 133 Z", metal_sh), line(59, 131, 82, 131, OL, 1.4)],
         "leg_lower_l": robot_limb(g["kn_l"], g["an_l"], 10, metal_sh, None, DARK_SH, True) +
                        [path("M46 124 L58 122 Q68 124 69 133 L44 133 Z", DARK_SH)],
         "pelvis": [path("M47 84 L75 84 L77 98 L45 98 Z", DARK), path("M52 88 L70 88", "none", 1.5, eye),
                    circle(55, 92, 2.5, joint, 1.1), circle(67, 92, 2.5, joint, 1.1)],
         "torso": [path("M44 58 Q46 46 61 45 Q77 45 79 57 L74 88 L50 88 Z", metal), path("M46 58 Q48 48 55 46.5 Q50 60 52 87 L50 87 Z", metal_sh, 0),
                   rect(54, 74, 14, 14, DARK, 1.5, 2), path("M56 78 L66 78 M56 82 L66 82", "none", 1.2, eye)]}
    return x

def robot_head(metal, metal_sh, eye, eye_core, crest=None):
    out = [rect(57, 40, 10, 10, DARK, 1.6, 1),
           path("M48 38 L47 22 Q50 14 63 14 Q77 14 79 22 L80 36 Q78 44 70 45 L54 45 Q48 44 48 38 Z", metal),
           path("M50 37 L49 23 Q52 17 58 16 Q53 26 55 44 Q50 42 50 37 Z", metal_sh, 0),
           path("M60 27 L81 26 L81 33 L60 34 Z", OL, 0), path("M62 28.5 L80 28 L80 31.5 L62 32 Z", eye, 0),
           line(64, 30, 78, 29.7, eye_core, 1.0), path("M52 24 L58 24 M52 28 L57 28", "none", 1.4, metal_sh),
           path("M66 39 L78 38", "none", 1.3, metal_sh)]
    if crest: out.append(path("M54 14 L60 6 L70 6 L72 14 Z", crest, 1.5))
    return out

def energy_blade():
    hx, hy = J["ha_r"]
    return ([rect(hx - 3, hy - 4, 6, 14, DARK, 1.4, 1.5), rect(hx - 8, hy - 7, 16, 5, CHROME, 1.4, 1.5)] +
            glow_bar(hx, hy - 8, hx, hy - 62, 6) + [poly([(hx - 3.6, hy - 60), (hx, hy - 70), (hx + 3.6, hy - 60)], CYAN, 1.3)])

def hex_shield(C):
    cx, cy = J["ha_l"][0] + 14, J["ha_l"][1] - 14
    pts = [(cx - 12, cy - 22), (cx + 12, cy - 22), (cx + 18, cy), (cx + 12, cy + 24), (cx - 12, cy + 24), (cx - 18, cy)]
    return [poly(pts, C["base"]), poly([(cx - 10, cy - 19), (cx - 4, cy - 19), (cx - 8, cy + 21), (cx - 10, cy + 21), (cx - 15, cy)], C["shade"], 0),
            path(f"M{f(cx-10)} {f(cy-19)} L{f(cx+10)} {f(cy-19)}", "none", 1.6, C["hi"]),
            circle(cx + 2, cy + 1, 5.5, CHROME, 1.4), circle(cx + 2, cy + 1, 2.4, CYAN, 0.9)]

def sentinel():
    art = Art("sentinel", VIEWBOX, "Age 7 Sentinel (Infantry, MeleeUnit, Robot): a chrome robot soldier with a glowing "
              "visor slit, an energy blade in the near hand and a hexagonal shield on the far arm. shield_side, the shield, "
              "is the side-colour slot (shield_side_red its twin).")
    P = {"skin": CHROME, "skin_sh": CHROME_SH}
    x = robot_parts(CHROME, CHROME_SH, DARK)
    x["head"] = robot_head(CHROME, CHROME_SH, CYAN, CYAN_CORE, crest=CHROME_SH)
    x["offhand_front"] = [("shield_side", J["ha_l"], hex_shield(BLUE))]
    x["weapon"] = [("weapon", J["ha_r"], at_hand_r(energy_blade(), ox=J["ha_r"][0], oy=J["ha_r"][1], rot=30))]
    humanoid_robot(art, P, x)
    art.part("shield_side_red", J["ha_l"], hex_shield(RED))
    return art

def humanoid_robot(art, P, x):
    """The shared humanoid parts for a robot: its head part carries no skin (robot_head draws the whole head)."""
    import humanoid as H
    saved = H.head_base
    H.head_base = lambda P_, hx=63, hy=32: []
    try:
        humanoid(art, P, x)
    finally:
        H.head_base = saved

def void_lance():
    hx, hy = J["ha_r"]
    return ([cap(hx - 40, hy - 3, hx + 52, hy - 3, 4.5, DARK), line(hx - 38, hy - 4, hx + 50, hy - 4, "#5a6270", 1.2),
             rect(hx + 44, hy - 8, 10, 10, CHROME, 1.4, 1.5), rect(hx - 12, hy - 7, 8, 8, CHROME, 1.3, 1.2)] +
            [path(f"M{f(hx+54)} {f(hy-3)} L{f(hx+62)} {f(hy-12)} L{f(hx+84)} {f(hy-3)} L{f(hx+62)} {f(hy+6)} Z", VIOLET),
             path(f"M{f(hx+58)} {f(hy-3)} L{f(hx+63)} {f(hy-8)} L{f(hx+78)} {f(hy-3)} L{f(hx+63)} {f(hy+2)} Z", VIOLET_CORE, 0),
             circle(hx - 40, hy - 3, 3.4, VIOLET, 1.2)])

def void_band(C):
    """A sash over the chest and a hip band, wide enough to show the side on a dark body."""
    return [path("M46 58 Q47 48 58 46 L79 55 L78 72 L56 62 Q49 64 47 74 Z", C["base"]),
            path("M47.5 60 Q48.5 52 54 49 L55 62 Q49.5 64 48 71 Z", C["shade"], 0), path("M59 50 L77 58", "none", 2.0, C["hi"]),
            path("M48 82 L76 82 L78 94 L46 94 Z", C["base"]), path("M50 88 L75 88", "none", 1.4, C["shade"]),
            circle(66, 58, 2.6, VIOLET, 1.1)]

def voidlancer():
    art = Art("voidlancer", VIEWBOX, "Age 7 Voidlancer (AntiArmor, RangedMeleeUnit, Robot): a tall dark android with a "
              "violet eye band and a void lance (a long shaft with a glowing crystal head) that shoots bolts at range and "
              "stabs up close. sash_side, the crossed bands on its chest and hips, is the side-colour slot (sash_side_red "
              "its twin).")
    P = {"skin": DARK, "skin_sh": DARK_SH}
    x = robot_parts(DARK, DARK_SH, VIOLET_SH, VIOLET, VIOLET_CORE)
    x["head"] = robot_head(DARK, DARK_SH, VIOLET, VIOLET_CORE) + [path("M46 22 L40 12 L50 18 Z M50 16 L46 4 L56 14 Z", DARK, 1.4)]
    x["side_torso"] = [("sash_side", (61, 50), void_band(BLUE))]
    x["weapon"] = [("weapon", J["ha_r"], void_lance())]
    humanoid_robot(art, P, x)
    art.part("sash_side_red", (61, 50), void_band(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
# Juggernaut: an unmanned heavy tank on tracks, a turret with a cyclops sensor and twin cannons.
JG = {"root": (140, 163), "tracks": (140, 145), "wheel_1": (70, 146), "wheel_2": (112, 148), "wheel_3": (154, 148),
      "wheel_4": (196, 146), "hull": (140, 110), "turret": (140, 82), "barrel": (186, 72)}

def jug_stripe(C):
    return [path("M46 106 L234 106 L230 116 L50 116 Z", C["base"], 1.4), path("M50 114 L230 114", "none", 1.6, C["shade"]),
            path("M170 108 L196 108 L192 112 L166 112 Z", C["hi"], 0)]

def track_wheel(cx, cy, r=13):
    return [circle(cx, cy, r, DARK), circle(cx, cy, r - 4, CHROME_SH, 1.3), circle(cx, cy, 3, CYAN, 1.0),
            path(f"M{f(cx-r+4)} {f(cy)} L{f(cx+r-4)} {f(cy)} M{f(cx)} {f(cy-r+4)} L{f(cx)} {f(cy+r-4)}", "none", 1.5, DARK_SH)]

def juggernaut():
    art = Art("juggernaut", (0, 0, 280, 170), "Age 7 Juggernaut (Armor, TankUnit, Robot): an unmanned heavy tank on "
              "tracks with four road wheels, a low chrome hull and a turret with a glowing cyclops sensor and twin cannons "
              "(barrel). hull_side, the stripe along the hull, is the side-colour slot (hull_side_red its twin).")
    T = JG
    art.part("tracks", T["tracks"], [path("M44 132 Q40 132 40 140 L52 160 L228 160 L240 140 Q240 132 236 132 Z", DARK_SH),
                                     path("M46 134 L234 134", "none", 1.5, DARK), path("M54 158 L226 158", "none", 2.2, "#4a505a")])
    for i in range(1, 5):
        cx, cy = T[f"wheel_{i}"]
        art.part(f"wheel_{i}", T[f"wheel_{i}"], track_wheel(cx, cy, 13 if i in (1, 4) else 14))
    art.part("hull", T["hull"], [path("M34 104 L56 88 L216 88 L246 102 L236 134 L44 134 Z", CHROME),
                                 path("M40 106 L58 92 L74 92 L58 106 Z", CHROME_HI, 0), path("M44 128 L236 128 L234 134 L44 134 Z", CHROME_SH, 0),
                                 path("M36 104 L244 102", "none", 1.5, CHROME_SH), rect(210, 92, 18, 6, DARK, 1.3, 1),
                                 circle(238, 116, 3, CYAN, 1.2), rect(48, 92, 14, 8, DARK, 1.3, 1)] +
                                 [line(56 + 14 * i, 120, 62 + 14 * i, 120, DARK_SH, 1.6) for i in range(6)])
    art.part("hull_side", T["hull"], jug_stripe(BLUE))
    art.part("barrel", T["barrel"], [rect(180, 64, 84, 8, DARK, 1.6, 2), rect(180, 75, 78, 7, DARK_SH, 1.5, 2),
                                     rect(220, 62, 12, 22, CHROME_SH, 1.5, 1.5), rect(258, 62, 10, 12, CHROME, 1.5, 2), rect(252, 73, 10, 11, CHROME_SH, 1.4, 2)])
    art.part("turret", T["turret"], [path("M96 90 L104 62 L170 58 L196 70 L192 90 Z", CHROME),
                                     path("M100 88 L107 64 L122 62 L114 88 Z", CHROME_SH, 0), path("M108 62 L168 59", "none", 1.4, CHROME_HI),
                                     circle(170, 76, 9, DARK, 1.8), circle(170, 76, 5.5, CYAN, 1.1), circle(171.5, 74.5, 2, CYAN_CORE, 0),
                                     rect(118, 50, 30, 10, DARK, 1.5, 2)] + glow_bar(122, 55, 144, 55, 2.2) +
                                     [line(112, 60, 104, 36, DARK, 1.6), circle(104, 36, 2, CYAN, 0.9)])
    art.part("hull_side_red", T["hull"], jug_stripe(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
# Titan: a giant walker with a laser eye; the walker bone layout of the age 6 Colossus.
TI = {"root": (160, 303), "pelvis": (160, 182), "body": (160, 174), "head": (172, 86),
      "arm_upper_l": (124, 108), "arm_lower_l": (118, 152), "arm_upper_r": (196, 108), "arm_lower_r": (202, 152),
      "leg_upper_l": (146, 186), "leg_lower_l": (138, 244), "leg_upper_r": (174, 186), "leg_lower_r": (180, 244)}

def titan_leg_upper(hip, knee, far):
    c, s = (CHROME_SH, "#505a66") if far else (CHROME, CHROME_SH)
    return [cap(*hip, *knee, 20, DARK_SH if far else DARK), circle(*hip, 12, DARK_SH if far else DARK, 1.6),
            path(f"M{f(hip[0]-14)} {f(hip[1]+4)} L{f(hip[0]+16)} {f(hip[1]+2)} L{f(knee[0]+12)} {f(knee[1]-14)} L{f(knee[0]-10)} {f(knee[1]-12)} Z", c),
            line(hip[0] + 4, hip[1] + 10, knee[0] + 4, knee[1] - 18, s, 2)]

def titan_leg_lower(knee, far):
    c, s = (CHROME_SH, "#505a66") if far else (CHROME, CHROME_SH)
    kx, ky = knee
    return [cap(kx, ky, kx + 2, 288, 16, DARK_SH if far else DARK),
            path(f"M{f(kx-12)} {f(ky+8)} L{f(kx+14)} {f(ky+4)} L{f(kx+12)} {f(ky+34)} L{f(kx-8)} {f(ky+36)} Z", c),
            circle(kx, ky, 10, DARK_SH if far else DARK, 1.6), circle(kx, ky, 4, CYAN_SH if far else CYAN, 1.1),
            path(f"M{f(kx-22)} 290 L{f(kx-8)} 282 L{f(kx+16)} 282 L{f(kx+36)} 292 L{f(kx+38)} 303 L{f(kx-26)} 303 Z", c),
            path(f"M{f(kx+36)} 292 L{f(kx+46)} 303 L{f(kx+30)} 303 Z", s, 1.4), path(f"M{f(kx-24)} 300 L{f(kx+37)} 300", "none", 2, s)]

def titan_plate(C):
    return [path("M118 110 L150 104 L154 152 L122 158 Z", C["base"]), path("M120 112 L130 110 L132 156 L123 157 Z", C["shade"], 0),
            path("M128 118 L148 115 M129 126 L149 123", "none", 1.6, C["hi"]), circle(140, 140, 5, CYAN, 1.3)]

def titan():
    art = Art("titan", (0, 0, 320, 320), "Age 7 Titan (Special, Robot): a giant chrome walker, a domed head with one great "
              "amber laser eye (eye_flare is the flash shown while the laser fires), a plasma cannon for the near forearm, "
              "claws on the far one, long armoured legs. plate_side, the flank plate, is the side-colour slot "
              "(plate_side_red its twin).")
    T = TI
    art.part("arm_lower_l", T["arm_lower_l"], [cap(118, 152, 124, 196, 14, DARK_SH), path("M114 194 L104 214 M124 198 L120 218 M132 194 L138 212", "none", 5, OL),
                                               path("M114 194 L104 214 M124 198 L120 218 M132 194 L138 212", "none", 2.4, CHROME_SH)])
    art.part("arm_upper_l", T["arm_upper_l"], [cap(124, 108, 118, 152, 16, "#505a66"), circle(124, 108, 14, CHROME_SH, 1.8)])
    art.part("leg_lower_l", T["leg_lower_l"], titan_leg_lower(T["leg_lower_l"], True))
    art.part("leg_upper_l", T["leg_upper_l"], titan_leg_upper(T["leg_upper_l"], T["leg_lower_l"], True))
    art.part("pelvis", T["pelvis"], [path("M132 170 L188 170 L194 196 L126 196 Z", DARK), path("M136 188 L184 188", "none", 1.5, CYAN_SH),
                                     circle(160, 182, 5, CYAN, 1.2)])
    art.part("leg_lower_r", T["leg_lower_r"], titan_leg_lower(T["leg_lower_r"], False))
    art.part("leg_upper_r", T["leg_upper_r"], titan_leg_upper(T["leg_upper_r"], T["leg_lower_r"], False))
    art.part("body", T["body"], [
        path("M112 104 Q114 92 130 90 L194 88 Q210 90 212 104 L204 170 Q160 182 118 170 Z", CHROME),
        path("M114 104 Q116 94 126 92 L130 172 Q122 171 118 168 Z", CHROME_SH, 0), path("M134 92 L192 90", "none", 1.6, CHROME_HI),
        path("M150 130 L196 128 L192 160 L154 164 Z", DARK), path("M156 136 L190 134 M156 144 L190 142 M157 152 L189 150", "none", 1.6, CYAN),
        rect(108, 70, 26, 30, DARK, 1.8, 3)] + glow_bar(114, 78, 128, 78, 2.2) + glow_bar(114, 88, 128, 88, 2.2))
    art.part("plate_side", T["body"], titan_plate(BLUE))
    art.part("head", T["head"], [rect(160, 80, 26, 16, DARK_SH, 1.6, 2),
                                 path("M144 78 Q144 44 178 42 Q212 44 212 74 Q212 86 200 88 L156 88 Q144 88 144 78 Z", CHROME),
                                 path("M148 76 Q148 52 166 46 Q156 60 158 86 L154 86 Q148 84 148 76 Z", CHROME_SH, 0),
                                 path("M170 46 Q196 46 206 62", "none", 1.8, CHROME_HI),
                                 circle(194, 66, 13, DARK), circle(194, 66, 9, AMBER, 1.4), circle(196, 64, 4, AMBER_CORE, 0),
                                 path("M150 80 L210 78", "none", 1.5, CHROME_SH), line(160, 46, 152, 24, DARK, 2), circle(152, 24, 2.4, AMBER, 1)])
    art.part("eye_flare", T["head"], [circle(194, 66, 20, AMBER, 0), circle(194, 66, 13, "#ffd870", 0), circle(194, 66, 7, AMBER_CORE, 0),
                                      path("M194 38 L197 62 L222 66 L197 70 L194 94 L191 70 L166 66 L191 62 Z", AMBER_CORE, 0)])
    art.part("arm_upper_r", T["arm_upper_r"], [cap(196, 108, 202, 152, 18, CHROME, CHROME_SH), circle(196, 108, 16, CHROME, 1.8),
                                               path("M180 100 Q196 86 214 100 L210 112 L184 112 Z", CHROME_SH, 1.6)])
    art.part("arm_lower_r", T["arm_lower_r"], [rect(192, 140, 52, 24, DARK, 1.8, 4), rect(242, 144, 26, 16, CHROME_SH, 1.6, 3),
                                               circle(270, 152, 7, CYAN, 1.4), circle(270, 152, 3, CYAN_CORE, 0)] +
                                               glow_bar(204, 152, 236, 152, 3) + [circle(202, 152, 10, CHROME_SH, 1.6)])
    art.part("plate_side_red", T["body"], titan_plate(RED))
    return art

UNITS = {"seer": seer, "sentinel": sentinel, "voidlancer": voidlancer, "juggernaut": juggernaut, "titan": titan}
