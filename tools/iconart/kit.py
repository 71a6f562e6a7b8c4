# Drawing kit for the icons: outlined shapes, the badges every icon sits on, and a head-and-shoulders figure.
# Every icon is drawn in a 100 x 100 cell (y down); the badge fills 4..96, so every baked icon has the same size.
import math

OL = "#1e1a18"  # the dark outline of every shape
OW = 2.6        # outline of silhouettes (about 1.9 px when the icon is shown at 72 px)
IW = 1.6        # outline of inner details

BLUE = ("#2f6fd6", "#2456a8", "#6a9cf0")  # the player's side colour: base, shade, highlight


def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def _st(sw, stroke):
    return (f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"'
            if sw else "")


def path(d, fill, sw=OW, stroke=OL, extra=""):
    return f'<path d="{d}" fill="{fill}"{_st(sw, stroke)}{extra}/>'


def poly(pts, fill, sw=OW, stroke=OL):
    return path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z", fill, sw, stroke)


def polyline(pts, color=OL, w=IW):
    return path("M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts), "none", w, color)


def circle(cx, cy, r, fill, sw=OW, stroke=OL):
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{_st(sw, stroke)}/>'


def ellipse(cx, cy, rx, ry, fill, sw=OW, rot=0, stroke=OL):
    tr = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{_st(sw, stroke)}{tr}/>'


def rect(x, y, w, h, fill, sw=OW, rx=0, rot=None, stroke=OL):
    tr = f' transform="rotate({f(rot[0])} {f(rot[1])} {f(rot[2])})"' if rot else ""
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} fill="{fill}"{_st(sw, stroke)}{tr}/>'


def line(x1, y1, x2, y2, color=OL, w=IW):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{color}" stroke-width="{f(w)}" '
            f'stroke-linecap="round"/>')


def bar(x1, y1, x2, y2, w, fill, shade=None, sw=OW):
    """A shaft or limb: a round-capped bar with an outline; `shade` adds a darker stripe along one side."""
    s = line(x1, y1, x2, y2, OL, w + 2 * sw) + line(x1, y1, x2, y2, fill, w)
    if shade:
        dx, dy = x2 - x1, y2 - y1
        L = math.hypot(dx, dy) or 1
        nx, ny = dy / L, -dx / L
        if ny < 0:
            nx, ny = -nx, -ny  # shade on the lower side
        o = w * 0.25
        s += line(x1 + nx * o, y1 + ny * o, x2 + nx * o, y2 + ny * o, shade, w * 0.4)
    return s


def g(els, tr=None, extra=""):
    t = f' transform="{tr}"' if tr else ""
    return f"<g{t}{extra}>" + "".join(flat(els)) + "</g>"


def flat(els):
    out = []
    for e in els:
        if isinstance(e, (list, tuple)):
            out.extend(flat(e))
        elif e:
            out.append(e)
    return out


def rot(els, a, cx, cy):
    return g(els, f"rotate({f(a)} {f(cx)} {f(cy)})")


def star(cx, cy, r1, r2, n, fill, sw=OW, a0=-90):
    pts = []
    for i in range(2 * n):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(a0 + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts, fill, sw)


# ---------------------------------------------------------------------------------------------------------------
# Badges. Each returns (back, front): the back is drawn first, the content clipped to the field between them,
# then the front (the rim's inner outline and its highlight); "pop" elements may cross the rim afterwards.

FIELD_R = 39  # radius of the round field (the clip circle)
SQ = (12, 12, 76, 76, 13)  # the square field: x, y, w, h, corner radius


def round_badge(ring, field):
    base, shade, hi = ring
    fb, fs = field
    back = [
        circle(50, 50, 46, base, 3),
        path("M 7.15 62 A 44.5 44.5 0 0 0 92.85 62 L 87.63 62 A 39.5 39.5 0 0 1 12.37 62 Z", shade, 0),
        circle(50, 50, FIELD_R, fb, 0),
        path(f"M 13.6 64 A {FIELD_R} {FIELD_R} 0 0 0 86.4 64 Z", fs, 0),
    ]
    front = [
        circle(50, 50, FIELD_R, "none", 2.2),
        path("M 11.5 32 A 42.5 42.5 0 0 1 46.3 7.66", "none", 2.6, hi),
    ]
    return back, front


def square_badge(ring, field):
    base, shade, hi = ring
    fb, fs = field
    x, y, w, h, r = SQ
    back = [
        rect(4, 4, 92, 92, base, 3, rx=18),
        path("M 6 70 L 6 78 Q 6 94 22 94 L 78 94 Q 94 94 94 78 L 94 70 Z", shade, 0),
        rect(x, y, w, h, fb, 0, rx=r),
        path(f"M {x} 66 L {x} {y + h - r} Q {x} {y + h} {x + r} {y + h} L {x + w - r} {y + h} "
             f"Q {x + w} {y + h} {x + w} {y + h - r} L {x + w} 66 Z", fs, 0),
    ]
    front = [
        rect(x, y, w, h, "none", 2.2, rx=r),
        path("M 8.5 40 L 8.5 22 Q 8.5 8.5 22 8.5 L 44 8.5", "none", 2.6, hi),
    ]
    return back, front


