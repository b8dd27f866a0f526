#!/usr/bin/python3
"""Draws every picture of the ruler window, at every screen scale, and the application icon.

Standard library only, so anyone can regenerate the art without extra
packages:

    /usr/bin/python3 resources/art/make_art.py            # writes resources/*.png
    /usr/bin/python3 resources/art/make_art.py --preview /tmp/art_preview.png

The window pictures are hand-placed pixels at 1:1 (no smoothing); for HiDPI
screens scaled_art.py draws them anew at each scale (name@150.png). Only the
icon is supersampled, because it is shown at many sizes. The icon is also
written as a drawing (icon.svg) from the same shape, for desktops that scale it.
"""

import argparse
import math
import os
import sys

from art_base import (
    BANNER_BOTTOM, BANNER_DECO, BANNER_EDGE, BANNER_GLINT, BANNER_H, BANNER_TEXT, BANNER_TEXT_SHADOW,
    BANNER_TOP, BANNER_W, BODY, BODY_HI, BODY_LO, CALC_KEY, CALC_SCREEN, EDGE, GLYPH, GROOVE, KEY_BOTTOM,
    KEY_LOW, KEY_RIM, KEY_TOP, NAME, PLATE, PLATE_LIGHT, PLATE_SHADOW, PLATE_SHADOW2, PROFILE_LEN, SCALE,
    SHINE, WELL, WELL_SHADOW, Image, hexc, mix, noise, scaled, shade, stamp)
import scaled_art
from scaled_art import SCALES

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.dirname(HERE)  # resources/

# --------------------------------------------------------------------------
# Body profile (back.png / vert_back.png)
# --------------------------------------------------------------------------

def profile_colours():
    """One colour per row of the horizontal ruler, top (0) to bottom (50)."""
    rows = []
    for y in range(PROFILE_LEN):
        if y == 0:
            c = EDGE
        elif y == 1:
            c = SHINE
        elif y == 2:
            c = mix(SHINE, BODY_HI, 0.6)
        elif y == 3:
            c = BODY_HI
        elif y <= 21:
            # the head band: metal easing slightly darker towards the groove
            c = mix(mix(BODY_HI, BODY, 0.55), BODY_LO, (y - 4) / 17.0)
            # brushing: fine lengthwise streaks, one level or two either way
            c = shade(c, int(round((noise(y, 7) - 0.5) * 4)))
        elif y == 22:
            c = GROOVE
        elif y == 23:
            c = hexc("#f0f1f3")
        elif y <= 47:
            c = SCALE
            # the faintest streaks, so the scale zone stays plain behind the ticks
            if noise(y, 3) > 0.7:
                c = shade(c, 1 if noise(y, 5) > 0.5 else -1)
        elif y == 48:
            c = hexc("#d6d9dc")
        elif y == 49:
            c = hexc("#bcc0c5")
        else:
            c = EDGE
        rows.append(c)
    return rows


def make_back():
    rows = profile_colours()
    img = Image(23, PROFILE_LEN)
    for y, c in enumerate(rows):
        for x in range(23):
            img.set(x, y, c)
    return img


def make_vert_back():
    # The same profile turned so the scale edge (bottom) lands on the right,
    # and the highlight (top) on the left, light still coming from the top-left.
    rows = profile_colours()
    img = Image(PROFILE_LEN, 25)
    for x, c in enumerate(rows):
        for y in range(25):
            img.set(x, y, c)
    return img


# --------------------------------------------------------------------------
# Head strips
# --------------------------------------------------------------------------

def recess(img, x0, y0, x1, y1, inside, dark=PLATE_SHADOW, light=PLATE_LIGHT, soft=None):
    """A sunken rectangle: shadow top and left, highlight bottom and right."""
    img.rect(x0, y0, x1, y1, inside)
    img.hline(x0, x1, y0, dark)
    img.vline(x0, y0, y1, dark)
    if soft is not None:
        img.hline(x0 + 1, x1 - 1, y0 + 1, soft)
        img.vline(x0 + 1, y0 + 1, y1 - 1, soft)
    img.hline(x0 + 1, x1, y1, light)
    img.vline(x1, y0 + 1, y1, light)


