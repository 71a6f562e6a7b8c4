from svgkit import *
from humanoid import *
import age1, age2, math

# Age 4 materials: dyed wool coats, buff waistcoats and breeches, black felt, brass, walnut, cast iron.
SKIN = {"skin": "#e4b08a", "skin_sh": "#ba886a"}
BUFF, BUFF_SH = "#e8dcb8", "#c2b38c"
FELT, FELT_SH = "#2b2622", "#46403a"
BRASS, BRASS_SH, BRASS_HI = "#d9a83a", "#a87d22", "#f3d479"
WALNUT, WALNUT_SH, WALNUT_HI = "#6e4426", "#4c2e18", "#8e5e3a"
IRON, IRON_SH, IRON_HI = "#5b6068", "#3e4248", "#8a9099"
GAITER, GAITER_SH = "#3a3430", "#2a2522"
OLIVE, OLIVE_SH = "#6f7448", "#51552f"
SMOKE = "#cfcac0"

def pal(**k):
    P = dict(SKIN)
    P.update(leg=BUFF, leg_sh=BUFF_SH, leg_far=BUFF_SH, thigh=BUFF, thigh_sh=BUFF_SH, thigh_far=BUFF_SH,
             boot=FELT, boot_far=FELT, sleeve=BUFF, sleeve_sh=BUFF_SH, sleeve_far=BUFF_SH)
    P.update(k)
    return P

def gaiter_leg(P, far):
    """Buff breeches to the knee, black gaiters with buttons down the shin, a buckled shoe."""
    kn, an = (J["kn_l"], J["an_l"]) if far else (J["kn_r"], J["an_r"])
    g = GAITER_SH if far else GAITER
    out = [cap(*kn, *an, 10, g), path(f"M{f(kn[0]-5.5)} {f(kn[1])} L{f(kn[0]+5.5)} {f(kn[1])}", "none", 2.4, BUFF_SH if far else BUFF)]
    if not far:
        out += [circle(an[0] + 4, kn[1] + 5 + 5 * i, 0.9, BRASS, 0) for i in range(2)]
    out.append(age1.foot(an[0], FELT))
    out.append(rect(an[0] + 1, 127.5, 4, 3, BRASS, 1.0, 0.5))
    return out

def coat(C, tails=106):
    """A long side-coloured coat: broad cuffs are on the sleeves, here the body with buff facings and turnbacks."""
    return [path(f"M46 60 Q47 46 61 45 Q76 45 78 58 L80 {tails} L70 {tails-2} L66 88 L58 88 L54 {tails-2} L43 {tails} Z", C["base"]),
            path(f"M47.5 60 Q48.5 48 55 46.5 Q50 58 50 {tails-3} L44.5 {tails-1} Z", C["shade"], 0),
            path("M66 48 L74 50 L74 86 L66 86 Z", BUFF, 1.4),
            circle(70, 56, 1.2, BRASS, 0.8), circle(70, 64, 1.2, BRASS, 0.8), circle(70, 72, 1.2, BRASS, 0.8), circle(70, 80, 1.2, BRASS, 0.8),
            path(f"M44 {tails-8} L52 {tails-6} L53 {tails-1} L44 {tails} Z", BUFF, 1.2),
            rect(44.5, 82, 33, 5, "#f4efe2", 1.4, 1), rect(58, 81.5, 5, 6, BRASS, 1.1, 0.6),
            path("M48 48 L74 84", "none", 3.6, "#f4efe2"), path("M48 48 L74 84", "none", 1.0, BUFF_SH)]

def sleeve_arm(near):
    """Arm in buff sleeves with a big turned-back cuff (the cuff neutral so only the coat swaps colour)."""
    if near:
        return {"arm_upper_r": [cap(*J["sh_r"], *J["el_r"], 10.5, BUFF, BUFF_SH)],
                "arm_lower_r": [cap(*J["el_r"], 73.6, 80, 9.5, BUFF, BUFF_SH), path("M68.5 76 L78.5 77 L78 83 L68.5 82 Z", FELT, 1.3),
                                circle(*J["ha_r"], 4.8, SKIN["skin"])]}
    return {"arm_upper_l": [cap(*J["sh_l"], *J["el_l"], 10.5, BUFF_SH)],
            "arm_lower_l": [cap(*J["el_l"], 50, 80, 9.5, BUFF_SH), path("M45 76 L55 76 L55 82 L45 82 Z", FELT, 1.3),
                            circle(*J["ha_l"], 4.8, SKIN["skin_sh"])]}

