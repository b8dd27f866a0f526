"""The ruler window's pictures drawn for a HiDPI screen, at p percent of their
design size.

On such a screen the window is laid out at p percent: a design length n
becomes scaled(n, p) device pixels, positions and sizes alike, so a picture
of design size w x h is scaled(w, p) x scaled(h, p) and a feature at design
x inside a picture placed at design X lies at scaled(X + x) - scaled(X).

Nothing here is a blow-up of the 1x art. Rims, bevels and grooves are a whole
number of device pixels (line = the scale rounded down); where a line is more
than one pixel thick, its inner pixels ease towards what they border, so a
bevel at 2x is a finer ramp rather than doubled pixels. Glyphs, the grip's
dots and the banner's name are rebuilt from their shapes with whole-pixel
metrics for that size: their straight edges fall on pixel boundaries and stay
hard; only curves and diagonals are antialiased.

At 100 % the hand-placed pixels of make_art.py are the art; this module is
for every other scale.
"""

from art_base import (
    BANNER_BOTTOM, BANNER_DECO, BANNER_EDGE, BANNER_GLINT, BANNER_H, BANNER_TEXT, BANNER_TEXT_SHADOW,
    BANNER_TOP, BANNER_W, BODY, BODY_HI, BODY_LO, CALC_KEY, CALC_SCREEN, EDGE, GLYPH, GROOVE, KEY_BOTTOM,
    KEY_LOW, KEY_RIM, KEY_TOP, NAME, PLATE, PLATE_LIGHT, PLATE_SHADOW, PLATE_SHADOW2, PROFILE_LEN, SCALE, SHINE,
    WELL, WELL_SHADOW, Image, Shape, box, coverage, hexc, minus, mix, noise, paint, polygon, ring, rnd, scaled,
    shade, union)

SCALES = (100, 125, 150, 175, 200, 250, 300, 400)  # percent; 100 is the design itself


class Scale:
    def __init__(self, percent):
        self.p = percent
        self.s = percent / 100.0
        self.line = max(1, int(self.s))  # device pixels of a one-pixel design line

    def n(self, length):
        """A design length or coordinate, in device pixels."""
        return scaled(length, self.p)

    def at(self, origin, x):
        """Design coordinate x of a picture placed at design coordinate origin,
        in device pixels from the picture's edge: where the layout puts what
        lines up with it."""
        return scaled(origin + x, self.p) - scaled(origin, self.p)


def band(colour, inner, k, width):
    """Pixel k (0 the outermost) of a line `width` pixels thick lying against
    `inner`: the outer pixel is the line's colour, the inner ones ease towards
    what the line borders."""
    return colour if width == 1 else mix(colour, inner, 0.5 * k / width)


def ramp(colours, u):
    """The colour at position u along a row of colours, blended between neighbours."""
    u = max(0.0, min(len(colours) - 1.0, u))
    i = min(int(u), len(colours) - 2)
    return mix(colours[i], colours[i + 1], u - i)


# --------------------------------------------------------------------------
# Body profile
# --------------------------------------------------------------------------

def profile_colours(sc):
    """One colour per device row of the lying ruler's body, top to bottom; at
    100 % exactly the design's profile."""
    line = sc.line
    n = sc.n(PROFILE_LEN)
    groove = sc.n(22)  # the engraved line runs just below the head strip (2 + 20)
    shine = [SHINE, mix(SHINE, BODY_HI, 0.6), BODY_HI]
    foot = [hexc("#d6d9dc"), hexc("#bcc0c5")]
    rows = []
    for y in range(n):
        if y < line or y >= n - line:
            c = EDGE
        elif y < 4 * line:
            # the rounded top edge catching the light, spread over the device rows
            c = ramp(shine, (y - line + 0.5) / line - 0.5)
        elif y < groove:
            c = mix(mix(BODY_HI, BODY, 0.55), BODY_LO, (y - 4 * line) / float(groove - 4 * line - 1))
            c = shade(c, int(round((noise(y, 7) - 0.5) * 4)))  # brushing, one device row per streak
        elif y < groove + line:
            c = GROOVE
        elif y < groove + 2 * line:
            c = hexc("#f0f1f3")
        elif y < n - 3 * line:
            c = SCALE
            if noise(y, 3) > 0.7:
                c = shade(c, 1 if noise(y, 5) > 0.5 else -1)
        else:
            c = ramp(foot, (y - (n - 3 * line) + 0.5) / line - 0.5)
        rows.append(c)
    return rows


