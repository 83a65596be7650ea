#!/usr/bin/env python3
"""Writes the main ladder's levels 21 to 100, the expert ladder's first rows and the event
ladder's fifty levels: their card layouts (layout/<name>.csv) and their rows at the end of
AllLevels.csv and ExpertLevels.csv, and as the whole of ChristmasLevels.csv.

Every board is a stack of rows: the front row lies face up, and each card of a row above lies
under the two cards below it that touch it. Boards grow with the ladder, a special card kind
comes in every ten levels with one card and grows slowly, and from level 25 on some levels
have two boards (three from level 60). Each board is its own: its stacks, their widths and
the cards left off their tops are drawn from the level's own seed, and a board that matches
one made before is drawn again. Levels 25, 35, ... 95 are hard: their row starts them above a
new player's difficulty (overrideDP), and the curve lets them lie below its line.

The stock of each level is in tuning.csv next to this script (the hand-made levels 1 to 20
too: their rows keep their boards and take the stock from there). --tune plays the package
(`zuvu --check-wins`) and moves each level's stock toward the designed curve (greedy wins
about 95 % of level 1, falling evenly to about 40 % at level 100; a hard level about 20
points under the line), round after round until every level is within a few points of its
aim, or rests inside its band where one card takes it across its aim. The same tables and the
same check give the same stocks on any machine.

  tools/levels/make_levels.py            write the tables from the current tuning
  tools/levels/make_levels.py --tune     write, check, move the stocks toward the curve, repeat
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
GET_ITEMS, GET_POKERS, GET_SALES, GET_PIGGY, INCREASE = 8, 9, 10, 11, 12
# Reward cards that offer a sale (its Sale row's key: the special sale 2001, whose drawer picture
# is the offer's; the other sale rows' icons are their pages' backgrounds) and piggy-bank coins,
# on a few levels; the card's picture is the play panel's sprite "2002" or "2003".
SALE_CARDS = {22: 2001, 43: 2001, 62: 2001, 83: 2001}
PIGGY_CARDS = {24: 200, 48: 300, 68: 400, 88: 500}
SALE_ICON, PIGGY_ICON = 2002, 2003
# Levels with a level-reward key card (item 10008): two in the group ending on level 30, three
# in the one ending on level 45, so winning their last levels opens boxes.
KEY_CARDS = (23, 28, 33, 39, 42)
LEVEL_REWARD_KEY = 10008
# Hard levels: one every ten, started above a new player's running difficulty (100) until won.
HARD = set(range(25, 100, 10))
HARD_DP, HARD_LOST_COUNT, HARD_LOST_DP = 130, 2, 30
# The designed curve: greedy's win rate in percent by main ladder position, and a hard level's aim.
def curve(position):
    return 95.0 - 55.0 * (min(max(position, 1), 100) - 1) / 99.0


# Points an ordinary level may lie off the curve.
BAND = 10.0


def aim(position, hard):
    return max(20.0, curve(position) - 20.0) if hard else curve(position)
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


def trim(rng, cards, count):
    """Leaves `count` cards off the tops of the stacks: each taken card has nothing lying under
    it (no card names it), and the front row keeps all its cards."""
    for _ in range(count):
        tops = [c for c in cards if c["row"] > 0 and not any(c["id"] in o["on"] for o in cards)]
        if not tops:
            return cards
        gone = rng.choice(tops)
        cards = [c for c in cards if c is not gone]
    return cards


def sized_board(rng, rows, width, peaks):
    """A board of 20 to 40 cards: fewer stacks when too big, a wider front when too small; then
    its own: one card more or less in the front and a few cards off the tops, by the seed."""
    width = max(4, width + rng.choice([-1, 0, 0, 1, 2]))
    cards = board(rng, rows, width, peaks)
    while len(cards) > 40 and peaks > 1:
        peaks -= 1
        cards = board(rng, rows, width, peaks)
    while len(cards) < 20:
        width += peaks
        cards = board(rng, rows, width, peaks)
    cards = trim(rng, cards, rng.randint(0, max(0, min(5, len(cards) - 20))))
    # A front widened by the seed may leave a single stack too big: its tops go.
    if len(cards) > 40:
        cards = trim(rng, cards, len(cards) - 40)
    return cards


def signature(cards):
    """What makes two boards the same: where the cards lie and what lies on what."""
    return tuple(sorted((round(c["x"], 1), round(c["y"], 1), tuple(c["on"])) for c in cards))


def own_board(rng, seen, rows, width, peaks):
    """A board no board made before matches."""
    for attempt in range(60):
        # Small boards have few shapes: later attempts widen the front.
        cards = sized_board(rng, rows, width + attempt // 15, peaks)
        sig = signature(cards)
        if sig not in seen:
            seen.add(sig)
            return cards
    raise SystemExit(f"no board of its own for {rows} rows, {width} wide, {peaks} stacks")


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
    if level in SALE_CARDS:
        c = take(covered)
        if c:
            c["type"], c["params"], c["front"] = GET_SALES, [SALE_CARDS[level], SALE_ICON], True
    if level in PIGGY_CARDS:
        c = take(covered)
        if c:
            c["type"], c["params"], c["front"] = GET_PIGGY, [PIGGY_CARDS[level], PIGGY_ICON], True
    if level in KEY_CARDS:
        c = take(covered)
        if c:
            c["type"], c["params"], c["front"] = GET_ITEMS, [LEVEL_REWARD_KEY, 1, LEVEL_REWARD_KEY], True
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


def read_tuning(column="stock"):
    """A column of tuning.csv by level tag: the stock, or the last move the tuning made."""
    values = {}
    if os.path.exists(TUNING):
        with open(TUNING) as f:
            for row in csv.DictReader(f):
                values[row["level"]] = int(row.get(column) or 0)
    return values


def write_tuning(stock, moved=None):
    moved = read_tuning("moved") if moved is None else moved
    with open(TUNING, "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(["level", "stock", "moved"])
        for k in sorted(stock, key=lambda s: (s[0], int(s[1:]))):
            w.writerow([k, stock[k], moved.get(k, 0)])


def read_layout(name):
    """The cards of a layout table as the board's signature reads them."""
    cards = []
    with open(os.path.join(TABLES, "layout", name + ".csv")) as f:
        for row in csv.DictReader(f):
            x, y = (float(v) for v in row["position"].split(",")[:2])
            on = [int(v) for v in row["prePokerIDS"].split(",") if v.strip()]
            cards.append({"x": x, "y": y, "on": on, "layoutID": int(row["layoutID"])})
    return cards


