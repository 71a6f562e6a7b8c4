"""The seven ages' scenery: palettes and the drawing of each layer.

Layers (world units; 10 SVG units each): far 110 x 16, mid 140 x 11, ground 180 x 9, foreground props and
back-edge props, plus the sky strip and the parts the sky effects use. Distance makes colours lighter and
greyer (blended towards the horizon colour), so units stand out against everything behind them.
"""
import math
import random

from svgparts import blend, fmt, pts, ridge, ridge_path

FAR_W, FAR_H = 1100, 160
MID_W, MID_H = 1400, 110
GROUND_W, GROUND_H = 1800, 90
OUTLINE = 0.8  # near outlines: about 2.5 px at 1080p


PALETTES = {
    1: dict(name='stone age', sky=('#6fa9d6', '#a9cfe6', '#f4dcaa'), far='#a898ab', far2='#8d7f93',
            mid='#8fb06a', mid2='#6e8f4f', lip='#7aa640', ground='#93603d', strata='#7a4c2f', line='#3b2416'),
    2: dict(name='antiquity', sky=('#7bb8e4', '#b6d9ee', '#f6e6b6'), far='#e2c58e', far2='#cfad70',
            mid='#d8bd84', mid2='#b89a5e', lip='#d6b062', ground='#caa05a', strata='#b08648', line='#4f3a1d'),
    3: dict(name='middle ages', sky=('#6ea6db', '#a8cdea', '#e4f0ee'), far='#9fb0c4', far2='#8797ad',
            mid='#86a85e', mid2='#5f8446', lip='#6f9f3c', ground='#7d5b3b', strata='#684a2f', line='#2f2414'),
    4: dict(name='gunpowder', sky=('#7d8fa8', '#a9b5c3', '#ddd8cb'), far='#a3aa9c', far2='#8c9486',
            mid='#9aa27a', mid2='#7b845f', lip='#7f8c48', ground='#6e5944', strata='#5b4837', line='#2b2219', cloud='#e6e8ea'),
    5: dict(name='industrial war', sky=('#8a8484', '#b3a396', '#e7bf8e'), far='#978a84', far2='#7f736e',
            mid='#8f7c6a', mid2='#735f50', lip='#7c7148', ground='#5f4b3b', strata='#4d3c30', line='#241a13', cloud='#cbbfb4'),
    6: dict(name='modern war', sky=('#5f9bd0', '#9cc4e2', '#dbe9ee'), far='#a3b3c1', far2='#8d9eae',
            mid='#8eab6e', mid2='#6f8d55', lip='#6f934a', ground='#6b6f70', strata='#585c5e', line='#23272a'),
    7: dict(name='future', sky=('#1f1a46', '#4a3a86', '#c98bb8'), far='#6f5f9e', far2='#58497f',
            mid='#4d5c8c', mid2='#3b476e', lip='#46e0ff', ground='#3b4257', strata='#2f3548', line='#12151f'),
}


def haze(color, pal, t):
    """A colour pushed towards the horizon by distance t (0 near, 1 gone)."""
    return blend(color, pal['sky'][2], t)


def sky(doc, age, pal):
    top, mid, horizon = pal['sky']
    g = doc.gradient('sky%d' % age, [(0, top, 1), (0.55, mid, 1), (0.82, horizon, 1), (1, horizon, 1)])
    doc.part('sky', 20, 340, (10, 170)).add('<rect x="0" y="0" width="20" height="340" fill="%s"/>' % g)


def far_layer(doc, age, pal, features):
    g = doc.gradient('far%d' % age, [(0, haze(pal['far'], pal, 0.15), 1), (1, haze(pal['far'], pal, 0.55), 1)])
    g2 = doc.gradient('farb%d' % age, [(0, haze(pal['far2'], pal, 0.1), 1), (1, haze(pal['far2'], pal, 0.45), 1)])
    p = doc.part('far', FAR_W, FAR_H)
    back = ridge(FAR_W, FAR_H, 95, [(40, 320), (22, 150), (8, 60)], seed=age * 11)
    front = ridge(FAR_W, FAR_H, 125, [(26, 260), (12, 110)], seed=age * 13 + 5)
    p.add('<path d="%s" fill="%s"/>' % (ridge_path(back, FAR_W, FAR_H), g))
    FAR_FEATURES[age](p, doc, pal, features)
    p.add('<path d="%s" fill="%s"/>' % (ridge_path(front, FAR_W, FAR_H), g2))


