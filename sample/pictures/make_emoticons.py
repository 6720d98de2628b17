#!/usr/bin/env python3
"""Draws the numbered emoticons of the sample's default emoticon atlas below OUT, where the packer finds them:

    make_emoticons.py OUT

Each face is drawn as shapes given by their signed distances, so its edges are smooth at any size, and has three
frames that the rich label plays in turn: the face bobs, and tears, drops and hearts move with it. The catalogue
(assets/res/ui/emotion/GlobalEmotionInfo.asset) names the frames <id>_00000 to <id>_00002. Everything follows from
this file alone, so drawing twice gives the same bytes.
"""

import math
import os
import struct
import sys
import zlib

SIZE = 48
# Pixels on a side of the blocks that drawing skips or fills whole.
BLOCK = 4
FRAMES = 3
FOLDER = "assets/res/ui/atlas/emotion.atlas"

# Colours, as red, green, blue and alpha from 0 to 1.
SKIN = (1.0, 0.82, 0.27, 1)
SKIN_SHADE = (0.96, 0.66, 0.14, 1)
RIM = (0.55, 0.33, 0.05, 1)
INK = (0.27, 0.17, 0.08, 1)
WHITE = (1, 1, 1, 1)
MOUTH = (0.45, 0.12, 0.1, 1)
TONGUE = (0.95, 0.4, 0.45, 1)
RED = (0.9, 0.15, 0.2, 1)
PINK = (1.0, 0.45, 0.5, 0.55)
BLUE = (0.35, 0.65, 1.0, 1)
GLASS = (0.1, 0.12, 0.18, 1)
GOLD = (1.0, 0.9, 0.35, 1)


# Signed distances in units of the picture's width, negative inside. `p` is a point (x, y) with y downwards.
def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: (math.hypot((x - cx) / rx, (y - cy) / ry) - 1) * min(rx, ry)


def segment_distance(x, y, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy or 1)))
    return math.hypot(x - ax - t * dx, y - ay - t * dy)


def stroke(points, width):
    """A line through `points`, `width` wide, with round ends."""
    pairs = list(zip(points, points[1:]))
    return lambda x, y: min(segment_distance(x, y, *a, *b) for a, b in pairs) - width / 2


def polygon(points):
    """The inside of a closed outline, by the even-odd rule."""
    edges = list(zip(points, points[1:] + points[:1]))

    def distance(x, y):
        d = min(segment_distance(x, y, *a, *b) for a, b in edges)
        inside = False
        for (ax, ay), (bx, by) in edges:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return -d if inside else d

    return distance


def arc(cx, cy, rx, ry, start, end, steps=14):
    """Points along an ellipse from angle `start` to `end`, in degrees, counted clockwise from the right."""
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
            for a in (start + (end - start) * i / steps for i in range(steps + 1))]


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def intersect(*shapes):
    return lambda x, y: max(s(x, y) for s in shapes)


def heart(cx, cy, r):
    lobes = union(circle(cx - r * 0.5, cy - r * 0.15, r * 0.55), circle(cx + r * 0.5, cy - r * 0.15, r * 0.55))
    point = polygon([(cx - r * 1.02, cy + r * 0.05), (cx + r * 1.02, cy + r * 0.05), (cx, cy + r * 1.05)])
    return union(lobes, point)


def drop(cx, cy, r):
    return union(circle(cx, cy, r), polygon([(cx - r * 0.95, cy - r * 0.3), (cx + r * 0.95, cy - r * 0.3),
                                             (cx, cy - r * 2.2)]))


def star(cx, cy, r):
    points = []
    for i in range(10):
        a = math.radians(-90 + i * 36)
        k = r if i % 2 == 0 else r * 0.45
        points.append((cx + k * math.cos(a), cy + k * math.sin(a)))
    return polygon(points)


