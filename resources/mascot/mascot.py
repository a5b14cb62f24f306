#!/usr/bin/env python3
"""Draws the eight frames of Keyloom's mascot as SVG files.

    python3 mascot.py OUTDIR     writes OUTDIR/frame0.svg .. frame7.svg

The mascot is a bearded wizard seen from the waist up, in a pointed hat and a
blue robe with yellow stars and moons. Every frame is built from the same
parts; a pose changes only the head: where the face looks (turn), where the
eyes look, how high the brows sit, whether the eyes are shut, and how far the
head tips back. The robe, the arms and the hands are the same elements in
every frame, so they come out pixel-identical wherever the head does not
cover them. resources/render-art renders the files at 98 x 127.
"""

import math
import os
import sys

W, H = 98, 127

# Colours.
LINE = '#1b2052'          # outline
ROBE = '#2f46b4'
ROBE_DARK = '#23358f'
ROBE_LIGHT = '#4862d2'
HAT = '#2c41ab'
STAR = '#ffd83d'
STAR_EDGE = '#b9860a'
SKIN = '#f7d2ab'
SKIN_DARK = '#dfa57d'
CHEEK = '#f2a08f'
NOSE = '#f0b592'
BEARD = '#f7f7f4'
BEARD_SHADE = '#cdd2de'
BEARD_LINE = '#8d93aa'
BROW_LINE = '#8d93aa'
EYE_WHITE = '#ffffff'
PUPIL = '#1b2052'
MOUTH = '#c4665c'

# The poses, frame by frame. turn: -1 face fully to the viewer's left, -0.5
# half, 0 front, 0.5 and 1 to the right. look: where the pupils sit in the
# eye (x, y). brow: how far the brows are raised. shut: eyes closed. tilt:
# how far the head tips back (0 to 1).
POSES = [
    dict(turn=-1.0, look=(-1.0, 0.0)),                   # 0 fully left
    dict(turn=-0.5, look=(-0.8, 0.0)),                   # 1 half left
    dict(turn=1.0, look=(1.0, 0.0)),                     # 2 fully right
    dict(turn=0.5, look=(0.8, 0.0)),                     # 3 half right
    dict(),                                              # 4 rest
    dict(look=(0.0, -1.2), brow=1.4),                    # 5 eyes raised
    dict(look=(0.0, -1.3), brow=1.6, tilt=1.0),          # 6 looking up
    dict(shut=True),                                     # 7 blink
]


def f(v):
    """A coordinate as short text."""
    return ('%.2f' % v).rstrip('0').rstrip('.')


def path(d, fill, stroke=LINE, width=1.2, extra=''):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="round" stroke-linecap="round"%s/>'
            % (d, fill, stroke, width, extra))


def ellipse(cx, cy, rx, ry, fill, stroke=LINE, width=1.2, extra=''):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" stroke="%s" '
            'stroke-width="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), fill, stroke, width, extra))


def star(cx, cy, r, angle=0.0):
    """A five-pointed star."""
    pts = []
    for k in range(10):
        a = math.radians(angle - 90 + 36 * k)
        rr = r if k % 2 == 0 else r * 0.45
        pts.append('%s,%s' % (f(cx + rr * math.cos(a)), f(cy + rr * math.sin(a))))
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="0.6" '
            'stroke-linejoin="round"/>' % (' '.join(pts), STAR, STAR_EDGE))


def moon(cx, cy, r, angle=0.0):
    """A crescent moon, its horns to the right before turning by angle."""
    d = ('M 0,%s A %s,%s 0 0 0 0,%s A %s,%s 0 0 1 0,%s Z'
         % (f(-r), f(r), f(r), f(r), f(r * 0.5), f(r), f(-r)))
    return ('<path transform="translate(%s,%s) rotate(%s)" d="%s" fill="%s" '
            'stroke="%s" stroke-width="0.6" stroke-linejoin="round"/>'
            % (f(cx), f(cy), f(angle), d, STAR, STAR_EDGE))


# --- the body: robe, sleeves and hands; the same in every frame --------------

def body():
    out = []
    # The robe, from the shoulders to the waist at the bottom edge.
    out.append(path('M 5,128 C 6,104 10,84 22,73 C 30,67 39,64 49,64 '
                    'C 59,64 68,67 76,73 C 88,84 92,104 93,128 Z', ROBE))
    # Stars and moons on the robe.
    out.append(star(49, 121.5, 3.4, 0))
    out.append(moon(33, 88, 3.4, 10))
    out.append(star(66, 90, 3.0, -12))
    # The sleeves: each falls from the shoulder, bends at the elbow and opens
    # toward the middle, where the hands meet.
    for side in (-1, 1):
        def p(*pts):
            return ' '.join('%s,%s' % (f(49 + side * (49 - x)), f(y))
                            for x, y in pts)
        out.append(path('M %s C %s C %s L %s C %s C %s Z' % (
            p((24, 72)), p((14, 80), (10, 95), (10, 108)),
            p((10, 118), (14, 124), (22, 124.5)), p((33.5, 123.5)),
            p((37, 118), (39, 109), (38.6, 100.5)),
            p((34, 97), (28, 92), (24, 72))), ROBE_LIGHT))
        # A fold at the elbow.
        out.append(path('M %s C %s' % (p((13, 99)), p((16, 104), (21, 106), (26, 106))),
                        'none', ROBE_DARK, 0.9))
    out.append(star(18, 96, 3.0, 14))
    out.append(moon(81, 97, 3.3, 180))
    # The hands, clasped in front, and the yellow cuffs round the wrists.
    out.append(ellipse(44.2, 111, 5.0, 4.6, SKIN))
    out.append(ellipse(53.8, 111, 5.0, 4.6, SKIN))
    out.append(path('M 49,107.6 L 49,114.2', 'none', SKIN_DARK, 0.9))
    for side in (-1, 1):
        out.append(ellipse(49 + side * 11.6, 111.5, 2.6, 10.4, STAR, LINE, 1.0,
                           ' transform="rotate(%d %s 111.5)"'
                           % (side * -14, f(49 + side * 11.6))))
    return out


