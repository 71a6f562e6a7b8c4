from svgkit import *
from humanoid import *
import age1, math

# Age 5 materials: khaki serge, olive drab, webbing, helmet steel, blued gun metal, rivets and boiler plate.
SKIN = {"skin": "#e0aa84", "skin_sh": "#b48062"}
KHAKI, KHAKI_SH, KHAKI_HI = "#9a8a5a", "#736640", "#b8a878"
DRAB, DRAB_SH, DRAB_HI = "#5f6440", "#44482c", "#7c8256"
WEB, WEB_SH = "#c2b080", "#988858"
BOOT, BOOT_SH = "#4a3222", "#33221a"
GUN, GUN_SH, GUN_HI = "#3a3e44", "#26292d", "#6a7078"
STOCK, STOCK_SH = "#7a4e2a", "#55351c"
PLATE, PLATE_SH, PLATE_HI = "#6c7068", "#4c5048", "#949890"
BRASS = "#d2a23a"

def pal(**k):
    P = dict(SKIN)
    P.update(leg=KHAKI, leg_sh=KHAKI_SH, leg_far=KHAKI_SH, thigh=KHAKI, thigh_sh=KHAKI_SH, thigh_far=KHAKI_SH,
             boot=BOOT, boot_far=BOOT_SH, sleeve=KHAKI, sleeve_sh=KHAKI_SH, sleeve_far=KHAKI_SH)
    P.update(k)
    return P

def puttee_leg(P, far):
    kn, an = (J["kn_l"], J["an_l"]) if far else (J["kn_r"], J["an_r"])
    c = KHAKI_SH if far else KHAKI
    out = [cap(*kn, *an, 10, c, None if far else KHAKI_SH)]
    out += [line(an[0] - 5, kn[1] + 4 + 4 * i, an[0] + 5, kn[1] + 2 + 4 * i, DRAB_SH if far else DRAB, 1.6) for i in range(4)]
    out.append(age1.foot(an[0], BOOT_SH if far else BOOT))
    return out

def arms(sleeve, sleeve_sh):
    return {"arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 10.5, sleeve, sleeve_sh)],
            "arm_lower_r": [cap(*J["el_r"], *J["ha_r"], 9, sleeve, sleeve_sh), circle(*J["ha_r"], 4.8, SKIN["skin"])],
            "arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 10.5, sleeve_sh)],
            "arm_lower_l": [cap(*J["el_l"], *J["ha_l"], 9, sleeve_sh), circle(*J["ha_l"], 4.8, SKIN["skin_sh"])]}

def tunic(C, y1=100):
    """Side-coloured service tunic with a belt, breast pockets and webbing straps."""
    return [path(f"M45 60 Q46 46 61 45 Q76 45 78 58 L79 {y1} L44 {y1} Z", C["base"]), path(f"M46.5 60 Q47.5 48 55 46.5 Q50 56 50 {y1-1} L45.5 {y1-1} Z", C["shade"], 0),
            rect(64, 58, 10, 9, C["shade"], 1.2, 1), circle(69, 60, 0.9, BRASS, 0),
            path("M50 48 L73 84", "none", 3.4, WEB), path("M70 48 L70 84", "none", 3.0, WEB),
            rect(44.5, 82, 34, 6, WEB, 1.4, 1), rect(64, 81, 8, 8, WEB_SH, 1.2, 1), rect(73, 81, 6, 8, WEB_SH, 1.2, 1), rect(58, 82.5, 4, 5, BRASS, 0.9, 0.5)]

def greatcoat(C):
    return [path("M45 60 Q46 46 61 45 Q76 45 79 58 L82 112 L66 110 L64 92 L58 92 L56 110 L42 112 Z", C["base"]),
            path("M46.5 60 Q47.5 48 55 46.5 Q50 58 50 110 L43.5 111 Z", C["shade"], 0),
            path("M64 50 L78 60", "none", 2.0, C["hi"]), circle(72, 64, 1.3, BRASS, 0.8), circle(72, 74, 1.3, BRASS, 0.8),
            rect(44, 82, 36, 6, WEB, 1.4, 1), rect(72, 81, 8, 8, WEB_SH, 1.2, 1), path("M50 48 L74 84", "none", 3.0, WEB)]