class Face:
    """The layers of one picture, painted in order, each a shape and its colour."""

    def __init__(self, frame, skin=SKIN, shade=SKIN_SHADE):
        self.frame = frame
        self.layers = []
        # The face bobs up in the middle frame.
        self.dy = (0, -0.025, 0)[frame]
        self.paint(circle(0.5, 0.52, 0.44), RIM)
        self.paint(circle(0.5, 0.52, 0.405), shade)
        self.paint(circle(0.5, 0.49, 0.37), skin)

    def paint(self, shape, colour):
        dy = self.dy
        self.layers.append((lambda x, y: shape(x, y - dy), colour))

    # Eyes and brows, at the face's two eye places unless told otherwise.
    def dots(self, r=0.055, y=0.42, xs=(0.35, 0.65)):
        for x in xs:
            self.paint(ellipse(x, y, r * 0.8, r * 1.15), INK)

    def closed(self, up=True, y=0.43, xs=(0.35, 0.65)):
        """Eyes shut: happy arcs (^ ^) when `up`, else sleeping ones (u u)."""
        for x in xs:
            self.paint(stroke(arc(x, y + (0.03 if up else -0.03), 0.075, 0.06, 200 if up else 20,
                                  340 if up else 160), 0.045), INK)

    def wide(self, xs=(0.35, 0.65), y=0.41, look=(0, 0)):
        for x in xs:
            self.paint(ellipse(x, y, 0.085, 0.1), WHITE)
            self.paint(stroke(arc(x, y, 0.085, 0.1, 0, 360, 24), 0.02), INK)
            self.paint(circle(x + look[0], y + look[1], 0.04), INK)

    def brows(self, tilt, y=0.3, xs=(0.35, 0.65)):
        """`tilt` > 0 lowers the brows' inner ends (angry), < 0 raises them (sad)."""
        for x in xs:
            inner = 0.05 if x < 0.5 else -0.05
            self.paint(stroke([(x - inner * 1.6, y - tilt * 0.6), (x + inner * 0.8, y + tilt)], 0.04), INK)

    # Mouths.
    def smile(self, width=0.2, depth=0.1, y=0.62, x=0.5, start=20, end=160):
        self.paint(stroke(arc(x, y, width, depth, start, end), 0.045), INK)

    def frown(self, width=0.16, y=0.72):
        self.paint(stroke(arc(0.5, y, width, 0.08, 200, 340), 0.045), INK)

    def open_smile(self, width=0.22, depth=0.2, y=0.6, teeth=True, tongue=False):
        outline = [(0.5 - width, y)] + arc(0.5, y, width, depth, 0, 180)[::-1][1:-1] + [(0.5 + width, y)]
        mouth = polygon(outline)
        self.paint(mouth, MOUTH)
        if teeth:
            self.paint(intersect(mouth, lambda x, yy: yy - (y + depth * 0.3)), WHITE)
        if tongue:
            self.paint(intersect(mouth, circle(0.5, y + depth * 1.0, width * 0.55)), TONGUE)
        self.paint(stroke(outline + outline[:1], 0.035), INK)

    def o_mouth(self, rx=0.08, ry=0.1, y=0.69):
        self.paint(ellipse(0.5, y, rx, ry), MOUTH)
        self.paint(stroke(arc(0.5, y, rx, ry, 0, 360, 24), 0.035), INK)

    def flat(self, width=0.14, y=0.68, x=0.5):
        self.paint(stroke([(x - width, y), (x + width, y)], 0.045), INK)

    def wavy(self, y=0.69):
        points = [(0.32 + i * 0.045, y + 0.03 * math.sin(i * math.pi / 2)) for i in range(9)]
        self.paint(stroke(points, 0.04), INK)

    def cheeks(self):
        for x in (0.26, 0.74):
            self.paint(ellipse(x, 0.58, 0.07, 0.045), PINK)

    def tears(self, streams=False):
        fall = (0, 0.035, 0.07)[self.frame]
        for x in (0.3, 0.7):
            if streams:
                self.paint(stroke([(x, 0.48), (x, 0.74 + fall)], 0.05), (0.45, 0.72, 1, 0.9))
            self.paint(drop(x + (0.02 if x > 0.5 else -0.02), 0.58 + fall, 0.04), BLUE)

    def render(self):
        """The picture as rows of RGBA bytes, the layers blended over a clear ground."""
        pixel = 1.0 / SIZE
        colour = [[0.0] * 4 for _ in range(SIZE * SIZE)]
        for shape, (cr, cg, cb, ca) in self.layers:
            # A block of pixels whose middle lies far enough from the shape's edge is wholly in or out of it. The
            # distances are no more than the true ones, so the margin holds; the ellipses' is a little more.
            for bj in range(0, SIZE, BLOCK):
                for bi in range(0, SIZE, BLOCK):
                    middle = shape((bi + BLOCK / 2) * pixel, (bj + BLOCK / 2) * pixel) / pixel
                    if middle > BLOCK:
                        continue
                    for j in range(bj, bj + BLOCK):
                        for i in range(bi, bi + BLOCK):
                            if middle < -BLOCK:
                                cover = ca
                            else:
                                d = shape((i + 0.5) * pixel, (j + 0.5) * pixel) / pixel
                                cover = max(0.0, min(1.0, 0.5 - d)) * ca
                            if cover > 0:
                                c = colour[j * SIZE + i]
                                keep = 1 - cover
                                c[0], c[1], c[2] = c[0] * keep + cr * cover, c[1] * keep + cg * cover, c[2] * keep + cb * cover
                                c[3] = c[3] * keep + cover
        rows = []
        for j in range(SIZE):
            row = bytearray()
            for r, g, b, a in colour[j * SIZE:(j + 1) * SIZE]:
                # Blended premultiplied; the file keeps straight colours.
                row += bytes(round(v / a * 255) for v in (r, g, b)) + bytes([round(a * 255)]) if a > 0 else bytes(4)
            rows.append(bytes(row))
        return rows


