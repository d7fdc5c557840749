"""The design table of built-in levels 2 to 60.

Each row: house, symmetry, column thick-wall chance, openings (horizontal
tunnel pairs, middle vertical tunnel, side vertical tunnel pairs), colour
theme. The difficulty (island sizes, dead ends, power pellets) follows the
level number.
"""

from build import Design

#  level  house       sym      p3   h v s  colours
TABLE = """
 2  classic     mirror   0.0  1 1 0  yellow
 3  wide        both     0.0  1 0 0  yellow
 4  ring        mirror   0.0  2 0 0  red_house
 5  bar5        mirror   0.0  1 1 0  orange_islands
 6  hat         both     0.0  2 0 1  yellow
 7  twin        mirror   0.0  1 0 0  yellow
 8  diamond     mirror   0.0  1 1 0  yellow
 9  ring3       rot      0.0  2 0 0  orange_house
10  bar9        mirror   0.0  1 0 1  yellow
11  funnel      mirror   0.0  2 1 0  yellow
12  plus        mirror   0.3  1 0 0  red_house
13  cup         mirror   0.0  1 1 0  yellow
14  classic     both     0.0  1 0 0  yellow
15  ring        both     0.0  2 1 1  yellow
16  twin_bar    mirror   0.0  2 0 0  red_islands
17  square      mirror   0.0  1 1 0  yellow
18  cross       rot      0.0  1 0 0  yellow
19  arch        mirror   0.0  1 1 0  grey_border
20  hall        mirror   0.0  3 1 1  yellow
21  tee         mirror   0.0  1 0 0  orange_house
22  open_wide   mirror   0.0  1 1 0  yellow
23  gate        mirror   0.0  2 0 0  yellow
24  twin_cells  mirror   0.0  0 0 0  red_house
25  wide_gate   mirror   0.0  1 1 0  yellow
26  cross3      mirror   0.0  2 0 0  grey_islands
27  hat         both     0.0  1 0 1  yellow
28  long_gate   mirror   0.0  1 0 0  yellow
29  long_gate   mirror   0.0  1 1 0  yellow
30  funnel      mirror   0.0  2 0 0  yellow
31  ring5       mirror   0.0  1 0 0  yellow
32  classic     none     0.0  1 0 0  yellow
33  plus        both     0.0  1 1 0  yellow
34  temple      mirror   0.0  1 0 0  yellow
35  cross       mirror   0.0  2 0 0  orange_islands
36  cup         mirror   0.3  1 0 0  yellow
37  ring        rot      0.0  1 0 0  yellow
38  cross       mirror   0.0  1 1 0  red_islands
39  bar5        mirror   0.0  2 0 0  red_house
40  arena       mirror   0.0  1 0 0  yellow
41  arch        mirror   0.0  0 0 0  yellow
42  twin_bar    mirror   0.0  1 1 0  orange_house
43  hat         mirror   0.0  2 0 0  yellow
44  fortress    mirror   0.0  1 0 0  yellow
45  classic     both     0.0  1 0 0  yellow
46  bridge      mirror   0.0  1 1 0  grey_islands
47  cup         mirror   0.0  1 0 0  orange_islands
48  funnel      rot      0.0  1 0 0  yellow
49  bar9        mirror   0.0  2 0 0  yellow
50  long3       mirror   0.0  1 0 0  yellow
51  gate        mirror   0.0  1 0 0  yellow
52  hat         mirror   0.0  1 1 0  yellow
53  tee         none     0.0  1 0 0  red_islands
54  ring3       mirror   0.0  1 0 0  yellow
55  classic     mirror   0.0  0 0 0  grey_islands
56  ring        mirror   0.0  1 0 0  yellow
57  twin_cells  mirror   0.0  1 1 0  yellow
58  wide        both     0.0  1 0 0  yellow
59  arch        mirror   0.0  1 0 0  yellow
60  ring3       rot      0.0  2 0 0  grey_all
"""


def power_pellets(level):
    if level <= 43:
        return 4
    if level <= 53:
        return 3
    if level <= 58:
        return 2
    return 1


def difficulty(level):
    """Straightness, dead ends and streets by level: later levels have longer
    straight corridors and dead ends."""
    if level <= 16:
        return dict(maxsize=3, maxlen=3, merge=0.6, border=0.03, dead_ends=0,
                    streets=(1, 1), straight=0.3)
    if level <= 30:
        return dict(maxsize=3, maxlen=3, merge=0.6, border=0.05,
                    dead_ends=0 if level < 22 else 1,
                    streets=(2, 1) if level % 2 else (1, 1), straight=0.5)
    if level <= 45:
        return dict(maxsize=3, maxlen=3, merge=0.6, border=0.05, dead_ends=1 + level % 2,
                    streets=(2, 1), straight=0.7)
    return dict(maxsize=3, maxlen=3, merge=0.6, border=0.05, dead_ends=2 + level % 2,
                streets=(2, 1), straight=0.85)


def designs():
    out = {}
    for line in TABLE.strip().splitlines():
        f = line.split()
        level = int(f[0])
        out[level] = Design(f[1], sym=f[2], p3=float(f[3]), htun=int(f[4]), vtun=int(f[5]),
                            stun=int(f[6]), colours=f[7], power=power_pellets(level),
                            **difficulty(level))
    return out
