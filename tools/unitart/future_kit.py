# Drawing pieces shared by the modern (age 6) and future (age 7) units: armoured limbs, gloves, boots with knee
# pads, plate carriers, guns drawn level at the near hand, robot joints. Built on the shared humanoid body.
from svgkit import *
from humanoid import J, BLUE, RED

GLOVE, GLOVE_SH = "#2b2a28", "#1b1a19"

def arm_near(sleeve, sleeve_sh, glove=GLOVE, pad=None):
    """Near arm parts (upper, lower) in a sleeve with a gloved hand; `pad` adds a shoulder/elbow plate colour."""
    up = [cap(*J["sh_r"], *J["el_r"], 10.5, sleeve, sleeve_sh)]
    if pad: up.append(path("M64 51 Q71 48 77 53 L76 62 Q70 60 64 61 Z", pad, 1.5))
    lo = [cap(*J["el_r"], *J["ha_r"], 9, sleeve, sleeve_sh), circle(*J["ha_r"], 5, glove)]
    if pad: lo.append(circle(*J["el_r"], 4.2, pad, 1.4))
    return up, lo

def arm_far(sleeve_far, glove=GLOVE_SH):
    up = [cap(*J["sh_l"], *J["el_l"], 10.5, sleeve_far)]
    lo = [cap(*J["el_l"], *J["ha_l"], 9, sleeve_far), circle(*J["ha_l"], 5, glove)]
    return up, lo

def boot_leg(far, trouser, trouser_sh, boot, pad=None, boot_h=11):
    """Lower leg (shin, knee pad, tall boot and foot) of the near or far leg."""
    kn, an = (J["kn_l"], J["an_l"]) if far else (J["kn_r"], J["an_r"])
    x = an[0]
    out = [cap(*kn, *an, 10.5, trouser, None if far else trouser_sh),
           path(f"M{f(x-6)} {f(an[1]-boot_h)} L{f(x+6)} {f(an[1]-boot_h)} L{f(x+6.5)} {f(an[1]+1)} L{f(x-6.5)} {f(an[1]+1)} Z", boot),
           path(f"M{f(x-6.5)} 124.5 L{f(x+4)} 123.5 Q{f(x+13)} 125 {f(x+13.5)} 130 L{f(x+13.5)} 133 L{f(x-7)} 133 Z", boot),
           line(x - 6.5, 131.2, x + 13.2, 131.2, "#151412", 1.6)]
    if pad:
        out.append(rect(kn[0] - 5.5 + (1 if not far else 0), kn[1] - 5, 11, 10, pad, 1.5, 2.5))
    return out

def thigh(far, fill, shade=None):
    h, k = (J["hip_l"], J["kn_l"]) if far else (J["hip_r"], J["kn_r"])
    return [cap(*h, *k, 12.5, fill, shade)]

def plate_carrier(C, pouch, pouch_sh, y0=52, y1=84):
    """A plate carrier over the torso in the side colour, with mag pouches along its lower edge."""
    out = [path(f"M46 {y0+4} Q61 {y0-2} 77 {y0+3} L78 {y1} L45 {y1} Z", C["base"]),
           path(f"M47.5 {y0+5} Q51 {y0+1} 55 {y0} L53 {y1-1} L46.5 {y1-1} Z", C["shade"], 0),
           path(f"M60 {y0+2} L60 {y1-12}", "none", 1.2, C["shade"]),
           path(f"M63 {y0+7} L75 {y0+8}", "none", 2.0, C["hi"])]
    for i, x in enumerate((49, 57.5, 66)):
        out += [rect(x, y1 - 12, 8, 11, pouch, 1.3, 1.2), rect(x, y1 - 12, 8, 3.4, pouch_sh, 1.1, 1)]
    return out

def rifle(metal, metal_sh, metal_hi, furn, furn_sh, length=36, mag=True, scope=False, stock=26):
    """A rifle drawn level at the near hand (grip under the hand), muzzle forward (+x)."""
    hx, hy = J["ha_r"]
    b0, b1 = hx + 12, hx + length
    out = [path(f"M{f(hx-stock)} {f(hy-7)} L{f(hx-8)} {f(hy-6)} L{f(hx-8)} {f(hy+1)} L{f(hx-stock+2)} {f(hy+5)} Q{f(hx-stock-1)} {f(hy+4)} {f(hx-stock)} {f(hy-7)} Z", furn),
           path(f"M{f(hx-stock+1)} {f(hy+1)} L{f(hx-9)} {f(hy-1.5)}", "none", 1.2, furn_sh),
           cap(b0, hy - 4, b1, hy - 4, 2.6, metal),
           rect(hx + 11, hy - 7.5, length * 0.42, 6.5, furn, 1.5, 1.5),
           rect(hx - 10, hy - 9, 23, 8, metal, 1.6, 1.2),
           line(hx - 8, hy - 7.2, hx + 10, hy - 7.2, metal_hi, 1.2),
           rect(hx - 3.5, hy - 2, 5.5, 9, furn_sh, 1.3, 1.5),
           rect(b1 - 1, hy - 6, 5, 4, metal_sh, 1.3, 0.8)]
    if mag:
        out.append(path(f"M{f(hx+3)} {f(hy-1.5)} L{f(hx+9.5)} {f(hy-1.5)} Q{f(hx+12)} {f(hy+7)} {f(hx+9.5)} {f(hy+11)} L{f(hx+4.5)} {f(hy+10)} Q{f(hx+6)} {f(hy+5)} {f(hx+3)} {f(hy-1.5)} Z", metal_sh))
    if scope:
        out += [rect(hx - 6, hy - 16.5, 22, 6, metal_sh, 1.5, 2.5), rect(hx + 14, hy - 17.5, 5, 8, metal, 1.3, 1),
                rect(hx - 8, hy - 17, 4, 7, metal, 1.3, 1), line(hx - 2, hy - 10.5, hx - 2, hy - 9, OL, 1.6),
                line(hx + 10, hy - 10.5, hx + 10, hy - 9, OL, 1.6), ellipse(hx + 18.5, hy - 13.5, 1.2, 2.4, "#7fd0ff", 0.8)]
    else:
        out.append(poly([(b1 - 6, hy - 5), (b1 - 4, hy - 10), (b1 - 2, hy - 5)], metal_sh, 1.1))
        out.append(rect(hx - 2, hy - 12, 6, 3.5, metal_sh, 1.2, 0.8))
    return out

def robot_limb(a, b, w, fill, shade, joint, far=False):
    """An armoured robot limb segment: a plated bar with a round joint at the top end."""
    return [cap(*a, *b, w, fill, None if far else shade), circle(*a, w * 0.42, joint, 1.4)]