def make_head():
    img = Image(256, 20)
    recess(img, 0, 0, 255, 19, PLATE, soft=PLATE_SHADOW2)
    # readout at (69,4) 64x15 inside the strip: a light well for black text
    recess(img, 68, 3, 133, 18, WELL, dark=WELL_SHADOW, light=PLATE_LIGHT)
    # banner at (139,4) 112x12: a thin frame; the banner covers the inside
    recess(img, 138, 3, 251, 16, BANNER_EDGE, dark=WELL_SHADOW, light=PLATE_LIGHT)
    return img


def make_vert_head():
    img = Image(29, 225)
    recess(img, 0, 0, 28, 224, PLATE, soft=PLATE_SHADOW2)
    # readout at (2,65) 25x23
    recess(img, 1, 64, 27, 88, WELL, dark=WELL_SHADOW, light=PLATE_LIGHT)
    # banner at (3,108) 12x112
    recess(img, 2, 107, 15, 220, BANNER_EDGE, dark=WELL_SHADOW, light=PLATE_LIGHT)
    return img


# --------------------------------------------------------------------------
# Buttons: small key caps on the head plate, dark glyph on top
# --------------------------------------------------------------------------

def key_cap(w, h):
    """An opaque key cap. Its rounded corners are blended with the plate
    colour, since buttons always sit on the flat plate."""
    img = Image(w, h, PLATE)
    for y in range(1, h - 1):
        c = mix(KEY_TOP, KEY_BOTTOM, (y - 1) / max(1, h - 3))
        img.hline(1, w - 2, y, c)
    img.hline(1, w - 2, 0, KEY_RIM)
    img.hline(1, w - 2, h - 1, shade(KEY_RIM, -16))
    img.vline(0, 1, h - 2, KEY_RIM)
    img.vline(w - 1, 1, h - 2, shade(KEY_RIM, -8))
    # the corners: half rim, half plate, so the cap looks rounded without blur
    for (x, y) in ((0, 0), (w - 1, 0), (0, h - 1), (w - 1, h - 1)):
        img.set(x, y, mix(PLATE, KEY_RIM, 0.45))
    # bright first row, soft shadow at the bottom
    img.hline(1, w - 2, 1, hexc("#ffffff"))
    img.hline(1, w - 2, h - 2, KEY_LOW)
    return img


ROTATE_GLYPH = [
    # a ring open at the top right, its end turned into an arrow: a clockwise turn
    "....#....",
    "..####...",
    ".##.###..",
    "##..##...",
    "##..#....",
    "##.....##",
    "##.....##",
    "##.....##",
    ".##...##.",
    "..#####..",
]

CALC_GLYPH = [
    ".#######.",
    "#########",
    "##sssss##",
    "##sssss##",
    "#########",
    "##k#k#k##",
    "#########",
    "##k#k#k##",
    "#########",
    "##k#k#k##",
    ".#######.",
]

MENU_GLYPH = [
    "#########",
    "#########",
    ".........",
    ".........",
    "#########",
    "#########",
    ".........",
    ".........",
    "#########",
    "#########",
]

EXIT_GLYPH = [
    "##.....##",
    "###...###",
    ".###.###.",
    "..#####..",
    "...###...",
    "..#####..",
    ".###.###.",
    "###...###",
    "##.....##",
]


def glyph_button(w, h, rows, palette):
    img = key_cap(w, h)
    gw = max(len(r) for r in rows)
    gh = len(rows)
    # centred on the face (the rim and shadow row take one pixel at the bottom)
    x0 = (w - gw) // 2
    y0 = (h - 1 - gh) // 2 + (1 if (h - 1 - gh) % 2 else 0)
    stamp(img, x0, y0, rows, palette)
    return img


