from svgkit import *
from humanoid import *
from future_kit import *

# Age 6 materials: olive drab and khaki fatigues, tan webbing, blackened gunmetal, rubber, a plate carrier in the
# side colour on every soldier; armour steel and hazard paint on the machines.
SKIN = {"skin": "#d9a27c", "skin_sh": "#ae7a5a"}
OLIVE, OLIVE_SH, OLIVE_HI = "#5f6b3d", "#454f2b", "#7f8c55"
KHAKI, KHAKI_SH = "#8d8462", "#6b6447"
TAN, TAN_SH = "#a38c5e", "#7c6a45"
GUN, GUN_SH, GUN_HI = "#3b3f45", "#26292d", "#6c737c"
FURN, FURN_SH = "#2f2d2a", "#1f1e1c"
BOOT = "#2e2a25"
ARMOR, ARMOR_SH, ARMOR_HI = "#7b8060", "#5a5e45", "#a3a886"
STEEL, STEEL_SH, STEEL_HI = "#8a9097", "#62686f", "#b9bfc5"
HAZARD = "#e2b23a"
GLOW, GLOW_CORE = "#5fd8ff", "#e8fbff"

def pal(**k):
    P = dict(SKIN)
    P.update(leg=KHAKI, leg_sh=KHAKI_SH, leg_far=KHAKI_SH, thigh=KHAKI, thigh_sh=KHAKI_SH, thigh_far=KHAKI_SH,
             boot=BOOT, boot_far=BOOT, sleeve=OLIVE, sleeve_sh=OLIVE_SH, sleeve_far=OLIVE_SH)
    P.update(k)
    return P

def soldier_body(P, x, pads=True):
    """Fatigues, gloves, knee pads and boots of every age 6 soldier."""
    up_r, lo_r = arm_near(P["sleeve"], P["sleeve_sh"], pad=OLIVE_SH if pads else None)
    up_l, lo_l = arm_far(P["sleeve_far"])
    x.setdefault("arm_upper_r", up_r); x.setdefault("arm_lower_r", lo_r)
    x.setdefault("arm_upper_l", up_l); x.setdefault("arm_lower_l", lo_l)
    x.setdefault("leg_upper_r", thigh(False, P["thigh"], P["thigh_sh"])); x.setdefault("leg_upper_l", thigh(True, P["thigh_far"]))
    x.setdefault("leg_lower_r", boot_leg(False, P["leg"], P["leg_sh"], BOOT, OLIVE_SH if pads else None))
    x.setdefault("leg_lower_l", boot_leg(True, P["leg_far"], None, BOOT, "#39402a" if pads else None))
    x.setdefault("pelvis", [path("M45 84 L77 84 L79 100 L44 100 Z", KHAKI), path("M46 86 L51 86 L50 99 L45 99 Z", KHAKI_SH, 0),
                            rect(44, 83, 34, 6, TAN_SH, 1.4, 1), rect(70, 89, 8, 9, TAN, 1.3, 1.2)])
    x.setdefault("torso", torso_shape(OLIVE, OLIVE_SH))
    return x

def combat_helmet(goggles=True, cover=OLIVE, cover_sh=OLIVE_SH):
    out = [path("M45 33 Q43 14 63 13 Q83 13 82 31 Q82 35 78 35 L71 33 L49 35 Q45 36 45 33 Z", cover),
           path("M48 31 Q47 18 56 15 Q51 23 52 33 Z", cover_sh, 0),
           path("M46 33 Q62 29 81 31", "none", 1.5, cover_sh),
           path("M52 20 Q55 17 60 17 M58 25 Q61 22 66 22", "none", 1.2, OLIVE_HI)]
    if goggles:
        out += [path("M47 24 Q63 19 80 23", "none", 3.0, FURN), rect(67, 18.5, 13, 7, GUN_SH, 1.4, 2.5), rect(69, 20, 9, 4, "#9fd6e6", 0.9, 1.6)]
    out.append(path("M50 35 Q54 44 62 45", "none", 1.3, FURN))
    return out