def make_back(sc):
    rows = profile_colours(sc)
    img = Image(sc.n(23), len(rows))
    for y, c in enumerate(rows):
        img.hline(0, img.w - 1, y, c)
    return img


def make_vert_back(sc):
    rows = profile_colours(sc)
    img = Image(len(rows), sc.n(25))
    for x, c in enumerate(rows):
        img.vline(x, 0, img.h - 1, c)
    return img


# --------------------------------------------------------------------------
# Head strips
# --------------------------------------------------------------------------

def recess(img, x0, y0, x1, y1, inside, line, dark=PLATE_SHADOW, light=PLATE_LIGHT, soft=None):
    """A sunken rectangle (inclusive bounds) with lines `line` pixels thick:
    shadow top and left (and a softer one inside it), highlight bottom and
    right; the shadow owns the two corners it shares with the highlight."""
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            a = min(x - x0, y - y0)  # depth from the shadowed sides
            b = min(x1 - x, y1 - y)  # depth from the lit sides
            if a < line and a <= b:
                c = band(dark, soft if soft is not None else inside, a, line)
            elif b < line:
                c = band(light, inside, b, line)
            elif soft is not None and a < 2 * line:
                c = band(soft, inside, a - line, line)
            else:
                c = inside
            img.set(x, y, c)


def well(img, line, rect, inside, open_bottom=False):
    """A light recess around rect = (x, y, w, h), device pixels of the head
    strip: its lines lie just outside the rectangle, so that what the window
    puts there fills the inside exactly. open_bottom: the lit bottom line lies
    on the rectangle's last rows instead."""
    x, y, w, h = rect
    bottom = y + h - 1 if open_bottom else y + h - 1 + line
    recess(img, x - line, y - line, x + w - 1 + line, bottom, inside, line, dark=WELL_SHADOW, light=PLATE_LIGHT)


# The head strips lie at window 2, 2; the rectangles below are in their own pixels.

def readout_rect(sc, lying):
    """Where the window's button arrangement puts the readout: past the rotation
    button (5, 4, 14 x 15) and the three 15 x 15 buttons after it, each size and
    one-pixel gap scaled on its own, 4 pixels on (lying) or flush below (standing).
    At some scales that is a pixel or three beyond the scaled design position."""
    n = sc.n
    if lying:
        left = n(5) + n(14) + 3 * n(1) + 3 * n(15) + n(4)
        return (left - n(2), n(4) + n(2) - n(2), n(64), n(15))
    top = n(4) + n(15) + 3 * n(1) + 3 * n(15)
    return (n(4) - n(2), top - n(2), n(25), n(23))


def banner_rect(sc, lying):
    """The banner's design bounds scaled: window 141, 6 lying, 5, 110 standing."""
    n = sc.n
    if lying:
        return (n(141) - n(2), n(6) - n(2), n(BANNER_W), n(BANNER_H))
    return (n(5) - n(2), n(110) - n(2), n(BANNER_H), n(BANNER_W))


def make_head(sc):
    img = Image(sc.n(256), sc.n(20))
    recess(img, 0, 0, img.w - 1, img.h - 1, PLATE, sc.line, soft=PLATE_SHADOW2)
    well(img, sc.line, readout_rect(sc, True), WELL, open_bottom=True)
    well(img, sc.line, banner_rect(sc, True), BANNER_EDGE)
    return img


def make_vert_head(sc):
    img = Image(sc.n(29), sc.n(225))
    recess(img, 0, 0, img.w - 1, img.h - 1, PLATE, sc.line, soft=PLATE_SHADOW2)
    well(img, sc.line, readout_rect(sc, False), WELL)
    well(img, sc.line, banner_rect(sc, False), BANNER_EDGE)
    return img


