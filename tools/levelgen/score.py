"""How good a maze candidate looks: fewer odd pieces score higher."""

from build import OPEN
from lattice import COLS, ROWS


def island_shape_ok(blocks, block_cols):
    """Bars, rectangles and shapes made of one row and one column (L, T, +)."""
    cells = {divmod(b, block_cols) for b in blocks}
    rows = [i for i, _ in cells]
    cols = [j for _, j in cells]
    h = max(rows) - min(rows) + 1
    w = max(cols) - min(cols) + 1
    if len(cells) >= h * w - 1:
        return True
    for r in set(rows):
        for c in set(cols):
            in_row = {j for i, j in cells if i == r}
            in_col = {i for i, j in cells if j == c}
            if all(i == r or j == c for i, j in cells) \
                    and max(in_row) - min(in_row) + 1 == len(in_row) \
                    and max(in_col) - min(in_col) + 1 == len(in_col):
                return True
    return False


def corridor_cells(grid):
    return sum(1 for row in grid for v in row if v in OPEN)


def evaluate(cand):
    """Penalty points of a candidate (0 is best)."""
    part, grid = cand.part, cand.grid
    penalty = 0.0
    for label, blocks in part.islands().items():
        if label < 0:
            continue
        if len(blocks) == 1:
            i, j = divmod(blocks[0], part.block_cols)
            area = (part.R[i + 1] - part.R[i] - 1) * (part.C[j + 1] - part.C[j] - 1)
            penalty += 4 if area == 1 else 1
        elif not island_shape_ok(blocks, part.block_cols):
            penalty += 2
    for r in range(1, ROWS - 1):
        for c in range(1, COLS - 1):
            if grid[r][c] in OPEN and all(grid[r + dr][c + dc] in OPEN
                                          for dr, dc in ((-1, 0), (1, 0), (0, -1), (0, 1))):
                penalty += 0.5
    return penalty