def make_rotate():
    return glyph_button(14, 15, ROTATE_GLYPH, {"#": GLYPH})


def make_calculator():
    return glyph_button(15, 15, CALC_GLYPH,
                        {"#": GLYPH, "s": CALC_SCREEN, "k": CALC_KEY})


def make_menu():
    return glyph_button(15, 15, MENU_GLYPH, {"#": GLYPH})


def make_exit():
    return glyph_button(15, 15, EXIT_GLYPH, {"#": GLYPH})


def make_grip():
    # Engraved dots in the bottom-right triangle; transparent elsewhere so the
    # body shows through whichever way the ruler is turned.
    img = Image(15, 15)
    dark = hexc("#7c828a")
    light = hexc("#fbfcfc")
    spots = [(a, b) for a in (3, 7, 11) for b in (3, 7, 11) if a + b >= 14]
    for a, b in spots:
        img.rect(a + 1, b + 1, a + 2, b + 2, light)
    for a, b in spots:
        img.rect(a, b, a + 1, b + 1, dark)
    return img


# --------------------------------------------------------------------------
# Banner: the product name in a small bold pixel font, with a passing shine
# --------------------------------------------------------------------------

# Cap height 8, x-height 6; lower-case letters sit on rows 2..7.
FONT = {
    "Z": [
        "#######",
        "#######",
        "....###",
        "...###.",
        "..###..",
        ".###...",
        "#######",
        "#######",
    ],
    "e": [
        "......",
        "......",
        ".####.",
        "##..##",
        "######",
        "##....",
        "##..##",
        ".####.",
    ],
    "n": [
        "......",
        "......",
        "#####.",
        "##..##",
        "##..##",
        "##..##",
        "##..##",
        "##..##",
    ],
    "t": [
        ".##..",
        ".##..",
        "#####",
        ".##..",
        ".##..",
        ".##..",
        ".##..",
        "..###",
    ],
    "r": [
        ".....",
        ".....",
        "##.##",
        "#####",
        "###..",
        "##...",
        "##...",
        "##...",
    ],
    "l": [
        "##.",
        "##.",
        "##.",
        "##.",
        "##.",
        "##.",
        "##.",
        ".##",
    ],
}

def text_mask(text, spacing=1):
    """Set of (x, y) pixels of the text, and its width."""
    pts = set()
    x = 0
    for i, ch in enumerate(text):
        rows = FONT[ch]
        for y, row in enumerate(rows):
            for gx, c in enumerate(row):
                if c == "#":
                    pts.add((x + gx, y))
        w = max(len(r.rstrip(".")) for r in rows)
        x += w + (spacing if i < len(text) - 1 else 0)
    return pts, x


def banner_layers(frame):
    """The banner in horizontal orientation, as maps from (x, y) to weights:
    text pixels, decoration pixels and the shine strength per pixel."""
    pts, tw = text_mask(NAME)
    tx = (BANNER_W - tw) // 2
    ty = 2
    text = {(x + tx, y + ty) for (x, y) in pts}

    # a faint graduation either side of the name, a nod to what the program does
    deco = set()
    for side in (-1, 1):
        start = tx - 5 if side < 0 else tx + tw + 4
        for i in range(0, 40, 2):
            x = start + side * i
            if not (3 <= x < BANNER_W - 3):
                continue
            length = 3 if i % 10 == 0 else 1
            for y in range(BANNER_H - 3 - length, BANNER_H - 3):
                deco.add((x, y))

    # the shine: a hard-edged diagonal band and a thin trailing one, crossing
    # the name at a third and at two thirds of its width
    shine = {}
    if frame > 0:
        centre = tx + tw * (0.3 if frame == 1 else 0.7)
        for y in range(BANNER_H):
            for x in range(BANNER_W):
                d = (x - centre) + (y - BANNER_H / 2.0) * 0.5
                if -1.5 <= d < 1.5:
                    shine[(x, y)] = 1.0
                elif 2.5 <= d < 3.5:
                    shine[(x, y)] = 0.5
    return text, deco, shine


