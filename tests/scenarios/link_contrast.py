#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Tolvik team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Measures a link's contrast in a screenshot: within the given rectangle,
the background is the most common colour and the link's colour the pixel
that stands out from it most (its underline is drawn in the full colour).
Prints the contrast ratio by WCAG 2 and both colours.
usage: link_contrast.py IMAGE X Y WIDTH HEIGHT   ->   "4.83 #353535 #8e8eff"
"""
import collections
import re
import subprocess
import sys


def luminance(rgb):
    def linear(channel):
        channel /= 255
        return channel / 12.92 if channel <= 0.04045 else ((channel + 0.055) / 1.055) ** 2.4
    red, green, blue = (linear(c) for c in rgb)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(a, b):
    high, low = sorted((luminance(a), luminance(b)), reverse=True)
    return (high + 0.05) / (low + 0.05)


def main():
    image, x, y, width, height = sys.argv[1], *map(int, sys.argv[2:6])
    text = subprocess.run(["convert", image, "-crop", f"{width}x{height}+{x}+{y}", "-depth", "8", "txt:-"],
                          check=True, capture_output=True, text=True).stdout
    pixels = [tuple(int(v) for v in match.groups())
              for match in re.finditer(r"^\S+: \((\d+),(\d+),(\d+)", text, re.MULTILINE)]
    background = collections.Counter(pixels).most_common(1)[0][0]
    link = max(pixels, key=lambda pixel: contrast(pixel, background))
    print(f"{contrast(link, background):.2f}", "#%02x%02x%02x" % background, "#%02x%02x%02x" % link)


if __name__ == "__main__":
    main()