def queue_hair():
    return [path("M48 34 Q46 22 52 19 L54 36 Z", "#e9e4da", 1.3), path("M49 33 Q42 38 44 46 L48 46 Q46 40 51 36 Z", "#e9e4da", 1.2),
            line(45, 41, 48, 40, "#2b2622", 2.2)]

def tricorn():
    return [path("M40 25 Q44 16 50 21 Q56 8 66 10 Q78 9 84 19 Q89 17 90 24 Q78 21 64 22 Q50 21 40 25 Z", FELT),
            path("M40 25 Q52 20 64 22 Q78 21 90 24", "none", 1.8, BRASS), path("M52 17 Q58 11 66 11", "none", 1.4, FELT_SH),
            circle(80, 19, 2.6, "#f4efe2", 1.1)]

def musket(bayonet=True):
    """A long flintlock held at the lock in the near hand: drawn upright, the butt below the hand."""
    hx, hy = J["ha_r"]
    out = [path(f"M{f(hx-3)} {f(hy+4)} L{f(hx-6)} {f(hy+20)} L{f(hx+3)} {f(hy+22)} L{f(hx+3)} {f(hy+4)} Z", WALNUT),
           rect(hx - 2.2, hy - 58, 4.4, 62, WALNUT, 1.5, 1.5), line(hx, hy - 70, hx, hy - 2, OL, 4.2), line(hx, hy - 70, hx, hy - 2, IRON_HI, 2.0),
           rect(hx - 3.5, hy - 6, 7, 6, IRON, 1.2, 1), path(f"M{f(hx+3)} {f(hy-5)} l4 -4 l1 3 Z", IRON_SH, 1.0),
           line(hx - 2, hy - 40, hx + 2, hy - 40, BRASS, 1.6), line(hx - 2, hy - 20, hx + 2, hy - 20, BRASS, 1.6)]
    if bayonet:
        out += [poly([(hx - 1.2, hy - 68), (hx + 1.6, hy - 68), (hx + 0.6, hy - 92)], "#dfe4ea", 1.2)]
    return out

def musketeer():
    art = Art("musketeer", VIEWBOX, "Age 4 Musketeer (Support, GunUnit): a line soldier in a tricorn and a long coat "
              "with a flintlock musket and bayonet (weapon, near hand, drawn upright); a cartridge box on the far hip. "
              "coat_side is the side-colour slot (coat_side_red its twin).")
    P = pal()
    x = {
        "back": [("cartridge_box", J["waist"], [rect(38, 86, 13, 10, "#2b2622", 1.5, 1.5), circle(44.5, 91, 1.8, BRASS, 0.9)])],
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", BUFF)],
        "torso": torso_shape(BUFF, BUFF_SH),
        "side_torso": [("coat_side", (61, 47), coat(BLUE))],
        "head": queue_hair() + face(63, 32, P) + tricorn(),
        "weapon": [("weapon", J["ha_r"], at_hand_r(musket(), ox=J["ha_r"][0], oy=J["ha_r"][1], rot=18))],
        "leg_lower_r": gaiter_leg(P, False), "leg_lower_l": gaiter_leg(P, True),
    }
    x.update(sleeve_arm(True)); x.update(sleeve_arm(False))
    humanoid(art, P, x)
    art.part("coat_side_red", (61, 47), coat(RED))
    return art

def mitre():
    return [path("M47 28 Q46 6 58 -2 Q66 -6 72 2 Q64 4 62 14 Q72 16 80 24 L80 30 L47 30 Z", FELT),
            path("M58 -2 Q52 8 52 26", "none", 1.4, FELT_SH), path("M62 14 Q60 4 72 2", "none", 1.2, BRASS),
            path("M56 10 L62 4 L64 28 L54 28 Z", BRASS, 1.3), circle(59, 17, 2.2, BRASS_HI, 0.8), rect(46, 26, 35, 5, BRASS, 1.3, 1),
            circle(72, 2, 2.6, "#f4efe2", 1.0)]