def brodie():
    return [path("M40 26 Q44 24 48 22 Q50 8 63 8 Q76 8 78 22 Q82 24 86 26 Q84 30 76 29 Q63 26 50 29 Q42 30 40 26 Z", DRAB),
            path("M50 21 Q52 12 60 10 Q55 16 56 22 Z", DRAB_HI, 0), path("M44 27 Q63 22 82 27", "none", 1.4, DRAB_SH),
            line(74, 29, 72, 42, "#5a3a22", 1.4)]

def rifle(scope=False, bayonet=True):
    """A bolt-action rifle held at the grip in the near hand, drawn upright (butt below the hand)."""
    hx, hy = J["ha_r"]
    out = [path(f"M{f(hx-3)} {f(hy+2)} L{f(hx-6)} {f(hy+20)} L{f(hx+3)} {f(hy+22)} L{f(hx+3)} {f(hy+2)} Z", STOCK),
           rect(hx - 2.4, hy - 46, 4.8, 50, STOCK, 1.5, 1.5), line(hx + 0.5, hy - 62, hx + 0.5, hy - 4, OL, 4.0), line(hx + 0.5, hy - 62, hx + 0.5, hy - 4, GUN_HI, 1.8),
           rect(hx - 3, hy - 10, 6, 12, GUN, 1.2, 1), path(f"M{f(hx+3)} {f(hy-6)} l5 -1 l0 3 Z", GUN_SH, 1.0), rect(hx - 2, hy + 4, 4, 7, GUN_SH, 1.0, 1)]
    if scope:
        out += [rect(hx + 3, hy - 34, 5, 24, GUN_SH, 1.4, 2), rect(hx + 2.4, hy - 36, 6.2, 4, GUN, 1.1, 1), rect(hx + 2.4, hy - 12, 6.2, 4, GUN, 1.1, 1)]
    if bayonet:
        out += [poly([(hx - 0.8, hy - 60), (hx + 1.8, hy - 60), (hx + 0.5, hy - 84)], "#dfe4ea", 1.2)]
    return out

def rifleman():
    art = Art("rifleman", VIEWBOX, "Age 5 Rifleman (Infantry, GunUnit): a soldier in a broad steel helmet, service tunic "
              "and webbing, puttees and boots, with a bolt-action rifle and bayonet (weapon, near hand). tunic_side is the "
              "side-colour slot (tunic_side_red its twin).")
    P = pal()
    x = {
        "back": [("pack", J["waist"], [rect(34, 56, 14, 26, WEB_SH, 1.6, 3), rect(36, 50, 10, 8, DRAB, 1.3, 3), line(36, 66, 46, 66, WEB, 1.6)])],
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", KHAKI)],
        "torso": torso_shape(KHAKI, KHAKI_SH),
        "side_torso": [("tunic_side", (61, 46), tunic(BLUE))],
        "head": face(63, 32, P) + [path("M50 34 Q48 26 52 22 L56 36 Z", "#5a3a22", 1.1)] + brodie(),
        "weapon": [("weapon", J["ha_r"], at_hand_r(rifle(), ox=J["ha_r"][0], oy=J["ha_r"][1], rot=18))],
        "leg_lower_r": puttee_leg(P, False), "leg_lower_l": puttee_leg(P, True),
    }
    x.update(arms(KHAKI, KHAKI_SH))
    humanoid(art, P, x)
    art.part("tunic_side_red", (61, 46), tunic(RED))
    return art