# --- the head ------------------------------------------------------------------

def hat(tilt):
    """The hat, its brim around y 38. Tipping the head back lifts it."""
    out = ['<g transform="translate(0,%s)">' % f(-2.2 * tilt)]
    out.append(ellipse(49, 38.5, 27, 4.6, HAT))
    out.append(path('M 30,38.8 C 34,30 37,18 45,10 C 50,5 57,3 63,4.5 '
                    'C 67,5.5 70,8.5 71,12 C 66,9.5 62,9.5 59.5,12 '
                    'C 58,17 61,29 68,38.8 C 62,41 36,41 30,38.8 Z', HAT))
    # The band above the brim.
    out.append(path('M 31.6,35.2 C 40,37.4 58,37.4 66.4,35.2 L 67.9,38.2 '
                    'C 60,40.3 38,40.3 30.2,38.2 Z', STAR, STAR_EDGE, 0.7))
    out.append(moon(47, 23, 4.6, -20))
    out.append(star(56.5, 15.5, 2.7, 10))
    out.append('</g>')
    return out


# How a turned head looks, for a turn of 0 (front), 0.5 and 1 (profile).
# Offsets u are in pixels from the middle of the frame toward the side the
# face looks to; a negative u lies on the back of the head.
TURNS = {
    0.0: dict(face=0.0, eyes=[(5.0, 1.0), (-5.0, 1.0)], nose=0.0, mouth=0.0,
              lobes=(1.0, 1.0), cheeks=[(7.2, 1.0), (-7.2, 1.0)], ear=None,
              tufts=[(13.6, 5.4), (-13.6, 5.4)], beard=(13.4, -13.4, 0.0)),
    0.5: dict(face=0.8, eyes=[(8.6, 0.7), (-1.2, 1.0)], nose=6.5, mouth=5.6,
              lobes=(0.7, 1.0), cheeks=[(11.0, 0.5), (-4.0, 1.0)], ear=-10.8,
              tufts=[(12.5, 3.6), (-14.6, 6.4)], beard=(14.6, -10.8, 4.5)),
    1.0: dict(face=1.6, eyes=[(8.6, 0.8)], nose=15.0, mouth=11.5,
              lobes=(0.62, 0.75), cheeks=[(4.0, 1.0)], ear=-3.0,
              tufts=[(-15.0, 7.2)], beard=(16.0, -7.5, 9.0)),
}