# --------------------------------------------------------------------------
# Buttons
# --------------------------------------------------------------------------

def key_cap(sc, w, h):
    """An opaque key cap with rounded, antialiased corners over the plate colour."""
    line = sc.line
    radius = 1.1 * sc.s
    outer = coverage(box(0, 0, w, h, radius, radius, radius, radius), w, h)
    r_in = max(0.0, radius - line)
    inner = coverage(box(line, line, w - line, h - line, r_in, r_in, r_in, r_in), w, h)
    img = Image(w, h, PLATE)
    for y in range(h):
        # the face: white top rows, a gradient, a shadowed bottom row
        t = (y - line) / float(max(1, h - 3 * line))
        face = mix(KEY_TOP, KEY_BOTTOM, max(0.0, min(1.0, t)))
        if y < 2 * line:
            face = band(hexc("#ffffff"), face, y - line, line)
        elif y >= h - 2 * line:
            face = band(KEY_LOW, face, h - line - 1 - y, line)
        for x in range(w):
            # the rim is darker on the bottom and right, where the light does not reach
            depth = {"top": y, "left": x, "bottom": h - 1 - y, "right": w - 1 - x}
            side = min(depth, key=lambda k: (depth[k], k in ("bottom", "right")))
            rim = {"top": KEY_RIM, "left": KEY_RIM, "right": shade(KEY_RIM, -8),
                   "bottom": shade(KEY_RIM, -16)}[side]
            a_out = outer.get((x, y), 0.0)
            a_in = inner.get((x, y), 0.0)
            if a_out > 0:
                img.set(x, y, mix(PLATE, mix(rim, face, a_in / a_out), a_out))
    return img


def glyph_origin(sc, w, h, gw, gh):
    """Top-left corner of a gw x gh glyph centred on the face above the bottom rim."""
    return (w - gw) // 2, (h - sc.line - gh + 1) // 2


def make_menu(sc):
    w = h = sc.n(15)
    img = key_cap(sc, w, h)
    bar = max(1, int(2 * sc.s))
    gap = (rnd(10 * sc.s) - 3 * bar) // 2
    gw, gh = rnd(9 * sc.s), 3 * bar + 2 * gap
    x0, y0 = glyph_origin(sc, w, h, gw, gh)
    r = 0.3 * bar
    bars = union(*[box(x0, y0 + i * (bar + gap), x0 + gw, y0 + i * (bar + gap) + bar, r, r, r, r)
                   for i in range(3)])
    paint(img, coverage(bars, w, h), GLYPH)
    return img


def make_exit(sc):
    w = h = sc.n(15)
    img = key_cap(sc, w, h)
    g = rnd(9 * sc.s)
    x0, y0 = glyph_origin(sc, w, h, g, g)
    d = 1.5 * sc.s  # each stroke spans 2d along a row: three pixels at 1x
    down = polygon([(x0, y0), (x0 + d, y0), (x0 + g, y0 + g - d), (x0 + g, y0 + g),
                    (x0 + g - d, y0 + g), (x0, y0 + d)])
    up = polygon([(x0 + g, y0), (x0 + g, y0 + d), (x0 + d, y0 + g), (x0, y0 + g),
                  (x0, y0 + g - d), (x0 + g - d, y0)])
    paint(img, coverage(union(down, up), w, h), GLYPH)
    return img


def make_rotate(sc):
    w, h = sc.n(14), sc.n(15)
    img = key_cap(sc, w, h)
    gw, gh = rnd(9 * sc.s), rnd(10 * sc.s)
    x0, y0 = glyph_origin(sc, w, h, gw, gh)
    s = sc.s
    # the 1x glyph's shape: a ring open at the top right, its top end an arrow
    # pointing clockwise; units are design pixels from the glyph's corner
    cx, cy = x0 + 4.5 * s, y0 + 5.5 * s
    arc = minus(ring(cx, cy, 4.5 * s, 2.5 * s), box(x0 + 4.2 * s, y0 - 1, x0 + gw + 1, cy - 0.4 * s))
    head = polygon([(x0 + 4.2 * s, y0 - 0.1 * s), (x0 + 7.4 * s, y0 + 2.5 * s), (x0 + 4.2 * s, y0 + 5.1 * s)])
    paint(img, coverage(union(arc, head), w, h), GLYPH)
    return img


