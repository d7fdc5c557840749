"""Building one maze candidate from a level design and a seed."""

import random

from houses import HOUSES
from lattice import COLS, ROWS, WALL, Partition, lines

OPEN = (0, 1, 2)


class Design:
    """What a level should look like; the seed picks one maze among many."""

    def __init__(self, house, sym="mirror", p3=0.25, maxsize=4, maxlen=3, merge=0.8,
                 border=0.3, bmax=2, singles=0.1, dead_ends=0, htun=1, vtun=0, stun=0,
                 power=4, colours="yellow", house_top=None, centre_node=None, row_p3=None,
                 start_col=1, straight=0.0, streets=(1, 0)):
        self.house = house
        self.sym = sym
        self.p3 = p3  # chance of a 3-cell gap (2-cell-thick walls) in columns
        self.row_p3 = p3 if row_p3 is None else row_p3
        self.maxsize = maxsize  # largest island, in blocks
        self.maxlen = maxlen  # longest side of an island, in blocks
        self.merge = merge  # chance to take each possible merge
        self.border = border  # chance to take a merge with the border
        self.bmax = bmax  # largest island merged into the border
        self.singles = singles  # chance to keep a one-block island
        self.dead_ends = dead_ends  # per symmetric group of cells
        self.htun, self.vtun, self.stun = htun, vtun, stun
        self.power = power
        self.colours = colours
        self.house_top = house_top  # None: centred
        self.centre_node = centre_node  # None: whatever keeps two-cell gaps
        self.start_col = start_col  # 1: the block at the top-left corner stays apart
        self.straight = straight  # preference for straight bars over L shapes
        # lattice lines kept open from end to end: (rows, column pairs)
        self.streets = streets


class Candidate:
    def __init__(self, grid, part, design, seed, house_rect, doors, tunnels):
        self.grid = grid
        self.part = part
        self.design = design
        self.seed = seed
        self.house_rect = house_rect
        self.doors = doors
        self.tunnels = tunnels


def neighbours4(r, c):
    return ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1))