def mountains(p, pal, peaks, snow=None, tone=0.25):
    for x, w, h in peaks:
        y = FAR_H - h
        c = haze(pal['far2'], pal, tone)
        p.add('<path d="M%s,%s L%s,%s L%s,%s Z" fill="%s"/>' % (fmt(x - w / 2), FAR_H, fmt(x), fmt(y), fmt(x + w / 2), FAR_H, c))
        p.add('<path d="M%s,%s L%s,%s L%s,%s Z" fill="%s" opacity="0.35"/>'
              % (fmt(x), fmt(y), fmt(x + w / 2), FAR_H, fmt(x + w * 0.1), FAR_H, haze('#ffffff', pal, 0.2)))
        if snow:
            sw = w * 0.18
            p.add('<path d="M%s,%s L%s,%s L%s,%s L%s,%s L%s,%s Z" fill="%s"/>' % (
                fmt(x - sw), fmt(y + h * 0.18), fmt(x), fmt(y), fmt(x + sw), fmt(y + h * 0.18),
                fmt(x + sw * 0.3), fmt(y + h * 0.13), fmt(x - sw * 0.4), fmt(y + h * 0.2), snow))


def far_age1(p, doc, pal, f):
    p.add('<circle cx="230" cy="40" r="34" fill="%s" opacity="0.35"/>' % '#fff3c4')
    p.add('<circle cx="230" cy="40" r="22" fill="#fff0b8"/>')
    mountains(p, pal, [(110, 260, 80), (420, 300, 95), (960, 280, 85)])
    # The volcano: a cone with a glowing crater and lava streaks.
    vx, vy = 690, 22
    c = haze('#7d6a74', pal, 0.25)
    p.add('<path d="M520,160 L%s,%s L%s,%s L880,160 Z" fill="%s"/>' % (vx - 22, vy, vx + 22, vy, c))
    p.add('<path d="M%s,%s L%s,%s L880,160 L760,160 Z" fill="%s" opacity="0.6"/>' % (vx + 5, vy, vx + 22, vy, haze('#5e4d57', pal, 0.2)))
    p.add('<path d="M%s,%s q6,-5 12,0 q6,-5 12,0 q6,-4 10,0 z" fill="#f29a4a"/>' % (vx - 17, vy + 1))
    p.add('<path d="M%s,%s q-8,30 -22,60 q10,-28 14,-60 z" fill="#e8743a" opacity="0.85"/>' % (vx - 4, vy + 2))
    p.add('<path d="M%s,%s q10,40 26,76 q-16,-34 -20,-76 z" fill="#e8743a" opacity="0.7"/>' % (vx + 8, vy + 2))
    f['crater'] = (vx, vy)


def far_age2(p, doc, pal, f):
    p.add('<circle cx="880" cy="38" r="30" fill="#fff6d0" opacity="0.35"/><circle cx="880" cy="38" r="19" fill="#fff3c2"/>')
    for x, w, h, key in [(330, 340, 140, 'pyramid'), (520, 220, 96, None), (170, 170, 70, None)]:
        y = FAR_H - h
        lit, shade = haze('#e8c88a', pal, 0.2), haze('#c49a5a', pal, 0.2)
        p.add('<path d="M%s,%s L%s,%s L%s,%s Z" fill="%s"/>' % (fmt(x - w / 2), FAR_H, x, fmt(y), x, FAR_H, lit))
        p.add('<path d="M%s,%s L%s,%s L%s,%s Z" fill="%s"/>' % (x, fmt(y), fmt(x + w / 2), FAR_H, x, FAR_H, shade))
        p.add('<path d="M%s,%s L%s,%s L%s,%s Z" fill="#f6e3a8"/>' % (fmt(x - w * 0.07), fmt(y + h * 0.14), x, fmt(y), fmt(x + w * 0.07), fmt(y + h * 0.14)))
        if key:
            f[key] = (x, y)
    mountains(p, pal, [(760, 360, 45), (1010, 240, 38)], tone=0.45)