def made_here(name):
    return re.fullmatch(r"level_(\d+)(_\d)?", name) and int(name.split("_")[1]) > 20 or \
        re.fullmatch(r"expert_[1-5]", name) or re.fullmatch(r"event_\d+", name)


EVENT_LAYOUT = "event_1"
EVENT_LEVELS, EVENT_GROUP = 50, 5
# The event ladder's ten groups bring the special cards in one after the other: each group's
# boards take the kinds of this main-ladder position (none of them a sale, piggy or key card's).
EVENT_KINDS_AT = [26, 32, 38, 44, 50, 56, 64, 70, 76, 82]
EVENT_SCENE = 20006


def event_rows(stock, seen):
    """The event ladder: level n's board grows with its group; the first level is free."""
    rows = []
    for n in range(1, EVENT_LEVELS + 1):
        group = (n - 1) // EVENT_GROUP + 1
        if n == 1:
            # The first board keeps the one the ladder had, its layout id too.
            layout_id = read_layout(EVENT_LAYOUT)[0]["layoutID"]
            cards = own_board(random.Random(1001), seen, 4, 7, 1)
        else:
            layout_id = 20000 + n
            rng = random.Random(1000 + n)
            size = (4 if group <= 5 else 5, min(9, 7 + group // 4), 1 + n % (2 if group < 4 else 3))
            cards = own_board(rng, seen, *size)
            place_specials(rng, cards, EVENT_KINDS_AT[group - 1])
        name = f"event_{n}"
        write_layout(name, layout_id, cards)
        key = f"v{n}"
        stock.setdefault(key, max(20, 16 + len(cards) // 3))
        price = 0 if n == 1 else 300 + 25 * (group - 1)
        rows.append([1000 + n, 1000 + n, name, EVENT_SCENE, stock[key], 0, 2.0, 1, price,
                     f"entrance_{1 + n % 3}", 150 + 5 * n, 0, 0, 0])
    return rows


def level_rows(stock):
    main, expert = [], []
    # The boards not made here (the hand-made ones) count as made before.
    seen = set()
    for file in sorted(os.listdir(os.path.join(TABLES, "layout"))):
        name = file[:-4]
        if file.endswith(".csv") and not made_here(name):
            seen.add(signature(read_layout(name)))
    for level in range(21, 101):
        rng = random.Random(level)
        boards = boards_of(level)
        names = []
        cards_total = 0
        for b in range(boards):
            name = f"level_{level}" if boards == 1 else f"level_{level}_{b + 1}"
            cards = own_board(rng, seen, *shape(level, boards, b))
            place_specials(rng, cards, level)
            write_layout(name, 1000 + level * 10 + b, cards)
            names.append(name)
            cards_total += len(cards)
        key = f"m{level}"
        stock.setdefault(key, max(20, 14 + cards_total // 3 + 6 * (boards - 1)))
        price = min(500, 200 + (level - 20) * 5)
        power = round(min(3.0, 2.0 + (level - 20) * 0.0125), 3)
        dp, lost_count, lost_dp = (HARD_DP, HARD_LOST_COUNT, HARD_LOST_DP) if level in HARD else (0, 0, 0)
        main.append([level, level, ",".join(names), scene_of(level, MAIN_SCENE_RUN), stock[key], 0, power,
                     1, price, f"entrance_{1 + level % 3}", 150 + (level - 20) * 5, dp, lost_count, lost_dp])
    for n in range(2, 6):
        rng = random.Random(990000 + n)
        cards = own_board(rng, seen, 5, 8, 1 + n % 2)
        place_specials(rng, cards, 40 + n * 10)
        name = f"expert_{n}"
        write_layout(name, 9900 + n, cards)
        key = f"e{n}"
        stock.setdefault(key, max(22, 14 + len(cards) // 3))
        expert.append([990000 + n, 990000 + n, name, scene_of(n, EXPERT_SCENE_RUN), stock[key], 0, 2, 1, 300 + 20 * n,
                       f"entrance_{1 + n % 3}", 150 + 10 * n, 0, 0, 0])
    # The hand-made expert row keeps its stock but not a main level's board.
    write_layout("expert_1", read_layout("expert_1")[0]["layoutID"], own_board(random.Random(990001), seen, 5, 8, 1))
    return main, expert, event_rows(stock, seen)


def write_event_levels(rows):
    with open(os.path.join(TABLES, "ChristmasLevels.csv"), "w", newline="") as f:
        w = csv.writer(f, lineterminator="\n")
        w.writerow(LEVEL_HEADER)
        w.writerows(rows)


def write_levels(main, expert, stock):
    for file, rows, keep, position, run, tag in (
            ("AllLevels.csv", main, lambda k: int(k) <= 20, int, MAIN_SCENE_RUN, "m"),
            ("ExpertLevels.csv", expert, lambda k: int(k) <= 990001, lambda k: int(k) - 990000,
             EXPERT_SCENE_RUN, "e")):
        path = os.path.join(TABLES, file)
        with open(path) as f:
            old = [r for r in csv.reader(f)]
        kept = [old[0]] + [r for r in old[1:] if r and keep(r[0])]
        # The hand-made rows follow the same turn of scenes, and take their stock from the tuning.
        scene = old[0].index("sceneID")
        count = old[0].index("operateAbleNums")
        for r in kept[1:]:
            r[scene] = str(scene_of(position(r[0]), run))
            key = f"{tag}{position(r[0])}"
            stock.setdefault(key, int(r[count]))
            r[count] = str(stock[key])
        with open(path, "w", newline="") as f:
            w = csv.writer(f, lineterminator="\n")
            w.writerows(kept + rows)


def generate():
    stock = read_tuning()
    main, expert, event = level_rows(stock)
    write_levels(main, expert, stock)
    write_event_levels(event)
    write_tuning(stock)
    return stock


def hard_levels():
    """Main positions whose row marks them hard (they start above a new player's difficulty)."""
    with open(os.path.join(TABLES, "AllLevels.csv")) as f:
        return {int(r["index"]) for r in csv.DictReader(f) if int(r["overrideDP"] or 0) > 100}


def check(build, seeds):
    """Builds the package and plays it: {(ladder, position): (wins, plays)} and the run's stdout."""
    subprocess.run(["cmake", "--build", build, "--target", "content", "--parallel", "2"], check=True, stdout=subprocess.DEVNULL)
    run = subprocess.run([os.path.join(build, "app/zuvu"), "--check-wins", "--seeds", str(seeds)],
                         capture_output=True, text=True)
    rates = {}
    for ladder, position, wins, plays in re.findall(r"^(\w+) level (\d+) \(key \d+\): won (\d+) of (\d+)$",
                                                    run.stdout, re.M):
        rates[(ladder, int(position))] = (int(wins), int(plays))
    if not rates:
        raise SystemExit("the check played nothing:\n" + run.stderr)
    return rates, run.stdout


def tune(build, seeds, rounds, slack):
    """Moves each main level's stock toward its aim on the curve: a card for every few points
    it is off, at most four a round; an expert level that no seed wins gets three more. A level
    that one card takes from one side of its aim to the other stays where it is once it lies
    within the band, so the tuning comes to rest (the last move is kept in tuning.csv's `moved`)."""
    last = read_tuning("moved")
    for attempt in range(rounds):
        stock = generate()
        hard = hard_levels()
        rates, _ = check(build, seeds)
        moved = 0
        for (ladder, position), (wins, plays) in sorted(rates.items()):
            rate = 100.0 * wins / plays
            if ladder == "main":
                off = aim(position, position in hard) - rate
                if abs(off) <= slack:
                    continue
                step = max(-4, min(4, int(round(off / 6.0)))) or (1 if off > 0 else -1)
                key = f"m{position}"
                line = curve(position)
                allowed = (10.0 <= rate <= line - BAND) if position in hard else abs(rate - line) <= BAND
                if last.get(key, 0) * step < 0 and allowed:
                    continue
                last[key] = step
                stock[key] = max(8, stock[key] + step)
                moved += 1
            elif ladder in ("expert", "event") and wins == 0:
                key = ("e" if ladder == "expert" else "v") + str(position)
                if key in stock:
                    stock[key] += 3
                    moved += 1
        print(f"round {attempt + 1}: {moved} levels moved")
        write_tuning(stock, last)
        if not moved:
            generate()
            return 0
    generate()
    return 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--tune", action="store_true")
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--seeds", type=int, default=200)
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--slack", type=float, default=4.0,
                        help="points a level may lie off its aim before its stock moves")
    args = parser.parse_args()
    if args.tune:
        return tune(args.build, args.seeds, args.rounds, args.slack)
    generate()
    return 0


if __name__ == "__main__":
    sys.exit(main())
