# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Bulls and Cows developers

"""The icon at the sizes of menus and panels: drawn for each grid, not scaled, so that its four
squares and its bar stay apart, each a whole rectangle of its own colour."""

import os
import subprocess
import unittest

ICONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "icons")
SMALL_SIZES = (16, 22, 24)
SQUARES = {"red": (255, 0, 0), "green": (0, 255, 0), "blue": (0, 0, 255), "yellow": (255, 255, 0)}
WHITE = (255, 255, 255)
GREY = (128, 128, 128)


def picture(png):
    """The picture's size and its pixels as RGB, row by row (transparent ones as None)."""
    size = subprocess.run(["identify", "-format", "%w %h", "png:-"], input=png,
                          capture_output=True, timeout=60, check=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    raw = subprocess.run(["convert", "png:-", "-depth", "8", "rgba:-"], input=png,
                         capture_output=True, timeout=60, check=True).stdout
    pixels = [tuple(raw[i:i + 3]) if raw[i + 3] == 255 else None
              for i in range(0, len(raw), 4)]
    return width, height, [pixels[row * width:(row + 1) * width] for row in range(height)]


def box(rows, colour, within=None):
    """The smallest rectangle (left, top, right, bottom) holding every pixel of the colour
    (inside within, if given), and how many pixels that is."""
    found = [(x, y) for y, row in enumerate(rows) for x, pixel in enumerate(row)
             if pixel == colour and (within is None or
                                     within[0] <= x <= within[2] and within[1] <= y <= within[3])]
    if not found:
        return None, 0
    xs, ys = [x for x, _ in found], [y for _, y in found]
    return (min(xs), min(ys), max(xs), max(ys)), len(found)


def area(rectangle):
    return (rectangle[2] - rectangle[0] + 1) * (rectangle[3] - rectangle[1] + 1)


def apart(one, other):
    """Whether at least a pixel's gap lies between the two rectangles."""
    return (one[2] + 1 < other[0] or other[2] + 1 < one[0] or
            one[3] + 1 < other[1] or other[3] + 1 < one[1])


class SmallIcons(unittest.TestCase):
    def test_each_part_stands_apart(self):
        for size in SMALL_SIZES:
            with self.subTest(size=size):
                with open(os.path.join(ICONS, f"{size}x{size}.png"), "rb") as icon:
                    width, height, rows = picture(icon.read())
                self.assertEqual((width, height), (size, size))
                page, _ = box(rows, WHITE)
                parts = {}
                for name, colour in {**SQUARES, "bar": GREY}.items():
                    # The bar is the grey on the page, apart from the window's grey shadow.
                    rectangle, count = box(rows, colour, within=page)
                    self.assertIsNotNone(rectangle, name)
                    self.assertEqual(count, area(rectangle), f"{name} is not one rectangle")
                    parts[name] = rectangle
                names = list(parts)
                for i, one in enumerate(names):
                    for other in names[i + 1:]:
                        self.assertTrue(apart(parts[one], parts[other]), f"{one} touches {other}")

    def test_each_is_drawn_not_scaled(self):
        for size in SMALL_SIZES:
            with self.subTest(size=size):
                scaled = subprocess.run(
                    ["rsvg-convert", "--width", str(size), "--height", str(size),
                     os.path.join(ICONS, "scalable.svg")],
                    capture_output=True, timeout=60, check=True).stdout
                with open(os.path.join(ICONS, f"{size}x{size}.png"), "rb") as icon:
                    drawn = picture(icon.read())
                self.assertTrue(drawn != picture(scaled), "the scalable icon scaled down")


if __name__ == "__main__":
    unittest.main(verbosity=2)
