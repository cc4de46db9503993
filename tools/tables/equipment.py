"""The equipment table. A piece has one number, its power, from which all its stat ranges and its price follow."""
from dataclasses import dataclass

from common import ATTACK, ATTACK_SPEED, CRITICAL, DEFENCE, DODGE, HP, MP, PAY_GOLD, between, columns

WEAPON, SHIELD, RING, ARMOR = 0, 1, 2, 4
D, C, B, A, B51, A51, C51 = range(7)

# Power of the weakest and the strongest piece of each grade: a weapon's mean attack.
POWER = {D: (8, 46), C: (48, 112), B: (120, 170), A: (185, 245), C51: (195, 245), B51: (255, 295), A51: (310, 360)}
MAIN_SHARE = {ATTACK: 1, DEFENCE: 0.85, HP: 2.6}  # of the power, for a piece's main stat
MAIN_SCALE = {WEAPON: 1, SHIELD: 1, RING: 0.62, ARMOR: 0.4}
SIDE_SHARE = {ATTACK: 0.28, DEFENCE: 0.24, HP: 0.85}  # of the power, for each further stat
SPREAD = 0.15  # how far a roll strays from the mean
SIDE_STAT_COUNT = {D: (0, 1), C: (1, 2), B: (2, 2), A: (2, 3), C51: (1, 2), B51: (2, 3), A51: (3, 3)}
BEST_PERCENT_STAT = {D: 0.02, C: 0.03, B: 0.05, A: 0.07, C51: 0.05, B51: 0.07, A51: 0.09}
GOLD_PER_POWER = {D: 300, C: 450, B: 900, A: 2000, C51: 700, B51: 1500, A51: 3500}

SIDE_STATS = {
    WEAPON: [HP, DEFENCE, ATTACK_SPEED, CRITICAL],
    SHIELD: [HP, ATTACK, DODGE, CRITICAL],
    RING: [ATTACK, DEFENCE, HP, ATTACK_SPEED, DODGE, CRITICAL],
    ARMOR: [ATTACK, DEFENCE, HP, MP],
}