def head(turn=0.0, look=(0.0, 0.0), brow=0.0, shut=False, tilt=0.0):
    out = []
    up = -2.2 * tilt            # the whole head rises a little
    fy = -1.4 * tilt            # and the face's features a little more
    g = TURNS[abs(turn)]
    s = -1.0 if turn < 0 else 1.0

    def x(u):
        return 49 + s * u

    out.append('<g transform="translate(0,%s)">' % f(up))
    # Hair at the sides of the head, fuller at the back.
    for u, r in g['tufts']:
        out.append(ellipse(x(u), 46, r, 6.5, BEARD))
    # The face, and the ear on the back of a turned head.
    out.append(ellipse(x(g['face']), 51, 13, 13.2, SKIN))
    if g['ear'] is not None:
        ex = x(g['ear'])
        out.append(ellipse(ex, 52, 2.2, 3.2, SKIN, LINE, 0.8))
        out.append(path('M %s,50.6 C %s,51.4 %s,52.8 %s,53.6'
                        % (f(ex + s * 0.5), f(ex - s * 0.7), f(ex - s * 0.7), f(ex + s * 0.3)),
                        'none', SKIN_DARK, 0.8))
    # The beard, from the cheeks to a point at the chest; it swings toward
    # where the face looks, and rises when the head tips back.
    front, back, tipu = g['beard']
    xf, xb, xt = x(front), x(back), x(tipu)
    ty = 101 - 4.0 * tilt + fy
    mx = x(g['mouth'])
    chin = 63.5 - 1.5 * (abs(turn) == 1) + fy
    out.append(path(
        'M %s,50 C %s,62 %s,80 %s,%s C %s,%s %s,%s %s,%s '
        'C %s,%s %s,%s %s,%s C %s,80 %s,62 %s,50 '
        'C %s,60 %s,%s %s,%s C %s,%s %s,60 %s,50 Z'
        % (f(xb), f(xb + s * -3), f(xb + s * 1), f(xt + s * -4), f(ty - 5),
           f(xt + s * -2), f(ty - 2), f(xt + s * -1), f(ty - 0.5), f(xt), f(ty),
           f(xt + s * 1.5), f(ty - 2), f(xt + s * 3), f(ty - 5), f(xt + s * 4.5), f(ty - 9),
           f(xf + s * 1.5), f(xf + s * 2.5), f(xf),
           f(xf - s * 1.5), f(mx + s * 6), f(chin), f(mx), f(chin),
           f(mx - s * 6), f(chin), f(xb + s * 1.5), f(xb)),
        BEARD))
    # Strands of the beard.
    for k in (-1, 0, 1):
        x0 = (xf + xb) / 2 + k * 5.0
        x1 = xt + k * 2.0
        out.append(path('M %s,%s C %s,%s %s,%s %s,%s'
                        % (f(x0), f(68 + fy), f(x0), f(76 + fy),
                           f((x0 + x1) / 2), f(84 + fy), f(x1), f(ty - 10)),
                        'none', BEARD_SHADE, 1.0))

    # The features.
    out.append('<g transform="translate(0,%s)">' % f(fy))
    for u, wide in g['eyes']:
        ex, ey = x(u), 49.6
        bx = ex + 0.4 * look[0]
        out.append(path('M %s,%s C %s,%s %s,%s %s,%s C %s,%s %s,%s %s,%s Z'
                        % (f(bx - 3.1 * wide), f(46.2 - brow), f(bx - 1.5), f(43.4 - brow),
                           f(bx + 1.5), f(43.4 - brow), f(bx + 3.1 * wide), f(45.9 - brow),
                           f(bx + 1.2), f(45.0 - brow), f(bx - 1.2), f(45.0 - brow),
                           f(bx - 3.1 * wide), f(46.2 - brow)),
                        BEARD, BROW_LINE, 0.6))
        if shut:
            out.append(path('M %s,%s C %s,%s %s,%s %s,%s'
                            % (f(ex - 2.5 * wide), f(ey - 0.2), f(ex - 1), f(ey + 1.6),
                               f(ex + 1), f(ey + 1.6), f(ex + 2.5 * wide), f(ey - 0.2)),
                            'none', LINE, 1.2))
        else:
            out.append(ellipse(ex, ey, 2.3 * wide, 2.8, EYE_WHITE, 'none', 0))
            px, py = ex + look[0] * wide, ey + look[1] + 0.4
            out.append(ellipse(px, py, 1.55 * wide, 1.85, PUPIL, 'none', 0))
            out.append(ellipse(px + 0.5 * wide, py - 0.7, 0.55, 0.55, '#ffffff', 'none', 0))
            # The upper lid.
            out.append(path('M %s,%s C %s,%s %s,%s %s,%s'
                            % (f(ex - 2.5 * wide), f(ey + 0.2), f(ex - 1.6 * wide), f(ey - 3.4),
                               f(ex + 1.6 * wide), f(ey - 3.4), f(ex + 2.5 * wide), f(ey + 0.2)),
                            'none', LINE, 0.9))
    for u, wide in g['cheeks']:
        out.append(ellipse(x(u), 54.6, 2.4 * wide, 1.6, CHEEK, 'none', 0, ' opacity="0.75"'))
    # The nose: round from the front, out past the face's edge in profile.
    out.append(ellipse(x(g['nose']), 54.4, 3.0, 2.6, NOSE, LINE, 0.9))
    # The moustache, its two sides foreshortened when the head is turned.
    fl, bl = g['lobes']
    for d, l in ((1, fl), (-1, bl)):
        def m(v):
            return f(mx + s * d * v * l)
        out.append(path('M %s,57.2 C %s,55.8 %s,56.3 %s,60.2 C %s,59.6 %s,59.6 %s,59.8 Z'
                        % (f(mx), m(4), m(7.6), m(8.6), m(5), m(2), f(mx)),
                        BEARD, BEARD_LINE, 0.8))
    # A small smile under the moustache, hidden in profile.
    if abs(turn) < 1:
        out.append(path('M %s,61.6 C %s,63.2 %s,63.2 %s,61.6'
                        % (f(mx - 1.9), f(mx - 0.8), f(mx + 0.8), f(mx + 1.9)),
                        'none', MOUTH, 0.9))
    out.append('</g>')
    out.append('</g>')
    out.extend(hat(tilt))
    return out


def frame(pose):
    parts = ['<?xml version="1.0" encoding="UTF-8"?>',
             '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
             'viewBox="0 0 %d %d">' % (W, H, W, H)]
    parts.extend(body())
    parts.extend(head(**pose))
    parts.append('</svg>')
    return '\n'.join(parts) + '\n'


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: mascot.py OUTDIR')
    for n, pose in enumerate(POSES):
        with open(os.path.join(sys.argv[1], 'frame%d.svg' % n), 'w') as out:
            out.write(frame(pose))


if __name__ == '__main__':
    main()