# The faces, by their number in the catalogue. Each draws its features on a fresh face for the frame given.
def smile(f):
    f.dots(); f.smile()


def grin(f):
    f.dots(); f.open_smile(width=0.2, depth=0.14, y=0.6)


def laugh(f):
    f.closed(); f.open_smile(width=0.24, depth=0.22, y=0.57, tongue=True)


def wink(f):
    f.dots(xs=(0.35,)); f.closed(xs=(0.65,)); f.smile(width=0.18, start=15, end=150)


def sad(f):
    f.dots(y=0.44); f.brows(-0.05, y=0.32); f.frown()


def cry(f):
    f.closed(up=False, y=0.42); f.brows(-0.05, y=0.3); f.tears(streams=True)
    f.paint(ellipse(0.5, 0.72, 0.1, 0.07), MOUTH)


def angry(f):
    f.dots(y=0.45, r=0.05); f.brows(0.06, y=0.33); f.frown(width=0.14, y=0.74)


def surprised(f):
    f.wide(); f.brows(-0.02, y=0.24); f.o_mouth()


def sleepy(f):
    f.closed(up=False, y=0.44); f.o_mouth(rx=0.05, ry=0.05, y=0.7)
    # A "z" that rises with the frames.
    dx, dy = (0, 0.03, 0.06)[f.frame], (0, -0.03, -0.06)[f.frame]
    x, y, s = 0.7 + dx, 0.16 + dy, 0.09
    f.paint(stroke([(x, y), (x + s, y), (x, y + s), (x + s, y + s)], 0.035), (0.3, 0.45, 0.95, 1))


def love(f):
    r = (0.1, 0.115, 0.1)[f.frame]
    for x in (0.34, 0.66):
        f.paint(heart(x, 0.41, r), RED)
    f.smile(width=0.18, depth=0.1, y=0.64)


def cool(f):
    f.paint(stroke([(0.18, 0.38), (0.82, 0.38)], 0.04), GLASS)
    for x in (0.34, 0.66):
        f.paint(polygon([(x - 0.13, 0.36), (x + 0.13, 0.36), (x + 0.1, 0.49), (x - 0.1, 0.49)]), GLASS)
        f.paint(stroke([(x - 0.08, 0.4), (x - 0.03, 0.4)], 0.025), (0.6, 0.7, 0.85, 1))
    f.smile(width=0.15, depth=0.07, y=0.66, x=0.54, start=10, end=140)