# The calculator, per scale: side border, top border, screen height, gap
# below the screen, key size, gap between keys, bottom border (device pixels).
# Whole pixels keep the keys even, and gaps of two pixels from 2x on keep the
# 1x glyph's dark body with light dots; the 1x glyph is 2, 2, 2, 1, 1, 1, 1.
CALC_METRICS = {
    125: (2, 2, 2, 1, 2, 1, 1),
    150: (3, 2, 3, 1, 2, 1, 2),
    175: (3, 3, 3, 2, 2, 2, 2),
    200: (3, 3, 4, 2, 3, 2, 2),
    250: (4, 4, 5, 2, 4, 2, 3),
    300: (5, 5, 5, 3, 5, 2, 3),
    400: (7, 6, 6, 3, 6, 2, 4),
}


def make_calculator(sc):
    w = h = sc.n(15)
    img = key_cap(sc, w, h)
    side, top, screen, below, key, gap, bottom = CALC_METRICS[sc.p]
    keys = 3 * key + 2 * gap
    gw, gh = 2 * side + keys, top + screen + below + keys + bottom
    x0, y0 = glyph_origin(sc, w, h, gw, gh)
    r = 0.9 * sc.s
    paint(img, coverage(box(x0, y0, x0 + gw, y0 + gh, r, r, r, r), w, h), GLYPH)
    sx, sy = x0 + side, y0 + top
    img.rect(sx, sy, sx + keys - 1, sy + screen - 1, CALC_SCREEN)
    if screen >= 4:
        # room for the glass's inner shadow along its top
        img.hline(sx, sx + keys - 1, sy, mix(CALC_SCREEN, GLYPH, 0.3))
    ky = sy + screen + below
    for row in range(3):
        for col in range(3):
            kx = sx + col * (key + gap)
            img.rect(kx, ky + row * (key + gap), kx + key - 1, ky + row * (key + gap) + key - 1, CALC_KEY)
    return img


def make_grip(sc):
    # Engraved dots in the bottom-right triangle over a transparent ground, as at 1x.
    w = h = sc.n(15)
    img = Image(w, h)
    dark = hexc("#7c828a")
    light = hexc("#fbfcfc")
    dot = max(2, int(2 * sc.s + 0.25))
    lit = max(1, int(sc.s / 2 + 0.25))  # the light edge below and right of each dot
    pitch = rnd(4 * sc.s)
    last = w - sc.line - lit - dot  # the last dot's corner, as far in as at 1x
    r = max(0.0, (dot - 3) * 0.3)
    spots = [(last - i * pitch, last - j * pitch) for i in range(3) for j in range(3) if i + j <= 2]
    paint(img, coverage(union(*[box(a + lit, b + lit, a + lit + dot, b + lit + dot, r, r, r, r)
                                for a, b in spots]), w, h), light)
    paint(img, coverage(union(*[box(a, b, a + dot, b + dot, r, r, r, r) for a, b in spots]), w, h), dark)
    return img


# --------------------------------------------------------------------------
# Banner: the name set anew at each size
# --------------------------------------------------------------------------

