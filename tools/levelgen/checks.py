"""Checks of a level set and of single mazes."""

from collections import Counter, deque

ROWS, COLS = 17, 27
HEADER_LEN = 57
TOTALS = {0: 12975, 1: 214, 2: 551, 3: 698, 4: 12434, 6: 402, 8: 150, 11: 116}
WALLS = (4, 6, 8, 11)
WALK = (0, 1, 2)


def parse(text):
    lines = text.split("\n")
    levels = []
    for k in range(60):
        rows = lines[1 + 17 * k: 18 + 17 * k]
        levels.append([[int(row[i:i + 2]) for i in range(0, 54, 2)] for row in rows])
    return lines, levels


def openings(g):
    """Border cells that are not walls, and whether each faces an opening."""
    out = []
    for r in range(ROWS):
        for c in range(COLS):
            if (r in (0, ROWS - 1) or c in (0, COLS - 1)) and g[r][c] not in WALLS:
                out.append((r, c))
    return out


def facing(r, c):
    if r == 0:
        return (ROWS - 1, c)
    if r == ROWS - 1:
        return (0, c)
    if c == 0:
        return (r, COLS - 1)
    return (r, 0)


def start(g):
    for r in range(1, ROWS):
        for c in range(1, COLS):
            if g[r][c] in (0, 2):
                return (r, c)
    return None


def walk_neighbours(g, r, c):
    for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1)):
        nr, nc = r + dr, c + dc
        if 0 <= nr < ROWS and 0 <= nc < COLS:
            yield nr, nc
        else:
            yield nr % ROWS, nc % COLS


def reachable(g, origin):
    seen = {origin}
    todo = deque([origin])
    while todo:
        r, c = todo.popleft()
        for nr, nc in walk_neighbours(g, r, c):
            if (nr, nc) not in seen and g[nr][nc] in WALK:
                seen.add((nr, nc))
                todo.append((nr, nc))
    return seen


def house_components(g):
    comps = []
    seen = set()
    for r in range(ROWS):
        for c in range(COLS):
            if g[r][c] == 3 and (r, c) not in seen:
                comp = []
                todo = [(r, c)]
                seen.add((r, c))
                while todo:
                    x = todo.pop()
                    comp.append(x)
                    for y in ((x[0] - 1, x[1]), (x[0] + 1, x[1]), (x[0], x[1] - 1),
                              (x[0], x[1] + 1)):
                        if 0 <= y[0] < ROWS and 0 <= y[1] < COLS and g[y[0]][y[1]] == 3 \
                                and y not in seen:
                            seen.add(y)
                            todo.append(y)
                comps.append(comp)
    return comps


def level_problems(g, number):
    """Everything wrong with one level, as text."""
    bad = []
    count = Counter(v for row in g for v in row)
    if set(count) - {0, 1, 2, 3, 4, 6, 8, 11}:
        bad.append(f"codes {sorted(set(count) - {0, 1, 2, 3, 4, 6, 8, 11})}")
    if not 193 <= count[0] <= 234:
        bad.append(f"{count[0]} pellets")
    if not 1 <= count[1] <= 4:
        bad.append(f"{count[1]} power pellets")
    if not 4 <= count[3] <= 36:
        bad.append(f"{count[3]} ghost-house cells")
    ops = openings(g)
    if len(ops) > 12:
        bad.append(f"{len(ops)} openings")
    for r, c in ops:
        if (r, c) in ((0, 0), (0, COLS - 1), (ROWS - 1, 0), (ROWS - 1, COLS - 1)):
            bad.append(f"corner opening {(r, c)}")
        fr, fc = facing(r, c)
        if g[fr][fc] not in WALK or g[r][c] not in WALK:
            bad.append(f"opening {(r, c)} does not face one")
    s = start(g)
    if s is None or s[0] != 1 or s[1] > 3:
        bad.append(f"start {s}")
        return bad
    seen = reachable(g, s)
    lost = [(r, c) for r in range(ROWS) for c in range(COLS)
            if g[r][c] in WALK and (r, c) not in seen]
    if lost:
        bad.append(f"unreachable {lost[:5]}")
    for comp in house_components(g):
        exits = [y for x in comp for y in walk_neighbours(g, *x) if g[y[0]][y[1]] in (0, 2)]
        if not any(e in seen for e in exits):
            bad.append(f"closed ghost house at {comp[0]}")
    near = [(s[0] + dr, s[1] + dc) for dr in (-1, 0, 1) for dc in (-1, 0, 1)]
    if any(g[r][c] == 3 for r, c in near):
        bad.append("start next to the ghost house")
    return [f"level {number}: {b}" for b in bad]


def dead_ends(g):
    """Walkable cells with a single walkable neighbour, not counting the
    pockets beside the ghost house."""
    out = []
    for r in range(ROWS):
        for c in range(COLS):
            if g[r][c] not in WALK:
                continue
            around = list(walk_neighbours(g, r, c))
            if any(g[y][x] == 3 for y, x in around):
                continue
            if sum(g[y][x] in WALK for y, x in around) == 1:
                out.append((r, c))
    return out


def open_squares(g):
    """Top-left corners of 2 x 2 squares of walkable cells."""
    return [(r, c) for r in range(ROWS - 1) for c in range(COLS - 1)
            if all(g[r + dr][c + dc] in WALK for dr in (0, 1) for dc in (0, 1))]


def set_problems(text):
    bad = []
    if len(text) != 56157:
        bad.append(f"size {len(text)}")
    lines = text.split("\n")
    if len(lines) != 1021:
        bad.append(f"{len(lines)} lines")
        return bad
    if len(lines[0]) != HEADER_LEN:
        bad.append(f"header of {len(lines[0])} characters")
    if "\r" in text:
        bad.append("CR in text")
    for k, line in enumerate(lines[1:], 1):
        if len(line) != 54 or not line.isdigit():
            bad.append(f"line {k} malformed")
            return bad
    _, levels = parse(text)
    total = Counter()
    none = 0
    for n, g in enumerate(levels, 1):
        bad += level_problems(g, n)
        total.update(v for row in g for v in row)
        if not openings(g):
            none += 1
    if dict(total) != TOTALS:
        bad.append(f"totals {dict(sorted(total.items()))}")
    if none != 3:
        bad.append(f"{none} levels without tunnels")
    return bad