def far_age3(p, doc, pal, f):
    mountains(p, pal, [(150, 300, 115), (380, 340, 135), (640, 300, 105), (930, 360, 125)], snow='#f4f7fb')
    # A castle on a far hill.
    c = haze('#8c97a8', pal, 0.3)
    x0, base = 720, 118
    p.add('<path d="M660,160 Q720,100 800,118 L860,160 Z" fill="%s"/>' % haze(pal['far2'], pal, 0.2))
    p.add('<rect x="%s" y="%s" width="70" height="26" fill="%s"/>' % (x0, base - 26, c))
    for tx in (x0 - 6, x0 + 62):
        p.add('<rect x="%s" y="%s" width="14" height="42" fill="%s"/>' % (tx, base - 42, c))
        p.add('<path d="M%s,%s l7,-14 l7,14 z" fill="%s"/>' % (tx, base - 42, haze('#8a5a5a', pal, 0.3)))
    p.add('<rect x="%s" y="%s" width="18" height="50" fill="%s"/>' % (x0 + 26, base - 50, c))
    p.add('<path d="M%s,%s l9,-18 l9,18 z" fill="%s"/>' % (x0 + 26, base - 50, haze('#8a5a5a', pal, 0.3)))


def far_age4(p, doc, pal, f):
    mountains(p, pal, [(200, 420, 70), (700, 460, 80), (1000, 300, 60)], tone=0.35)
    c = haze('#8c8780', pal, 0.3)
    # A windmill and a church spire on the hills.
    wx, wy = 430, 108
    p.add('<path d="M%s,%s l6,-34 l12,0 l6,34 z" fill="%s"/>' % (wx - 12, wy, c))
    for a in (20, 110, 200, 290):
        r = math.radians(a)
        p.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="3"/>'
              % (wx, wy - 34, fmt(wx + 26 * math.cos(r)), fmt(wy - 34 + 26 * math.sin(r)), c))
    p.add('<rect x="820" y="92" width="20" height="30" fill="%s"/><path d="M818,92 l12,-36 l12,36 z" fill="%s"/>' % (c, c))


def far_age5(p, doc, pal, f):
    mountains(p, pal, [(180, 420, 55), (820, 460, 60)], tone=0.35)
    c = haze('#6f625d', pal, 0.25)
    smoke = haze('#5a514d', pal, 0.35)
    for x, w, h in [(300, 110, 40), (520, 150, 48), (760, 120, 36)]:
        p.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (x, 160 - h - 20, w, h + 20, c))
        p.add('<path d="M%s,%s l20,-14 l0,14 l20,-14 l0,14 l20,-14 l0,14 z" fill="%s"/>' % (x, 160 - h - 20, c))
    for x, h in [(330, 90), (360, 110), (560, 120), (600, 96), (790, 104)]:
        p.add('<rect x="%s" y="%s" width="9" height="%s" fill="%s"/>' % (x, 160 - h, h, c))
        p.add('<path d="M%s,%s c-20,-12 -10,-30 10,-34 c20,-6 40,-24 70,-20 c-30,6 -40,24 -60,30 c-10,4 -16,14 -20,24 z" '
              'fill="%s" opacity="0.55"/>' % (x + 4, 160 - h, smoke))


def far_age6(p, doc, pal, f):
    rnd = random.Random(6)
    x = 40
    c, win = haze('#8a9aab', pal, 0.25), haze('#dfe9f0', pal, 0.2)
    while x < 1060:
        w, h = rnd.randint(30, 60), rnd.randint(40, 110)
        p.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (x, 160 - h, w, h, c))
        for wy in range(160 - h + 8, 150, 12):
            for wx in range(x + 5, x + w - 6, 10):
                if rnd.random() < 0.55:
                    p.add('<rect x="%s" y="%s" width="4" height="5" fill="%s"/>' % (wx, wy, win))
        if rnd.random() < 0.25:
            p.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="2"/>' % (x + w / 2, 160 - h, x + w / 2, 160 - h - 18, c))
        x += w + rnd.randint(4, 26)
    f['planeSpawn'] = (1080, 40)