# What a design adds to its pieces from grade C up: (ability, ratio, chance, cooltime, duration).
# A weaker grade gets a share of the ratio, or of the chance where the ability is left to chance.
OPTION_SHARE = {C: 0.5, C51: 0.7, B: 0.75, B51: 0.85, A: 1, A51: 1}
OPTIONS = {
    7: [(31, 0.08, 0.12, -1, 3)], 9: [(42, 1, 0.08, -1, 2)], 11: [(56, 0.1, 1)], 12: [(0, 0.1, 1)],
    13: [(10, 1, 0.12)], 14: [(31, 0.1, 0.16, -1, 3)], 15: [(68, 0.2, 1)], 16: [(10, 1, 0.2)],
    17: [(56, 0.2, 1)], 18: [(78, 0.3, 0.24, -1, 3)], 19: [(8, 0.1, 0.12, -1, 2)], 20: [(31, 0.15, 0.24, -1, 4)],
    21: [(15, 1.8, 0.2)], 22: [(33, 0.25, 0.4)], 23: [(22, 0.3, 1), (6, 0.1, 1)], 24: [(0, 0.3, 1)],
    25: [(13, 1, 0.6, 20), (68, 0.2, 1)], 91: [(78, 0.3, 0.3, -1, 3)], 92: [(31, 0.12, 0.3, -1, 4)],
    93: [(33, 0.2, 0.4), (22, 0.15, 1)], 94: [(12, 1, 0.5, 24)], 87: [(15, 1.6, 0.2)],
    141: [(15, 2, 0.25), (21, 0.1, 1)], 112: [(33, 0.2, 0.5), (56, 0.15, 1)],
    115: [(31, 0.15, 0.3, -1, 4), (99, 0.2, 1)], 118: [(30, 1, 0.7, 18)], 120: [(56, 0.2, 1), (24, 0.05, 1)],
    144: [(58, 1, 0.5, 35)],

    33: [(32, 0.3, 0.2)], 34: [(34, 1, 0.08, -1, 2)], 36: [(131, 0.08, 1)], 38: [(4, 0.16, 1)],
    40: [(32, 0.4, 0.3)], 41: [(131, 0.12, 1)], 42: [(32, 0.5, 0.4)], 43: [(4, 0.24, 1)], 44: [(2, 1, 1)],
    45: [(3, 0.3, 0.8, -1, 4)], 46: [(10, 1, 0.2)], 47: [(0, 0.3, 1)], 48: [(1, 0.3, 1), (131, 0.1, 1)],
    49: [(32, 0.6, 0.4)], 50: [(4, 0.3, 1), (6, 0.1, 1)], 51: [(3, 0.4, 1, -1, 5), (132, 0.15, 1)],
    95: [(50, 0.08, 0.8, 15)], 96: [(5, 0.4, 1, -1, 4), (24, 0.06, 1)], 88: [(118, 0.3, 1)],
    142: [(118, 0.5, 1), (20, 2, 1)], 113: [(1, 0.4, 1), (83, 0.08, 1)], 116: [(32, 0.5, 0.4), (23, 0.15, 1)],
    124: [(34, 1, 0.15, -1, 3)], 128: [(47, 1, 0.15)],

    59: [(16, 0.1, 1)], 62: [(0, 0.1, 1)], 63: [(4, 0.16, 1)], 64: [(56, 0.16, 1)], 65: [(24, 0.06, 1)],
    66: [(33, 0.2, 0.4)], 67: [(32, 0.4, 0.3)], 68: [(6, 0.16, 1)], 72: [(8, 0.1, 0.12, -1, 2)],
    73: [(3, 0.3, 0.8, -1, 4)], 74: [(9, 0.3, 1), (1, 0.3, 1)], 75: [(68, 0.25, 1), (22, 0.15, 1)],
    76: [(113, 0.5, 0.1)], 77: [(44, 1, 0.6, 16)], 78: [(147, 1, 0.4, 24, 3)], 79: [(50, 0.08, 1, 14)],
    80: [(5, 0.4, 1, -1, 4)], 81: [(0, 0.3, 1)], 82: [(6, 0.25, 1), (126, 1, 0.3)], 83: [(2, 1, 1), (4, 0.2, 1)],
    84: [(49, 1, 0.35)], 85: [(22, 0.3, 1)], 86: [(17, 0.25, 1), (107, 0.3, 1)], 89: [(16, 0.3, 1)],
    90: [(54, 0.2, 1)], 103: [(54, 0.4, 1), (23, 0.2, 1)], 101: [(11, 0.12, 1), (60, 1, 1)], 109: [(18, 1, 1)],
    110: [(83, 0.15, 1)], 111: [(29, 1, 1), (73, 0.3, 1)], 114: [(50, 0.1, 1, 15)], 117: [(33, 0.3, 0.5)],
    119: [(30, 1, 0.4, 18)], 121: [(24, 0.08, 1)], 122: [(26, 0.5, 1), (21, 0.3, 1)],
    123: [(27, 2, 1), (28, 0.2, 1)], 125: [(42, 1, 0.1, -1, 2)], 126: [(136, 0.2, 1)], 127: [(5, 0.5, 1, -1, 6)],
    131: [(61, 1, 0.8, 25)], 132: [(22, 0.25, 1)], 133: [(98, 0.2, 1)], 134: [(45, 1, 1)], 143: [(64, 0.07, 1)],

    97: [(131, 0.08, 1)], 137: [(131, 0.15, 1), (2, 1, 1)], 98: [(56, 0.1, 1)],
    138: [(56, 0.2, 1), (72, 1, 0.6, 25, 8)],
    99: [(22, 0.15, 1)], 100: [(22, 0.2, 1), (4, 0.15, 1)], 102: [(22, 0.35, 1), (6, 0.15, 1)],
    129: [(132, 0.15, 1)], 130: [(132, 0.1, 1)], 135: [(16, 0.3, 1)], 136: [(0, 0.3, 1)],
    139: [(118, 0.3, 1)], 140: [(118, 0.5, 1), (21, 0.1, 1)],
}
SUB_EQUIPMENT = {69: 0, 70: 1, 71: 2, 129: 3, 130: 4}  # by design