def tongue(f):
    f.dots(); f.smile(width=0.2, depth=0.06, y=0.63)
    f.paint(union(ellipse(0.56, 0.74, 0.08, 0.09)), TONGUE)
    f.paint(stroke([(0.56, 0.69), (0.56, 0.77)], 0.02), (0.8, 0.25, 0.3, 1))


def neutral(f):
    f.dots(); f.flat()


def kiss(f):
    f.closed(y=0.43)
    f.paint(stroke(arc(0.5, 0.63, 0.05, 0.04, 270, 450) + arc(0.5, 0.71, 0.05, 0.04, 270, 450), 0.04), INK)
    f.paint(heart(0.78 + (0, 0.02, 0.04)[f.frame], 0.7 - (0, 0.04, 0.08)[f.frame], 0.07), RED)


def blush(f):
    f.closed(); f.cheeks(); f.smile(width=0.12, depth=0.06, y=0.65)


def sweat(f):
    f.dots(); f.open_smile(width=0.18, depth=0.1, y=0.62)
    f.paint(drop(0.8, 0.3 + (0, 0.02, 0.04)[f.frame], 0.05), BLUE)


def dizzy(f):
    for x in (0.35, 0.65):
        f.paint(stroke([(x - 0.06, 0.36), (x + 0.06, 0.48)], 0.04), INK)
        f.paint(stroke([(x + 0.06, 0.36), (x - 0.06, 0.48)], 0.04), INK)
    f.wavy()


def sick(f):
    f.closed(up=False, y=0.43); f.wavy(y=0.68)


def scream(f):
    f.wide(y=0.38); f.o_mouth(rx=0.1, ry=0.16, y=0.7)
    f.paint(intersect(circle(0.5, 0.49, 0.37), lambda x, y: y - 0.22), (0.55, 0.6, 1, 0.6))


def smirk(f):
    for x in (0.35, 0.65):
        f.paint(intersect(ellipse(x, 0.43, 0.07, 0.05), lambda x, y: 0.42 - y), INK)
        f.paint(stroke([(x - 0.08, 0.42), (x + 0.08, 0.42)], 0.03), INK)
    f.paint(stroke([(0.36, 0.68), (0.52, 0.68)] + arc(0.58, 0.62, 0.08, 0.06, 90, -20, 8), 0.045), INK)


def rolling(f):
    f.wide(look=(0.02, -0.05)); f.flat(width=0.1, y=0.7, x=0.54)


def grimace(f):
    f.dots(y=0.4)
    teeth = polygon([(0.3, 0.6), (0.7, 0.6), (0.7, 0.74), (0.3, 0.74)])
    f.paint(teeth, WHITE)
    for x in (0.4, 0.5, 0.6):
        f.paint(stroke([(x, 0.6), (x, 0.74)], 0.02), INK)
    f.paint(stroke([(0.3, 0.67), (0.7, 0.67)], 0.02), INK)
    f.paint(stroke([(0.3, 0.6), (0.7, 0.6), (0.7, 0.74), (0.3, 0.74), (0.3, 0.6)], 0.035), INK)


def joy(f):
    f.closed(y=0.4); f.open_smile(width=0.22, depth=0.18, y=0.58); f.tears()


def silent(f):
    f.dots()
    f.paint(stroke([(0.3, 0.68), (0.7, 0.68)], 0.04), INK)
    for x in (0.36, 0.44, 0.52, 0.6):
        f.paint(stroke([(x, 0.645), (x, 0.715)], 0.025), INK)
    f.paint(circle(0.72, 0.68, 0.03), (0.7, 0.7, 0.75, 1))


def angel(f):
    f.paint(stroke(arc(0.5, 0.1 + (0, -0.02, 0)[f.frame], 0.22, 0.06, 0, 360, 24), 0.04), GOLD)
    f.closed(); f.smile(width=0.16, depth=0.08, y=0.64)