def far_age7(p, doc, pal, f):
    rnd = random.Random(7)
    for _ in range(90):
        sx, sy, r = rnd.uniform(0, 1100), rnd.uniform(0, 80), rnd.choice([0.8, 1.0, 1.4])
        p.add('<circle cx="%s" cy="%s" r="%s" fill="#f2eaff" opacity="%s"/>' % (fmt(sx), fmt(sy), r, fmt(rnd.uniform(0.4, 0.95))))
    mx, my = 560, 40
    p.add('<circle cx="%s" cy="%s" r="34" fill="#efe6ff" opacity="0.2"/><circle cx="%s" cy="%s" r="26" fill="#e6ddf6"/>' % (mx, my, mx, my))
    for cx, cy, r in [(-8, -6, 6), (9, 4, 5), (-4, 11, 3.5), (12, -10, 3)]:
        p.add('<circle cx="%s" cy="%s" r="%s" fill="#c8bde0"/>' % (mx + cx, my + cy, r))
    f['moon'] = (mx, my)
    c = haze('#5b4d8c', pal, 0.2)
    for x, w, h in [(120, 26, 110), (170, 18, 80), (330, 30, 125), (380, 16, 90), (560, 24, 100), (640, 34, 140), (700, 18, 85), (930, 28, 115)]:
        p.add('<path d="M%s,160 L%s,%s L%s,%s L%s,160 Z" fill="%s"/>' % (x, x + w * 0.3, 160 - h, x + w * 0.7, 160 - h, x + w, c))
        p.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.5"/>' % (x + w / 2, 160 - h, x + w / 2, 160 - h - 16, c))
        for wy in range(160 - h + 10, 156, 14):
            p.add('<rect x="%s" y="%s" width="%s" height="2.5" fill="#9ff0ff" opacity="0.8"/>' % (fmt(x + w * 0.3), wy, fmt(w * 0.4)))


FAR_FEATURES = {1: far_age1, 2: far_age2, 3: far_age3, 4: far_age4, 5: far_age5, 6: far_age6, 7: far_age7}


def mid_layer(doc, age, pal, features):
    p = doc.part('mid', MID_W, MID_H)
    hills = ridge(MID_W, MID_H, 70, [(26, 300), (12, 120)], seed=age * 17 + 3)
    fill, shade, line = haze(pal['mid'], pal, 0.12), haze(pal['mid2'], pal, 0.1), blend(pal['line'], pal['mid'], 0.45)
    MID_FEATURES[age](p, pal, features, hills, fill, shade, line)
    features['fire'] = (1010, ridge_y(hills, 1010) + 10)
    features['midRidge'] = hills
    p.add('<path d="%s" fill="%s" stroke="%s" stroke-width="0.6"/>' % (ridge_path(hills, MID_W, MID_H), fill, line))
    top2 = [(x, y + 14) for x, y in hills]
    p.add('<path d="%s" fill="%s" opacity="0.55"/>' % (ridge_path(top2, MID_W, MID_H), shade))


def ridge_y(hills, x):
    i = max(0, min(len(hills) - 1, int(round(x / 10))))
    return hills[i][1]


def tree_round(p, x, y, r, fill, shade, line):
    p.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (fmt(x - r * 0.12), fmt(y - r * 0.9), fmt(r * 0.24), fmt(r * 0.9), line))
    p.add('<circle cx="%s" cy="%s" r="%s" fill="%s" stroke="%s" stroke-width="0.6"/>' % (fmt(x), fmt(y - r * 1.4), fmt(r), fill, line))
    p.add('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.6"/>' % (fmt(x + r * 0.3), fmt(y - r * 1.25), fmt(r * 0.55), shade))