# Who may wear a design: (unit type, range of the pet, pet).
HERO, ANY_PET, MELEE_PET = (0, -1, -1), (1, -1, -1), (1, 0, -1)
WEARER = {
    74: HERO, 101: MELEE_PET, 109: ANY_PET, 110: ANY_PET, 82: (1, -1, 3), 86: (1, -1, 11), 111: (1, -1, 15),
    122: (1, -1, 7), 123: (1, -1, 4), 126: (1, -1, 2), 133: (1, -1, 9), 134: (1, -1, 19), 143: (1, -1, 18),
}

# Runs of ordinary pieces, rising in power: (type, grade, equipment indexes, designs taken in turn).
RUNS = [
    (WEAPON, D, range(0, 20), range(0, 10)),
    (WEAPON, C, range(20, 40), range(6, 16)),
    (WEAPON, B, range(40, 45), range(16, 21)),
    (WEAPON, A, range(45, 50), range(21, 26)),
    (SHIELD, D, [*range(50, 61), *range(62, 71)], range(26, 36)),
    (SHIELD, C, range(71, 92), range(32, 42)),
    (SHIELD, B, range(92, 97), range(42, 47)),
    (SHIELD, A, range(97, 102), range(47, 52)),
    (RING, D, range(102, 116), range(52, 59)),
    (RING, C, range(116, 126), range(58, 68)),
    (RING, B, [*range(126, 131), 132], range(68, 74)),
    (RING, A, [131, 133, 134, 135, 152, 156, 158, 160], [81, 74, 75, 76, 69, 70, 71, 78]),
    (RING, A51, range(182, 190), range(69, 77)),
    (WEAPON, C51, range(221, 237), range(0, 16)),
    (SHIELD, C51, range(237, 253), range(26, 42)),
    (RING, C51, range(253, 269), range(52, 68)),
    (RING, B51, range(269, 279), range(66, 76)),
    (WEAPON, B51, [61, *range(279, 286)], range(15, 23)),
    (SHIELD, B51, [150, 151, *range(286, 292)], [*range(40, 47), 48]),
    (WEAPON, A51, [207, 210, 213, 215, 217, 293], [112, 115, 118, 120, 23, 25]),
    (SHIELD, A51, [208, 211, 219, 218, 294], [113, 116, 124, 50, 51]),
    (RING, A51, [209, 212, 214, 216, 220], [114, 117, 119, 121, 125]),
    (RING, A51, [202, 203, 204, 205, 206, 300, 302, 303], [111, 122, 123, 126, 127, 133, 134, 143]),
    (RING, B51, [*range(166, 174), 176, 177, 178], [82, 84, 86, 110, 77, 83, 79, 85, 127, 101, 109]),
]

# Prizes of dungeons and decks, which no pick gives: (type, grade, {equipment index: design}).
PRIZES = [
    (WEAPON, B, {136: 91, 138: 92}),
    (WEAPON, A, {137: 91, 139: 92, 308: 87}),
    (WEAPON, B51, {142: 93, 144: 94}),
    (WEAPON, A51, {143: 93, 145: 94, 146: 141, 311: 144}),
    (SHIELD, A, {180: 95, 181: 96, 309: 88}),
    (SHIELD, A51, {147: 142, 297: 128}),
    (RING, B, {140: 79, 191: 80, 193: 77}),
    (RING, A, {141: 79, 148: 89, 149: 90, 192: 80, 194: 77, 195: 78, 196: 76}),
    (RING, A51, {153: 82, 154: 83, 155: 84, 157: 85, 159: 86, 161: 101, 162: 109, 179: 110, 190: 103, 292: 131,
                 301: 132, 310: 132}),
    (ARMOR, A, {174: 99, 197: 97, 198: 98, 299: 130, 304: 135, 305: 136}),
    (ARMOR, A51, {163: 137, 164: 138, 165: 100, 175: 102, 298: 129, 306: 139, 307: 140}),
    # The blacksmith's hammers and short swords, which are not worn.
    (WEAPON, C, {199: 104}),
    (WEAPON, B, {200: 105, 295: 107}),
    (WEAPON, A, {201: 106, 296: 108}),
]

