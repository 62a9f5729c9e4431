#!/usr/bin/env python3
"""The page's icons, from the title the page comes with (page/first-screen.html,
the game's first screen, which a browser test keeps equal to it): the band of
waves and the big letters, bright white on the screen's blue, drawn a cell at
a time as the README's SVG pictures are, and turned into PNG by
rsvg-convert.

    icons.py FIRST_SCREEN_HTML OUT_DIR [RSVG_CONVERT]

Writes OUT_DIR/icon-192.png and icon-512.png (the band across the square) and
icon-maskable-512.png (the band inside the circle a launcher may cut out: its
middle 80 %).
"""

import html
import os
import re
import subprocess
import sys

COLUMNS = 80
FIRST_ROW, LAST_ROW = 4, 20       # the waves above and below the letters, 1-based
CELL_W, CELL_H = 10, 19           # px, as the README's pictures: box lines join
FONT_SIZE, BASELINE = 16.3, 15.1
STROKE = 1.2                      # px of the cell: the lines stand out at a launcher's size
BLUE, WHITE = '#0000AA', '#FFFFFF'


def title_rows(page):
    rows = []
    for row in re.findall(r'<div>(.*?)</div>', page):
        rows.append(html.unescape(''.join(re.findall(r'<span[^>]*>(.*?)</span>', row))))
    if len(rows) != 25 or any(len(r) != COLUMNS for r in rows):
        raise SystemExit('first-screen.html: not 25 rows of %d characters' % COLUMNS)
    return rows[FIRST_ROW - 1:LAST_ROW]


def svg(rows, side, band):
    """A square of `side` px, the rows `band` of its width across, centred."""
    width, height = COLUMNS * CELL_W, len(rows) * CELL_H
    scale = side * band / width
    left, top = (side - width * scale) / 2, (side - height * scale) / 2
    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           % (side, side, side, side),
           '<rect width="%d" height="%d" fill="%s"/>' % (side, side, BLUE),
           '<g transform="translate(%.6g %.6g) scale(%.6g)" fill="%s" '
           'stroke="%s" stroke-width="%g" '
           'font-family="DejaVu Sans Mono, monospace" font-size="%g">'
           % (left, top, scale, WHITE, WHITE, STROKE, FONT_SIZE)]
    # A text element a cell: rsvg-convert takes only the first of a list of x.
    for r, text in enumerate(rows):
        for c, ch in enumerate(text):
            if ch != ' ':
                out.append('<text x="%d" y="%g">%s</text>' % (c * CELL_W, r * CELL_H + BASELINE,
                                                              html.escape(ch)))
    out += ['</g>', '</svg>', '']
    return '\n'.join(out)


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    with open(sys.argv[1], encoding='utf-8') as f:
        rows = title_rows(f.read())
    out, rsvg = sys.argv[2], sys.argv[3] if len(sys.argv) == 4 else 'rsvg-convert'
    os.makedirs(out, exist_ok=True)
    icons = [('icon-192.png', 192, 0.92), ('icon-512.png', 512, 0.92),
             ('icon-maskable-512.png', 512, 0.74)]
    for name, side, band in icons:
        subprocess.run([rsvg, '--format=png', '--output=' + os.path.join(out, name)],
                       input=svg(rows, side, band).encode(), check=True)


if __name__ == '__main__':
    main()
