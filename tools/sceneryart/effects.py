"""Parts of the sky effects and ambient effects: smoke puffs, pyramid glow and laser, lightning strikes, the
night overlay and searchlights, the distant plane, the moon's glow and the relay beam, and clouds."""
import random

from svgparts import blend, fmt


def cloud(doc, pal):
    p = doc.part('cloud', 120, 40, (60, 40))
    c = pal.get('cloud', '#ffffff')
    p.add('<path d="M6,38 q-4,-14 14,-14 q4,-16 24,-12 q10,-14 28,-4 q18,-6 22,12 q16,0 18,18 z" fill="%s" opacity="0.85"/>' % c)
    p.add('<path d="M14,38 q40,-6 96,0" stroke="%s" stroke-width="3" fill="none" opacity="0.8"/>' % blend(c, pal['sky'][0], 0.25))


def smoke(doc):
    for name, seed in (('smoke_a', 1), ('smoke_b', 2)):
        rnd = random.Random(seed)
        p = doc.part(name, 48, 40, (24, 20))
        for _ in range(7):
            p.add('<circle cx="%s" cy="%s" r="%s" fill="#b3aca8" opacity="0.42"/>' % (
                fmt(rnd.uniform(13, 35)), fmt(rnd.uniform(13, 27)), fmt(rnd.uniform(8, 12))))
        p.add('<circle cx="24" cy="20" r="11" fill="#c9c3bf" opacity="0.45"/>')


def pyramid(doc):
    g = doc.gradient('pyrGlow', [(0, '#fffbe0', 1), (0.35, '#ffe07a', 0.75), (1, '#ffb84a', 0)], radial=True)
    doc.part('glow', 80, 80, (40, 40)).add('<circle cx="40" cy="40" r="40" fill="%s"/>' % g)
    beam = doc.gradient('laserBeam', [(0, '#ff6a3a', 0), (0.5, '#fff4c8', 1), (1, '#ff6a3a', 0)], x2=1, y2=0)
    doc.part('laser', 10, 100, (5, 100)).add('<rect x="0" y="0" width="10" height="100" fill="%s"/>' % beam).add(
        '<rect x="4" y="0" width="2" height="100" fill="#ffffff"/>')


def lightning(doc):
    for name, path in (('strike_a', 'M30,0 L22,40 L34,42 L18,90 L28,92 L14,130'),
                       ('strike_b', 'M20,0 L30,34 L18,38 L36,84 L24,86 L40,130')):
        p = doc.part(name, 54, 130, (27, 0))
        p.add('<path d="%s" stroke="#b9d4ff" stroke-width="7" fill="none" opacity="0.45" stroke-linejoin="round"/>' % path)
        p.add('<path d="%s" stroke="#ffffff" stroke-width="2.6" fill="none" stroke-linejoin="round"/>' % path)


def night(doc):
    g = doc.gradient('nightFade', [(0, '#070b24', 0.97), (0.6, '#101a40', 0.9), (1, '#1c2a55', 0.75)])
    p = doc.part('night', 900, 340, (450, 170))
    p.add('<rect x="0" y="0" width="900" height="340" fill="%s"/>' % g)
    rnd = random.Random(55)
    for _ in range(160):
        p.add('<circle cx="%s" cy="%s" r="%s" fill="#ffffff" opacity="%s"/>' % (
            fmt(rnd.uniform(0, 900)), fmt(rnd.uniform(0, 200)), rnd.choice([0.6, 0.9, 1.2]), fmt(rnd.uniform(0.35, 0.95))))
    p.add('<circle cx="700" cy="60" r="16" fill="#f4f0dc"/><circle cx="706" cy="55" r="14" fill="#101a40"/>')
    beam = doc.gradient('searchBeam', [(0, '#fff8d8', 0), (1, '#fff8d8', 0.55)])
    s = doc.part('searchlights', 300, 240, (150, 240))
    s.add('<path d="M140,240 L40,0 L100,0 Z" fill="%s"/>' % beam)
    s.add('<path d="M160,240 L230,0 L290,0 Z" fill="%s"/>' % beam)
    s.add('<rect x="138" y="232" width="24" height="8" fill="#3a3430"/>')


def plane(doc):
    p = doc.part('plane', 80, 26, (40, 13))
    p.add('<path d="M4,14 q0,-5 10,-5 l50,0 q10,0 14,5 q-4,5 -14,5 l-50,0 q-10,0 -10,-5 z" fill="#c7d0d8" stroke="#4a545e" stroke-width="0.8"/>')
    p.add('<path d="M30,12 l14,-10 l6,0 l-6,10 z M32,16 l12,8 l6,0 l-6,-8 z M64,10 l8,-9 l5,0 l-4,9 z" fill="#a9b4be" stroke="#4a545e" stroke-width="0.8"/>')
    for x in range(18, 60, 7):
        p.add('<rect x="%s" y="11" width="3" height="2.4" fill="#39424b"/>' % x)


def moon(doc):
    g = doc.gradient('moonGlow', [(0, '#ffffff', 0.9), (0.4, '#c9f6ff', 0.55), (1, '#7fe9ff', 0)], radial=True)
    beam = doc.gradient('moonBeam', [(0, '#7fe9ff', 0), (0.5, '#e8fdff', 0.95), (1, '#7fe9ff', 0)], x2=1, y2=0)
    p = doc.part('moon_glow', 100, 260, (50, 50))
    p.add('<circle cx="50" cy="50" r="50" fill="%s"/>' % g)
    p.add('<rect x="44" y="50" width="12" height="210" fill="%s"/>' % beam)
    r = doc.part('relay_beam', 16, 200, (8, 200))
    r.add('<rect x="0" y="0" width="16" height="200" fill="%s"/>' % beam)
    r.add('<circle cx="8" cy="196" r="6" fill="#e8fdff" opacity="0.9"/>')
