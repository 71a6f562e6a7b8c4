"""Small helpers for drawing the battlefield scenery as SVG parts.

Coordinates are SVG units, 10 per world unit, y down. Every part is a top-level group drawn in its own box
starting at (0, 0); the baker renders each group alone, so boxes may overlap in the document.
"""
import math
import random

UNITS_PER_WORLD = 10


def fmt(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def pts(points):
    return ' '.join(fmt(x) + ',' + fmt(y) for x, y in points)


def ridge(width, height, base, amps, seed, step=10):
    """Points of a smooth ridge line across `width`: y = base - sum of sines (a positive amp raises it)."""
    rnd = random.Random(seed)
    waves = [(a, rnd.uniform(0.6, 1.4) * 2 * math.pi / w, rnd.uniform(0, 2 * math.pi)) for a, w in amps]
    out = []
    x = 0.0
    while x <= width + 0.01:
        y = base
        for a, k, ph in waves:
            y -= a * (0.5 + 0.5 * math.sin(k * x + ph))
        out.append((x, max(1.0, min(height, y))))
        x += step
    return out


def ridge_path(points, width, height):
    """A closed shape under a ridge line, down to the bottom of its box."""
    d = 'M0,%s ' % fmt(height)
    d += 'L' + ' L'.join(fmt(x) + ',' + fmt(y) for x, y in points)
    d += ' L%s,%s Z' % (fmt(width), fmt(height))
    return d


class Part:
    """One top-level group: a sprite."""

    def __init__(self, name, width, height, pivot=None):
        """`pivot`: the point (SVG units inside the box) the sprite is placed by; bottom centre by default."""
        self.name, self.width, self.height = name, width, height
        self.pivot = pivot if pivot is not None else (width / 2, height)
        self.body = []

    def add(self, text):
        self.body.append(text)
        return self

    def svg(self):
        marker = '<circle id="%s_pivot" cx="%s" cy="%s" r="0.3" fill="#000"/>' % (self.name, fmt(self.pivot[0]), fmt(self.pivot[1]))
        return '  <g id="%s">\n    %s\n    %s\n  </g>\n' % (self.name, '\n    '.join(self.body), marker)


class Document:
    def __init__(self, comment):
        self.comment = comment
        self.defs = []
        self.parts = []

    def gradient(self, gid, stops, x2=0, y2=1, radial=False):
        s = ''.join('<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (fmt(o), c, fmt(a)) for o, c, a in stops)
        if radial:
            self.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>' % (gid, s))
        else:
            self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="%s" y2="%s">%s</linearGradient>'
                             % (gid, fmt(x2), fmt(y2), s))
        return 'url(#%s)' % gid

    def part(self, name, width, height, pivot=None):
        p = Part(name, width, height, pivot)
        self.parts.append(p)
        return p

    def text(self):
        w = max(p.width for p in self.parts)
        h = max(p.height for p in self.parts)
        out = ['<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 %s %s" width="%s" height="%s">\n'
               % (fmt(w), fmt(h), fmt(w), fmt(h)),
               '  <!-- %s -->\n' % self.comment,
               '  <defs>\n    ' + '\n    '.join(self.defs) + '\n  </defs>\n']
        out += [p.svg() for p in self.parts]
        out.append('</svg>\n')
        return ''.join(out)


def blend(a, b, t):
    """Mixes two #rrggbb colours (t = 0 gives a)."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return '#' + ''.join('%02x' % round(x + (y - x) * t) for x, y in zip(ca, cb))