def tree_pine(p, x, y, h, fill, line):
    p.add('<path d="M%s,%s l%s,%s l%s,0 z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (fmt(x - h * 0.22), fmt(y), fmt(h * 0.22), fmt(-h), fmt(h * 0.22), fill, line))


def palm(p, x, y, h, fill, line):
    p.add('<path d="M%s,%s q%s,%s %s,%s" stroke="%s" stroke-width="2.2" fill="none"/>' % (fmt(x), fmt(y), fmt(h * 0.1), fmt(-h * 0.5), fmt(h * 0.05), fmt(-h), line))
    tx, ty = x + h * 0.05, y - h
    for dx, dy in [(-18, 6), (18, 6), (-12, -6), (13, -5), (0, -9)]:
        p.add('<path d="M%s,%s q%s,%s %s,%s q%s,%s %s,%s z" fill="%s" stroke="%s" stroke-width="0.5"/>' % (
            fmt(tx), fmt(ty), fmt(dx * 0.5), fmt(dy - 6), fmt(dx), fmt(dy), fmt(-dx * 0.4), fmt(-2), fmt(-dx), fmt(-dy), fill, line))


def mid_age1(p, pal, f, hills, fill, shade, line):
    for x in range(60, MID_W, 150):
        palm(p, x + 30, ridge_y(hills, x + 30) + 6, 46 + (x % 3) * 8, shade, line)
    for x in range(120, MID_W, 210):
        p.add('<path d="M%s,%s q10,-30 24,-10 q8,-22 22,0 z" fill="%s" stroke="%s" stroke-width="0.5"/>' % (x, ridge_y(hills, x) + 8, shade, line))


def mid_age2(p, pal, f, hills, fill, shade, line):
    stone, stone2 = haze('#efe3c6', pal, 0.1), haze('#cdb993', pal, 0.1)
    tx, base = 520, ridge_y(hills, 560) + 6
    p.add('<rect x="%s" y="%s" width="120" height="8" fill="%s" stroke="%s" stroke-width="0.6"/>' % (tx - 6, base - 8, stone2, line))
    for i in range(6):
        p.add('<rect x="%s" y="%s" width="10" height="44" fill="%s" stroke="%s" stroke-width="0.6"/>' % (tx + i * 21, base - 52, stone, line))
    p.add('<rect x="%s" y="%s" width="124" height="7" fill="%s" stroke="%s" stroke-width="0.6"/>' % (tx - 8, base - 59, stone2, line))
    p.add('<path d="M%s,%s L%s,%s L%s,%s Z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (tx - 10, base - 59, tx + 54, base - 80, tx + 118, base - 59, stone, line))
    for x in (160, 260, 900, 980, 1230):
        h = 40 + (x % 5) * 4
        y = ridge_y(hills, x) + 8
        p.add('<path d="M%s,%s q-9,%s 0,%s q9,%s 0,%s z" fill="%s" stroke="%s" stroke-width="0.5"/>' % (x, y, fmt(-h * 0.5), fmt(-h), fmt(h * 0.5), fmt(h), haze('#5f7d4a', pal, 0.1), line))
    palm(p, 1100, ridge_y(hills, 1100) + 6, 50, haze('#6f8f4a', pal, 0.1), line)


def mid_age3(p, pal, f, hills, fill, shade, line):
    for x in range(30, MID_W, 46):
        if (x // 46) % 5 == 2:
            continue
        y = ridge_y(hills, x) + 10
        if (x // 46) % 2:
            tree_pine(p, x, y, 40 + (x % 7) * 3, haze('#4f7440', pal, 0.1), line)
        else:
            tree_round(p, x, y, 12 + (x % 5), haze('#6d9550', pal, 0.1), shade, line)
    # A village chapel.
    cx, base = 760, ridge_y(hills, 760) + 8
    p.add('<rect x="%s" y="%s" width="40" height="26" fill="%s" stroke="%s" stroke-width="0.6"/>' % (cx, base - 26, haze('#d9cdb4', pal, 0.1), line))
    p.add('<path d="M%s,%s l20,-16 l20,16 z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (cx, base - 26, haze('#9a5a44', pal, 0.1), line))


def house(p, x, base, w, h, wall, roof, line):
    p.add('<rect x="%s" y="%s" width="%s" height="%s" fill="%s" stroke="%s" stroke-width="0.6"/>' % (x, base - h, w, h, wall, line))
    p.add('<path d="M%s,%s l%s,%s l%s,%s z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (x - 3, base - h, fmt(w / 2 + 3), fmt(-h * 0.6), fmt(w / 2 + 3), fmt(h * 0.6), roof, line))
    for wx in range(x + 5, x + w - 6, 12):
        p.add('<rect x="%s" y="%s" width="5" height="6" fill="%s"/>' % (wx, base - h + 6, blend(line, wall, 0.5)))


def mid_age4(p, pal, f, hills, fill, shade, line):
    rnd = random.Random(44)
    x = 380
    while x < 940:
        w, h = rnd.randint(28, 44), rnd.randint(22, 36)
        house(p, x, ridge_y(hills, x) + 10, w, h, haze(rnd.choice(['#d8c7a6', '#c9b291', '#e0d3b8']), pal, 0.1),
              haze(rnd.choice(['#9a4c3a', '#7f4536', '#a25a40']), pal, 0.1), line)
        x += w + rnd.randint(2, 14)
    for x in (90, 200, 1080, 1180, 1300):
        tree_round(p, x, ridge_y(hills, x) + 10, 13, haze('#76884e', pal, 0.1), shade, line)


def mid_age5(p, pal, f, hills, fill, shade, line):
    brick, brick2 = haze('#9c6b55', pal, 0.1), haze('#7d5443', pal, 0.1)
    for x, w, h in [(300, 60, 44), (372, 34, 30), (760, 80, 52), (860, 40, 26)]:
        base = ridge_y(hills, x) + 12
        p.add('<path d="M%s,%s l0,%s l%s,%s l%s,%s l%s,%s l%s,%s l0,%s z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (
            x, base, -h, fmt(w * 0.3), 8, fmt(w * 0.2), -14, fmt(w * 0.3), 10, fmt(w * 0.2), -6, h + 2, brick, line))
        for wy in range(int(base - h + 14), int(base - 6), 12):
            p.add('<rect x="%s" y="%s" width="7" height="8" fill="%s"/>' % (x + 8, wy, brick2))
    for x in (120, 520, 640, 1050, 1250):
        y = ridge_y(hills, x) + 10
        p.add('<path d="M%s,%s l2,-46 M%s,%s l-12,-12 M%s,%s l10,-16" stroke="%s" stroke-width="2.2" fill="none"/>' % (x, y, x + 1, y - 28, x + 1.5, y - 36, line))
    f['searchlight'] = (560, ridge_y(hills, 560) + 8)


def mid_age6(p, pal, f, hills, fill, shade, line):
    metal, metal2 = haze('#a8b2b9', pal, 0.08), haze('#86929b', pal, 0.08)
    hx, base = 420, ridge_y(hills, 480) + 12
    p.add('<path d="M%s,%s l0,-34 q60,-30 120,0 l0,34 z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (hx, base, metal, line))
    p.add('<rect x="%s" y="%s" width="56" height="30" fill="%s"/>' % (hx + 32, base - 30, metal2))
    tx = 700
    tb = ridge_y(hills, tx) + 12
    p.add('<rect x="%s" y="%s" width="14" height="60" fill="%s" stroke="%s" stroke-width="0.6"/>' % (tx, tb - 60, metal, line))
    p.add('<path d="M%s,%s l32,0 l-5,-16 l-22,0 z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (tx - 9, tb - 60, metal2, line))
    p.add('<rect x="%s" y="%s" width="20" height="7" fill="#cfe6f2"/>' % (tx - 3, tb - 73))
    for x in range(820, 1300, 28):
        p.add('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.2"/>' % (x, ridge_y(hills, x) + 10, x, ridge_y(hills, x) - 4, line))
    for x in (120, 220, 1330):
        tree_round(p, x, ridge_y(hills, x) + 10, 12, haze('#6f9150', pal, 0.1), shade, line)


def mid_age7(p, pal, f, hills, fill, shade, line):
    for x, r in [(300, 44), (420, 30), (900, 52)]:
        base = ridge_y(hills, x) + 14
        p.add('<path d="M%s,%s a%s,%s 0 0 1 %s,0 z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (x - r, base, r, r, 2 * r, haze('#6a7fb8', pal, 0.05), line))
        p.add('<path d="M%s,%s a%s,%s 0 0 1 %s,0" fill="none" stroke="#7ff0ff" stroke-width="1.2" opacity="0.8"/>' % (x - r * 0.6, base - 2, r * 0.6, r * 0.6, 1.2 * r))
    dx, db = 640, ridge_y(hills, 640) + 12
    p.add('<rect x="%s" y="%s" width="6" height="34" fill="%s" stroke="%s" stroke-width="0.6"/>' % (dx - 3, db - 34, haze('#8a96c0', pal, 0.05), line))
    p.add('<path d="M%s,%s q18,10 36,-8 z" fill="%s" stroke="%s" stroke-width="0.6"/>' % (dx - 18, db - 44, haze('#aab4dc', pal, 0.05), line))
    f['relay'] = (dx, db - 44)


MID_FEATURES = {1: mid_age1, 2: mid_age2, 3: mid_age3, 4: mid_age4, 5: mid_age5, 6: mid_age6, 7: mid_age7}


def ground_layer(doc, age, pal):
    p = doc.part('ground', GROUND_W, GROUND_H)
    lip = ridge(GROUND_W, GROUND_H, 6, [(3, 80), (1.5, 30)], seed=age * 23)
    body = [(x, y + 5) for x, y in lip]
    p.add('<path d="%s" fill="%s" stroke="%s" stroke-width="%s"/>' % (ridge_path(lip, GROUND_W, GROUND_H), pal['lip'], pal['line'], OUTLINE))
    p.add('<path d="%s" fill="%s"/>' % (ridge_path(body, GROUND_W, GROUND_H), pal['ground']))
    rnd = random.Random(age * 29)
    for band in (30, 52, 74):
        pts_ = ridge(GROUND_W, GROUND_H, band, [(3, 200)], seed=band + age)
        p.add('<polyline points="%s" fill="none" stroke="%s" stroke-width="1.6" opacity="0.7"/>' % (pts(pts_), pal['strata']))
    for _ in range(70):
        x, y = rnd.uniform(0, GROUND_W), rnd.uniform(16, GROUND_H - 4)
        p.add('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (fmt(x), fmt(y), fmt(rnd.uniform(1.5, 3.5)), fmt(rnd.uniform(1, 2)), pal['strata']))
    if age == 7:
        p.add('<rect x="0" y="9" width="%s" height="1.6" fill="#46e0ff" opacity="0.85"/>' % GROUND_W)
        for x in range(0, GROUND_W, 60):
            p.add('<line x1="%s" y1="12" x2="%s" y2="%s" stroke="%s" stroke-width="1"/>' % (x, x, GROUND_H, pal['strata']))
    if age == 6:
        p.add('<rect x="0" y="14" width="%s" height="14" fill="#575b5e"/>' % GROUND_W)
        for x in range(10, GROUND_W, 50):
            p.add('<rect x="%s" y="20" width="22" height="2" fill="#e6d36a"/>' % x)


PROPS = {
    1: ['fern', 'rock', 'bones'], 2: ['amphora', 'column', 'rock'], 3: ['fence', 'hay', 'rock'],
    4: ['barrel', 'balls', 'rock'], 5: ['sandbags', 'wire', 'rock'], 6: ['drum', 'crate', 'cone'],
    7: ['crystal', 'beacon', 'rock'],
}


def prop(doc, name, pal):
    line = pal['line']
    s = 'stroke="%s" stroke-width="%s"' % (line, OUTLINE)
    if name == 'fern':
        p = doc.part('fern', 40, 26)
        for a in (-60, -30, 0, 30, 60):
            r = math.radians(a - 90)
            p.add('<path d="M20,26 q%s,%s %s,%s" stroke="#4f7a2e" stroke-width="3" fill="none"/>' % (fmt(9 * math.cos(r) - 4), fmt(9 * math.sin(r)), fmt(18 * math.cos(r)), fmt(22 * math.sin(r))))
    elif name == 'rock':
        p = doc.part('rock', 30, 16)
        c = blend(pal['ground'], '#9a958c', 0.6)
        p.add('<path d="M2,16 q2,-10 10,-13 q9,-3 14,5 q3,4 2,8 z" fill="%s" %s/>' % (c, s))
        p.add('<path d="M12,4 q8,-2 12,6" fill="none" stroke="#ffffff" stroke-width="1.2" opacity="0.4"/>')
    elif name == 'bones':
        p = doc.part('bones', 34, 12)
        p.add('<path d="M4,10 q14,-8 26,-2" stroke="#efe6d2" stroke-width="3" fill="none"/><circle cx="4" cy="10" r="2.5" fill="#efe6d2" %s/><circle cx="30" cy="8" r="2.5" fill="#efe6d2" %s/>' % (s, s))
    elif name == 'amphora':
        p = doc.part('amphora', 16, 26)
        p.add('<path d="M6,2 l4,0 l0,4 q6,4 5,12 q-1,6 -5,8 l-4,0 q-4,-2 -5,-8 q-1,-8 5,-12 z" fill="#b8623a" %s/>' % s)
        p.add('<path d="M3,14 q5,2 10,0" stroke="#2b1d14" stroke-width="1.2" fill="none"/>')
    elif name == 'column':
        p = doc.part('column', 22, 28)
        p.add('<rect x="4" y="8" width="14" height="18" fill="#ece0c2" %s/><path d="M4,8 l3,-6 l4,4 l4,-5 l3,7 z" fill="#ece0c2" %s/><rect x="1" y="25" width="20" height="3" fill="#cdbb96" %s/>' % (s, s, s))
    elif name == 'fence':
        p = doc.part('fence', 60, 22)
        for x in (6, 24, 42):
            p.add('<rect x="%s" y="2" width="5" height="20" fill="#8a6239" %s/>' % (x, s))
        p.add('<rect x="2" y="7" width="56" height="4" fill="#9b7046" %s/><rect x="2" y="14" width="56" height="4" fill="#9b7046" %s/>' % (s, s))
    elif name == 'hay':
        p = doc.part('hay', 34, 24)
        p.add('<path d="M2,24 q0,-20 15,-22 q15,2 15,22 z" fill="#e0bd5a" %s/><path d="M8,12 q9,-4 18,0 M6,18 q11,-4 22,0" stroke="#b08f3a" stroke-width="1.2" fill="none"/>' % s)
    elif name == 'barrel':
        p = doc.part('barrel', 18, 22)
        p.add('<rect x="2" y="2" width="14" height="20" rx="4" fill="#7a5234" %s/><rect x="2" y="6" width="14" height="2" fill="#3d3d3d"/><rect x="2" y="16" width="14" height="2" fill="#3d3d3d"/>' % s)
    elif name == 'balls':
        p = doc.part('balls', 26, 16)
        for cx, cy in [(6, 12), (13, 12), (20, 12), (9.5, 6), (16.5, 6)]:
            p.add('<circle cx="%s" cy="%s" r="3.6" fill="#3d3d40" %s/>' % (cx, cy, s))
    elif name == 'sandbags':
        p = doc.part('sandbags', 50, 20)
        for x, y in [(2, 12), (17, 12), (32, 12), (9, 4), (24, 4)]:
            p.add('<rect x="%s" y="%s" width="16" height="8" rx="4" fill="#b8a77e" %s/>' % (x, y, s))
    elif name == 'wire':
        p = doc.part('wire', 56, 20)
        p.add('<path d="M4,20 l2,-18 M50,20 l2,-18" stroke="#4a3a2c" stroke-width="2.2"/>')
        p.add('<path d="M4,6 q6,8 12,0 q6,8 12,0 q6,8 12,0 q6,8 12,0 M4,12 q6,8 12,0 q6,8 12,0 q6,8 12,0 q6,8 12,0" stroke="#6b6b6b" stroke-width="1.1" fill="none"/>')
    elif name == 'drum':
        p = doc.part('drum', 16, 22)
        p.add('<rect x="2" y="2" width="12" height="20" fill="#4c6e8a" %s/><rect x="2" y="8" width="12" height="1.6" fill="#2d4253"/><rect x="2" y="15" width="12" height="1.6" fill="#2d4253"/>' % s)
    elif name == 'crate':
        p = doc.part('crate', 22, 20)
        p.add('<rect x="2" y="2" width="18" height="18" fill="#9a7a4a" %s/><path d="M2,2 l18,18 M20,2 l-18,18" stroke="%s" stroke-width="1"/>' % (s, line))
    elif name == 'cone':
        p = doc.part('cone', 14, 18)
        p.add('<path d="M2,18 l5,-16 l5,16 z" fill="#f07a2a" %s/><path d="M4.5,11 l5,0" stroke="#ffffff" stroke-width="2"/>' % s)
    elif name == 'crystal':
        p = doc.part('crystal', 24, 28)
        p.add('<path d="M6,28 l-3,-12 l6,-14 l4,14 z M12,28 l2,-18 l6,-8 l2,26 z" fill="#8ff0ff" %s opacity="0.95"/>' % s)
    elif name == 'beacon':
        p = doc.part('beacon', 14, 30)
        p.add('<rect x="5" y="8" width="4" height="22" fill="#5a6688" %s/><circle cx="7" cy="6" r="4" fill="#ff5ad0" %s/>' % (s, s))
    return p


def bush(doc, pal):
    p = doc.part('bush', 44, 20)
    c, c2 = haze(pal['mid2'], pal, 0.0), haze(pal['mid'], pal, 0.0)
    p.add('<path d="M2,20 q0,-12 10,-12 q4,-8 12,-6 q8,-4 12,4 q6,2 6,14 z" fill="%s" stroke="%s" stroke-width="%s"/>' % (c, pal['line'], OUTLINE))
    p.add('<path d="M12,10 q6,-6 12,-2" stroke="%s" stroke-width="1.5" fill="none"/>' % c2)


def fire(doc):
    g = doc.gradient('fireGlow', [(0, '#ffd36a', 0.55), (1, '#ff7a2a', 0)], radial=True)
    p = doc.part('fire', 40, 40)
    p.add('<ellipse cx="20" cy="26" rx="20" ry="14" fill="%s"/>' % g)
    p.add('<path d="M10,40 q-4,-14 6,-24 q0,8 4,10 q2,-14 10,-22 q-2,12 4,18 q4,8 -2,18 z" fill="#f26a2a" stroke="#8a2a12" stroke-width="0.8"/>')
    p.add('<path d="M15,40 q-2,-9 4,-14 q1,6 4,7 q2,-6 5,-9 q0,9 1,16 z" fill="#ffd24a"/>')
    p.add('<rect x="6" y="37" width="28" height="3" rx="1.5" fill="#5a3a22"/>')