def clip_defs():
    x, y, w, h, r = SQ
    return ("<defs>"
            f'<clipPath id="roundfield"><circle cx="50" cy="50" r="{FIELD_R - 0.6}"/></clipPath>'
            f'<clipPath id="squarefield"><rect x="{x + 0.6}" y="{y + 0.6}" width="{w - 1.2}" height="{h - 1.2}" '
            f'rx="{r}"/></clipPath>'
            '<clipPath id="cell"><rect x="2.5" y="2.5" width="95" height="95"/></clipPath>'
            "</defs>")


def icon(badge, content, pop=(), shape="round"):
    back, front = badge
    clip = "roundfield" if shape == "round" else "squarefield"
    # what crosses the rim stays inside the badge's square, so every icon bakes at the same size
    return flat([back, g(content, extra=f' clip-path="url(#{clip})"'), front,
                 g(list(pop), extra=' clip-path="url(#cell)"') if pop else ""])


# ---------------------------------------------------------------------------------------------------------------
# The head-and-shoulders figure facing right (three-quarter view), head centred at (hx, hy).

def torso(cloth, shade, x0=14, x1=86, top=70, neck_x=48):
    """Shoulders and chest running off the bottom of the field."""
    return [
        path(f"M {x0} 104 C {x0} 84 {x0 + 6} {top} {neck_x - 14} {top - 1} L {neck_x + 14} {top - 1} "
             f"C {x1 - 6} {top} {x1} 84 {x1} 104 Z", cloth),
        path(f"M {x0 + 1.3} 104 C {x0 + 1.3} 86 {x0 + 6} {top + 2} {neck_x - 14} {top + 0.5} "
             f"C {x0 + 14} {top + 8} {x0 + 12} 92 {x0 + 14} 104 Z", shade, 0),
    ]


def head(skin, sshade, hx=50, hy=44, r=16, ear=True, face=True, beard=None, neck=True):
    e = []
    if neck:
        e.append(rect(hx - 7, hy + r - 6, 14, 14, skin, OW))
        e.append(rect(hx - 5.8, hy + r - 4, 5, 11, sshade, 0))
    e.append(circle(hx, hy, r, skin))
    e.append(path(f"M {hx - 2} {hy - r + 1.3} A {r - 1.3} {r - 1.3} 0 0 0 {hx - 2} {hy + r - 1.3} "
                  f"A {r * 0.75} {r} 0 0 1 {hx - 2} {hy - r + 1.3} Z", sshade, 0))
    # nose bump on the right edge
    e.append(path(f"M {hx + r - 1.2} {hy - 2} L {hx + r + 3.6} {hy + 3.5} L {hx + r - 0.6} {hy + 5.5}", skin, IW))
    if face:
        e.append(ellipse(hx + r * 0.42, hy - 1.5, 1.9, 2.6, OL, 0))
        e.append(line(hx + r * 0.18, hy - 6, hx + r * 0.72, hy - 6.6, OL, 1.9))
        e.append(line(hx + r * 0.35, hy + r * 0.55, hx + r * 0.75, hy + r * 0.5, OL, 1.5))
    if beard:
        e.append(path(f"M {hx - r * 0.55} {hy + 4} C {hx - 2} {hy + r + 8} {hx + r * 0.8} {hy + r + 6} "
                      f"{hx + r * 0.95} {hy + 6} C {hx + r * 0.5} {hy + 11} {hx - 2} {hy + 10} {hx - r * 0.55} {hy + 4} Z",
                      beard, IW))
    if ear:
        e.append(circle(hx - r * 0.3, hy + 1, 3.8, skin, IW))
    return e


def hand(x, y, skin, r=5.5):
    return circle(x, y, r, skin, IW + 0.4)


def arm(x1, y1, x2, y2, sleeve, skin, w=11, shade=None):
    """An upper arm in its sleeve from the shoulder to the hand, the hand on top."""
    return [bar(x1, y1, x2, y2, w, sleeve, shade), hand(x2, y2, skin)]


def burst(cx, cy, r, fill, n=8, sw=IW):
    return star(cx, cy, r, r * 0.55, n, fill, sw)


def puff(cx, cy, r, fill="#eeeae2", shade="#c9c3b8"):
    """A smoke cloud of three balls."""
    return [circle(cx - r * 0.7, cy + r * 0.2, r * 0.7, fill, IW), circle(cx + r * 0.6, cy + r * 0.25, r * 0.65, fill, IW),
            circle(cx, cy - r * 0.2, r * 0.85, fill, IW),
            path(f"M {cx - r * 1.2} {cy + r * 0.5} Q {cx} {cy + r * 1.1} {cx + r * 1.1} {cy + r * 0.55}", "none", IW, shade)]


def wheel(cx, cy, r, rim, hub, spokes=6, sw=OW, a0=0):
    e = [circle(cx, cy, r, rim, sw), circle(cx, cy, r * 0.7, "none", IW)]
    for i in range(spokes):
        a = math.radians(a0 + i * 360 / spokes)
        e.append(line(cx, cy, cx + r * 0.7 * math.cos(a), cy + r * 0.7 * math.sin(a), OL, IW + 0.6))
    e.append(circle(cx, cy, r * 0.22, hub, IW))
    return e


def rivets(pts, r=1.2, fill=OL):
    return [circle(x, y, r, fill, 0) for x, y in pts]