def render_banner(frame, vertical):
    text, deco, shine = banner_layers(frame)
    if vertical:
        # turned anticlockwise: the text's feet face the scale, on the right
        turn = lambda p: (p[1], BANNER_W - 1 - p[0])
        text = {turn(p) for p in text}
        deco = {turn(p) for p in deco}
        shine = {turn(p): v for p, v in shine.items()}
        w, h = BANNER_H, BANNER_W
    else:
        w, h = BANNER_W, BANNER_H
    across = w if vertical else h  # the gradient runs across the thickness

    img = Image(w, h)
    for y in range(h):
        for x in range(w):
            t = x if vertical else y
            if t == 0:
                c = BANNER_EDGE
            elif t == across - 1:
                c = shade(BANNER_EDGE, -6)
            else:
                c = mix(BANNER_TOP, BANNER_BOTTOM, (t - 1) / float(across - 3))
                if t == 1:
                    c = shade(c, 14)
            s = shine.get((x, y), 0.0)
            if s:
                c = mix(c, BANNER_GLINT, 0.5 * s)
            img.set(x, y, c)
    for (x, y) in deco:
        img.set(x, y, mix(img.get(x, y), BANNER_DECO, 0.8))
    # a one-pixel drop shadow keeps the letters crisp on the grey
    for (x, y) in text:
        if (x + 1, y + 1) not in text and 0 < x + 1 < w and 0 < y + 1 < h:
            img.set(x + 1, y + 1, BANNER_TEXT_SHADOW)
    for (x, y) in text:
        s = shine.get((x, y), 0.0)
        img.set(x, y, mix(BANNER_TEXT, hexc("#ffffff"), s))
    return img


def make_banner_h():
    img = Image(BANNER_W, BANNER_H * 3)
    for f in range(3):
        img.blit(render_banner(f, False), 0, f * BANNER_H, blend=False)
    return img


def make_banner_v():
    img = Image(BANNER_H * 3, BANNER_W)
    for f in range(3):
        img.blit(render_banner(f, True), f * BANNER_H, 0, blend=False)
    return img


# --------------------------------------------------------------------------
# Application icon: a silver ruler at 45 degrees, supersampled
# --------------------------------------------------------------------------

def sd_round_box(u, v, hx, hy, r):
    qx = abs(u) - hx + r
    qy = abs(v) - hy + r
    ox, oy = max(qx, 0.0), max(qy, 0.0)
    return math.hypot(ox, oy) + min(max(qx, qy), 0.0) - r


# Per size: tick spacing and tick width, both in pixel diagonals (see below),
# and whether there is room for the hanging hole.
ICON_TICKS = {16: (3, 1.0, False), 24: (3, 1.1, False), 32: (4, 1.15, False),
              48: (5, 1.3, False), 64: (6, 1.6, True), 128: (8, 2.2, True), 256: (14, 3.6, True)}
ICON_SIZES = sorted(ICON_TICKS)


ICON_OUTLINE = "#4b5159"
ICON_TICK = "#2b3036"
# across the body: light at the tick edge, a soft sheen past the middle,
# darker towards the far edge, like turned metal
ICON_STOPS = [(0.0, "#f5f6f8"), (0.45, "#d0d3d8"), (0.64, "#e6e8eb"), (1.0, "#9da3ab")]
ICON_SHADOW_ALPHA = 0.30


