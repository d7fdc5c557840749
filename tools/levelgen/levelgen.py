#!/usr/bin/env python3
"""Design aid for the built-in level set of Glouto 2005.

Builds levels 2 to 60 from the design table (design.py), chooses among many
random mazes per level so that the whole set keeps its fixed code totals,
and writes the level text. The written text is what the game embeds; this
tool is only how it was made. Python 3 standard library only.

  levelgen.py build [OUT]     build the set and write it (default: the resource file)
  levelgen.py check [FILE]    check every property of a level text
  levelgen.py table [FILE]    per-level figures
  levelgen.py picture FILE.ppm [TEXT]   draw all levels (review aid)
  levelgen.py show N [TEXT]   print level N as characters
"""

import os
import sys
from collections import Counter

import checks
import finish
from build import build
from design import designs
from lattice import COLS, ROWS, WALL
from render import picture
from score import corridor_cells, evaluate

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_TEXT = os.path.join(HERE, "..", "..", "resources", "levels", "builtin_levels.txt")
HEADER = "Glouto 2005 - built-in levels: 60 mazes of 17 x 27 cells."

LEVEL1 = """
040404040404040404040404040004040404040404040404040404
040000000000000000000000000000000000000000000000000004
040004040004000404040404040404040404040400040004040004
040000000104000000000000000000000000000000040100000004
040004040404000404040004040404040004040400040404040004
040000000000000404040000000000000004040400000000000004
040004000404000000000004040204040000000000040400040004
040004000404000400040004030303040004000400040400040004
000004000000000400040002030303020004000400000000040000
040004000404000400040004030303040004000400040400040004
040004000404000000000004040204040000000000040400040004
040000000000000404040000000000000004040400000000000004
040004040404000404040004040404040004040400040404040004
040000000104000000000000000000000000000000040100000004
040004040004000404040404040404040404040400040004040004
040000000000000000000000000000000000000000000000000004
040404040404040404040404040004040404040404040404040404
""".split()

CANDIDATES = 400  # mazes tried per level


def grid_of(rows):
    return [[int(row[i:i + 2]) for i in range(0, 54, 2)] for row in rows]


def structure_ok(grid):
    s = checks.start(grid)
    if s is None or s[0] != 1 or s[1] > 3:
        return False
    seen = checks.reachable(grid, s)
    if any(grid[r][c] in checks.WALK and (r, c) not in seen
           for r in range(ROWS) for c in range(COLS)):
        return False
    for comp in checks.house_components(grid):
        if not any(y in seen for x in comp for y in checks.walk_neighbours(grid, *x)):
            return False
    return not checks.open_squares(grid)


def pool(level, design):
    """Best candidate for each corridor count: {N: (penalty, candidate)}."""
    best = {}
    for k in range(CANDIDATES):
        cand = build(design, level * 100000 + k)
        if cand is None or not structure_ok(cand.grid):
            continue
        trial = [row[:] for row in cand.grid]
        if finish.place_power(trial, design, cand.seed, checks.start(trial)) is None:
            continue
        n = corridor_cells(cand.grid)
        pen = evaluate(cand)
        if n not in best or pen < best[n][0]:
            best[n] = (pen, cand)
    return best


def target_corridors(level):
    return 236 - (level - 2) * 14 / 58


def choose(pools, total):
    """One candidate per level with corridor counts adding up to total."""
    levels = sorted(pools)
    targets = {lv: round(target_corridors(lv)) for lv in levels}
    offset = total - sum(targets.values())
    states = {0: 0.0}
    back = []
    for lv in levels:
        nxt, how = {}, {}
        for d, cost in states.items():
            for n, (pen, _) in pools[lv].items():
                nd = d + n - targets[lv]
                if abs(nd) > 400:
                    continue
                c = cost + pen + 0.3 * abs(n - targets[lv])
                if nd not in nxt or c < nxt[nd]:
                    nxt[nd] = c
                    how[nd] = (d, n)
        states = nxt
        back.append(how)
    if offset not in states:
        raise SystemExit(f"no choice of mazes gives {total} corridor cells")
    chosen = {}
    d = offset
    for lv, how in zip(reversed(levels), reversed(back)):
        d, n = how[d]
        chosen[lv] = pools[lv][n][1]
    return chosen


