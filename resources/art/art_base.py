"""The pixels every picture of the ruler is made of: the palette, colour
helpers, an RGBA image with its PNG writer, and an antialiasing rasteriser
for the few shapes that are not on the pixel grid. Standard library only.
"""

import math
import struct
import zlib

# --------------------------------------------------------------------------
# Palette. One cool, slightly blue-leaning silver family, so the plate, the
# buttons and the body read as one piece of metal.
# --------------------------------------------------------------------------

def hexc(s, a=255):
    s = s.lstrip("#")
    return (int(s[0:2], 16), int(s[2:4], 16), int(s[4:6], 16), a)


EDGE = hexc("#80858c")         # outer rim of the window
SHINE = hexc("#f8f9fa")        # top-edge highlight
BODY_HI = hexc("#e2e4e7")
BODY = hexc("#d2d5d9")         # the metal
BODY_LO = hexc("#c9ccd1")
GROOVE = hexc("#b3b7bd")       # engraved line above the scale
SCALE = hexc("#e2e4e7")        # where the ticks and numbers go: light and plain

PLATE = hexc("#c5c9ce")        # recessed head plate
PLATE_SHADOW = hexc("#9a9fa6")
PLATE_SHADOW2 = hexc("#b9bdc3")
PLATE_LIGHT = hexc("#f1f2f4")
WELL = hexc("#eceef0")         # behind the position readout (black text)
WELL_SHADOW = hexc("#969ba2")

KEY_RIM = hexc("#767c84")      # button outline
KEY_TOP = hexc("#fbfbfc")
KEY_BOTTOM = hexc("#d4d7db")
KEY_LOW = hexc("#b5bac0")      # bottom inner edge of a button
GLYPH = hexc("#2b3036")        # button symbols
CALC_SCREEN = hexc("#cfe3f7")  # the one touch of colour on the buttons
CALC_KEY = hexc("#e8eaed")

BANNER_TOP = hexc("#6f7780")
BANNER_BOTTOM = hexc("#4f555d")
BANNER_EDGE = hexc("#42474e")
BANNER_TEXT = hexc("#e4e8ec")
BANNER_GLINT = hexc("#a9c3df")      # the passing shine, a cool blue-white
BANNER_TEXT_SHADOW = hexc("#33383e")
BANNER_DECO = hexc("#8a929b")

TRANSPARENT = (0, 0, 0, 0)


def mix(a, b, t):
    """Blend colour a towards b by t (0..1), alpha included."""
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(4))


def shade(c, d):
    """Brighten (d > 0) or darken a colour by d levels."""
    return tuple(max(0, min(255, c[i] + d)) for i in range(3)) + (c[3],)


