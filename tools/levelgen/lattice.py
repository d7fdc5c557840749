"""Island mazes on a lattice of corridor lines.

A maze is drawn on the 17 x 27 grid as the corridors between wall islands.
Node rows R and node columns C (1 and 15, 1 and 25 included, two or three
cells apart) cut the inside of the border into blocks; every block belongs
to an island (or to the border, or to a ghost house). A lattice segment is
a corridor when the blocks on its two sides belong to different islands, and
a node is a corridor unless the four blocks around it belong to one island.
So corridors are one cell wide, there is never a 2 x 2 open square, and
there are no dead ends: every corridor node has two open sides or more.
"""

ROWS, COLS = 17, 27
WALL = 4
BORDER = -1  # label of the border and the blocks merged with it


def compose(length, p3, rng):
    """Random gaps of 2 and 3 cells adding up to length (0 or at least 2)."""
    if length == 1:
        raise ValueError("a segment of length 1 cannot be cut into gaps")
    gaps = []
    rest = length
    while rest > 0:
        if rest in (2, 3):
            g = rest
        elif rest == 4:
            g = 2
        else:
            g = 3 if rng.random() < p3 else 2
        gaps.append(g)
        rest -= g
    return gaps


def lines(required, centre, symmetric, p3, rng, centre_node=None):
    """Sorted node lines through every required line, gaps 2 or 3.

    With symmetric, the lines are symmetric about `centre` (required must be
    symmetric too); the middle is either a node at the centre or a gap of 2
    straddling it.
    """
    required = sorted(set(required))
    out = [required[0]]
    if not symmetric:
        for a, b in zip(required, required[1:]):
            for g in compose(b - a, p3, rng):
                out.append(out[-1] + g)
        return out
    low = [r for r in required if r < centre]
    for a, b in zip(low, low[1:]):
        for g in compose(b - a, p3, rng):
            out.append(out[-1] + g)
    last = low[-1]
    if centre in required:
        use_node = True
    elif centre_node is not None:
        use_node = centre_node
    elif p3 == 0:
        # only two-cell gaps when the lengths allow it
        use_node = (centre - last) % 2 == 0
    else:
        use_node = rng.random() < 0.5
    if centre - last == 1:
        use_node = False
    if use_node:
        for g in compose(centre - last, p3, rng):
            out.append(out[-1] + g)
    else:
        for g in compose(centre - 1 - last, p3, rng):
            out.append(out[-1] + g)
    half = list(out)
    mirrored = [2 * centre - r for r in reversed(half) if 2 * centre - r != half[-1]]
    return half + mirrored


class Partition:
    """Blocks of a lattice grouped into islands, with symmetry."""

    def __init__(self, R, C, sym, house_rects):
        self.R, self.C, self.sym = R, C, sym
        self.block_rows, self.block_cols = len(R) - 1, len(C) - 1
        n = self.block_rows * self.block_cols
        self.parent = list(range(n + 1))  # index n is the border
        self.house = {}  # block -> house number
        for k, (top, left, h, w) in enumerate(house_rects):
            for i in range(self.block_rows):
                for j in range(self.block_cols):
                    r0, c0 = R[i] + 1, C[j] + 1
                    if top <= r0 and R[i + 1] - 1 <= top + h - 1 and left <= c0 \
                            and C[j + 1] - 1 <= left + w - 1:
                        self.house[self.idx(i, j)] = k
        self.border_idx = n

    def idx(self, i, j):
        return i * self.block_cols + j

    def ij(self, b):
        return divmod(b, self.block_cols)

    def images(self, b):
        i, j = self.ij(b)
        out = {b}
        if self.sym in ("mirror", "both"):
            out.add(self.idx(i, self.block_cols - 1 - j))
        if self.sym in ("rot",):
            out.add(self.idx(self.block_rows - 1 - i, self.block_cols - 1 - j))
        if self.sym == "both":
            out.add(self.idx(self.block_rows - 1 - i, j))
            out.add(self.idx(self.block_rows - 1 - i, self.block_cols - 1 - j))
        return out

    def image_pairs(self, a, b):
        """The images of the pair (a, b) under the symmetry group."""
        ia, ja = self.ij(a)
        pairs = [(a, b)]
        maps = []
        if self.sym in ("mirror", "both"):
            maps.append(lambda i, j: (i, self.block_cols - 1 - j))
        if self.sym in ("rot", "both"):
            maps.append(lambda i, j: (self.block_rows - 1 - i, self.block_cols - 1 - j))
        if self.sym == "both":
            maps.append(lambda i, j: (self.block_rows - 1 - i, j))
        for f in maps:
            na = self.idx(*f(*self.ij(a)))
            nb = b if b == self.border_idx else self.idx(*f(*self.ij(b)))
            pairs.append((na, nb))
        return pairs

    def find(self, x):
        while self.parent[x] != x:
            self.parent[x] = self.parent[self.parent[x]]
            x = self.parent[x]
        return x

    def label(self, i, j):
        """Island label of block (i, j); outside the lattice is the border."""
        if i < 0 or j < 0 or i >= self.block_rows or j >= self.block_cols:
            return BORDER
        b = self.idx(i, j)
        if b in self.house:
            return -10 - self.house[b]
        r = self.find(b)
        return BORDER if r == self.find(self.border_idx) else r

    def islands(self):
        groups = {}
        for b in range(self.block_rows * self.block_cols):
            if b in self.house:
                continue
            groups.setdefault(self.label(*self.ij(b)), []).append(b)
        return groups

    def render(self):
        """Grid of codes: WALL for walls, 0 for corridors (houses are walls)."""
        g = [[WALL] * COLS for _ in range(ROWS)]
        R, C = self.R, self.C
        lab = self.label
        for a, r in enumerate(R):
            for b, c in enumerate(C):
                four = {lab(a - 1, b - 1), lab(a - 1, b), lab(a, b - 1), lab(a, b)}
                if len(four) > 1:
                    g[r][c] = 0
                if b + 1 < len(C) and lab(a - 1, b) != lab(a, b):
                    for cc in range(c + 1, C[b + 1]):
                        g[r][cc] = 0
                if a + 1 < len(R) and lab(a, b - 1) != lab(a, b):
                    for rr in range(r + 1, R[a + 1]):
                        g[rr][c] = 0
        return g
