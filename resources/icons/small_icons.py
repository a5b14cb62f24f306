#!/usr/bin/env python3
"""Draws Keyloom's 16 x 16 icons, pixel by pixel, as SVG files.

    python3 small_icons.py OUTDIR     writes OUTDIR/<name>.svg

Each icon below is a map of 16 rows of 16 characters; a character names a
colour of the icon's palette and "." leaves the pixel transparent. Every
pixel becomes one square of the SVG, drawn with crisp edges, so the icon
renders exactly as drawn here. resources/render-art renders the files at
16 x 16.
"""

import os
import sys

# Colours shared by the icons.
COMMON = {
    'k': '#1f2430',   # near black
    'w': '#ffffff',
}

ICONS = {}

# The link bullet of the side pages: a green arrow pointing right.
ICONS['arrow-green'] = ({
    'o': '#1d6b1f', 'l': '#8fe070', 'g': '#3fae34', 'd': '#2f8f28',
}, '''
................
................
........o.......
........oo......
........olo.....
........ollo....
.oooooooolllo...
.olllllllllllo..
.oggggggggggggo.
.odddddddddddo..
.ooooooooddgo...
........odgo....
........odo.....
........oo......
........o.......
................
''')

# The second link bullet: a blue disc with a white question mark.
ICONS['question-blue'] = ({
    'o': '#163a8c', 'l': '#74a6f2', 'm': '#4f88e6', 'b': '#2f6fd8', 'd': '#2457b8',
}, '''
.....oooooo.....
...oolllllloo...
..ollllllllllo..
.ollllwwwwllllo.
.ommmwwmmwwmmmo.
ommmmmmmmwwmmmmo
obbbbbbbwwbbbbbo
obbbbbbwwbbbbbbo
obbbbbbwwbbbbbbo
obbbbbbbbbbbbbbo
obbbbbbwwbbbbbbo
.obbbbbwwbbbbbo.
.odbbbbbbbbbbdo.
..oddbbbbbbddo..
...ooddddddoo...
.....oooooo.....
''')

# The help command: a blue book with a yellow question mark.
ICONS['help-book'] = ({
    'o': '#1b2a6b', 's': '#23388f', 'c': '#3557c8', 'h': '#6a8ae6',
    'y': '#ffd83d', 'p': '#f4f0e4',
}, '''
................
...oooooooooooo.
..osshhhhhhhhho.
..osscccyyyccco.
..ossccyycyycco.
..osscccccyycco.
..ossccccyyccco.
..ossccccycccco.
..ossccccycccco.
..ossccccccccco.
..ossccccycccco.
..ossccccccccco.
..osooooooooooo.
..ospppppppppo..
...ooooooooooo..
................
''')

# The Convert command: a keypad key with a digit, an arrow, and a letter.
ICONS['convert'] = ({
    'o': '#3a4150', 'f': '#eef1f6', 'e': '#b7bfcc', 'n': '#1f2430',
    'g': '#2f9e2a', 'b': '#1f4fc4',
}, '''
................
................
................
.ooooo..........
offfffo.........
ofnnnfo.g....bb.
offfnfo.gg..b..b
ofnnnfogggg.bbbb
ofnfffo.gg..b..b
ofnnnfo.g...b..b
oeeeeeo.........
.ooooo..........
................
................
................
................
''')

# The Copy command: two pages, one over the other.
ICONS['copy'] = ({
    'o': '#4a5366', 'p': '#ffffff', 'l': '#9aa3b5', 'b': '#5d82d9',
}, '''
................
.oooooooo.......
.oppppppo.......
.opllllpo.......
.oppppppo.......
.opllllpoooooooo
.oppppppoppppppo
.opllllpopbbbbpo
.oppppppoppppppo
.opllllpopbbbbpo
.ooooooooppppppo
........opbbbbpo
........oppppppo
........opbbbbpo
........oppppppo
........oooooooo
''')

# The Suggest command: the mascot's wand, a star sparkling at its tip.
ICONS['suggest'] = ({
    'y': '#ffd83d', 'e': '#fff2a8', 'p': '#8a6fd1', 'd': '#4b3791',
}, '''
............y...
.......e....y...
...........yyy..
.........yyywyyy
...........yyy..
.........kk.y...
.......kwwk.....
......kwwk......
.....kpdk.....e.
....kpdk........
...kpdk.........
..kpdk..........
.kpdk...........
kpdk............
kkk.............
................
''')

# The About command: a speech bubble with a question mark.
ICONS['about'] = ({
    'o': '#1b2a6b', 'p': '#ffffff', 's': '#c9d5f3', 'q': '#2457b8',
}, '''
................
..oooooooooooo..
.oppppppppppppo.
opppppqqqqpppppo
oppppqqppqqppppo
oppppppppqqppppo
opppppppqqpppppo
oppppppqqppppppo
oppppppppppppppo
oppppppqqppppppo
.osssssssssssso.
..oossoooooooo..
...oso..........
..oo............
................
................
''')

# The program icon at 16 px: a blue telephone key with the letter K.
ICONS['keyloom-16'] = ({
    'o': '#14286e', 'h': '#7fa2f5', 'c': '#3a63d8', 'd': '#2646a8',
}, '''
................
..oooooooooooo..
.ohhhhhhhhhhhhho
.ohcccccccccccdo
.ohcwwccccwwccdo
.ohcwwcccwwcccdo
.ohcwwccwwccccdo
.ohcwwcwwcccccdo
.ohcwwwwwcccccdo
.ohcwwwcwwccccdo
.ohcwwccwwwcccdo
.ohcwwcccwwwccdo
.ohcccccccccccdo
.oddddddddddddd.
..oooooooooooo..
................
''')


def svg(palette, art):
    rows = [r for r in art.strip('\n').split('\n')]
    if len(rows) != 16 or any(len(r) != 16 for r in rows):
        raise ValueError('an icon must be 16 rows of 16 characters')
    colours = dict(COMMON, **palette)
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" '
           'viewBox="0 0 16 16" shape-rendering="crispEdges">']
    for y, row in enumerate(rows):
        x = 0
        while x < 16:
            c = row[x]
            run = 1
            while x + run < 16 and row[x + run] == c:
                run += 1
            if c != '.':
                out.append('<rect x="%d" y="%d" width="%d" height="1" fill="%s"/>'
                           % (x, y, run, colours[c]))
            x += run
    out.append('</svg>')
    return '\n'.join(out) + '\n'


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: small_icons.py OUTDIR')
    for name, (palette, art) in ICONS.items():
        with open(os.path.join(sys.argv[1], name + '.svg'), 'w') as out:
            out.write(svg(palette, art))


if __name__ == '__main__':
    main()