def marksman():
    art = Art("marksman", VIEWBOX, "Age 6 Marksman (Support, GunUnit): a sharpshooter in a wide-brimmed patrol hat and "
              "fatigues with an oversized scoped long rifle held level in the near hand. vest_side, the plate carrier, "
              "is the side-colour slot (vest_side_red its twin).")
    P = pal()
    boonie = [path("M38 28 Q63 22 88 28 Q88 32 84 32 Q63 27 42 32 Q38 32 38 28 Z", KHAKI),
              path("M47 27 Q47 12 63 12 Q79 12 79 27 Z", KHAKI), path("M48 27 Q48 16 56 14 Q52 20 53 26 Z", KHAKI_SH, 0),
              path("M47 23 Q63 19 79 23", "none", 2.6, OLIVE_SH)]
    hx, hy = J["ha_r"]
    x = soldier_body(P, {
        "head": face(63, 32, P, brow=True) + [path("M52 37 Q50 44 56 46 L60 41 Z", "#5a4030", 0)] + boonie +
                [path("M48 34 Q52 40 58 41 L70 40", "none", 1.6, FURN), circle(71, 40, 1.6, FURN, 0)],
        "side_torso": [("vest_side", (61, 50), plate_carrier(BLUE, OLIVE, OLIVE_SH))],
        "weapon": [("weapon", J["ha_r"], rifle(GUN, GUN_SH, GUN_HI, "#4a4a3a", "#34342a", length=62, mag=False, scope=True, stock=30) +
                    [rect(hx + 1, hy - 2, 5, 6, GUN_SH, 1.2, 1), line(hx + 40, hy - 2, hx + 30, hy + 8, GUN_SH, 2.2),
                     line(hx + 42, hy - 2, hx + 38, hy + 8, GUN_SH, 2.2)])],
    })
    humanoid(art, P, x)
    art.part("vest_side_red", (61, 50), plate_carrier(RED, OLIVE, OLIVE_SH))
    return art

def trooper():
    art = Art("trooper", VIEWBOX, "Age 6 Trooper (Infantry, GunUnit, three-round bursts): a rifleman in a combat helmet "
              "with goggles and a plate carrier, an assault rifle with a curved magazine in the near hand. vest_side is the "
              "side-colour slot (vest_side_red its twin).")
    P = pal()
    x = soldier_body(P, {
        "head": face(63, 32, P, beard=None) + combat_helmet(True),
        "side_torso": [("vest_side", (61, 50), plate_carrier(BLUE, OLIVE, OLIVE_SH))],
        "weapon": [("weapon", J["ha_r"], rifle(GUN, GUN_SH, GUN_HI, FURN, FURN_SH, length=34))],
    })
    humanoid(art, P, x)
    art.part("vest_side_red", (61, 50), plate_carrier(RED, OLIVE, OLIVE_SH))
    return art

def rail_lance():
    """A shoulder-fired rail lance: a long tube with magnetic coils and a glowing muzzle, grip under the hand."""
    hx, hy = J["ha_r"]
    y = hy - 10
    out = [rect(hx - 44, y - 6, 96, 12, ARMOR, 1.8, 3), rect(hx - 44, y + 1, 96, 5, ARMOR_SH, 0, 2),
           line(hx - 40, y - 3.5, hx + 48, y - 3.5, ARMOR_HI, 1.3)]
    for i in range(4):
        cx = hx + 8 + i * 9
        out.append(rect(cx, y - 8, 5, 16, GUN, 1.4, 1.2))
    out += [rect(hx + 50, y - 8, 10, 16, GUN_SH, 1.6, 2), rect(hx + 58, y - 5, 4, 10, GLOW, 1.2, 1),
            rect(hx - 50, y - 8, 8, 16, GUN_SH, 1.6, 2), rect(hx - 18, y - 15, 16, 8, GUN, 1.5, 1.5),
            ellipse(hx - 3, y - 11, 2, 2.4, "#ff5a3a", 0.9), path(f"M{f(hx-16)} {f(y-20)} L{f(hx-6)} {f(y-20)}", "none", 2.2, HAZARD),
            rect(hx - 3, y + 5, 6, 11, FURN, 1.4, 1.5), rect(hx - 22, y + 5, 6, 8, FURN, 1.4, 1.5),
            path(f"M{f(hx-30)} {f(y-6)} L{f(hx-26)} {f(y+6)} M{f(hx-34)} {f(y-6)} L{f(hx-30)} {f(y+6)}", "none", 1.5, HAZARD)]
    return out

