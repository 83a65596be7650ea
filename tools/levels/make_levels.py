#!/usr/bin/env python3
"""Writes the main ladder's levels 21 to 100 and the expert ladder's first rows: their card
layouts (layout/<name>.csv) and their rows at the end of AllLevels.csv and ExpertLevels.csv.

Every board is a stack of rows: the front row lies face up, and each card of a row above lies
under the two cards below it that touch it. Boards grow with the ladder, a special card kind
comes in every ten levels with one card and grows slowly, and from level 25 on some levels
have two boards (three from level 60). The stock of each level is in tuning.csv next to this
script; --tune raises the stock of every level the greedy player cannot win (it rebuilds the
package and runs `zuvu --check-wins`), so the ladder can be re-tuned after a rules change.

  tools/levels/make_levels.py            write the tables from the current tuning
  tools/levels/make_levels.py --tune     write, check, raise the stock of lost levels, repeat
"""
import argparse
import csv
import os
import random
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
TABLES = os.path.join(ROOT, "content/zuvu_config/assets/vbundles/xlsxassets")
TUNING = os.path.join(HERE, "tuning.csv")
HEADER = ["key", "layoutID", "pokerID", "isFront", "prePokerIDS", "pokerValue", "position", "euler",
          "type", "typeParams"]
LEVEL_HEADER = ["key", "index", "layout", "sceneID", "operateAbleNums", "firstPokerValue", "power",
                "comboID", "entranceTicket", "entrancePic", "balanceRadix", "overrideDP", "lostCount",
                "lostDP"]
X_STEP, Y_STEP, FRONT_Y = 86.4, 70.0, 250.0
MAX_X = 288.0

# Kinds and the level each comes in at (values of the layout's type column).
GRASS, LOCKSET, KEY, WATER, LOCKED_BY_WATER, SUN = 1, 2, 3, 4, 5, 6
GET_ITEMS, GET_POKERS, INCREASE = 8, 9, 12
KINDS_FROM = [(31, "grass"), (41, "lock"), (51, "water"), (61, "sun"), (71, "increase"),
              (36, "pokers"), (46, "items")]
# The scenes a level is played over, in turn: meadow, lake, autumn, night. The main ladder
# changes scene every ten levels, the short expert ladder every level.
SCENES = [20001, 20002, 20003, 20004]
MAIN_SCENE_RUN, EXPERT_SCENE_RUN = 10, 1


