# The shared humanoid body (facing right, feet at y 133): joints, limbs, torso, head. Every humanoid unit
# builds on it so the rigs share one bone layout and the clips in data/anim/units/common/ fit all of them.
from svgkit import *

J = {
    "root": (60, 133), "hip": (60, 88), "waist": (60, 86), "neck": (62, 48),
    "sh_l": (53, 55), "el_l": (50, 71), "ha_l": (50, 85),
    "sh_r": (70, 55), "el_r": (73, 71), "ha_r": (74, 85),
    "hip_l": (55, 91), "kn_l": (54, 110), "an_l": (53, 127),
    "hip_r": (66, 91), "kn_r": (67, 110), "an_r": (67, 127),
}
VIEWBOX = (0, 0, 150, 150)

BLUE = {"base": "#2f6fd6", "shade": "#2456a8", "hi": "#6a9cf0"}
RED = {"base": "#d63a2f", "shade": "#a82b22", "hi": "#f07a6a"}

def foot(ax, fill, boot_top=None):
    x = ax
    d = f"M{f(x-6)} 125 L{f(x+3)} 124 Q{f(x+12)} 125.5 {f(x+12.5)} 130.5 L{f(x+12.5)} 133 L{f(x-6.5)} 133 Z"
    return path(d, fill)

def face(hx, hy, P, beard=None, brow=True):
    """Eye, brow, nose and mouth of a head circle centred (hx, hy), radius 15, facing right."""
    out = [path(f"M{f(hx+13.5)} {f(hy-1)} Q{f(hx+19.5)} {f(hy+3)} {f(hx+14)} {f(hy+6)}", P["skin"], 1.6)]
    out.append(ellipse(hx + 8, hy - 0.5, 2.6, 3.1, "#ffffff", 1.1))
    out.append(circle(hx + 9, hy - 0.2, 1.6, OL, 0))
    if brow: out.append(line(hx + 4.5, hy - 5.2, hx + 11.5, hy - 5.8, OL, 1.8))
    out.append(path(f"M{f(hx+7)} {f(hy+8.5)} Q{f(hx+10)} {f(hy+9.6)} {f(hx+12.5)} {f(hy+8)}", "none", 1.2))
    if beard:
        out.append(path(f"M{f(hx-2)} {f(hy+6)} Q{f(hx+2)} {f(hy+18)} {f(hx+9)} {f(hy+16)} Q{f(hx+13)} {f(hy+14)} "
                        f"{f(hx+13)} {f(hy+10)} Q{f(hx+9)} {f(hy+11.5)} {f(hx+5)} {f(hy+9)} Z", beard, 1.5))
    return out

def head_base(P, hx=63, hy=32):
    """Neck, skull, ear. Returns elements; add hair or helmet after it."""
    return [rect(58, 40, 9, 10, P["skin"], OW),
            circle(hx, hy, 15, P["skin"]),
            path(f"M{f(hx-15)} {f(hy+2)} A15 15 0 0 0 {f(hx-4)} {f(hy+14.5)} Q{f(hx-12)} {f(hy+10)} {f(hx-15)} {f(hy+2)} Z",
                 P["skin_sh"], 0),
            ellipse(hx - 5, hy + 2, 2.6, 3.4, P["skin_sh"], 1.2)]

def humanoid(art, P, x):
    """Adds the body parts in paint order. `x` holds the unit's own pieces:
    back: parts behind everything; offhand_back / offhand_front: the far-hand prop (behind the body or over
    it); legs/pelvis/torso/arms: element lists overriding the defaults; side: (id, elements, pivot) on the
    torso or pelvis; head: elements for the head part (after head_base); head_after: parts on the head bone
    drawn over the head (a plume); weapon: the near-hand prop parts."""
    g = lambda k: J[k]
    for p in x.get("back", []): art.part(*p)
    # far arm
    sl = x.get("sleeve_l", P["skin"]); 
    art.part("arm_lower_l", g("el_l"), x.get("arm_lower_l") or [
        cap(*g("el_l"), *g("ha_l"), 8.5, P["skin_sh"]), circle(*g("ha_l"), 4.8, P["skin_sh"])])
    art.part("arm_upper_l", g("sh_l"), x.get("arm_upper_l") or [cap(*g("sh_l"), *g("el_l"), 10, P.get("sleeve_far", P["skin_sh"]))])
    for p in x.get("offhand_back", []): art.part(*p)
    # far leg
    art.part("leg_lower_l", g("kn_l"), x.get("leg_lower_l") or [
        cap(*g("kn_l"), *g("an_l"), 10, P["leg_far"]), foot(g("an_l")[0], P["boot_far"])])
    art.part("leg_upper_l", g("hip_l"), x.get("leg_upper_l") or [cap(*g("hip_l"), *g("kn_l"), 12, P["thigh_far"])])
    art.part("pelvis", g("hip"), x["pelvis"])
    art.part("leg_lower_r", g("kn_r"), x.get("leg_lower_r") or [
        cap(*g("kn_r"), *g("an_r"), 10, P["leg"], P.get("leg_sh")), foot(g("an_r")[0], P["boot"])])
    art.part("leg_upper_r", g("hip_r"), x.get("leg_upper_r") or [cap(*g("hip_r"), *g("kn_r"), 12, P["thigh"], P.get("thigh_sh"))])
    art.part("torso", g("waist"), x["torso"])
    for p in x.get("side_torso", []): art.part(*p)
    art.part("head", g("neck"), head_base(P) + x["head"])
    for p in x.get("head_after", []): art.part(*p)
    for p in x.get("offhand_front", []): art.part(*p)
    for p in x.get("weapon", []): art.part(*p)
    art.part("arm_lower_r", g("el_r"), x.get("arm_lower_r") or [
        cap(*g("el_r"), *g("ha_r"), 8.5, P["skin"], P["skin_sh"]), circle(*g("ha_r"), 4.8, P["skin"])])
    art.part("arm_upper_r", g("sh_r"), x.get("arm_upper_r") or [cap(*g("sh_r"), *g("el_r"), 10, P.get("sleeve", P["skin"]), P.get("sleeve_sh", P["skin_sh"]))])

def torso_shape(fill, shade, belt=None, belt_y=84):
    out = [path("M45 60 Q46 46 61 45 Q76 45 78 58 L77 89 L45 89 Z", fill),
           path("M46.5 60 Q47.5 48 55 46.5 Q50 56 51 88 L46 88 Z", shade, 0)]
    if belt: out.append(rect(44.5, belt_y, 33, 6, belt, 1.5, 1))
    return out

def at_hand_r(els, ox=67, oy=84, rot=0):
    """Props drawn around the old hand point (ox, oy), moved to the near hand (and turned `rot` degrees
    clockwise about it, so a prop held up leans forward)."""
    hx, hy = J['ha_r']
    return [group(els, tr=f"rotate({f(rot)} {f(hx)} {f(hy)}) translate({f(hx-ox)} {f(hy-oy)})")]

def at_hand_l(els, ox=56, oy=84):
    return [group(els, tr=f"translate({f(J['ha_l'][0]-ox)} {f(J['ha_l'][1]-oy)})")]
