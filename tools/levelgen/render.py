"""Pictures of levels for reviewing designs (PPM; convert to PNG at will)."""

COLOURS = {4: (230, 200, 0), 5: (40, 60, 220), 6: (140, 140, 140), 7: (150, 60, 170),
           8: (200, 30, 30), 9: (30, 200, 200), 10: (30, 170, 60), 11: (240, 130, 0)}


def picture(levels, per_row=6, cell=8, gap=6):
    rows = (len(levels) + per_row - 1) // per_row
    lw, lh = 27 * cell, 17 * cell
    W = per_row * (lw + gap) + gap
    H = rows * (lh + gap) + gap
    px = [[(60, 60, 60)] * W for _ in range(H)]
    for k, g in enumerate(levels):
        ox = gap + (k % per_row) * (lw + gap)
        oy = gap + (k // per_row) * (lh + gap)
        for r in range(17):
            for c in range(27):
                v = g[r][c]
                for y in range(cell):
                    for x in range(cell):
                        col = (0, 0, 0)
                        if v in COLOURS:
                            col = COLOURS[v]
                        elif v == 3:
                            col = (255, 150, 200)
                        elif v == 0 and cell // 2 - 1 <= x <= cell // 2 and cell // 2 - 1 <= y <= cell // 2:
                            col = (255, 255, 255)
                        elif v == 1 and 1 <= x < cell - 1 and 1 <= y < cell - 1:
                            col = (255, 255, 255)
                        elif v == 2 and (x + y) % 4 == 0:
                            col = (50, 50, 90)
                        px[oy + r * cell + y][ox + c * cell + x] = col
    out = bytearray(f"P6 {W} {H} 255\n".encode())
    for row in px:
        for p in row:
            out += bytes(p)
    return bytes(out)