def bush_hat():
    return [path("M40 25 Q50 22 50 16 Q52 8 63 8 Q74 8 76 16 Q76 22 86 25 Q86 29 63 26 Q40 29 40 25 Z", KHAKI_SH),
            path("M50 20 Q63 16 76 20 L76 22 Q63 18 50 22 Z", BOOT, 0),
            path("M44 26 L42 32 M52 25 L51 31 M60 24 L60 30 M70 24 L71 30 M80 25 L82 31", "none", 1.8, DRAB),
            path("M46 20 Q54 14 60 18 M66 12 Q72 10 74 16", "none", 1.8, DRAB_HI)]

def sniper():
    art = Art("sniper", VIEWBOX, "Age 5 Sniper (Support, GunUnit): a marksman in a scrim-draped slouch hat and long "
              "greatcoat with a scoped rifle (weapon), binoculars on the chest; he kneels to shoot. coat_side is the "
              "side-colour slot (coat_side_red its twin).")
    P = pal()
    x = {
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", KHAKI)],
        "torso": torso_shape(KHAKI, KHAKI_SH),
        "side_torso": [("coat_side", (61, 46), greatcoat(BLUE)),
                       ("binoculars", (61, 46), [rect(60, 62, 10, 8, GUN, 1.3, 2), line(62, 62, 68, 62, GUN_HI, 1.0), path("M58 50 Q62 58 60 62 M72 50 Q70 58 70 62", "none", 1.2, BOOT)])],
        "head": face(63, 32, P, beard="#6b4a2e") + bush_hat(),
        "weapon": [("weapon", J["ha_r"], at_hand_r(rifle(scope=True, bayonet=False), ox=J["ha_r"][0], oy=J["ha_r"][1], rot=18))],
        "leg_lower_r": puttee_leg(P, False), "leg_lower_l": puttee_leg(P, True),
    }
    x.update(arms(KHAKI, KHAKI_SH))
    humanoid(art, P, x)
    art.part("coat_side_red", (61, 46), greatcoat(RED))
    return art

def stahl_goggles():
    return [path("M44 34 Q42 12 62 10 Q80 10 82 26 L82 30 L70 30 L70 36 L52 36 Q50 40 44 40 Z", DRAB), path("M47 34 Q46 18 56 13 Q50 24 52 36 Z", DRAB_SH, 0),
            path("M48 22 Q63 16 81 22", "none", 1.4, DRAB_HI), rect(64, 20, 18, 7, GUN, 1.3, 3), circle(76, 23.5, 3, "#9ad0e0", 1.1)]

def rocket_tube():
    """The tube rides on the shoulder above the grip: drawn upright, its axis 8 units behind (above, when aimed) the hand."""
    hx, hy = J["ha_r"]
    tx = hx - 8
    return [rect(tx - 5, hy - 56, 10, 74, DRAB, 1.7, 2), line(tx - 2, hy - 54, tx - 2, hy + 16, DRAB_HI, 1.4), rect(tx - 6.5, hy - 58, 13, 5, GUN, 1.3, 1),
            rect(tx - 6.5, hy + 15, 13, 5, GUN, 1.3, 1), rect(tx + 4, hy - 4, 8, 5, GUN_SH, 1.2, 1), rect(hx - 1, hy - 3, 5, 10, GUN_SH, 1.2, 1),
            rect(tx + 5, hy - 36, 5, 8, GUN, 1.1, 1), path(f"M{f(tx-5)} {f(hy-30)} L{f(tx+5)} {f(hy-30)}", "none", 2.2, "#d8c84a")]

def rocket():
    hx, hy = J["ha_r"]
    hx -= 8
    return [path(f"M{f(hx-4)} {f(hy-56)} L{f(hx-4)} {f(hy-64)} Q{f(hx)} {f(hy-76)} {f(hx+4)} {f(hy-64)} L{f(hx+4)} {f(hy-56)} Z", "#b8402a", 1.4),
            line(hx - 4, hy - 62, hx + 4, hy - 62, "#e8d8a0", 1.4)]