def icon_geometry(size):
    """The icon's shape at one size, in pixels; u runs along the ruler, v across it."""
    s = float(size)
    # The ruler lies at 45 degrees, so its ticks run along pixel diagonals.
    # Along the ruler, u = (dx - dy) / sqrt(2); one pixel diagonal is
    # 1/sqrt(2) of u. Ticks centred on whole diagonals stay sharp even at 32 px.
    g = {"s": s, "diag": 1.0 / math.sqrt(2.0)}
    g["spacing"], g["tick_width"], g["with_hole"] = ICON_TICKS[size]
    g["cx"] = g["cy"] = s / 2.0
    g["width"] = s * 0.40           # across the ruler
    g["length"] = s * 0.96          # along it
    g["hx"], g["hy"] = g["length"] / 2.0, g["width"] / 2.0
    g["radius"] = s * 0.07
    g["line"] = max(1.0, round(s / 42.0))  # outline thickness
    g["hole_u"], g["hole_r"] = g["hx"] - g["width"] * 0.45, g["width"] * 0.14
    g["first_tick_u"] = -g["hx"] + g["radius"] + g["line"]
    g["last_tick_u"] = ((g["hole_u"] - g["hole_r"] - g["line"] * 2) if g["with_hole"]
                        else g["hx"] - g["radius"] - g["line"])
    g["shadow_dx"], g["shadow_dy"], g["blur"] = s * 0.015, s * 0.035, s * 0.05
    return g


def tick_depth(k):
    """Every fourth tick is long, every second medium; as a fraction of the width."""
    if k % 4 == 0:
        return 0.56
    if k % 2 == 0:
        return 0.40
    return 0.28


def make_icon(size):
    n = 6 if size <= 64 else 4  # samples per axis
    g = icon_geometry(size)
    diag, spacing, tick_width, with_hole = g["diag"], g["spacing"], g["tick_width"], g["with_hole"]
    cx, cy, width, hx, hy = g["cx"], g["cy"], g["width"], g["hx"], g["hy"]
    radius, line, hole_u, hole_r = g["radius"], g["line"], g["hole_u"], g["hole_r"]
    first_tick_u, last_tick_u = g["first_tick_u"], g["last_tick_u"]
    shadow_dx, shadow_dy, blur = g["shadow_dx"], g["shadow_dy"], g["blur"]

    outline = hexc(ICON_OUTLINE)
    tick = hexc(ICON_TICK)
    stops = [(t, hexc(c)) for t, c in ICON_STOPS]

    def metal(t):
        for (t0, c0), (t1, c1) in zip(stops, stops[1:]):
            if t <= t1:
                return mix(c0, c1, (t - t0) / (t1 - t0))
        return stops[-1][1]

    def sample(px, py):
        # u along the ruler, v across it; v < 0 is the tick edge, facing up-left
        dx, dy = px - cx, py - cy
        u = (dx - dy) * diag
        v = (dx + dy) * diag
        sx, sy = dx - shadow_dx, dy - shadow_dy
        ds = sd_round_box((sx - sy) * diag, (sx + sy) * diag, hx, hy, radius)
        shadow_a = ICON_SHADOW_ALPHA * max(0.0, min(1.0, 0.5 - ds / blur))
        d = sd_round_box(u, v, hx, hy, radius)
        if d > 0:
            return (0, 0, 0, shadow_a)
        hole = math.hypot(u - hole_u, v) - hole_r if with_hole else 1e9
        if hole < 0:
            return (0, 0, 0, shadow_a * 0.5)
        if d > -line or hole < line:
            return outline[:3] + (1.0,)
        t = (v + hy) / width  # 0 at the tick edge, 1 at the far edge
        c = metal(t)
        if d > -2 * line and v < 0:
            c = hexc("#ffffff")  # bevel light along the tick edge
        # ticks hang from the upper edge; every fourth is long, every second medium
        m = (dx - dy)  # in pixel diagonals
        k = int(round(m / spacing))
        if abs(m - k * spacing) < tick_width / 2.0 and first_tick_u < k * spacing * diag < last_tick_u:
            if t < tick_depth(k):
                c = tick
        return c[:3] + (1.0,)

    img = Image(size, size)
    inv = 1.0 / (n * n)
    for y in range(size):
        for x in range(size):
            r = g = b = a = 0.0
            for j in range(n):
                for i in range(n):
                    cr, cg, cb, ca_ = sample(x + (i + 0.5) / n, y + (j + 0.5) / n)
                    r += cr * ca_
                    g += cg * ca_
                    b += cb * ca_
                    a += ca_
            if a > 0:
                img.set(x, y, (int(round(r / a)), int(round(g / a)), int(round(b / a)),
                               int(round(a * inv * 255))))
    return img