def grenade():
    hx, hy = J["ha_r"]
    return [circle(hx + 1, hy - 5, 9.5, "#2d2c2a"), circle(hx - 2, hy - 8, 2.4, "#6a6660", 0), path(f"M{f(hx-3)} {f(hy-8)} Q{f(hx-1)} {f(hy-10)} {f(hx+2)} {f(hy-9)}", "none", 1.6, "#6a6660"),
            rect(hx - 1, hy - 14, 4, 4, IRON, 1.2, 0.6), path(f"M{f(hx+1)} {f(hy-14)} Q{f(hx+4)} {f(hy-19)} {f(hx+1)} {f(hy-22)}", "none", 1.4, "#8a7a5a"),
            circle(hx + 1, hy - 23, 2.2, "#ffd24a", 0.8), circle(hx + 1, hy - 23, 1.0, "#fff4c0", 0)]

def grenadier():
    art = Art("grenadier", VIEWBOX, "Age 4 Grenadier (Infantry, ThrowingUnit): a tall soldier in a brass-fronted mitre "
              "cap and long coat, a lit grenade in the near hand (weapon, hidden by the throw clips at the release), a "
              "grenade pouch and a slow-match tube on the belt. coat_side is the side-colour slot (coat_side_red its twin).")
    P = pal()
    x = {
        "back": [("pouch", J["waist"], [path("M36 84 L52 84 L52 100 Q44 104 36 100 Z", WALNUT_SH), circle(44, 92, 3.4, BRASS, 1.1),
                                        path("M50 50 L40 84", "none", 3, "#f4efe2")])],
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", BUFF)],
        "torso": torso_shape(BUFF, BUFF_SH),
        "side_torso": [("coat_side", (61, 47), coat(BLUE))],
        "head": face(63, 32, P, beard=None) + [path("M56 38 Q62 42 70 40 Q66 44 58 42 Z", "#5a3a22", 1.1)] + mitre(),
        "offhand_back": [("match_tube", J["ha_l"], at_hand_l([rect(52, 80, 7, 16, BRASS, 1.3, 2), line(55.5, 80, 55.5, 74, "#8a7a5a", 1.4)]))],
        "weapon": [("weapon", J["ha_r"], grenade())],
        "leg_lower_r": gaiter_leg(P, False), "leg_lower_l": gaiter_leg(P, True),
    }
    x.update(sleeve_arm(True)); x.update(sleeve_arm(False))
    humanoid(art, P, x)
    art.part("coat_side_red", (61, 47), coat(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
# Cannoneer: a gunner (the humanoid body, hanging from a "crew" bone) behind a light field gun on one wheel.
CN = {"root": (60, 133), "crew": (60, 133), "cannon": (140, 103), "barrel": (140, 94), "wheel": (140, 103)}
CANNON_VB = (0, 0, 225, 150)

def bicorne():
    return [path("M42 24 Q48 8 64 9 Q80 8 86 24 Q64 18 42 24 Z", FELT), path("M44 23 Q64 17 84 23", "none", 1.6, BRASS),
            circle(70, 13, 2.6, "#f4efe2", 1.0)]

def linstock():
    hx, hy = J["ha_r"]
    return [line(hx, hy + 10, hx, hy - 46, OL, 4.4), line(hx, hy + 10, hx, hy - 46, WALNUT_HI, 2.4),
            path(f"M{f(hx)} {f(hy-46)} Q{f(hx+7)} {f(hy-50)} {f(hx+5)} {f(hy-56)} Q{f(hx+1)} {f(hy-54)} {f(hx)} {f(hy-46)} Z", IRON, 1.2),
            circle(hx + 5, hy - 57, 2.6, "#ff9a2a", 0.9), circle(hx + 5, hy - 57, 1.2, "#ffe9a0", 0)]

def gun_wheel(cx, cy, r):
    sp = "".join(f"M{f(cx)} {f(cy)} L{f(cx + (r - 4) * math.cos(a * math.pi / 6))} {f(cy + (r - 4) * math.sin(a * math.pi / 6))} " for a in range(12))
    return [circle(cx, cy, r, WALNUT), circle(cx, cy, r - 4, "none", 1.4), path(sp, "none", 3.4, OL), path(sp, "none", 1.8, WALNUT_HI),
            circle(cx, cy, 5, IRON, 1.4), circle(cx, cy, r, "none", 2.6, IRON_SH)]

def cannoneer():
    art = Art("cannoneer", CANNON_VB, "Age 4 Cannoneer (AntiArmor, RangedUnit): a gunner in a bicorne with a smouldering "
              "linstock (weapon) behind a light bronze field gun; the gun (cannon, barrel, wheel) hangs from the root, the "
              "gunner from the crew bone. coat_side is the side-colour slot (coat_side_red its twin).")
    P = pal()
    # the gun first (behind the gunner's near arm but in front of his body it would hide him: the gun is in front)
    art.part("cannon", CN["cannon"], [path("M142 96 L92 126 L90 133 L100 133 L148 110 Z", OLIVE), path("M142 99 L94 127", "none", 1.4, OLIVE_SH),
             rect(126, 92, 30, 16, OLIVE, 1.6, 2), rect(90, 126, 11, 7, IRON_SH, 1.3, 1)])
    art.part("barrel", CN["barrel"], [path("M118 84 L206 88 L206 100 L118 104 Q108 104 108 94 Q108 84 118 84 Z", BRASS),
             path("M118 85.5 L206 89", "none", 1.6, BRASS_HI), path("M120 102 L206 98.5", "none", 1.5, BRASS_SH),
             rect(200, 85, 10, 18, BRASS, 1.6, 1.5), rect(134, 83, 6, 22, BRASS_SH, 1.3, 1), circle(104, 94, 4.4, BRASS, 1.4),
             circle(122, 85, 1.5, OL, 0)])
    art.part("wheel", CN["wheel"], gun_wheel(140, 103, 30))
    x = {
        "back": [("rammer", J["waist"], [line(34, 130, 52, 44, OL, 4.2), line(34, 130, 52, 44, WALNUT_HI, 2.2), ellipse(52, 42, 4, 6, "#5a4a3a", 1.3, rot=20)])],
        "pelvis": [path("M45 84 L76 84 L78 100 L44 100 Z", BUFF)],
        "torso": torso_shape(BUFF, BUFF_SH),
        "side_torso": [("coat_side", (61, 47), coat(BLUE, 102))],
        "head": queue_hair() + face(63, 32, P) + bicorne(),
        "weapon": [("weapon", J["ha_r"], at_hand_r(linstock(), ox=J["ha_r"][0], oy=J["ha_r"][1], rot=28))],
        "leg_lower_r": gaiter_leg(P, False), "leg_lower_l": gaiter_leg(P, True),
    }
    x.update(sleeve_arm(True)); x.update(sleeve_arm(False))
    humanoid(art, P, x)
    art.part("coat_side_red", (61, 47), coat(RED, 102))
    return art

# ---------------------------------------------------------------------------------------------------------
# Dragoon: a rider on a horse. The horse takes the chariot's horse layout moved under the root.
DX = -64
def _sh(p): return (p[0] + DX, p[1])
DG = {k: _sh(v) for k, v in age2.CH.items() if not k.startswith("archer") and k not in ("root", "car", "wheel")}
DG.update({"root": (150, 183), "rider_pelvis": (140, 86), "rider_torso": (140, 84), "rider_head": (142, 52),
           "rider_arm_upper_l": (134, 58), "rider_arm_lower_l": (136, 74), "rider_prop_l": (148, 84),
           "rider_arm_upper_r": (148, 58), "rider_arm_lower_r": (152, 74), "rider_prop_r": (160, 84), "rider_leg": (142, 90)})
HORSE, HORSE_SH, HORSE_HI, MANE = "#4a3326", "#33231a", "#6a4c3a", "#1e1612"

def shabraque(C):
    return [path("M118 90 L162 90 L166 122 Q140 128 114 122 Z", C["base"]), path("M118 92 L126 92 L124 122 L115 121 Z", C["shade"], 0),
            path("M114 118 Q140 124 166 118", "none", 2.6, BRASS), path("M132 100 L140 96 L148 100 L140 108 Z", BRASS, 1.2)]

def dragoon_helmet():
    return [path("M134 25 Q146 10 161 19 Q169 27 167 42 Q159 29 147 27 Z", FELT, 1.4),
            path("M131 36 Q131 23 144 23 Q157 23 157 36 Z", BRASS), path("M133.5 35 Q134 26 140 24.5 Q137 29 137.5 35 Z", BRASS_SH, 0),
            path("M150 34.5 L164 37 L150 38.5 Z", FELT, 1.2), path("M131 36 L157 36", "none", 2.4, "#8a5a2a"), circle(144, 30, 2.4, "#f4efe2", 1.0)]

def carbine():
    hx, hy = DG["rider_prop_r"]
    return [rect(hx - 14, hy - 3, 16, 6, WALNUT, 1.4, 1.5), line(hx - 2, hy - 1, hx + 34, hy - 1, OL, 3.8), line(hx - 2, hy - 1, hx + 34, hy - 1, IRON_HI, 1.8),
            rect(hx - 2, hy - 3, 6, 5, IRON, 1.1, 1), line(hx + 8, hy + 1, hx + 26, hy + 1, WALNUT_SH, 2.2)]

def sabre():
    hx, hy = DG["rider_prop_r"]
    return [path(f"M{f(hx)} {f(hy-3)} Q{f(hx+6)} {f(hy-30)} {f(hx+2)} {f(hy-52)} Q{f(hx+10)} {f(hy-30)} {f(hx+4)} {f(hy-3)} Z", "#dfe4ea", 1.4),
            path(f"M{f(hx-4)} {f(hy-3)} L{f(hx+8)} {f(hy-3)}", "none", 2.6, BRASS), path(f"M{f(hx-1)} {f(hy-3)} Q{f(hx-6)} {f(hy+4)} {f(hx)} {f(hy+6)}", "none", 1.6, BRASS),
            rect(hx - 1, hy - 2, 4, 8, WALNUT, 1.1, 1)]

def dragoon():
    art = Art("dragoon", (0, 0, 250, 190), "Age 4 Dragoon (Armor, RangedMeleeUnit): a dragoon in a crested brass helmet on "
              "a dark horse; a carbine (rider_weapon) for the shot, a sabre (sabre, shown only by the slash) for close work. "
              "Horse parts horse*, leg_*; rider parts rider_*. shabraque_side, the saddle cloth, is the side-colour slot "
              "(shabraque_side_red its twin).")
    P = pal(); C = DG; hleg = age2.hleg
    def leg(name, x0, y0, x1, y1, upper, fill):
        els = hleg(x0, y0, x1, y1, upper, fill)
        art.part(name, C[name], els)
    leg("leg_lower_bl", *_sh((188, 144)), *_sh((186, 144)), False, HORSE_SH)
    leg("leg_upper_bl", *_sh((186, 106)), *_sh((188, 144)), True, HORSE_SH)
    leg("leg_lower_fl", *_sh((236, 144)), *_sh((236, 144)), False, HORSE_SH)
    leg("leg_upper_fl", *_sh((232, 106)), *_sh((236, 144)), True, HORSE_SH)
    hx0 = DX
    art.part("rider_arm_lower_l", C["rider_arm_lower_l"], [cap(136, 74, 148, 84, 7, "#2c4028"), circle(148, 84, 4, SKIN["skin_sh"])])
    art.part("rider_arm_upper_l", C["rider_arm_upper_l"], [cap(134, 58, 136, 74, 8.5, "#2c4028")])
    art.part("horse_tail", C["horse_tail"], [path(f"M{182+hx0} 92 Q{164+hx0} 96 {158+hx0} 132 Q{168+hx0} 124 {174+hx0} 112 Q{176+hx0} 104 {184+hx0} 100 Z", MANE)])
    art.part("horse", C["horse"], [ellipse(150, 102, 42, 22, HORSE), path("M118 110 Q150 128 184 108", "none", 1.5, HORSE_SH),
             path("M126 92 Q150 84 174 92", "none", 1.4, HORSE_HI), line(164, 96, 176, 118, "#2b2622", 2.2), line(126, 112, 122, 128, "#2b2622", 1.6),
             rect(119, 126, 6, 4, IRON, 1.0, 1)])
    art.part("shabraque_side", C["horse"], shabraque(BLUE))
    art.part("horse_neck", C["horse_neck"], [path(f"M{230+hx0} 100 Q{240+hx0} 74 {252+hx0} 58 L{264+hx0} 66 Q{252+hx0} 86 {246+hx0} 108 Z", HORSE),
             path(f"M{232+hx0} 96 Q{238+hx0} 78 {250+hx0} 60 L{246+hx0} 58 Q{234+hx0} 72 {228+hx0} 92 Z", MANE, 1.3)])
    art.part("horse_head", C["horse_head"], [path(f"M{250+hx0} 58 Q{254+hx0} 48 {262+hx0} 48 L{284+hx0} 70 Q{288+hx0} 78 {280+hx0} 80 L{270+hx0} 78 Q{262+hx0} 72 {254+hx0} 70 Z", HORSE),
             path(f"M{256+hx0} 50 L{254+hx0} 40 L{262+hx0} 48", HORSE, 1.5), ellipse(262 + hx0, 58, 2.4, 2.8, "#ffffff", 1), circle(262.6 + hx0, 58.2, 1.4, OL, 0),
             circle(281 + hx0, 74, 1.2, OL, 0), line(258 + hx0, 66, 282 + hx0, 72, "#2b2622", 2.2), line(270 + hx0, 70, 148, 84, "#2b2622", 1.2),
             path(f"M{264+hx0} 52 L{286+hx0} 72", "none", 1.6, "#f4efe2")])
    art.part("rider_torso", C["rider_torso"], [path("M127 62 Q128 48 140 47 Q153 47 154 60 L153 90 L127 90 Z", "#3f5a3a"),
             path("M128.5 62 Q129.5 50 135 48.5 Q132 60 133 89 L128 89 Z", "#2c4028", 0), path("M131 51 L151 86", "none", 3.4, "#f4efe2"), path("M146 50 L152 52 L152 78 L146 78 Z", BUFF, 1.2),
             rect(127.5, 82, 26, 5, BUFF, 1.3, 1), rect(137, 81.5, 5, 6, BRASS, 1.0, 0.6)])
    art.part("rider_leg", C["rider_leg"], [cap(142, 90, 162, 100, 11, BUFF, BUFF_SH), cap(162, 100, 158, 122, 10, FELT),
             path("M152 118 L166 118 Q170 124 168 128 L152 128 Z", FELT), line(150, 128, 168, 128, IRON, 2.0)])
    art.part("rider_head", C["rider_head"], [rect(138, 46, 8, 9, SKIN["skin"]), circle(144, 40, 12, SKIN["skin"]), ellipse(138, 42, 2.2, 3, SKIN["skin_sh"], 1.1),
             ellipse(150, 39.5, 2.1, 2.5, "#ffffff", 1.0), circle(150.8, 39.7, 1.2, OL, 0), path("M155 38 Q160 42 155.5 44", SKIN["skin"], 1.4),
             path("M146 47 Q150 45 154 47", "none", 1.6, "#5a3a22")] + dragoon_helmet())
    art.part("rider_weapon", C["rider_prop_r"], carbine())
    art.part("sabre", C["rider_prop_r"], sabre())
    art.part("rider_arm_lower_r", C["rider_arm_lower_r"], [cap(152, 74, 160, 84, 7.5, "#3f5a3a", "#2c4028"), path("M150 77 L158 75 L161 81 L154 83 Z", BUFF, 1.2), circle(160, 84, 4.2, SKIN["skin"])])
    art.part("rider_arm_upper_r", C["rider_arm_upper_r"], [cap(148, 58, 152, 74, 9, "#3f5a3a", "#2c4028")])
    leg("leg_lower_br", *_sh((194, 146)), *_sh((192, 146)), False, HORSE)
    leg("leg_upper_br", *_sh((192, 106)), *_sh((194, 146)), True, HORSE)
    leg("leg_lower_fr", *_sh((242, 146)), *_sh((242, 146)), False, HORSE)
    leg("leg_upper_fr", *_sh((238, 106)), *_sh((242, 146)), True, HORSE)
    art.part("shabraque_side_red", C["horse"], shabraque(RED))
    return art

# ---------------------------------------------------------------------------------------------------------
# Ironclad: an armoured steam wagon with a bow gun, a tall funnel and two iron wheels.
IC = {"root": (140, 183), "hull": (140, 130), "wheel_back": (84, 152), "wheel_front": (206, 160), "funnel": (110, 62),
      "gun": (226, 112), "ram": (250, 146)}

def iron_wheel(cx, cy, r):
    sp = "".join(f"M{f(cx)} {f(cy)} L{f(cx + (r - 5) * math.cos(a * math.pi / 4))} {f(cy + (r - 5) * math.sin(a * math.pi / 4))} " for a in range(8))
    return [circle(cx, cy, r, IRON_SH), circle(cx, cy, r - 5, IRON, 1.4), path(sp, "none", 4.4, OL), path(sp, "none", 2.6, IRON_HI),
            circle(cx, cy, 6, BRASS, 1.4)] + [circle(cx + (r - 2.5) * math.cos(a * math.pi / 6), cy + (r - 2.5) * math.sin(a * math.pi / 6), 1.1, IRON_HI, 0) for a in range(12)]

def ironclad_band(C):
    return [path("M58 116 L232 116 L236 132 L54 132 Z", C["base"]), path("M58 116 L232 116 L233 120 L57 120 Z", C["hi"], 0),
            path("M56 128 L234 128 L236 132 L54 132 Z", C["shade"], 0), path("M132 118 L142 124 L132 130 L122 124 Z", BRASS, 1.2)]

def ironclad():
    art = Art("ironclad", (0, 0, 280, 190), "Age 4 Ironclad (Special): a steam war wagon: a riveted iron casemate on two "
              "big iron wheels, a tall smoking funnel (funnel), a bow gun (gun) and a ram (ram). It rears on its back "
              "wheel and slams down for its area blow. band_side, the painted armour band, is the side-colour slot "
              "(band_side_red its twin).")
    T = IC
    art.part("funnel", T["funnel"], [path("M100 64 L120 64 L124 20 L96 20 Z", IRON_SH), path("M92 12 L128 12 L124 22 L96 22 Z", IRON), rect(98, 40, 24, 4, BRASS, 1.2),
             ellipse(104, 7, 9, 5, SMOKE, 1.3), ellipse(117, 4, 7, 3.5, SMOKE, 1.2)])
    riv = "".join(f"M{x} 88 l0.1 0 " for x in range(74, 224, 10))
    art.part("hull", T["hull"], [path("M48 150 L48 112 L80 66 L200 66 L236 112 L252 150 Z", IRON), path("M52 148 L52 114 L82 70 L92 70 L64 116 L64 148 Z", IRON_SH, 0),
             path("M82 68 L198 68", "none", 2.0, IRON_HI), path(riv, "none", 2.4, IRON_HI),
             rect(112, 78, 16, 12, "#1e1a18", 1.2, 1), rect(150, 78, 16, 12, "#1e1a18", 1.2, 1), rect(186, 78, 12, 12, "#1e1a18", 1.2, 1),
             path("M44 150 L256 150 L252 158 L48 158 Z", IRON_SH), rect(86, 56, 48, 12, WALNUT, 1.4, 1), circle(186, 62, 6, BRASS, 1.3)])
    art.part("band_side", T["hull"], ironclad_band(BLUE))
    art.part("gun", T["gun"], [path("M214 104 L262 106 L262 118 L214 120 Z", IRON_SH), rect(258, 103, 8, 18, IRON, 1.4, 1.5), circle(218, 112, 8, IRON, 1.5)])
    art.part("ram", T["ram"], [poly([(236, 138), (268, 150), (236, 160)], IRON_HI), line(240, 150, 262, 150, IRON_SH, 1.4)])
    art.part("wheel_back", T["wheel_back"], iron_wheel(84, 152, 31))
    art.part("wheel_front", T["wheel_front"], iron_wheel(206, 160, 23))
    art.part("band_side_red", T["hull"], ironclad_band(RED))
    return art

UNITS = {"musketeer": musketeer, "grenadier": grenadier, "cannoneer": cannoneer, "dragoon": dragoon, "ironclad": ironclad}