class Lettering:
    """Whole-pixel metrics of the banner's bold letters at one scale; at 1x
    they are the pixel font's: stems 2, thin strokes 1, caps 8, x-height 6."""

    WIDTHS = {"Z": 7, "e": 6, "n": 6, "t": 5, "r": 5, "l": 3}

    def __init__(self, sc):
        s = sc.s
        self.stem = max(1, int(2 * s + 0.25))
        self.thin = max(1, int(s + 0.25))
        self.cap = rnd(8 * s)
        self.x_height = rnd(6 * s)
        self.space = max(1, rnd(s))
        self.widths = {ch: rnd(w * s) for ch, w in self.WIDTHS.items()}
        self.round = 0.9 * self.stem  # outer radius of the rounded corners

    def width(self, text):
        return sum(self.widths[ch] for ch in text) + self.space * (len(text) - 1)

    def letter(self, ch, x, y):
        """The letter's shape with its top-left corner (cap height) at x, y."""
        w, st, th, cap, r = self.widths[ch], self.stem, self.thin, self.cap, self.round
        top = y + cap - self.x_height  # top of the lower-case letters
        base = y + cap
        if ch == "Z":
            # the diagonal keeps its 1x course: from under the top bar's right
            # end to above the bottom bar's left end, 1.5 stems wide along a row
            hw = 1.5 * st
            ax, ay = x + w - 0.2 * hw, y + st * 0.5
            bx, by = x + 0.2 * hw, base - st * 0.5
            diag = polygon([(ax - hw, ay), (ax + hw * 0.5, ay), (bx + hw, by), (bx - hw * 0.5, by)])
            beside = union(box(x - w, y - cap, x, base + cap), box(x + w, y - cap, x + 2 * w, base + cap))
            return union(box(x, y, x + w, y + st), box(x, base - st, x + w, base), minus(diag, beside))
        if ch == "e":
            mid = top + (self.x_height - th) // 2
            bowl = minus(box(x, top, x + w, base, r, r, r, r),
                         box(x + st, top + th, x + w - st, base - th, 0.5 * th, 0.5 * th, 0.5 * th, 0.5 * th))
            mouth = box(x + w - st, mid + th, x + w + 1, base - 2 * th)
            return union(minus(bowl, mouth), box(x, mid, x + w, mid + th))
        if ch == "n":
            return union(box(x, top, x + st, base),
                         minus(box(x, top, x + w, base, 0, r, 0, 0), box(x + st, top + th, x + w - st, base + 1)))
        if ch == "t":
            stem_x = x + rnd(self.widths[ch] / 5.0)
            return union(box(stem_x, y, stem_x + st, base, 0, 0, 0, r), box(stem_x + st - 1, base - th, x + w, base),
                         box(x, top, x + w, top + th))
        if ch == "r":
            # the arm leaves the stem one thin stroke below the x-height and ends in a flag
            arm_y = top + th
            flag_x = x + w - st
            wedge = polygon([(x + st, arm_y + th), (x + st + 1.2 * th, arm_y + th), (x + st, arm_y + th + 1.2 * th)])
            return union(box(x, top, x + st, base), box(x + st - 1, arm_y, x + w, arm_y + th),
                         box(flag_x, top, x + w, arm_y + th, 0, 0.5 * r, 0, 0), wedge)
        if ch == "l":
            return union(box(x, y, x + st, base, 0, 0, 0, r), box(x + st - 1, base - th, x + w, base))
        raise KeyError(ch)