def finish_levels(chosen, empties_total):
    """Power pellets, then as many empty cells per level as the totals need."""
    grids, options = {}, {}
    for lv, cand in chosen.items():
        g = [row[:] for row in cand.grid]
        finish.place_power(g, cand.design, cand.seed, checks.start(g))
        grids[lv] = g
        base = sum(1 for row in g for v in row if v == 2)
        groups = finish.empty_options(g, cand.design)
        opts = [(base, 0)]
        for k, grp in enumerate(groups, 1):
            e = opts[-1][0] + len(grp)
            if e > 26:
                break
            opts.append((e, k))
        options[lv] = (opts, groups)
    states = {0: (0.0, [])}
    for lv in sorted(grids):
        g = grids[lv]
        n = corridor_cells(g)
        power = sum(1 for row in g for v in row if v == 1)
        nxt = {}
        for tot, (cost, picks) in states.items():
            for e, k in options[lv][0]:
                pellets = n - power - e
                if not 193 <= pellets <= 234:
                    continue
                c = cost + abs(e - 9)
                if tot + e not in nxt or c < nxt[tot + e][0]:
                    nxt[tot + e] = (c, picks + [k])
        states = nxt
    if empties_total not in states:
        raise SystemExit(f"no choice of empty cells gives {empties_total}")
    for lv, k in zip(sorted(grids), states[empties_total][1]):
        for grp in options[lv][1][:k]:
            for r, c in grp:
                grids[lv][r][c] = 2
    return grids


def orbit_units(sym, comps):
    """Wall components grouped with their symmetric images."""
    index = {cell: k for k, comp in enumerate(comps) for cell in comp}
    units, seen = [], set()
    for k, comp in enumerate(comps):
        if k in seen:
            continue
        group = {index[img] for img in finish.images(comp[0], sym)} if sym != "none" else {k}
        seen |= group
        units.append(sorted(group))
    return units


ISLAND_THEMES = {"grey_islands": 6, "red_islands": 8, "orange_islands": 11}


def colour_levels(grids, chosen, targets):
    """Colour themes. Fixed themes first (whole level, border, house walls);
    then the levels with coloured islands take their islands from the middle
    outwards (odd levels) or from the edge inwards (even levels), as many as
    the exact totals of each colour need."""
    base = Counter()
    prefixes = {6: {}, 8: {}, 11: {}}
    for lv, g in grids.items():
        cand = chosen[lv]
        theme = cand.design.colours
        comps = finish.wall_components(g)
        top, left, h, w = cand.house_rect
        house_walls = {(r, c) for r in range(top, top + h) for c in range(left, left + w)
                       if g[r][c] == WALL}
        on_border = [comp for comp in comps
                     if any(r in (0, ROWS - 1) or c in (0, COLS - 1) for r, c in comp)]
        if theme == "grey_all":
            for comp in comps:
                for r, c in comp:
                    g[r][c] = 6
        elif theme == "grey_border":
            for comp in on_border:
                for r, c in comp:
                    g[r][c] = 6
        elif theme in ("red_house", "orange_house"):
            for r, c in house_walls:
                g[r][c] = 8 if theme == "red_house" else 11
        elif theme in ISLAND_THEMES:
            islands = [comp for comp in comps
                       if comp not in on_border and not set(comp) & house_walls]
            units = []
            for grp in orbit_units(cand.design.sym, islands):
                cells = [cell for k in grp for cell in islands[k]]
                cr = sum(r for r, _ in cells) / len(cells) - 8
                cc = sum(c for _, c in cells) / len(cells) - 13
                units.append((cr * cr + (cc * 0.6) ** 2, cells))
            units.sort(key=lambda u: u[0], reverse=lv % 2 == 0)
            # the first k units, possibly with one later unit instead of the k-th
            sums = [(0, [])]
            for k in range(1, len(units) + 1):
                head = [cell for _, unit in units[:k - 1] for cell in unit]
                for _, unit in units[k - 1:]:
                    sums.append((len(head) + len(unit), head + unit))
            sums.sort(key=lambda x: x[0])
            prefixes[ISLAND_THEMES[theme]][lv] = sums
        base.update(v for row in g for v in row)
    for colour, levels in prefixes.items():
        need = targets[colour] - base[colour]
        share = need / max(len(levels), 1)
        states = {0: (0.0, [])}
        for lv, sums in sorted(levels.items()):
            nxt = {}
            for tot, (cost, picks) in states.items():
                for k, (n, _) in enumerate(sums[1:], 1):
                    if tot + n > need:
                        break
                    c = cost + abs(n - share) + 0.01 * k
                    if tot + n not in nxt or c < nxt[tot + n][0]:
                        nxt[tot + n] = (c, picks + [(lv, k)])
            states = nxt
        if need not in states:
            raise SystemExit(f"colour {colour}: island prefixes cannot add up to {need}")
        for lv, k in states[need][1]:
            for r, c in levels[lv][k][1]:
                grids[lv][r][c] = colour