# The boss dungeon's help prints these ranges: (main stat, further stats).
FIXED_STATS = {
    165: ((ATTACK, 65, 126), [(DEFENCE, 50, 99), (HP, 180, 360), (MP, 40, 100)]),
    301: ((HP, 350, 700), [(ATTACK, 80, 160), (DEFENCE, 80, 160), (ATTACK_SPEED, 0.03, 0.09), (DODGE, 0.03, 0.09),
                           (CRITICAL, 0.03, 0.09)]),
    311: ((ATTACK, 280, 370), [(HP, 250, 350), (ATTACK_SPEED, 0.03, 0.09), (CRITICAL, 0.03, 0.09)]),
}
UNIQUE = {165, 301, 311}


@dataclass
class Piece:
    type: int
    grade: int
    design: int
    power: int
    pickable: bool


def pieces():
    """Every piece by its equipment index."""
    result = {}
    for kind, grade, indexes, designs in RUNS:
        for step, index in enumerate(indexes):
            power = between(*POWER[grade], step, len(indexes) - 1)
            result[index] = Piece(kind, grade, designs[step % len(designs)], power, True)
    for kind, grade, designs in PRIZES:
        for index, design in designs.items():
            result[index] = Piece(kind, grade, design, between(*POWER[grade], 2, 3), False)
    return dict(sorted(result.items()))


def stat_range(stat, mean):
    return stat, max(1, round(mean * (1 - SPREAD))), round(mean * (1 + SPREAD))


def side_stat(piece, stat):
    if stat in SIDE_SHARE:
        return stat_range(stat, piece.power * SIDE_SHARE[stat])
    if stat == MP:
        return stat_range(stat, piece.power / 6)
    best = BEST_PERCENT_STAT[piece.grade]
    return stat, round(best / 3, 2), best


def stats(piece):
    ring_stat = [DEFENCE, ATTACK, HP, ATTACK][piece.design % 4]
    main = {WEAPON: ATTACK, SHIELD: DEFENCE, RING: ring_stat, ARMOR: DEFENCE}[piece.type]
    mean = piece.power * MAIN_SHARE[main] * MAIN_SCALE[piece.type]
    return stat_range(main, mean), [side_stat(piece, stat) for stat in SIDE_STATS[piece.type] if stat != main]


def options(piece):
    if piece.grade not in OPTION_SHARE:
        return []
    share = OPTION_SHARE[piece.grade]
    result = []
    for ability, ratio, chance, *times in OPTIONS.get(piece.design, []):
        if chance < 1:
            chance = round(chance * share, 2)
        elif ratio < 1:
            ratio = round(ratio * share, 2)
        result.append((ability, ratio, chance, *times))
    return result


def rows():
    result = []
    for index, piece in pieces().items():
        main, sides = FIXED_STATS.get(index) or stats(piece)
        least, most = SIDE_STAT_COUNT[piece.grade]
        extras = options(piece)
        wearer = WEARER.get(piece.design, (-1, -1, -1)) if piece.type == RING else HERO
        result.append({
            "i": index, "ba_i": piece.design, "g": piece.grade,
            "c_t": PAY_GOLD, "c": round(piece.power * GOLD_PER_POWER[piece.grade], -2),
            "p_e": int(piece.pickable), "i_u": int(index in UNIQUE),
            **columns("u_t u_r u_i", 1, [wearer]), **columns("s_i s_mi s_ma", 1, [main]),
            "as_mn": least, "as_mx": most, **columns("as{}_i as{}_mi as{}_ma", 5, sides),
            "op_mn": len(extras), "op_mx": len(extras), **columns("op{}_i op{}_r op{}_p op{}_t op{}_d", 2, extras),
            "e_s_i": SUB_EQUIPMENT.get(piece.design, -1),
        })
    return result