def rocket_trooper():
    art = Art("rocket_trooper", VIEWBOX, "Age 5 Rocket Trooper (AntiArmor, RangedUnit): a soldier in a flared steel helmet "
              "with goggles, a heavy rocket tube (weapon, near hand, shouldered to fire) and its rocket (rocket, hidden at "
              "the launch until reloaded), spare rockets on the back. tunic_side is the side-colour slot (tunic_side_red its twin).")
    P = pal(leg=DRAB, leg_sh=DRAB_SH, leg_far=DRAB_SH, thigh=DRAB, thigh_sh=DRAB_SH, thigh_far=DRAB_SH)
    x = {
        "back": [("rocket_rack", J["waist"], [rect(32, 50, 16, 34, WEB_SH, 1.6, 2)] + [path(f"M{35 + 5 * i} 50 L{35 + 5 * i} 42 Q{37 + 5 * i} 36 {39 + 5 * i} 42 L{39 + 5 * i} 50 Z", "#b8402a", 1.2) for i in range(2)])],
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", DRAB)],
        "torso": torso_shape(DRAB, DRAB_SH),
        "side_torso": [("tunic_side", (61, 46), tunic(BLUE))],
        "head": face(63, 32, P) + stahl_goggles(),
        "weapon": [("weapon", J["ha_r"], at_hand_r(rocket_tube(), ox=J["ha_r"][0], oy=J["ha_r"][1], rot=50)),
                   ("rocket", J["ha_r"], at_hand_r(rocket(), ox=J["ha_r"][0], oy=J["ha_r"][1], rot=50))],
        "leg_lower_r": puttee_leg(P, False), "leg_lower_l": puttee_leg(P, True),
    }
    x.update(arms(DRAB, DRAB_SH))
    humanoid(art, P, x)
    art.part("tunic_side_red", (61, 46), tunic(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
# Tank: a rhomboid landship, the track running round the whole hull, a sponson gun and a bow machine gun.
TK = {"root": (150, 163), "hull": (150, 112), "treads": (150, 158), "wheel_back": (52, 138), "wheel_front": (262, 118),
      "gun": (150, 112), "mg": (236, 92)}
RHOMB = [(28, 140), (66, 62), (234, 62), (292, 118), (270, 160), (44, 160)]

def tank_panel(C):
    return [path("M96 84 L206 84 L206 100 L96 100 Z", C["base"]), path("M96 84 L206 84 L206 88 L96 88 Z", C["hi"], 0),
            path("M96 96 L206 96 L206 100 L96 100 Z", C["shade"], 0), circle(180, 92, 4.5, "#f4efe2", 1.2), circle(180, 92, 2, C["shade"], 0)]

def tank():
    art = Art("tank", (0, 0, 300, 170), "Age 5 Tank (Armor, TankUnit): a rhomboid landship, its track running round the "
              "whole riveted hull (treads: the ground run, slid back one link per step), sprockets at both ends "
              "(wheel_back, wheel_front), a side sponson gun (gun) and a bow machine gun (mg); exhaust at the back. "
              "panel_side, the painted hull band, is the side-colour slot (panel_side_red its twin).")
    T = TK
    pts = " L".join(f"{x} {y}" for x, y in RHOMB)
    inner = [(44, 138), (74, 76), (226, 76), (272, 118), (258, 146), (56, 146)]
    ipts = " L".join(f"{x} {y}" for x, y in inner)
    riv = "".join(f"M{x} 80 l0.1 0 M{x} 142 l0.1 0 " for x in range(84, 232, 12))
    art.part("hull", T["hull"], [path(f"M{pts} Z", "#3a3830"), path(f"M{ipts} Z", DRAB), path("M46 138 L76 78 L90 78 L60 138 Z", DRAB_SH, 0),
             path("M76 78 L224 78", "none", 2.0, DRAB_HI), path(riv, "none", 2.6, DRAB_HI),
             path(f"M{pts} Z", "none", 5, "#2a2822"), rect(30, 92, 14, 8, GUN, 1.3, 1), path("M30 92 Q22 84 26 74", "none", 3, GUN_SH),
             rect(200, 70, 22, 10, "#1e1a18", 1.2, 1), rect(112, 66, 30, 10, DRAB_SH, 1.3, 2)])
    art.part("panel_side", T["hull"], tank_panel(BLUE))
    art.part("wheel_back", T["wheel_back"], [circle(52, 138, 13, GUN), circle(52, 138, 5, GUN_HI, 1.2)] + [circle(52 + 9 * math.cos(a * math.pi / 3), 138 + 9 * math.sin(a * math.pi / 3), 1.8, GUN_SH, 0) for a in range(6)])
    art.part("wheel_front", T["wheel_front"], [circle(262, 118, 15, GUN), circle(262, 118, 6, GUN_HI, 1.2)] + [circle(262 + 10 * math.cos(a * math.pi / 3), 118 + 10 * math.sin(a * math.pi / 3), 2, GUN_SH, 0) for a in range(6)])
    links = "".join(f"M{x} 152 L{x} 160 " for x in range(64, 264, 9))
    art.part("treads", T["treads"], [path(links, "none", 3.2, "#6a6658"), path("M36 161 L276 161", "none", 2.0, "#1e1a18")])
    art.part("gun", T["gun"], [path("M126 102 Q126 90 150 90 Q174 90 174 102 L174 124 Q150 132 126 124 Z", DRAB), path("M130 104 Q130 94 146 92", "none", 1.6, DRAB_HI),
             rect(172, 104, 46, 8, GUN, 1.6, 1), rect(212, 102, 8, 12, GUN_SH, 1.4, 1), circle(150, 110, 4, GUN_SH, 1.2)])
    art.part("mg", T["mg"], [rect(228, 86, 14, 12, DRAB_SH, 1.4, 2), rect(240, 89, 22, 4, GUN, 1.2, 1), rect(244, 88, 10, 6, GUN_SH, 1.1, 1)])
    art.part("panel_side_red", T["hull"], tank_panel(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
# Walker: a four-legged steam walking machine on the big-quadruped layout (age1.MAM_J): the boiler body, the
# armoured cab for a head, a gun barrel in two sections for the trunk, a vent hatch for the ear, an exhaust for the tail.
WK = age1.MAM_J

def walker_leg(x0, y0, x1, y1, far, upper):
    c, s = (PLATE_SH, GUN_SH) if far else (PLATE, PLATE_SH)
    if upper:
        return [cap(x0, y0, x1, y1, 16, c, None if far else s), circle(x0, y0 + 4, 7, GUN if not far else GUN_SH, 1.4), line(x0 - 8, y0 + 14, x1 - 8, y1 - 6, GUN_HI if not far else GUN, 2.4),
                circle(x1, y1, 6, GUN_SH, 1.4)]
    return [cap(x0, y0, x1, y1 - 8, 11, c), rect(x0 + 5, y0 + 4, 4, 22, GUN_HI if not far else GUN, 1.1, 1),
            path(f"M{f(x1-14)} {f(y1-8)} L{f(x1+16)} {f(y1-8)} L{f(x1+20)} {f(y1)} L{f(x1-18)} {f(y1)} Z", GUN if not far else GUN_SH)]

def walker_plate(C):
    return [path("M96 96 L206 96 L208 122 L94 122 Z", C["base"]), path("M96 96 L206 96 L206.5 101 L95.5 101 Z", C["hi"], 0),
            path("M95 117 L207.5 117 L208 122 L94 122 Z", C["shade"], 0), circle(150, 109, 6, "#f4efe2", 1.2), circle(150, 109, 2.6, C["shade"], 0)]

def walker():
    art = Art("walker", (0, 0, 300, 220), "Age 5 Walker (Special): a four-legged steam walking machine: a riveted boiler body "
              "with a funnel, an armoured cab with a vision slit for a head, a two-section gun barrel (trunk_1, trunk_2) and a "
              "vent hatch (ear), an exhaust pipe at the back (tail), piston legs. It rears and stamps for its area blow. "
              "plate_side, the painted armour plate, is the side-colour slot (plate_side_red its twin).")
    M = WK
    art.part("leg_lower_bl", M["leg_lower_bl"], walker_leg(82, 172, 80, 213, True, False))
    art.part("leg_upper_bl", M["leg_upper_bl"], walker_leg(82, 130, 82, 172, True, True))
    art.part("leg_lower_fl", M["leg_lower_fl"], walker_leg(192, 172, 194, 213, True, False))
    art.part("leg_upper_fl", M["leg_upper_fl"], walker_leg(190, 130, 192, 172, True, True))
    art.part("tail", M["tail"], [path("M70 92 L52 96 L40 124 L48 126 L58 102 L72 100 Z", GUN), ellipse(42, 128, 8, 4, GUN_SH, 1.3),
             ellipse(34, 118, 7, 5, "#cfcac0", 1.1)])
    riv = "".join(f"M{x} 70 l0.1 0 M{x} 136 l0.1 0 " for x in range(86, 222, 12))
    art.part("body", M["body"], [path("M72 112 Q70 74 100 62 L206 62 Q230 72 230 110 Q230 140 206 146 L98 146 Q72 142 72 112 Z", PLATE),
             path("M74 116 Q76 140 100 144 L206 144 Q226 140 228 118 Q220 134 204 136 L100 136 Q82 134 74 116 Z", PLATE_SH, 0),
             path("M100 66 L204 66", "none", 2, PLATE_HI), path(riv, "none", 2.6, PLATE_HI),
             rect(112, 40, 18, 24, GUN, 1.6, 2), rect(108, 36, 26, 6, GUN_SH, 1.4, 1), ellipse(118, 28, 10, 6, "#cfcac0", 1.2),
             rect(150, 52, 34, 12, PLATE_SH, 1.4, 2), circle(192, 56, 5, BRASS, 1.3)])
    art.part("plate_side", (150, 60), walker_plate(BLUE))
    art.part("trunk_2", M["trunk_2"], [rect(250, 154, 12, 34, GUN, 1.6, 2), rect(248, 184, 16, 8, GUN_SH, 1.4, 1.5), line(253, 158, 253, 182, GUN_HI, 1.2)])
    art.part("trunk_1", M["trunk_1"], [path("M238 112 L262 112 L264 160 L246 160 Z", PLATE_SH), rect(242, 120, 20, 6, GUN, 1.2, 1), rect(242, 140, 20, 6, GUN, 1.2, 1)])
    art.part("head", M["head"], [path("M204 78 Q206 50 232 48 Q258 50 262 78 Q264 106 252 122 L222 124 Q204 112 204 78 Z", PLATE),
             path("M212 58 Q230 46 252 54 Q236 52 222 64 Z", PLATE_HI, 0), rect(226, 70, 32, 7, "#1e1a18", 1.3, 2), line(230, 73.5, 254, 73.5, "#ffcf5a", 1.6),
             path("M214 100 L256 100", "none", 1.6, PLATE_SH), circle(218, 90, 1.3, PLATE_HI, 0), circle(246, 112, 1.3, PLATE_HI, 0)])
    art.part("ear", M["ear"], [path("M214 70 L206 72 L206 100 L220 104 Q226 88 222 70 Z", PLATE_SH), line(210, 78, 210, 98, GUN_SH, 1.4), line(215, 78, 215, 100, GUN_SH, 1.4)])
    art.part("leg_lower_br", M["leg_lower_br"], walker_leg(96, 176, 96, 213, False, False))
    art.part("leg_upper_br", M["leg_upper_br"], walker_leg(96, 134, 96, 176, False, True))
    art.part("leg_lower_fr", M["leg_lower_fr"], walker_leg(206, 176, 208, 213, False, False))
    art.part("leg_upper_fr", M["leg_upper_fr"], walker_leg(204, 134, 206, 176, False, True))
    art.part("plate_side_red", (150, 60), walker_plate(RED))
    return art

UNITS = {"sniper": sniper, "rifleman": rifleman, "rocket_trooper": rocket_trooper, "tank": tank, "walker": walker}