def lancer():
    art = Art("lancer", VIEWBOX, "Age 6 Lancer (AntiArmor, RangedUnit): a heavy trooper in a visored helmet and armour "
              "plates with a huge rail lance (a coil-gun tube with a glowing muzzle) carried in the near hand and "
              "shouldered to fire. vest_side is the side-colour slot (vest_side_red its twin).")
    P = pal(sleeve=OLIVE, thigh=KHAKI)
    helm = [path("M44 34 Q42 12 63 12 Q84 12 83 32 L83 40 Q76 44 70 44 L64 36 L48 38 Q44 38 44 34 Z", ARMOR),
            path("M47 33 Q46 17 56 14 Q51 23 52 35 Z", ARMOR_SH, 0),
            path("M62 22 L83 22 L84 34 Q78 37 70 36 L62 33 Z", "#1f2a30"), path("M66 24 L80 24", "none", 1.6, "#6fb6d0"),
            path("M44 30 L62 30", "none", 1.6, ARMOR_SH), rect(50, 26, 6, 6, HAZARD, 1.2, 1)]
    x = soldier_body(P, {
        "head": head_base_extra() + helm,
        "side_torso": [("vest_side", (61, 50), plate_carrier(BLUE, ARMOR, ARMOR_SH) +
                        [path("M44 52 Q50 46 58 47 L56 58 L45 60 Z", ARMOR, 1.5)])],
        "weapon": [("weapon", J["ha_r"], rail_lance())],
    })
    humanoid(art, P, x)
    art.part("vest_side_red", (61, 50), plate_carrier(RED, ARMOR, ARMOR_SH) + [path("M44 52 Q50 46 58 47 L56 58 L45 60 Z", ARMOR, 1.5)])
    return art

def head_base_extra():
    """The jaw and mouth under a closed helmet."""
    return [path("M70 40 Q74 45 68 46", "none", 1.2)]

# ---------------------------------------------------------------------------------------------------------
# Hover tank: a wedge hull floating on glowing lift pads, a flat turret with a long barrel.
HT = {"root": (130, 143), "hull": (130, 100), "glow": (130, 118), "turret": (128, 78), "barrel": (166, 70)}

def hull_stripe(C):
    return [path("M58 98 L206 98 L214 106 L64 106 Z", C["base"], 1.4), path("M64 104 L212 104", "none", 1.6, C["shade"]),
            path("M150 100 L166 100 L160 104 L144 104 Z", C["hi"], 0)]