def scene_of(position, run):
    """The scene of a ladder position (1 on): `run` levels a scene, round the list."""
    return SCENES[((position - 1) // run) % len(SCENES)]


def board(rng, rows, width, peaks):
    """Cards as dicts (id, row, col, x, y, covers) for a stack of `rows` rows whose front row is
    `width` wide, split into `peaks` separate stacks."""
    cards = []
    next_id = 1
    front = []
    per = max(rows, width // peaks)
    gap = 1 if peaks > 1 else 0
    total = per * peaks + gap * (peaks - 1)
    # A wide board closes up so that it stays on a portrait screen: the outer cards' centres
    # stay within 288 of the middle, which leaves their edges a margin inside the screen at the
    # desk's scale.
    step = min(X_STEP, 2 * MAX_X / max(1, total - 1))
    start_x = -(total - 1) * step / 2
    for p in range(peaks):
        below = []
        base = start_x + p * (per + gap) * step
        for r in range(rows):
            n = per - r
            if n <= 0:
                break
            row = []
            for c in range(n):
                x = base + (c + r / 2) * step
                y = FRONT_Y + r * Y_STEP
                card = {"id": next_id, "row": r, "x": x, "y": y, "on": []}
                next_id += 1
                if r > 0:
                    card["on"] = [below[c]["id"], below[c + 1]["id"]]
                row.append(card)
                cards.append(card)
            if r == 0:
                front.extend(row)
            below = row
    return cards


def sized_board(rng, rows, width, peaks):
    """A board of 20 to 40 cards: fewer stacks when too big, a wider front when too small."""
    cards = board(rng, rows, width, peaks)
    while len(cards) > 40 and peaks > 1:
        peaks -= 1
        cards = board(rng, rows, width, peaks)
    while len(cards) < 20:
        width += peaks
        cards = board(rng, rows, width, peaks)
    return cards


def kinds_for(level):
    """Special cards of a level: kind name -> count, growing one every four levels."""
    out = {}
    for start, name in KINDS_FROM:
        if level >= start:
            out[name] = min(3, 1 + (level - start) // 4)
    return out


def place_specials(rng, cards, level):
    by_id = {c["id"]: c for c in cards}
    covered = [c for c in cards if c["row"] > 0]
    front = [c for c in cards if c["row"] == 0]
    rng.shuffle(covered)
    used = set()

    def take(pool):
        for c in pool:
            if c["id"] not in used and "type" not in c:
                used.add(c["id"])
                return c
        return None

    kinds = kinds_for(level)
    for _ in range(kinds.get("grass", 0)):
        c = take(covered)
        if c:
            c["type"] = GRASS
    for _ in range(min(2, kinds.get("lock", 0))):
        # A lockset under the stack, its key in the front row.
        lock, key = take(covered), take(front)
        if lock and key:
            lock["type"], key["type"] = LOCKSET, KEY
    for _ in range(kinds.get("water", 0)):
        water = take(covered)
        if not water or not water["on"]:
            continue
        water["type"] = WATER
        # The card under the water (one it covers) is locked by it.
        for other in cards:
            if water["id"] in other["on"] and "type" not in other:
                other["type"] = LOCKED_BY_WATER
                used.add(other["id"])
                break
    for _ in range(min(1, kinds.get("sun", 0))):
        sun = take(front)
        if sun:
            sun["type"] = SUN
            targets = [c["id"] for c in covered if "type" not in c and c["id"] not in used][:2]
            sun["params"] = targets
    for _ in range(min(2, kinds.get("increase", 0))):
        c = take(covered)
        if c:
            c["type"] = INCREASE
    for _ in range(min(2, kinds.get("pokers", 0))):
        c = take(covered)
        if c:
            c["type"], c["params"], c["front"] = GET_POKERS, [10006, 2, 2001], True
    for _ in range(min(1, kinds.get("items", 0))):
        c = take(covered)
        if c:
            c["type"], c["params"], c["front"] = GET_ITEMS, [10005, 1, 10005], True
    return by_id


def write_layout(name, layout_id, cards):
    rows = []
    order = sorted(cards, key=lambda c: (-c["row"], c["x"]))
    for z, c in enumerate(order):
        rows.append([c["id"], layout_id, c["id"], "true" if c["row"] == 0 or c.get("front") else "false",
                     ",".join(str(i) for i in c["on"]), 0, f"{c['x']:.1f},{c['y']:.1f},{z}", "0.0",
                     c.get("type", 0), ",".join(str(i) for i in c.get("params", []))])
    with open(os.path.join(TABLES, "layout", name + ".csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(HEADER)
        w.writerows(rows)


def shape(level, boards, b):
    """Rows, front width and peaks of board b of a level with that many boards."""
    rows = 4 if level < 40 else 5
    width = min(9, 7 + (level - 21) // 20)
    peaks = 1 + (level + b) % 3 if level >= 30 else 1 + (level + b) % 2
    if boards > 1:
        rows -= 1
    return rows, width, peaks


def boards_of(level):
    if level >= 60 and level % 10 == 0:
        return 3
    if level >= 25 and level % 5 == 0:
        return 2
    return 1


def read_tuning():
    stock = {}
    if os.path.exists(TUNING):
        with open(TUNING) as f:
            for row in csv.DictReader(f):
                stock[row["level"]] = int(row["stock"])
    return stock


def write_tuning(stock):
    with open(TUNING, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["level", "stock"])
        for k in sorted(stock, key=lambda s: (s[0], int(s[1:]))):
            w.writerow([k, stock[k]])


def level_rows(stock):
    main, expert = [], []
    for level in range(21, 101):
        rng = random.Random(level)
        boards = boards_of(level)
        names = []
        cards_total = 0
        for b in range(boards):
            name = f"level_{level}" if boards == 1 else f"level_{level}_{b + 1}"
            cards = sized_board(rng, *shape(level, boards, b))
            place_specials(rng, cards, level)
            write_layout(name, 1000 + level * 10 + b, cards)
            names.append(name)
            cards_total += len(cards)
        key = f"m{level}"
        stock.setdefault(key, max(20, 14 + cards_total // 3 + 6 * (boards - 1)))
        price = min(500, 200 + (level - 20) * 5)
        power = round(min(3.0, 2.0 + (level - 20) * 0.0125), 3)
        main.append([level, level, ",".join(names), scene_of(level, MAIN_SCENE_RUN), stock[key], 0, power,
                     1, price, f"entrance_{1 + level % 3}", 150 + (level - 20) * 5, 0, 0, 0])
    for n in range(2, 6):
        rng = random.Random(990000 + n)
        cards = sized_board(rng, 5, 8, 1 + n % 2)
        place_specials(rng, cards, 40 + n * 10)
        name = f"expert_{n}"
        write_layout(name, 9900 + n, cards)
        key = f"e{n}"
        stock.setdefault(key, max(22, 14 + len(cards) // 3))
        expert.append([990000 + n, 990000 + n, name, scene_of(n, EXPERT_SCENE_RUN), stock[key], 0, 2, 1, 300 + 20 * n,
                       f"entrance_{1 + n % 3}", 150 + 10 * n, 0, 0, 0])
    return main, expert


def write_levels(main, expert):
    for file, rows, keep, position, run in (
            ("AllLevels.csv", main, lambda k: int(k) <= 20, int, MAIN_SCENE_RUN),
            ("ExpertLevels.csv", expert, lambda k: int(k) <= 990001, lambda k: int(k) - 990000,
             EXPERT_SCENE_RUN)):
        path = os.path.join(TABLES, file)
        with open(path) as f:
            old = [r for r in csv.reader(f)]
        kept = [old[0]] + [r for r in old[1:] if r and keep(r[0])]
        # The hand-made rows follow the same turn of scenes.
        scene = old[0].index("sceneID")
        for r in kept[1:]:
            r[scene] = str(scene_of(position(r[0]), run))
        with open(path, "w", newline="") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerows(kept + rows)


def generate():
    stock = read_tuning()
    main, expert = level_rows(stock)
    write_levels(main, expert)
    write_tuning(stock)
    return stock


def tune(build, seeds, rounds):
    for attempt in range(rounds):
        stock = generate()
        subprocess.run(["cmake", "--build", build, "--target", "content"], check=True, stdout=subprocess.DEVNULL)
        run = subprocess.run([os.path.join(build, "app/zuvu"), "--check-wins", "--seeds", str(seeds)],
                             capture_output=True, text=True)
        lost = re.findall(r"(main|expert) level (\d+) \(key (\d+)\): no seed", run.stderr)
        print(f"round {attempt + 1}: {len(lost)} levels lost")
        if not lost:
            return 0
        for ladder, position, key in lost:
            tag = ("m" if ladder == "main" else "e") + (position if ladder == "main" else str(int(key) - 990000))
            if tag in stock:
                stock[tag] += 3
            else:
                print(f"  {ladder} level {position} is hand-made: tune it by hand")
        write_tuning(stock)
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tune", action="store_true")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seeds", type=int, default=20)
    parser.add_argument("--rounds", type=int, default=8)
    args = parser.parse_args()
    if args.tune:
        return tune(args.build, args.seeds, args.rounds)
    generate()
    return 0


if __name__ == "__main__":
    sys.exit(main())
