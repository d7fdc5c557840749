"""Turning a chosen maze into level codes: power pellets, empty corridor
cells (code 2) and wall colours."""

import random
from collections import deque

from lattice import COLS, ROWS, WALL


def images(cell, sym):
    r, c = cell
    out = {cell}
    if sym in ("mirror", "both"):
        out.add((r, COLS - 1 - c))
    if sym in ("rot", "both"):
        out.add((ROWS - 1 - r, COLS - 1 - c))
    if sym == "both":
        out.add((ROWS - 1 - r, c))
    return out


def inside(r, c):
    return 1 <= r < ROWS - 1 and 1 <= c < COLS - 1


def near_house(grid, r, c):
    return any(grid[r + dr][c + dc] in (2, 3) for dr in (-1, 0, 1) for dc in (-1, 0, 1)
               if inside(r + dr, c + dc))


def power_group(kind, cell, sym):
    r, c = cell
    if kind == "single":
        return {cell}
    if kind == "quad":
        return images(cell, sym)
    if sym in ("mirror", "both"):
        return {cell, (r, COLS - 1 - c)}
    if sym == "rot":
        return {cell, (ROWS - 1 - r, COLS - 1 - c)}
    return {cell}


def place_power(grid, design, seed, start):
    """Power pellets near the corners (fewer in later levels)."""
    rng = random.Random(seed * 7 + 3)
    sym = design.sym
    free = {(r, c) for r in range(1, ROWS - 1) for c in range(1, COLS - 1)
            if grid[r][c] == 0 and not near_house(grid, r, c)
            and abs(r - start[0]) + abs(c - start[1]) > 2}
    dr, dc = rng.choice((-1, 0, 0, 1)), rng.choice((-1, 0, 1, 2))
    top, bottom, middle = (3 + dr, 3 + dc), (13 - dr, 3 + dc), (14, 13)
    if sym == "none":
        far = [top, (bottom[0], 26 - bottom[1]), bottom, (top[0], 26 - top[1])]
        plan = [("single", t) for t in far[:design.power]]
        if design.power in (1, 3):
            plan[-1] = ("single", middle)
    else:
        plan = {4: [("quad", top)] if sym == "both" else [("pair", top), ("pair", bottom)],
                3: [("pair", top), ("single", middle)],
                2: [("pair", bottom)],
                1: [("single", middle)]}[design.power]
    size = {"single": 1, "pair": 2, "quad": 4}
    chosen = set()
    for kind, target in plan:
        best = None
        for cell in sorted(free):
            if kind == "single" and sym in ("mirror", "both") and cell[1] != COLS // 2:
                continue
            group = power_group(kind, cell, sym)
            if len(group) != size[kind] or not group <= free:
                continue
            if any(abs(a[0] - b[0]) + abs(a[1] - b[1]) < 4 for a in group for b in chosen):
                continue
            d = abs(cell[0] - target[0]) + abs(cell[1] - target[1])
            if best is None or d < best[0]:
                best = (d, group)
        if best is None:
            return None
        chosen |= best[1]
    for r, c in chosen:
        grid[r][c] = 1
    return chosen


def empty_options(grid, design):
    """Groups of pellet cells, nearest to the ghost house first, that may be
    left empty (code 2); symmetric cells are grouped together."""
    sources = [(r, c) for r in range(ROWS) for c in range(COLS) if grid[r][c] in (2, 3)]
    dist = {s: 0 for s in sources}
    todo = deque(sources)
    while todo:
        r, c = todo.popleft()
        for nr, nc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
            if inside(nr, nc) and (nr, nc) not in dist and grid[nr][nc] == 0:
                dist[(nr, nc)] = dist[(r, c)] + 1
                todo.append((nr, nc))
    groups = []
    seen = set()
    for cell in sorted(dist, key=lambda x: (dist[x], x)):
        if grid[cell[0]][cell[1]] != 0 or cell in seen or cell[0] <= 1:
            continue
        group = images(cell, design.sym) if design.sym != "none" else {cell}
        group = {g for g in group if grid[g[0]][g[1]] == 0}
        seen |= group
        groups.append(sorted(group))
    return groups


def wall_components(grid):
    """Connected groups of wall cells."""
    seen = set()
    comps = []
    for s in [(r, c) for r in range(ROWS) for c in range(COLS)]:
        if s in seen or grid[s[0]][s[1]] < WALL:
            continue
        comp = [s]
        seen.add(s)
        todo = [s]
        while todo:
            r, c = todo.pop()
            for nr, nc in ((r - 1, c), (r + 1, c), (r, c - 1), (r, c + 1)):
                if 0 <= nr < ROWS and 0 <= nc < COLS and (nr, nc) not in seen \
                        and grid[nr][nc] >= WALL:
                    seen.add((nr, nc))
                    comp.append((nr, nc))
                    todo.append((nr, nc))
        comps.append(comp)
    return comps
