"""Ghost-house designs.

A design is the whole rectangle the house takes in the maze, walls
included: '#' wall, 'G' ghost-house cell (code 3), 'D' door (code 2),
'.' corridor cell (code 0) opening the house. The rectangle is placed so
that the corridor lines run all around it; a door or a ghost cell on the
rectangle's edge opens onto them. Sizes are odd (3, 5 or 7 rows; 7 or 11
columns) so that the house sits on the middle column and on lattice lines
two cells apart.
"""

HOUSES = {
    "tee": ["###D###",
            "##GGG##",
            "###G###"],
    "bar5": ["#######",
             "#GGGGG#",
             "###D###"],
    "gate": ["#######",
             "GGGGGGG",
             "#######"],
    "cup": ["#G###G#",
            "#GGGGG#",
            "#######"],
    "cross3": ["##GGG##",
               "GGGGGGG",
               "##GGG##"],
    "twin_bar": ["##D#####D##",
                 "#GGGG#GGGG#",
                 "###########"],
    "bar9": ["###########",
             "#GGGGGGGGG#",
             "#####D#####"],
    "long_gate": ["###########",
                  "GGGGGGGGGGG",
                  "#####D#####"],
    "twin_room": ["##D#####D##",
                  "#GGGG#GGGG#",
                  "#GGGG#GGGG#"],
    "long3": ["#GGGGGGGGG#",
              "#GGGGGGGGG#",
              "#GGGGGGGGG#"],
    "plus": ["###D###",
             "###G###",
             "##GGG##",
             "###G###",
             "#######"],
    "cross": ["###D###",
              "###G###",
              "#GGGGG#",
              "###G###",
              "#######"],
    "ring3": ["#######",
              "##GGG##",
              "##G#G##",
              "##GGG##",
              "###D###"],
    "classic": ["###D###",
                "##GGG##",
                "DDGGGDD",
                "##GGG##",
                "###D###"],
    "funnel": ["#######",
               "#GGGGG#",
               "##GGG##",
               "###G###",
               "###.###"],
    "arch": ["#######",
             "#GGGGG#",
             "#G###G#",
             "#G###G#",
             "#D###D#"],
    "hat": ["###D###",
            "##GGG##",
            "#GGGGG#",
            "##G#G##",
            "#######"],
    "ring": ["###D###",
             "#GGGGG#",
             "#G###G#",
             "#GGGGG#",
             "#######"],
    "twin_cells": ["##D#D##",
                   "#GG#GG#",
                   "#GG#GG#",
                   "#GG#GG#",
                   "#######"],
    "diamond": ["###G###",
                "##GGG##",
                "#GGGGG#",
                "##GGG##",
                "###G###"],
    "wide": ["###D###",
             "#GGGGG#",
             "#GGGGG#",
             "#GGGGG#",
             "#######"],
    "open_wide": ["#######",
                  "#GGGGG#",
                  "#GGGGG#",
                  "#GGGGG#",
                  "###.###"],
    "wide_gate": ["###D###",
                  "#GGGGG#",
                  "GGGGGGG",
                  "#GGGGG#",
                  "#######"],
    "slab": ["#######",
             "GGGGGGG",
             "GGGGGGG",
             "GGGGGGG",
             "###D###"],
    "square": ["#GGGGG#",
               "#GGGGG#",
               "#GGGGG#",
               "#GGGGG#",
               "#GGGGG#"],
    "twin": ["##D#####D##",
             "#GGG###GGG#",
             "#GGG###GGG#",
             "#GGG###GGG#",
             "###########"],
    "bridge": ["###########",
               "#GGG###GGG#",
               "#GGGGGGGGG#",
               "#GGG###GGG#",
               "###D###D###"],
    "hall": ["#####D#####",
             "#GGGGGGGGG#",
             "#GGG###GGG#",
             "#GGGGGGGGG#",
             "###########"],
    "long": ["#####D#####",
             "#GGGGGGGGG#",
             "#GGGGGGGGG#",
             "#GGGGGGGGG#",
             "###########"],
    "temple": ["####GGG####",
               "##GGGGGGG##",
               "#GGGGGGGGG#",
               "##GGGGGGG##",
               "####GGG####"],
    "fortress": ["#GGGGGGGGG#",
                 "#GG#####GG#",
                 "#GG#####GG#",
                 "#GG#####GG#",
                 "#GGGGGGGGG#"],
    "arena": ["#GGGGGGGGG#",
              "#GGGGGGGGG#",
              "#GGGGGGGGG#",
              "#GGGGGGGGG#",
              "#####D#####"],
    "ring5": ["###D###",
              "#GGGGG#",
              "#G###G#",
              "#G###G#",
              "#G###G#",
              "#GGGGG#",
              "#######"],
}


def exits_ok(name):
    """Every group of ghost cells reaches a door, an open cell or the edge."""
    t = HOUSES[name]
    h, w = len(t), len(t[0])
    seen = set()
    for r in range(h):
        for c in range(w):
            if t[r][c] != "G" or (r, c) in seen:
                continue
            todo, comp = [(r, c)], {(r, c)}
            while todo:
                y, x = todo.pop()
                for ny, nx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
                    if 0 <= ny < h and 0 <= nx < w and (ny, nx) not in comp \
                            and t[ny][nx] == "G":
                        comp.add((ny, nx))
                        todo.append((ny, nx))
            seen |= comp
            ok = False
            for y, x in comp:
                for ny, nx in ((y - 1, x), (y + 1, x), (y, x - 1), (y, x + 1)):
                    if not (0 <= ny < h and 0 <= nx < w) or t[ny][nx] in "D.":
                        ok = True
            if not ok:
                return False
    return True


def size(name):
    return sum(row.count("G") for row in HOUSES[name])
