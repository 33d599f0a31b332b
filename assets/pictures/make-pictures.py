#!/usr/bin/env python3
"""Paints the composer's own pictures as PNG files with nothing but the standard library.

Run from anywhere: python3 assets/pictures/make-pictures.py
Writes splash.png, help.png, minimise.png, exit.png, printer.png, calendar.png and app.png
next to this script.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))


class Canvas:
    def __init__(self, width, height, ground=(0, 0, 0, 0)):
        self.width, self.height = width, height
        self.px = [list(ground) for _ in range(width * height)]

    def blend(self, x, y, colour, cover=1.0):
        if not (0 <= x < self.width and 0 <= y < self.height) or cover <= 0:
            return
        r, g, b, a = colour
        alpha = a / 255.0 * min(cover, 1.0)
        dst = self.px[y * self.width + x]
        out_a = alpha + dst[3] / 255.0 * (1 - alpha)
        if out_a == 0:
            return
        for i, c in enumerate((r, g, b)):
            dst[i] = round((c * alpha + dst[i] * dst[3] / 255.0 * (1 - alpha)) / out_a)
        dst[3] = round(out_a * 255)

    def rect(self, x0, y0, x1, y1, colour):
        for y in range(max(0, y0), min(self.height, y1)):
            for x in range(max(0, x0), min(self.width, x1)):
                self.blend(x, y, colour)

    def vertical_gradient(self, top, bottom):
        for y in range(self.height):
            t = y / max(1, self.height - 1)
            c = tuple(round(a + (b - a) * t) for a, b in zip(top, bottom))
            for x in range(self.width):
                self.px[y * self.width + x] = list(c)

    def disc(self, cx, cy, radius, colour, inner=0.0):
        """A filled disc (or a ring when inner > 0), edges smoothed by 4x4 sampling."""
        for y in range(int(cy - radius - 1), int(cy + radius + 2)):
            for x in range(int(cx - radius - 1), int(cx + radius + 2)):
                hits = 0
                for sy in range(4):
                    for sx in range(4):
                        d = math.hypot(x + (sx + 0.5) / 4 - cx, y + (sy + 0.5) / 4 - cy)
                        hits += inner <= d <= radius
                self.blend(x, y, colour, hits / 16)

    def stroke(self, x0, y0, x1, y1, width, colour):
        """A straight stroke with round ends, smoothed by 4x4 sampling."""
        half = width / 2
        lo_x, hi_x = int(min(x0, x1) - width), int(max(x0, x1) + width) + 1
        lo_y, hi_y = int(min(y0, y1) - width), int(max(y0, y1) + width) + 1
        dx, dy = x1 - x0, y1 - y0
        length2 = dx * dx + dy * dy or 1
        for y in range(lo_y, hi_y):
            for x in range(lo_x, hi_x):
                hits = 0
                for sy in range(4):
                    for sx in range(4):
                        px, py = x + (sx + 0.5) / 4, y + (sy + 0.5) / 4
                        t = max(0.0, min(1.0, ((px - x0) * dx + (py - y0) * dy) / length2))
                        hits += math.hypot(px - x0 - t * dx, py - y0 - t * dy) <= half
                self.blend(x, y, colour, hits / 16)

    def text(self, x, y, message, scale, colour):
        """Block letters from the 5 x 7 table below."""
        for ch in message:
            rows = GLYPHS[ch]
            for r, bits in enumerate(rows):
                for c, bit in enumerate(bits):
                    if bit == "#":
                        self.rect(x + c * scale, y + r * scale, x + (c + 1) * scale,
                                  y + (r + 1) * scale, colour)
            x += 6 * scale

    def save(self, name):
        raw = b"".join(
            b"\x00" + bytes(v for p in self.px[y * self.width:(y + 1) * self.width] for v in p)
            for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        png = (b"\x89PNG\r\n\x1a\n"
               + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0))
               + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
        with open(os.path.join(HERE, name), "wb") as f:
            f.write(png)


GLYPHS = {
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "R": ["####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "X": ["#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "5": ["#####", "#....", "####.", "....#", "....#", "#...#", ".###."],
    "0": [".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."],
    ".": [".....", ".....", ".....", ".....", ".....", ".##..", ".##.."],
    " ": [".....", ".....", ".....", ".....", ".....", ".....", "....."],
}

# A decorative symbol: start guard, six left digits, centre guard, six right digits, end guard
# of the code 6901234567892, written out from the public number-set tables.
DECOR_MODULES = (
    "101" "0001011" "0100111" "0110011" "0010011" "0111101" "0011101"
    "01010" "1010000" "1000100" "1001000" "1110100" "1101100" "1101100" "101")

NAVY = (22, 52, 104, 255)
WHITE = (255, 255, 255, 255)
ORANGE = (240, 140, 30, 255)


def splash():
    c = Canvas(549, 208)
    c.vertical_gradient((34, 78, 150, 255), (10, 32, 74, 255))
    for i in range(0, 549, 24):  # faint diagonal hatching
        c.stroke(i, 208, i + 120, 0, 1, (255, 255, 255, 18))
    c.rect(26, 34, 218, 176, WHITE)
    module = 2
    x = 34
    for m in DECOR_MODULES:
        if m == "1":
            c.rect(x, 44, x + module, 160, (0, 0, 0, 255))
        x += module
    c.text(244, 52, "BARCODE", 6, WHITE)
    c.text(244, 112, "VEXEL 5.0", 4, ORANGE)
    c.rect(244, 154, 520, 157, (255, 255, 255, 120))
    c.save("splash.png")


def button(name, draw):
    c = Canvas(24, 24)
    c.disc(12, 12, 11.5, NAVY)
    c.disc(12, 12, 11.5, (255, 255, 255, 90), inner=10.5)
    draw(c)
    c.save(name)


def help_mark(c):
    for a in range(-90, 181, 10):  # the hook of the question mark, from its foot round to the left
        r = math.radians(a)
        c.disc(12 + 4 * math.cos(r), 9.5 - 4 * math.sin(r), 1.3, WHITE)
    c.stroke(12, 13.5, 12, 15, 2.4, WHITE)
    c.disc(12, 18.5, 1.5, WHITE)


def minimise_mark(c):
    c.stroke(7, 16, 17, 16, 2.6, WHITE)


def exit_mark(c):
    c.stroke(8, 8, 16, 16, 2.6, WHITE)
    c.stroke(16, 8, 8, 16, 2.6, WHITE)


def printer():
    c = Canvas(20, 20)
    c.rect(5, 2, 15, 8, WHITE)
    c.rect(5, 2, 15, 3, (90, 90, 90, 255))
    c.rect(5, 2, 6, 8, (90, 90, 90, 255))
    c.rect(14, 2, 15, 8, (90, 90, 90, 255))
    c.rect(2, 7, 18, 15, (70, 80, 100, 255))
    c.rect(15, 9, 17, 10, (120, 220, 120, 255))
    c.rect(5, 12, 15, 18, WHITE)
    c.rect(5, 17, 15, 18, (90, 90, 90, 255))
    c.rect(7, 14, 13, 15, (150, 150, 150, 255))
    c.save("printer.png")


def calendar():
    c = Canvas(20, 20)
    c.rect(2, 3, 18, 18, WHITE)
    c.rect(2, 3, 18, 7, (200, 40, 40, 255))
    for x in (2, 17):
        c.rect(x, 3, x + 1, 18, (90, 90, 90, 255))
    c.rect(2, 17, 18, 18, (90, 90, 90, 255))
    c.rect(5, 1, 7, 5, (90, 90, 90, 255))
    c.rect(13, 1, 15, 5, (90, 90, 90, 255))
    for row in range(3):
        for col in range(4):
            c.rect(4 + col * 3, 9 + row * 3, 6 + col * 3, 11 + row * 3, (120, 120, 140, 255))
    c.save("calendar.png")


def app_icon():
    c = Canvas(64, 64)
    c.rect(4, 4, 60, 60, NAVY)
    c.rect(10, 10, 54, 54, WHITE)
    x = 14
    for width in (2, 1, 3, 1, 2, 2, 1, 3, 1, 1, 2, 3, 1, 2):
        c.rect(x, 14, x + width, 46, (0, 0, 0, 255))
        x += width + 1
    c.rect(14, 48, 50, 51, ORANGE)
    c.save("app.png")


if __name__ == "__main__":
    splash()
    button("help.png", help_mark)
    button("minimise.png", minimise_mark)
    button("exit.png", exit_mark)
    printer()
    calendar()
    app_icon()
