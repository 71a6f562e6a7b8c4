# Small SVG authoring kit for the unit art: outlined capsules, shapes, and parts with pivot markers.
import math, json, os

OL = "#1e1a18"   # the dark outline of every shape
OW = 1.8         # outline width in SVG units (about 2.7 px at 1080p on screen)

def f(v):
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s

def cap(x1, y1, x2, y2, w, fill, shade=None):
    """A limb: a round-capped bar with an outline; `shade` adds a darker stripe along its lower/back side."""
    s = (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{OL}" stroke-width="{f(w + 2 * OW)}" '
         f'stroke-linecap="round"/>'
         f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{fill}" stroke-width="{f(w)}" '
         f'stroke-linecap="round"/>')
    if shade:
        dx, dy = x2 - x1, y2 - y1
        L = math.hypot(dx, dy) or 1
        nx, ny = -dy / L, dx / L          # left normal
        if nx > 0: nx, ny = -nx, -ny      # shade toward the back (-x)
        o = w * 0.26
        s += (f'<line x1="{f(x1 + nx * o)}" y1="{f(y1 + ny * o)}" x2="{f(x2 + nx * o)}" y2="{f(y2 + ny * o)}" '
              f'stroke="{shade}" stroke-width="{f(w * 0.38)}" stroke-linecap="round"/>')
    return s

def line(x1, y1, x2, y2, color=OL, w=1.2):
    return (f'<line x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}" stroke="{color}" stroke-width="{f(w)}" '
            f'stroke-linecap="round"/>')

def path(d, fill, sw=OW, stroke=OL, extra=""):
    st = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round" stroke-linecap="round"' if sw else ""
    return f'<path d="{d}" fill="{fill}"{st}{extra}/>'

def poly(pts, fill, sw=OW, stroke=OL):
    d = "M" + " L".join(f"{f(x)} {f(y)}" for x, y in pts) + " Z"
    return path(d, fill, sw, stroke)

def circle(cx, cy, r, fill, sw=OW, stroke=OL):
    st = f' stroke="{stroke}" stroke-width="{f(sw)}"' if sw else ""
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{fill}"{st}/>'

def ellipse(cx, cy, rx, ry, fill, sw=OW, rot=0, stroke=OL):
    st = f' stroke="{stroke}" stroke-width="{f(sw)}"' if sw else ""
    tr = f' transform="rotate({f(rot)} {f(cx)} {f(cy)})"' if rot else ""
    return f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{st}{tr}/>'

def rect(x, y, w, h, fill, sw=OW, rx=0, rot=None, stroke=OL):
    st = f' stroke="{stroke}" stroke-width="{f(sw)}" stroke-linejoin="round"' if sw else ""
    tr = f' transform="rotate({f(rot[0])} {f(rot[1])} {f(rot[2])})"' if rot else ""
    r = f' rx="{f(rx)}"' if rx else ""
    return f'<rect x="{f(x)}" y="{f(y)}" width="{f(w)}" height="{f(h)}"{r} fill="{fill}"{st}{tr}/>'

def group(els, rot=None, tr=None):
    t = ""
    if rot: t = f' transform="rotate({f(rot[0])} {f(rot[1])} {f(rot[2])})"'
    if tr: t = f' transform="{tr}"'
    return f'<g{t}>' + "".join(els) + '</g>'

class Art:
    """One character: top-level parts in paint order, each with its pivot marker."""
    def __init__(self, name, viewbox, comment):
        self.name, self.viewbox, self.comment = name, viewbox, comment
        self.parts = []   # (id, [elements], pivot (x, y))
        self.ids = set()

    def part(self, pid, pivot, *els):
        assert pid not in self.ids, pid
        self.ids.add(pid)
        flat = []
        for e in els:
            if isinstance(e, (list, tuple)): flat.extend(e)
            else: flat.append(e)
        self.parts.append((pid, flat, pivot))

    def pivot(self, pid):
        for p in self.parts:
            if p[0] == pid: return p[2]
        raise KeyError(pid)

    def write(self, path_svg, scale, comment_bake):
        x, y, w, h = self.viewbox
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               f'<!-- {self.comment} -->',
               f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{f(x)} {f(y)} {f(w)} {f(h)}" width="{f(w)}" height="{f(h)}">']
        for pid, els, (px, py) in self.parts:
            out.append(f'  <g id="{pid}">')
            for e in els: out.append("    " + e)
            out.append(f'    <circle id="{pid}_pivot" cx="{f(px)}" cy="{f(py)}" r="0.6" fill="#ff0000"/>')
            out.append('  </g>')
        out.append('</svg>')
        os.makedirs(os.path.dirname(path_svg), exist_ok=True)
        with open(path_svg, "w") as fh: fh.write("\n".join(out) + "\n")
        side = path_svg[:-4] + ".bake.json"
        with open(side, "w") as fh:
            fh.write(json.dumps({"comment": comment_bake, "scale": scale, "parts": [p[0] for p in self.parts]},
                                indent=1) + "\n")