def devil(f):
    for x, sign in ((0.22, -1), (0.78, 1)):
        f.paint(polygon([(x - 0.07 * sign, 0.22), (x + 0.08 * sign, 0.3), (x + 0.02 * sign, 0.04)]),
                (0.62, 0.25, 0.7, 1))
    f.brows(0.05, y=0.33); f.dots(y=0.45, r=0.045); f.smile(width=0.22, depth=0.12, y=0.6)


def starry(f):
    r = (0.13, 0.15, 0.13)[f.frame]
    for x in (0.34, 0.66):
        f.paint(star(x, 0.41, r), GOLD)
        f.paint(star(x, 0.41, r * 0.5), (1, 0.6, 0.1, 1))
    f.open_smile(width=0.2, depth=0.14, y=0.6)


def confused(f):
    f.dots(y=0.43)
    f.paint(stroke([(0.26, 0.3), (0.42, 0.32)], 0.04), INK)
    f.paint(stroke(arc(0.66, 0.32, 0.08, 0.05, 200, 340), 0.04), INK)
    f.paint(stroke([(0.35, 0.7), (0.5, 0.66), (0.65, 0.7)], 0.04), INK)


def drool(f):
    f.closed(up=False, y=0.42); f.open_smile(width=0.14, depth=0.1, y=0.64, teeth=False)
    f.paint(drop(0.62, 0.8 + (0, 0.02, 0.04)[f.frame], 0.04), BLUE)


def nerd(f):
    for x in (0.34, 0.66):
        f.paint(circle(x, 0.42, 0.11), (1, 1, 1, 0.5))
        f.paint(stroke(arc(x, 0.42, 0.11, 0.11, 0, 360, 24), 0.035), GLASS)
        f.paint(circle(x, 0.43, 0.04), INK)
    f.paint(stroke([(0.45, 0.4), (0.55, 0.4)], 0.035), GLASS)
    f.smile(width=0.16, depth=0.07, y=0.63)
    f.paint(polygon([(0.44, 0.69), (0.56, 0.69), (0.56, 0.77), (0.44, 0.77)]), WHITE)
    f.paint(stroke([(0.5, 0.69), (0.5, 0.77)], 0.02), INK)


def pensive(f):
    f.closed(up=False, y=0.45); f.brows(-0.04, y=0.32); f.flat(width=0.08, y=0.7)


def mask(f):
    f.dots(y=0.38)
    f.paint(polygon([(0.26, 0.52), (0.74, 0.52), (0.7, 0.78), (0.3, 0.78)]), (0.92, 0.95, 1, 1))
    f.paint(stroke([(0.26, 0.54), (0.12, 0.46)], 0.025), (0.85, 0.88, 0.95, 1))
    f.paint(stroke([(0.74, 0.54), (0.88, 0.46)], 0.025), (0.85, 0.88, 0.95, 1))
    for y in (0.6, 0.67):
        f.paint(stroke([(0.32, y), (0.68, y)], 0.015), (0.7, 0.75, 0.85, 1))


FACES = [smile, grin, laugh, wink, sad, cry, angry, surprised, sleepy, love, cool, tongue, neutral, kiss, blush,
         sweat, dizzy, sick, scream, smirk, rolling, grimace, joy, silent, angel, devil, starry, confused, drool, nerd,
         pensive, mask]
# Faces of another colour than the skin's.
SKINS = {angry: ((1.0, 0.55, 0.3, 1), (0.9, 0.35, 0.15, 1)), sick: ((0.7, 0.85, 0.4, 1), (0.5, 0.7, 0.25, 1)),
         devil: ((0.75, 0.45, 0.85, 1), (0.55, 0.3, 0.7, 1))}


def png(rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    pixels = b"".join(b"\0" + row for row in rows)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(pixels, 9)) + \
        chunk(b"IEND", b"")


def main(out):
    folder = os.path.join(out, FOLDER)
    os.makedirs(folder, exist_ok=True)
    for number, draw in enumerate(FACES):
        skin, shade = SKINS.get(draw, (SKIN, SKIN_SHADE))
        for frame in range(FRAMES):
            face = Face(frame, skin, shade)
            draw(face)
            with open(os.path.join(folder, f"{number}_{frame:05d}.png"), "wb") as file:
                file.write(png(face.render()))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