def make_icon_svg(size=256):
    """The same icon as a drawing, for the scalable icon theme folder."""
    g = icon_geometry(size)
    diag, s, hx, hy, r, line = g["diag"], g["s"], g["hx"], g["hy"], g["radius"], g["line"]

    def f(x):
        return ("%.3f" % x).rstrip("0").rstrip(".")

    def box(inset, **attrs):
        extra = "".join(' %s="%s"' % (k.replace("_", "-"), v) for k, v in attrs.items())
        return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (
            f(-hx + inset), f(-hy + inset), f(2 * (hx - inset)), f(2 * (hy - inset)), f(max(r - inset, 0)), extra)

    def box_path(inset):
        # a rounded rectangle as a path, so that two of them make a ring
        x0, y0, x1, y1, q = -hx + inset, -hy + inset, hx - inset, hy - inset, max(r - inset, 0)
        return ("M%s,%s H%s A%s,%s 0 0 1 %s,%s V%s A%s,%s 0 0 1 %s,%s H%s A%s,%s 0 0 1 %s,%s V%s "
                "A%s,%s 0 0 1 %s,%s Z" % tuple(map(f, (
                    x0 + q, y0, x1 - q, q, q, x1, y0 + q, y1 - q, q, q, x1 - q, y1, x0 + q, q, q, x0, y1 - q,
                    y0 + q, q, q, x0 + q, y0))))

    ticks = []
    k = int(math.ceil(g["first_tick_u"] / (g["spacing"] * diag)))
    while k * g["spacing"] * diag < g["last_tick_u"]:
        u = k * g["spacing"] * diag
        if u > g["first_tick_u"]:
            w = g["tick_width"] * diag
            ticks.append('<rect x="%s" y="%s" width="%s" height="%s"/>' % (
                f(u - w / 2), f(-hy + line), f(w), f(tick_depth(k) * g["width"] - line)))
        k += 1
    stops = "".join('<stop offset="%s" stop-color="%s"/>' % (f(t), c) for t, c in ICON_STOPS)
    hole = ""
    mask = ""
    if g["with_hole"]:
        mask = ('<mask id="hole" maskUnits="userSpaceOnUse" x="%s" y="%s" width="%s" height="%s">'
                '<rect x="%s" y="%s" width="%s" height="%s" fill="#fff"/>'
                '<circle cx="%s" cy="0" r="%s" fill="#000"/></mask>' % (
                    f(-s), f(-s), f(2 * s), f(2 * s),
                    f(-s), f(-s), f(2 * s), f(2 * s), f(g["hole_u"]), f(g["hole_r"])))
        hole = '<circle cx="%s" cy="0" r="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (
            f(g["hole_u"]), f(g["hole_r"] + line / 2), ICON_OUTLINE, f(line))
    masked = ' mask="url(#hole)"' if g["with_hole"] else ""
    return "\n".join([
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (size, size, size, size),
        "<defs>",
        '<linearGradient id="metal" x1="0" y1="%s" x2="0" y2="%s" gradientUnits="userSpaceOnUse">%s</linearGradient>' % (
            f(-hy), f(hy), stops),
        '<filter id="soft" x="-20%%" y="-20%%" width="140%%" height="140%%"><feGaussianBlur stdDeviation="%s"/></filter>' % (
            f(g["blur"] / 2)),
        '<clipPath id="tickEdge"><rect x="%s" y="%s" width="%s" height="%s"/></clipPath>' % (
            f(-hx), f(-hy), f(2 * hx), f(hy)),
        mask,
        "</defs>",
        '<g transform="translate(%s %s) rotate(-45)">' % (f(g["cx"]), f(g["cy"])),
        "<g%s>" % masked,
        # the shadow falls down and to the right on the screen, through the hole too
        '<g transform="translate(%s %s)" fill-opacity="%s" filter="url(#soft)">' % (
            f((g["shadow_dx"] - g["shadow_dy"]) * diag), f((g["shadow_dx"] + g["shadow_dy"]) * diag),
            f(ICON_SHADOW_ALPHA)),
        box(0, fill="#000"),
        "</g>",
        box(0, fill=ICON_OUTLINE),
        box(line, fill="url(#metal)"),
        # bevel light along the tick edge
        '<path d="%s %s" fill="#fff" fill-rule="evenodd" clip-path="url(#tickEdge)"/>' % (
            box_path(line), box_path(2 * line)),
        '<g fill="%s">%s</g>' % (ICON_TICK, "".join(ticks)),
        "</g>",
        hole,
        "</g>",
        "</svg>",
        ""])