def hovertank():
    art = Art("hovertank", (0, 0, 260, 150), "Age 6 Hovertank (Armor, TankUnit): an armoured wedge floating over the ground "
              "on two glowing lift pads (glow), a low turret with a long gun (barrel). hull_side, the stripe along the hull, "
              "is the side-colour slot (hull_side_red its twin).")
    T = HT
    art.part("glow", T["glow"], [ellipse(84, 124, 22, 6, GLOW, 1.4), ellipse(84, 123, 12, 3, GLOW_CORE, 0),
                                 ellipse(178, 124, 22, 6, GLOW, 1.4), ellipse(178, 123, 12, 3, GLOW_CORE, 0),
                                 path("M66 128 L70 136 M84 130 L84 140 M102 128 L98 136 M160 128 L164 136 M178 130 L178 140 M196 128 L192 136", "none", 1.6, GLOW)])
    art.part("hull", T["hull"], [
        path("M36 96 L60 82 L210 82 L236 96 L226 114 L44 114 Z", ARMOR),
        path("M44 114 L226 114 L218 121 L52 121 Z", ARMOR_SH),
        path("M40 96 L60 85 L76 85 L60 96 Z", ARMOR_HI, 0), path("M38 96 L234 96", "none", 1.5, ARMOR_SH),
        path("M196 86 L204 86 L214 96 L206 96 Z M182 86 L190 86 L200 96 L192 96 Z", HAZARD, 1.2),
        rect(46, 86, 12, 6, GUN_SH, 1.3, 1), circle(224, 104, 2.6, "#ffdf7a", 1.2)])
    art.part("pads", T["hull"], [rect(64, 115, 40, 8, GUN, 1.5, 2), rect(158, 115, 40, 8, GUN, 1.5, 2),
                                 line(70, 119, 98, 119, GUN_HI, 1.1), line(164, 119, 192, 119, GUN_HI, 1.1)])
    art.part("hull_side", T["hull"], hull_stripe(BLUE))
    art.part("barrel", T["barrel"], [rect(160, 66, 78, 8, GUN, 1.6, 2), line(164, 68, 234, 68, GUN_HI, 1.2),
                                     rect(200, 64, 10, 12, GUN_SH, 1.4, 1.5), rect(232, 64, 12, 12, GUN_SH, 1.5, 2), rect(242, 67, 3, 6, GLOW, 1.0, 1)])
    art.part("turret", T["turret"], [
        path("M92 82 L100 62 L160 60 L176 68 L172 82 Z", ARMOR), path("M96 80 L103 64 L116 63 L110 80 Z", ARMOR_SH, 0),
        path("M104 64 L158 62", "none", 1.4, ARMOR_HI), rect(146, 70, 8, 6, GUN_SH, 1.2, 1)])
    art.part("sensor", T["turret"], [rect(118, 52, 22, 10, ARMOR_SH, 1.5, 2), rect(122, 54, 10, 4, "#9fd6e6", 1.0, 1),
                                     line(108, 60, 104, 40, GUN_SH, 1.6), circle(104, 40, 1.8, "#ff5a3a", 0.9)])
    art.part("hull_side_red", T["hull"], hull_stripe(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
# Colossus: a walking battle mech twice a tank's height. Shares the walker bone layout with the age 7 Titan.
CO = {"root": (130, 243), "pelvis": (130, 150), "body": (130, 142), "head": (150, 78),
      "arm_upper_l": (102, 92), "arm_lower_l": (98, 128), "arm_upper_r": (160, 92), "arm_lower_r": (164, 128),
      "leg_upper_l": (118, 154), "leg_lower_l": (112, 196), "leg_upper_r": (142, 154), "leg_lower_r": (146, 196)}

def mech_leg_upper(hip, knee, far):
    c, s = (ARMOR_SH, "#464a36") if far else (ARMOR, ARMOR_SH)
    return [cap(*hip, *knee, 28, c, None if far else s), circle(*hip, 10, GUN_SH if far else GUN, 1.6),
            path(f"M{f(hip[0]-12)} {f(hip[1]+8)} L{f(hip[0]+12)} {f(hip[1]+8)} L{f(knee[0]+10)} {f(knee[1]-10)} L{f(knee[0]-10)} {f(knee[1]-10)} Z", c, 1.6)]

def mech_leg_lower(knee, far):
    c, s = (ARMOR_SH, "#464a36") if far else (ARMOR, ARMOR_SH)
    kx, ky = knee
    return [cap(kx, ky, kx, 228, 20, GUN_SH if far else GUN),
            path(f"M{f(kx-11)} {f(ky+6)} L{f(kx+13)} {f(ky+2)} L{f(kx+10)} {f(ky+30)} L{f(kx-9)} {f(ky+30)} Z", c),
            circle(kx, ky, 9, GUN_SH if far else GUN, 1.6), circle(kx, ky, 3.5, HAZARD if not far else "#9a7a2a", 1.1),
            path(f"M{f(kx-20)} 229 L{f(kx+22)} 227 Q{f(kx+34)} 230 {f(kx+34)} 243 L{f(kx-24)} 243 Q{f(kx-24)} 232 {f(kx-20)} 229 Z", c),
            path(f"M{f(kx-23)} 240 L{f(kx+33)} 240", "none", 2.2, s), rect(kx - 6, 222, 12, 9, GUN_SH, 1.4, 1.5)]

def mech_plate(C):
    return [path("M94 96 L128 90 L132 134 L98 138 Z", C["base"]), path("M96 98 L106 96 L108 136 L99 137 Z", C["shade"], 0),
            path("M104 104 L124 101 M105 112 L125 109", "none", 1.6, C["hi"]),
            path("M110 118 L118 117 L119 126 L111 127 Z", "#f4f4f0", 1.2)]

def colossus():
    art = Art("colossus", (0, 0, 260, 260), "Age 6 Colossus (Special): a two-legged battle mech as tall as three tanks, "
              "a boxy armoured body with a cockpit canopy (head), a rotary cannon for the near forearm and a rocket pod on "
              "the far one. plate_side, the big armour plate on its flank, is the side-colour slot (plate_side_red its "
              "twin).")
    C = CO
    art.part("arm_lower_l", C["arm_lower_l"], [cap(98, 128, 110, 148, 14, GUN_SH), rect(100, 140, 44, 20, ARMOR_SH, 1.8, 3),
                                               circle(138, 146, 3, OL, 0), circle(138, 154, 3, OL, 0), circle(130, 146, 3, OL, 0), circle(130, 154, 3, OL, 0)])
    art.part("arm_upper_l", C["arm_upper_l"], [cap(102, 92, 98, 128, 16, "#464a36"), circle(102, 92, 13, ARMOR_SH, 1.8)])
    art.part("leg_lower_l", C["leg_lower_l"], mech_leg_lower(C["leg_lower_l"], True))
    art.part("leg_upper_l", C["leg_upper_l"], mech_leg_upper(C["leg_upper_l"], C["leg_lower_l"], True))
    art.part("pelvis", C["pelvis"], [path("M104 140 L156 140 L160 162 L100 162 Z", GUN), path("M104 156 L156 156", "none", 1.6, GUN_SH),
                                     rect(122, 160, 16, 8, GUN_SH, 1.5, 1.5)])
    art.part("leg_lower_r", C["leg_lower_r"], mech_leg_lower(C["leg_lower_r"], False))
    art.part("leg_upper_r", C["leg_upper_r"], mech_leg_upper(C["leg_upper_r"], C["leg_lower_r"], False))
    art.part("body", C["body"], [
        path("M88 84 L170 80 Q180 82 182 94 L178 140 L92 146 Q86 146 86 138 Z", ARMOR),
        path("M90 88 L104 86 L106 144 L92 145 Q88 144 88 138 Z", ARMOR_SH, 0),
        path("M108 84 L168 81", "none", 1.6, ARMOR_HI),
        rect(92, 58, 40, 26, GUN, 1.8, 2.5), path("M96 62 L128 62 M96 68 L128 68 M96 74 L128 74 M96 80 L128 80", "none", 1.2, GUN_SH),
        circle(102, 65, 2.4, "#c0392b", 0.9), circle(112, 65, 2.4, "#c0392b", 0.9), circle(122, 65, 2.4, "#c0392b", 0.9),
        path("M150 136 L176 134 L172 142 L150 144 Z", HAZARD, 1.3), rect(160, 100, 14, 10, GUN_SH, 1.4, 1.5),
        circle(176, 118, 3, "#ffdf7a", 1.2)])
    art.part("plate_side", C["body"], mech_plate(BLUE))
    art.part("head", C["head"], [rect(140, 70, 30, 16, GUN_SH, 1.6, 2), group([path("M134 78 L144 62 L178 60 L190 72 L186 84 L138 86 Z", ARMOR),
                                 path("M150 64 L176 63 L186 72 L152 74 Z", "#1f2a30"), path("M156 66 L174 65", "none", 1.8, "#8fd3ec"),
                                 path("M138 84 L186 82", "none", 1.6, ARMOR_SH), line(142, 62, 136, 44, GUN_SH, 1.8), circle(136, 44, 2, "#ff5a3a", 0.9)], tr="translate(0 -12)")])
    art.part("arm_upper_r", C["arm_upper_r"], [cap(160, 92, 164, 128, 18, ARMOR, ARMOR_SH), circle(160, 92, 15, ARMOR, 1.8),
                                               path("M146 84 Q160 74 176 86 L172 96 L148 96 Z", ARMOR_SH, 1.6)])
    art.part("arm_lower_r", C["arm_lower_r"], [rect(156, 118, 44, 22, GUN, 1.8, 3), rect(198, 121, 40, 5, GUN_SH, 1.4, 1),
                                               rect(198, 127, 40, 5, GUN_SH, 1.4, 1), rect(198, 133, 40, 5, GUN_SH, 1.4, 1),
                                               rect(212, 118, 6, 23, GUN, 1.4, 1), rect(234, 119, 6, 21, GUN, 1.4, 1.5),
                                               circle(164, 128, 9, ARMOR_SH, 1.6), line(160, 136, 196, 136, GUN_HI, 1.2)])
    art.part("plate_side_red", C["body"], mech_plate(RED))
    return art

UNITS = {"marksman": marksman, "trooper": trooper, "lancer": lancer, "hovertank": hovertank, "colossus": colossus}