def level_text(levels):
    lines = [HEADER]
    for lv in sorted(levels):
        for row in levels[lv]:
            lines.append("".join(f"{v:02d}" for v in row))
    return "\n".join(lines)


def cmd_build(out):
    level1 = grid_of(LEVEL1)
    c1 = Counter(v for row in level1 for v in row)
    todo = designs()
    pools = {}
    for lv, d in sorted(todo.items()):
        pools[lv] = pool(lv, d)
        ns = sorted(pools[lv])
        print(f"level {lv}: {len(ns)} corridor counts {ns[0]}..{ns[-1]}", file=sys.stderr)
    t = checks.TOTALS
    corridors = t[0] + t[1] + t[2] - (c1[0] + c1[1] + c1[2])
    chosen = choose(pools, corridors)
    grids = finish_levels(chosen, t[2] - c1[2])
    colour_levels(grids, chosen, {k: t[k] - c1[k] for k in (6, 8, 11)})
    grids[1] = level1
    text = level_text(grids)
    problems = checks.set_problems(text)
    with open(out, "w", newline="\n") as f:
        f.write(text)
    for p in problems:
        print(p, file=sys.stderr)
    print(f"wrote {out} ({len(text)} characters), {len(problems)} problems", file=sys.stderr)
    for lv in sorted(chosen):
        print(f"level {lv}: seed {chosen[lv].seed}", file=sys.stderr)
    return 1 if problems else 0


def read_text(path):
    with open(path, newline="") as f:
        return f.read()


def cmd_table(path):
    text = read_text(path)
    _, levels = checks.parse(text)
    total = Counter()
    print("lvl pellets power empty house openings dead_ends walls(4/6/8/11) start")
    for n, g in enumerate(levels, 1):
        c = Counter(v for row in g for v in row)
        total.update(c)
        walls = "/".join(str(c[k]) for k in (4, 6, 8, 11))
        print(f"{n:3} {c[0]:7} {c[1]:5} {c[2]:5} {c[3]:5} {len(checks.openings(g)):8} "
              f"{len(checks.dead_ends(g)):9} {walls:>16} {checks.start(g)}")
    print("totals", dict(sorted(total.items())))


def main(argv):
    if len(argv) < 2:
        print(__doc__)
        return 2
    cmd = argv[1]
    if cmd == "build":
        return cmd_build(argv[2] if len(argv) > 2 else DEFAULT_TEXT)
    path = DEFAULT_TEXT
    if cmd == "check":
        problems = checks.set_problems(read_text(argv[2] if len(argv) > 2 else path))
        print("\n".join(problems) or "all properties hold")
        return 1 if problems else 0
    if cmd == "table":
        cmd_table(argv[2] if len(argv) > 2 else path)
        return 0
    if cmd == "picture":
        _, levels = checks.parse(read_text(argv[3] if len(argv) > 3 else path))
        with open(argv[2], "wb") as f:
            f.write(picture(levels))
        return 0
    if cmd == "show":
        _, levels = checks.parse(read_text(argv[3] if len(argv) > 3 else path))
        chars = {0: ".", 1: "o", 2: " ", 3: "G"}
        for row in levels[int(argv[2]) - 1]:
            print("".join(chars.get(v, "#") for v in row))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
