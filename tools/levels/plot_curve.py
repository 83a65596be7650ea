#!/usr/bin/env python3
"""Draws the main ladder's difficulty curve as a picture: greedy's win rate at each level (hard
levels marked), the designed line with its band of 10 points either way, and the 10 % floor.

It reads the lines `zuvu --check-wins` prints ("main level N (key K): won W of P"), from a file
or by running the game's check, and writes an SVG file (no drawing library needed; the same
input gives the same picture byte for byte).

  tools/levels/plot_curve.py                         run build/app/zuvu --check-wins, draw docs/levels-curve.svg
  tools/levels/plot_curve.py --input wins.txt        draw from a saved run
  tools/levels/plot_curve.py --before tools/levels/curve-before.txt
                                                     draw an earlier run too, in grey (that file is the
                                                     ladder's check before the curve was designed)
"""
import argparse
import csv
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLES = os.path.join(ROOT, "content/zuvu_config/assets/vbundles/xlsxassets")
LINE = re.compile(r"^main level (\d+) \(key \d+\): won (\d+) of (\d+)$", re.M)

W, H = 900, 460
LEFT, RIGHT, TOP, BOTTOM = 60, 20, 40, 50


def curve(position):
    return 95.0 - 55.0 * (min(max(position, 1), 100) - 1) / 99.0


def rates(text):
    return {int(p): 100.0 * int(w) / int(n) for p, w, n in LINE.findall(text) if int(n) > 0}


def hard_levels():
    with open(os.path.join(TABLES, "AllLevels.csv")) as f:
        return {int(r["index"]) for r in csv.DictReader(f) if int(r["overrideDP"] or 0) > 100}


def x_of(position):
    return LEFT + (position - 1) * (W - LEFT - RIGHT) / 99.0


def y_of(rate):
    return TOP + (100.0 - rate) * (H - TOP - BOTTOM) / 100.0


def polyline(points, colour, width, dash=None):
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in points)
    extra = f' stroke-dasharray="{dash}"' if dash else ""
    return f'<polyline points="{pts}" fill="none" stroke="{colour}" stroke-width="{width}"{extra}/>'


def draw(after, before, hard):
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">',
           f'<rect width="{W}" height="{H}" fill="white"/>',
           f'<text x="{W / 2}" y="24" font-family="DejaVu Sans" font-size="16" text-anchor="middle">'
           'Main ladder: greedy win rate by level</text>']
    band = [(x_of(p), y_of(curve(p) + 10)) for p in range(1, 101)] + \
           [(x_of(p), y_of(curve(p) - 10)) for p in range(100, 0, -1)]
    pts = " ".join(f"{x:.1f},{y:.1f}" for x, y in band)
    out.append(f'<polygon points="{pts}" fill="#dbeafe" stroke="none"/>')
    for rate in range(0, 101, 20):
        y = y_of(rate)
        out.append(f'<line x1="{LEFT}" y1="{y:.1f}" x2="{W - RIGHT}" y2="{y:.1f}" stroke="#e5e7eb"/>')
        out.append(f'<text x="{LEFT - 8}" y="{y + 4:.1f}" font-family="DejaVu Sans" font-size="12" '
                   f'text-anchor="end">{rate}%</text>')
    for position in (1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100):
        out.append(f'<text x="{x_of(position):.1f}" y="{H - BOTTOM + 18}" font-family="DejaVu Sans" '
                   f'font-size="12" text-anchor="middle">{position}</text>')
    out.append(f'<text x="{W / 2}" y="{H - 10}" font-family="DejaVu Sans" font-size="12" '
               'text-anchor="middle">level</text>')
    out.append(polyline([(x_of(p), y_of(curve(p))) for p in range(1, 101)], "#2563eb", 1.5, "6,4"))
    out.append(polyline([(x_of(1), y_of(10)), (x_of(100), y_of(10))], "#dc2626", 1, "2,3"))
    if before:
        out.append(polyline([(x_of(p), y_of(r)) for p, r in sorted(before.items())], "#9ca3af", 1.5))
    out.append(polyline([(x_of(p), y_of(r)) for p, r in sorted(after.items())], "#111827", 2))
    for p, r in sorted(after.items()):
        if p in hard:
            out.append(f'<circle cx="{x_of(p):.1f}" cy="{y_of(r):.1f}" r="4" fill="#f59e0b" stroke="#111827"/>')
    legend = [("#111827", "greedy win rate"), ("#2563eb", "designed curve, band of 10 points"),
              ("#dc2626", "10 % floor"), ("#f59e0b", "hard level")]
    if before:
        legend.insert(1, ("#9ca3af", "before"))
    for i, (colour, label) in enumerate(legend):
        y = TOP + 14 + 18 * i
        out.append(f'<rect x="{W - RIGHT - 250}" y="{y - 9}" width="14" height="10" fill="{colour}"/>')
        out.append(f'<text x="{W - RIGHT - 230}" y="{y}" font-family="DejaVu Sans" font-size="12">{label}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--input", help="a saved `zuvu --check-wins` output; without it the check runs")
    parser.add_argument("--before", help="an earlier run's output, drawn in grey")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--output", default=os.path.join(ROOT, "docs/levels-curve.svg"))
    args = parser.parse_args()
    if args.input:
        with open(args.input) as f:
            text = f.read()
    else:
        text = subprocess.run([os.path.join(args.build, "app/zuvu"), "--check-wins"], capture_output=True,
                              text=True).stdout
    after = rates(text)
    if not after:
        print("no main level lines in the input", file=sys.stderr)
        return 1
    before = {}
    if args.before:
        with open(args.before) as f:
            before = rates(f.read())
    with open(args.output, "w") as f:
        f.write(draw(after, before, hard_levels()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