def banner_frame(sc, frame, ink, name=NAME):
    """One lying frame: 0 plain, 1 and 2 with the shine at a third and at two
    thirds of the name; ink is the name's coverage (name_ink)."""
    s, line = sc.s, sc.line
    w, h = sc.n(BANNER_W), sc.n(BANNER_H)
    tx, tw = name_place(sc, name)
    img = Image(w, h)

    # the shine: a band three design pixels wide and a fainter one behind it,
    # leaning as at 1x, antialiased along its edges
    shine = {}
    if frame > 0:
        centre = tx + tw * (0.3 if frame == 1 else 0.7)

        def lean(x, y):
            return (x - centre) / s + (y - h / 2.0) / s * 0.5
        reach = (centre - 1.5 * s - h / 4.0 - 1, 0, centre + 3.5 * s + h / 4.0 + 1, h)
        strong = coverage(Shape(lambda x, y: -1.5 <= lean(x, y) < 1.5, reach), w, h)
        faint = coverage(Shape(lambda x, y: 2.5 <= lean(x, y) < 3.5, reach), w, h)
        for p, a in strong.items():
            shine[p] = a
        for p, a in faint.items():
            shine[p] = shine.get(p, 0.0) + 0.5 * a

    for y in range(h):
        if y < line:
            c = BANNER_EDGE
        elif y >= h - line:
            c = shade(BANNER_EDGE, -6)
        else:
            c = mix(BANNER_TOP, BANNER_BOTTOM, (y - line) / float(h - 2 * line - 1))
            if y < 2 * line:
                c = band(shade(c, 14), c, y - line, line)
        for x in range(w):
            a = shine.get((x, y), 0.0)
            img.set(x, y, mix(c, BANNER_GLINT, 0.5 * a) if a else c)

    # a faint graduation either side of the name: twenty ticks a side, every
    # fifth one long, hairlines on whole pixels
    pitch = rnd(2 * s)
    tick = max(1, int(s / 2 + 0.5))
    foot = h - sc.n(3)
    for side in (-1, 1):
        start = tx - rnd(5 * s) if side < 0 else tx + tw + rnd(4 * s) - tick + 1
        for i in range(20):
            x = start + side * i * pitch
            if not (sc.n(3) <= x and x + tick <= w - sc.n(3)):
                continue
            length = rnd(3 * s) if i % 5 == 0 else max(1, rnd(s))
            for yy in range(foot - length, foot):
                for xx in range(x, x + tick):
                    img.set(xx, yy, mix(img.get(xx, yy), BANNER_DECO, 0.8))

    drop = max(1, rnd(0.75 * s))  # the drop shadow that keeps the letters clear of the grey
    paint(img, {(x + drop, y + drop): a for (x, y), a in ink.items() if x + drop < w and y + drop < h},
          BANNER_TEXT_SHADOW)
    for (x, y), a in ink.items():
        colour = mix(BANNER_TEXT, hexc("#ffffff"), min(1.0, shine.get((x, y), 0.0)))
        img.over(x, y, colour[:3] + (int(round(255 * a)),))
    return img


def name_place(sc, name):
    """The name's left edge and width in a lying frame: centred, as at 1x."""
    tw = Lettering(sc).width(name)
    return (sc.n(BANNER_W) - tw) // 2, tw


def name_ink(sc, name=NAME):
    """{(x, y): coverage} of the name's letters in a lying frame."""
    font = Lettering(sc)
    x, _ = name_place(sc, name)
    y = (sc.n(BANNER_H) - font.cap) // 2
    letters = []
    for ch in name:
        letters.append(font.letter(ch, x, y))
        x += font.widths[ch] + font.space
    return coverage(union(*letters), sc.n(BANNER_W), sc.n(BANNER_H))


def turned(img):
    """The picture turned a quarter anticlockwise: its bottom edge becomes the right one."""
    out = Image(img.h, img.w)
    for y in range(img.h):
        for x in range(img.w):
            out.set(y, img.w - 1 - x, img.get(x, y))
    return out


_frames = {}


def banner_frames(sc):
    """The three lying frames, drawn once per scale for both banners."""
    if sc.p not in _frames:
        ink = name_ink(sc)
        _frames[sc.p] = [banner_frame(sc, f, ink) for f in range(3)]
    return _frames[sc.p]


def make_banner_h(sc):
    frames = banner_frames(sc)
    img = Image(frames[0].w, 3 * frames[0].h)
    for f, frame in enumerate(frames):
        img.blit(frame, 0, f * frame.h, blend=False)
    return img


def make_banner_v(sc):
    frames = [turned(f) for f in banner_frames(sc)]
    img = Image(3 * frames[0].w, frames[0].h)
    for f, frame in enumerate(frames):
        img.blit(frame, f * frame.w, 0, blend=False)
    return img


MAKERS = {
    "back": make_back, "vert_back": make_vert_back, "head": make_head, "vert_head": make_vert_head,
    "rotate": make_rotate, "calculator": make_calculator, "menu": make_menu, "exit": make_exit,
    "grip": make_grip, "banner_h": make_banner_h, "banner_v": make_banner_v,
}


def pictures(percent):
    """{name: picture} of every window picture drawn for a screen at percent (not 100)."""
    sc = Scale(percent)
    return {name: make(sc) for name, make in MAKERS.items()}