def noise(n, seed=0):
    """Small repeatable integer hash in [0, 1); keeps the output stable between runs."""
    x = (n * 374761393 + seed * 668265263) & 0xFFFFFFFF
    x = ((x ^ (x >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((x ^ (x >> 16)) & 0xFFFF) / 65536.0


# --------------------------------------------------------------------------
# Image and PNG writer
# --------------------------------------------------------------------------

class Image:
    def __init__(self, w, h, fill=TRANSPARENT):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def get(self, x, y):
        return tuple(self.px[y * self.w + x])

    def set(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[y * self.w + x] = list(c)

    def over(self, x, y, c):
        """Paints c over what is there (source-over)."""
        if not (0 <= x < self.w and 0 <= y < self.h):
            return
        d = self.px[y * self.w + x]
        sa = c[3] / 255.0
        da = d[3] / 255.0
        oa = sa + da * (1 - sa)
        if oa <= 0:
            self.px[y * self.w + x] = [0, 0, 0, 0]
            return
        out = [(c[i] * sa + d[i] * da * (1 - sa)) / oa for i in range(3)]
        self.px[y * self.w + x] = [int(round(v)) for v in out] + [int(round(oa * 255))]

    def rect(self, x0, y0, x1, y1, c):
        """Fills the inclusive rectangle."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, c)

    def hline(self, x0, x1, y, c):
        self.rect(x0, y, x1, y, c)

    def vline(self, x, y0, y1, c):
        self.rect(x, y0, x, y1, c)

    def blit(self, src, dx, dy, sx=0, sy=0, w=None, h=None, blend=True):
        w = src.w if w is None else w
        h = src.h if h is None else h
        for y in range(h):
            for x in range(w):
                c = src.get(sx + x, sy + y)
                if blend:
                    self.over(dx + x, dy + y, c)
                else:
                    self.set(dx + x, dy + y, c)

    def cropped(self, x, y, w, h):
        out = Image(w, h)
        out.blit(self, 0, 0, x, y, w, h, blend=False)
        return out

    def save(self, path):
        opaque = all(p[3] == 255 for p in self.px)
        raw = bytearray()
        for y in range(self.h):
            raw.append(0)  # filter: none; the files are tiny anyway
            for x in range(self.w):
                p = self.px[y * self.w + x]
                raw.extend(p[:3] if opaque else p)

        def chunk(kind, data):
            c = struct.pack(">I", len(data)) + kind + data
            return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        ihdr = struct.pack(">IIBBBBB", self.w, self.h, 8, 2 if opaque else 6, 0, 0, 0)
        data = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
                + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))
        with open(path, "wb") as f:
            f.write(data)


def stamp(img, x0, y0, rows, palette):
    """Draws a character map; '.' and ' ' leave the pixel alone."""
    for y, row in enumerate(rows):
        for x, ch in enumerate(row):
            if ch in palette:
                img.set(x0 + x, y0 + y, palette[ch])


# --------------------------------------------------------------------------
# Design sizes shared by the pictures at every scale
# --------------------------------------------------------------------------

PROFILE_LEN = 51               # thickness of the ruler's body, top edge to scale edge
NAME = "Zentrel"
BANNER_W, BANNER_H = 112, 12   # one banner frame, lying


def scaled(n, percent):
    """A design length in device pixels at a screen scale: positions and sizes
    alike, with the same rounding as the window's layout."""
    return (n * percent + 50) // 100


def rnd(x):
    """Nearest integer, halves up; round() takes halves to the even side, which
    makes metrics grow unevenly from one scale to the next."""
    return int(math.floor(x + 0.5))


# --------------------------------------------------------------------------
# Shapes off the pixel grid (curves, diagonals), antialiased by supersampling.
# Coordinates are continuous: pixel (x, y) covers [x, x + 1) x [y, y + 1).
# --------------------------------------------------------------------------

class Shape:
    def __init__(self, inside, bbox):
        self.inside = inside  # (x, y) -> bool
        self.bbox = bbox      # (x0, y0, x1, y1): nothing inside lies outside it

    def __call__(self, x, y):
        x0, y0, x1, y1 = self.bbox
        return x0 <= x < x1 and y0 <= y < y1 and self.inside(x, y)


def box(x0, y0, x1, y1, tl=0.0, tr=0.0, br=0.0, bl=0.0):
    """The rectangle [x0, x1) x [y0, y1), each corner rounded with its radius."""
    corners = [(r, cx, cy, sx, sy) for r, cx, cy, sx, sy in (
        (tl, x0 + tl, y0 + tl, -1, -1), (tr, x1 - tr, y0 + tr, 1, -1),
        (br, x1 - br, y1 - br, 1, 1), (bl, x0 + bl, y1 - bl, -1, 1)) if r > 0]

    def inside(x, y):
        for r, cx, cy, sx, sy in corners:
            if (x - cx) * sx > 0 and (y - cy) * sy > 0 and (x - cx) ** 2 + (y - cy) ** 2 > r * r:
                return False
        return True
    return Shape(inside, (x0, y0, x1, y1))


def polygon(points):
    """Inside the polygon, by the even-odd rule."""
    edges = list(zip(points, points[1:] + points[:1]))

    def inside(x, y):
        result = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return Shape(inside, (min(xs), min(ys), max(xs), max(ys)))


def ring(cx, cy, r_out, r_in):
    def inside(x, y):
        d = (x - cx) ** 2 + (y - cy) ** 2
        return r_in * r_in <= d < r_out * r_out
    return Shape(inside, (cx - r_out, cy - r_out, cx + r_out, cy + r_out))


def union(*shapes):
    return Shape(lambda x, y: any(s(x, y) for s in shapes),
                 (min(s.bbox[0] for s in shapes), min(s.bbox[1] for s in shapes),
                  max(s.bbox[2] for s in shapes), max(s.bbox[3] for s in shapes)))


def minus(a, b):
    return Shape(lambda x, y: a.inside(x, y) and not b(x, y), a.bbox)


SAMPLES = 6  # per axis: 36 samples a pixel


def coverage(shape, w, h):
    """{(x, y): the fraction of the pixel inside the shape}, for the pixels it touches."""
    x0, y0, x1, y1 = shape.bbox
    offs = [(i + 0.5) / SAMPLES for i in range(SAMPLES)]
    n = float(SAMPLES * SAMPLES)
    out = {}
    for y in range(max(0, int(math.floor(y0))), min(h, int(math.ceil(y1)))):
        for x in range(max(0, int(math.floor(x0))), min(w, int(math.ceil(x1)))):
            k = sum(1 for oy in offs for ox in offs if shape(x + ox, y + oy))
            if k:
                out[(x, y)] = k / n
    return out


def paint(img, cov, colour):
    """Paints colour over the image, each pixel by its coverage."""
    for (x, y), a in cov.items():
        img.over(x, y, colour[:3] + (int(round(colour[3] * a)),))