def house_place(design, rng):
    """Top-left cell and size of the house rectangle: centred on the middle
    column; vertically centred for symmetric rows, otherwise on odd lattice
    lines (even top) so the lattice keeps two-cell gaps."""
    tpl = HOUSES[design.house]
    h, w = len(tpl), len(tpl[0])
    left = 13 - w // 2
    if design.house_top is not None:
        top = design.house_top
    elif design.sym in ("both", "rot") or h % 2 == 0:
        top = (17 - h) // 2
    else:
        top = rng.choice({3: (6, 8), 5: (6,), 7: (4, 6)}.get(h, ((17 - h) // 2,)))
    return top, left, h, w


def island_ok(part, blocks, design):
    if len(blocks) > design.maxsize:
        return False
    rows = [b // part.block_cols for b in blocks]
    cols = [b % part.block_cols for b in blocks]
    hh = max(rows) - min(rows) + 1
    ww = max(cols) - min(cols) + 1
    if max(hh, ww) > design.maxlen:
        return False
    return True


def try_merge(part, a, b, design):
    """Merges the islands of blocks a and b (b may be the border) together
    with their symmetric images, unless the result breaks a design limit."""
    saved = list(part.parent)
    border_root_before = part.find(part.border_idx)
    merging_border = b == part.border_idx
    if merging_border:
        blocks = [x for x in range(part.block_rows * part.block_cols)
                  if x not in part.house and part.find(x) == part.find(a)]
        if len(blocks) > design.bmax or part.find(a) == border_root_before:
            return False
        if part.idx(0, 0) in blocks and design.start_col == 1:
            return False
        # a protrusion stays apart from the other protrusions
        broot = part.find(part.border_idx)
        for x in blocks:
            i, j = part.ij(x)
            for di, dj in ((0, 1), (1, 0), (0, -1), (-1, 0)):
                ni, nj = i + di, j + dj
                if 0 <= ni < part.block_rows and 0 <= nj < part.block_cols:
                    y = part.idx(ni, nj)
                    if y not in part.house and part.find(y) == broot:
                        return False
    for x, y in part.image_pairs(a, b):
        rx, ry = part.find(x), part.find(y)
        if rx != ry:
            part.parent[rx] = ry
    if not merging_border:
        root_b = part.find(part.border_idx)
        roots = {part.find(x) for x, _ in part.image_pairs(a, b)}
        for root in roots:
            if root == root_b:
                # an island that already belongs to the border grows
                part.parent = saved
                return False
            blocks = [x for x in range(part.block_rows * part.block_cols)
                      if x not in part.house and part.find(x) == root]
            if not island_ok(part, blocks, design):
                part.parent = saved
                return False
        if design.start_col == 1 and part.find(part.idx(0, 0)) == root_b:
            part.parent = saved
            return False
    else:
        if design.start_col == 1 and part.find(part.idx(0, 0)) == part.find(part.border_idx):
            part.parent = saved
            return False
    return True


def pick_streets(part, design, rng):
    """Row lines and column lines that no island may cross."""
    nrows, ncols = design.streets
    rows = list(range(1, len(part.R) - 1))
    rng.shuffle(rows)
    street_rows = set()
    for a in rows:
        if len(street_rows) >= nrows:
            break
        if any(abs(a - x) < 2 for x in street_rows):
            continue
        street_rows.add(a)
        if design.sym in ("both", "rot"):
            street_rows.add(len(part.R) - 1 - a)
    cols = list(range(1, len(part.C) // 2))
    rng.shuffle(cols)
    street_cols = set()
    for b in cols[:ncols]:
        street_cols |= {b, len(part.C) - 1 - b}
    return street_rows, street_cols


def merge_islands(part, design, rng):
    """Random symmetric merges of neighbouring blocks into islands, then most
    one-block islands are merged into a neighbour."""
    n = part.block_rows * part.block_cols
    street_rows, street_cols = pick_streets(part, design, rng)
    pairs = []
    for b in range(n):
        if b in part.house:
            continue
        i, j = part.ij(b)
        if j + 1 < part.block_cols and part.idx(i, j + 1) not in part.house:
            if j + 1 not in street_cols:
                pairs.append((b, part.idx(i, j + 1), "h"))
        if i + 1 < part.block_rows and part.idx(i + 1, j) not in part.house:
            if i + 1 not in street_rows:
                pairs.append((b, part.idx(i + 1, j), "v"))
        if i in (0, part.block_rows - 1) or j in (0, part.block_cols - 1):
            pairs.append((b, part.border_idx, "b"))
    allowed = {frozenset((a, b)) for a, b, _ in pairs}
    rng.shuffle(pairs)
    for a, b, kind in pairs:
        if part.find(a) == part.find(b):
            continue
        p = design.border if kind == "b" else design.merge
        if rng.random() >= p:
            continue
        if kind != "b" and design.straight > 0 and rng.random() < design.straight:
            # keep islands straight: refuse a merge that would bend one
            blocks = [x for x in range(n) if x not in part.house
                      and part.find(x) in (part.find(a), part.find(b))]
            rows = {x // part.block_cols for x in blocks}
            cols = {x % part.block_cols for x in blocks}
            if len(rows) > 1 and len(cols) > 1:
                continue
        try_merge(part, a, b, design)
    # one-block islands: most are merged into a neighbour
    for b in range(n):
        if b in part.house:
            continue
        root = part.find(b)
        if root == part.find(part.border_idx):
            continue
        size = sum(1 for x in range(n) if x not in part.house and part.find(x) == root)
        if size > 1 or rng.random() < design.singles:
            continue
        i, j = part.ij(b)
        options = [part.idx(i + di, j + dj) for di, dj in ((0, 1), (1, 0), (0, -1), (-1, 0))
                   if 0 <= i + di < part.block_rows and 0 <= j + dj < part.block_cols
                   and frozenset((b, part.idx(i + di, j + dj))) in allowed]
        rng.shuffle(options)
        for o in options:
            if try_merge(part, b, o, design):
                break


def open_cells(grid):
    return {(r, c) for r in range(ROWS) for c in range(COLS) if grid[r][c] in OPEN}


def degree(cells, r, c):
    return sum((y, x) in cells for y, x in neighbours4(r, c))


def connected(cells):
    if not cells:
        return True
    first = next(iter(cells))
    seen = {first}
    todo = [first]
    while todo:
        r, c = todo.pop()
        for y in neighbours4(r, c):
            if y in cells and y not in seen:
                seen.add(y)
                todo.append(y)
    return len(seen) == len(cells)


def cut_dead_ends(grid, design, rng, protected):
    """Dead ends: wall up the first cell of a branch leaving a junction, so
    that the corridor behind it ends there. The corridor left behind runs
    two to seven cells before it meets a junction again."""
    done = 0
    cells = open_cells(grid)
    order = sorted(cells)
    rng.shuffle(order)
    for x in order:
        if done >= design.dead_ends:
            break
        if x not in cells or x in protected or degree(cells, *x) != 2:
            continue
        nbrs = [y for y in neighbours4(*x) if y in cells]
        junction = [y for y in nbrs if degree(cells, *y) >= 3]
        if len(junction) != 1:
            continue
        # follow the corridor behind x
        prev, cur, length = x, [y for y in nbrs if y != junction[0]][0], 0
        ok = True
        while degree(cells, *cur) == 2:
            if cur in protected:
                ok = False
                break
            length += 1
            nxt = [y for y in neighbours4(*cur) if y in cells and y != prev]
            prev, cur = cur, nxt[0]
            if length > 7:
                break
        if not ok or not 2 <= length <= 7:
            continue
        group = {x}
        if design.sym in ("mirror", "both"):
            group.add((x[0], COLS - 1 - x[1]))
        if design.sym in ("rot", "both"):
            group.add((ROWS - 1 - x[0], COLS - 1 - x[1]))
        if design.sym == "both":
            group.add((ROWS - 1 - x[0], x[1]))
        if group & protected or not group <= cells:
            continue
        trial = cells - group
        if not connected(trial):
            continue
        for r, c in group:
            grid[r][c] = WALL
        cells = trial
        protected |= {y for g in group for y in neighbours4(*g)}
        done += 1
    return done == design.dead_ends


def open_tunnels(grid, design, rng):
    """Facing openings in the border: rows near the middle, then the middle
    column, then pairs of side columns."""
    tunnels = []

    def row_ok(r):
        return grid[r][1] in OPEN and grid[r][25] in OPEN

    def col_ok(c):
        return grid[1][c] in OPEN and grid[15][c] in OPEN

    rows = [r for r in range(3, 14) if row_ok(r)]
    want = design.htun
    order = sorted(rows, key=lambda r: (abs(r - 8), rng.random()))
    if want == 2:
        order = sorted(rows, key=lambda r: (min(abs(r - 5), abs(r - 11)), rng.random()))
    chosen = []
    for r in order:
        if len(chosen) == want:
            break
        if any(abs(r - x) < 2 for x in chosen):
            continue
        if design.sym in ("both",) and r != 8 and not row_ok(16 - r):
            continue
        if want == 2 and chosen and design.sym in ("both", "rot") and r != 16 - chosen[0]:
            continue
        if want == 2 and chosen and design.sym == "mirror" and abs(r - chosen[0]) < 4:
            continue
        chosen.append(r)
    if len(chosen) < want:
        return None
    for r in chosen:
        tunnels += [(r, 0), (r, COLS - 1)]
    if design.vtun:
        if not col_ok(13):
            return None
        tunnels += [(0, 13), (ROWS - 1, 13)]
    cols = [c for c in range(3, 11) if col_ok(c) and col_ok(26 - c)]
    rng.shuffle(cols)
    chosen_c = []
    for c in cols:
        if len(chosen_c) == design.stun:
            break
        if any(abs(c - x) < 2 for x in chosen_c):
            continue
        chosen_c.append(c)
    if len(chosen_c) < design.stun:
        return None
    for c in chosen_c:
        tunnels += [(0, c), (ROWS - 1, c), (0, 26 - c), (ROWS - 1, 26 - c)]
    for r, c in tunnels:
        grid[r][c] = 0
    return tunnels


def build(design, seed):
    """One maze for the design, or None when the seed leads nowhere."""
    rng = random.Random(seed)
    top, left, h, w = house_place(design, rng)
    row_sym = design.sym in ("both", "rot")
    if row_sym and 2 * top + h - 1 != 16:
        raise ValueError(f"house {design.house} is not centred for {design.sym}")
    req_rows = [1, top - 1, top + h, 15]
    req_cols = [1, left - 1, left + w, 25]
    try:
        R = lines(req_rows, 8, row_sym, design.row_p3, rng)
        C = lines(req_cols, 13, True, design.p3, rng, design.centre_node)
    except ValueError:
        return None
    part = Partition(R, C, design.sym, [(top, left, h, w)])
    merge_islands(part, design, rng)
    grid = part.render()
    doors = []
    for dr, row in enumerate(HOUSES[design.house]):
        for dc, ch in enumerate(row):
            r, c = top + dr, left + dc
            grid[r][c] = {"#": WALL, "G": 3, "D": 2, ".": 0}[ch]
            if ch == "D":
                doors.append((r, c))
    tunnels = open_tunnels(grid, design, rng)
    if tunnels is None:
        return None
    if design.dead_ends:
        protected = {(r, c) for r in range(1, 4) for c in range(1, 4)}
        for r, c in tunnels:
            protected |= {(r, c), (min(max(r, 1), ROWS - 2), min(max(c, 1), COLS - 2))}
        for r in range(top - 1, top + h + 1):
            for c in range(left - 1, left + w + 1):
                protected.add((r, c))
        if not cut_dead_ends(grid, design, rng, protected):
            return None
    return Candidate(grid, part, design, seed, (top, left, h, w), doors, tunnels)