# --------------------------------------------------------------------------
# Preview: the pictures put together the way the ruler window shows them
# --------------------------------------------------------------------------

def stretch(src, w, h):
    """Nearest-neighbour stretch, as the window does with the backgrounds."""
    out = Image(w, h)
    for y in range(h):
        sy = y * src.h // h
        for x in range(w):
            out.set(x, y, src.get(x * src.w // w, sy))
    return out


# Digits for the preview's labels, 3 x 5
DIGITS = {
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    "%": ["#.#", "..#", ".#.", "#..", "#.#"],
}


def label(img, x, y, text, colour=hexc("#ffffff"), size=2):
    for ch in text:
        for r, row in enumerate(DIGITS[ch]):
            for c, v in enumerate(row):
                if v == "#":
                    img.rect(x + c * size, y + r * size, x + c * size + size - 1, y + r * size + size - 1, colour)
        x += 4 * size


def mock_ticks(img, vertical, colour=hexc("#808080"), percent=100):
    # a pixel graduation every 5 design px, longer each 10 and 50, for judging contrast
    n = img.h if vertical else img.w
    for q in range(0, n * 100 // percent + 1, 5):
        p = scaled(q, percent)
        if p >= n:
            break
        length = scaled(12 if q % 50 == 0 else 8 if q % 10 == 0 else 5, percent)
        for k in range(length):
            if vertical:
                img.set(img.w - 1 - k, p, colour)
            else:
                img.set(p, img.h - 1 - k, colour)


BUTTONS = ("rotate", "calculator", "menu", "exit")


def lying_ruler(pics, percent, frame=0, tick_colour=hexc("#808080")):
    """The horizontal ruler at a screen scale, its components where the layout puts them."""
    def n(v):
        return scaled(v, percent)
    win = stretch(pics["back"], n(477), n(51))
    win.blit(pics["head"], n(2), n(2))
    x = n(5)
    for name in BUTTONS:  # in a row, as the window arranges them: sizes and gaps scaled each
        win.blit(pics[name], x, n(4))
        x += pics[name].w + n(1)
    bw, bh = n(BANNER_W), n(BANNER_H)
    win.blit(pics["banner_h"], n(141), n(6), 0, frame * bh, bw, bh)
    win.blit(pics["grip"], n(459), n(4))
    mock_ticks(win, False, tick_colour, percent)
    return win


def standing_ruler(pics, percent, frame=0):
    def n(v):
        return scaled(v, percent)
    win = stretch(pics["vert_back"], n(51), n(477))
    win.blit(pics["vert_head"], n(2), n(2))
    y = n(4)
    for name in BUTTONS:
        win.blit(pics[name], n(5), y)
        y += pics[name].h + n(1)
    bw, bh = n(BANNER_H), n(BANNER_W)
    win.blit(pics["banner_v"], n(5), n(110), frame * bw, 0, bw, bh)
    win.blit(pics["grip"], n(5), n(459))
    mock_ticks(win, True, hexc("#808080"), percent)
    return win


ICON_PREVIEW_SIZES = (32, 48, 64, 128)


def make_preview(path, sets, icons):
    """A sheet of the set at each scale: the lying ruler (the banner's three
    frames in turn, black ticks on the last row), then the standing rulers'
    upper halves side by side, and the icons."""
    gap = 12
    margin = 40  # room for the labels
    percents = sorted(sets)
    stands = {p: standing_ruler(sets[p], p, frame=1).cropped(0, 0, scaled(51, p), scaled(240, p)) for p in percents}
    stands_w = sum(s.w + gap for s in stands.values())
    icons_w = sum(size + gap for size in ICON_PREVIEW_SIZES)
    W = max(margin + scaled(477, max(percents)), margin + stands_w + icons_w) + gap
    stands_h = max(max(s.h for s in stands.values()), 128)
    H = gap + sum(scaled(51, p) + gap for p in percents) + 14 + stands_h + gap
    out = Image(W, H, hexc("#5a6f86"))  # a desktop-ish backdrop
    y = gap
    for i, p in enumerate(percents):
        colour = hexc("#000000") if i == len(percents) - 1 else hexc("#808080")
        label(out, 4, y + 2, "%d%%" % p)
        out.blit(lying_ruler(sets[p], p, i % 3, colour), margin, y)
        y += scaled(51, p) + gap
    x = margin
    for p in percents:
        label(out, x, y, "%d%%" % p)
        out.blit(stands[p], x, y + 14)
        x += stands[p].w + gap
    # the icons beside them, along the bottom
    for size in ICON_PREVIEW_SIZES:
        out.blit(icons["icon_%d" % size], x, H - gap - size)
        x += size + gap
    out.save(path)


# --------------------------------------------------------------------------

def build():
    pics = {
        "back": make_back(),
        "vert_back": make_vert_back(),
        "head": make_head(),
        "vert_head": make_vert_head(),
        "rotate": make_rotate(),
        "calculator": make_calculator(),
        "menu": make_menu(),
        "exit": make_exit(),
        "grip": make_grip(),
        "banner_h": make_banner_h(),
        "banner_v": make_banner_v(),
    }
    for size in ICON_SIZES:
        pics["icon_%d" % size] = make_icon(size)
    return pics


def main(argv):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=OUT_DIR, help="where the PNG files go (default: resources/)")
    ap.add_argument("--preview", metavar="PNG", help="also write a sheet of the rulers at each scale")
    ap.add_argument("--scales", default=",".join(map(str, SCALES)),
                    help="screen scales in percent to draw (default: all: %(default)s)")
    args = ap.parse_args(argv)
    percents = sorted({int(p) for p in args.scales.split(",")})
    unknown = [p for p in percents if p not in SCALES]
    if unknown:
        ap.error("no art for %s %%; the scales are %s" % (unknown, SCALES))
    pics = build()
    for name, img in pics.items():
        img.save(os.path.join(args.out, name + ".png"))
    with open(os.path.join(args.out, "icon.svg"), "w", encoding="utf-8") as svg:
        svg.write(make_icon_svg())
    sets = {100: pics}
    for p in percents:
        if p != 100:
            sets[p] = scaled_art.pictures(p)
            for name, img in sets[p].items():
                img.save(os.path.join(args.out, "%s@%d.png" % (name, p)))
    if args.preview:
        make_preview(args.preview, {p: sets[p] for p in percents}, pics)


if __name__ == "__main__":
    main(sys.argv[1:])
