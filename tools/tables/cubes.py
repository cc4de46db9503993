"""The cube table: three grades for each pet, the best with one option that suits the pet."""
from common import ATTACK, ATTACK_SPEED, CRITICAL, DEFENCE, DODGE, HP, columns

# By grade: sell price, least stats, share of the ranges below, best percent stat.
GRADES = [(3000, 1, 0.5, 0.03), (7000, 2, 1, 0.05), (15000, 2, 1, 0.05)]
STURDY = {ATTACK: (50, 125), DEFENCE: (60, 160), HP: (150, 300)}
FRAIL = {ATTACK: (50, 125), DEFENCE: (40, 100), HP: (100, 250)}
FIERCE = {ATTACK: (70, 160), DEFENCE: (40, 100), HP: (100, 250)}


def option(ability, ratio=(1, 1), chance=(1, 1), cooltime=(-1, -1), duration=(-1, -1)):
    return (ability, *ratio, *chance, *cooltime, *duration)


SOONER = option(105, (2, 5))
FASTER = option(67, (0.1, 0.25))
KEENER = option(77, (0.1, 0.3))
HARDER = option(11, (0.05, 0.15))
TOUGHER = option(83, (0.1, 0.25))

# In the order of the cube indexes: (pet, stat ranges, option candidates).
PETS = [
    (7, STURDY, [option(62, (0.3, 1)), option(63, (0.05, 0.3)), option(20, (1, 3)), option(21, (0.05, 0.3))]),
    (18, FRAIL, [option(64, (0.04, 0.1)), option(66, (0.35, 0.5), (0.2, 0.4)), FASTER, SOONER]),
    (12, FIERCE, [option(69, (0.1, 0.4)), option(70, (0.1, 0.5)), SOONER, FASTER]),
    (15, FRAIL, [option(71, (0.1, 0.3)), option(73, (0.7, 1)), SOONER, HARDER]),
    (22, FRAIL, [option(75, (1, 3)), option(76, (3, 8)), option(87, chance=(0.3, 0.6)),
                 option(74, chance=(0.4, 0.7), cooltime=(25, 32), duration=(2, 3))]),
    (0, FIERCE, [option(24, (0.05, 0.12)), KEENER, FASTER, option(80, (0.03, 0.1))]),
    (21, STURDY, [option(79, (0.08, 0.2)), option(81, (1, 3)), TOUGHER, HARDER]),
    (1, FIERCE, [option(88, (0.3, 0.9)), option(84, (1.5, 2.5), cooltime=(20, 28)), SOONER, KEENER]),
    (14, STURDY, [option(89, (0.08, 0.16)), option(90, (0.08, 0.16)), option(91, (0.05, 0.1)), TOUGHER]),
    (23, FRAIL, [option(95, (0.1, 0.3)), option(96, (0.3, 0.8)), option(97, (1, 2)),
                 option(102, (0.2, 0.4), (0.5, 0.9), (18, 26), (4, 6))]),
    (9, FIERCE, [option(98, (0.2, 0.5)), option(99, (0.2, 0.5)), option(100, (0.2, 0.6)), option(101, (0.05, 0.15))]),
    (8, FIERCE, [option(92, chance=(0.3, 0.7)), option(93, (1.5, 2.5), cooltime=(20, 28)), option(22, (0.2, 0.6)),
                 SOONER]),
    (16, FRAIL, [option(103, (0.1, 0.3)), option(104, (1, 2)), option(106, (0.05, 0.15), (0.1, 0.2), duration=(2, 3)),
                 HARDER]),
    (11, FRAIL, [option(107, (0.3, 0.9)), option(108, (0.2, 0.5)), option(109, (0.2, 0.6)),
                 option(110, (0.1, 0.3), duration=(2, 3))]),
    (10, FIERCE, [option(112, (0.3, 0.9)), option(111, (1, 3), cooltime=(15, 22)),
                  option(113, (0.3, 0.8), (0.08, 0.15)), KEENER]),
    (5, FIERCE, [option(114, chance=(0.3, 0.7)), option(115, (0.3, 0.9)),
                 option(116, (0.1, 0.2), (0.08, 0.15), duration=(2, 3)), FASTER]),
    (17, FIERCE, [option(119, (0.08, 0.2)), option(120, (0.8, 1), cooltime=(22, 30)),
                  option(121, (1.1, 1.4), (0.05, 0.12)), option(57, (0.08, 0.2))]),
    (19, STURDY, [option(122, (0.15, 0.4)), option(123), option(124, (0.15, 0.4)), option(125, (0.1, 0.3))]),
    (3, FRAIL, [option(126, chance=(0.3, 0.7)), option(127, (0.6, 1), (0.2, 0.4)),
                option(128, (0.1, 0.2), cooltime=(15, 22)), SOONER]),
    (20, STURDY, [option(129, chance=(0.3, 0.7)), option(130, chance=(0.5, 0.9)), TOUGHER, option(105, (8, 15))]),
    (2, FIERCE, [option(135, (0.4, 0.7), (0.5, 0.9), (15, 22), (4, 7)), option(136, (0.1, 0.5)),
                 option(137, chance=(0.4, 0.9)), option(138, (0.05, 0.15))]),
    (13, FRAIL, [option(142, (3, 6)), option(143, (0.1, 0.2)), option(105, (8, 15)), TOUGHER]),
    (4, STURDY, [option(146, (0.1, 0.25), (0.6, 0.9)), option(148, (0.3, 0.8)), option(27, (1, 3)),
                 option(28, (0.1, 0.3))]),
    (6, FRAIL, [option(139, (0.3, 0.6), cooltime=(22, 30), duration=(2, 4)),
                option(149, (0.2, 0.35), cooltime=(20, 26), duration=(3, 5)),
                option(147, chance=(0.3, 0.6), cooltime=(22, 30), duration=(2, 4)), SOONER]),
]


def rows():
    result = []
    for pet, ranges, candidates in PETS:
        for grade, (price, least, share, best_percent) in enumerate(GRADES):
            stats = [(stat, int(low * share + 0.5), int(high * share + 0.5)) for stat, (low, high) in ranges.items()]
            stats += [(stat, 0.01, best_percent) for stat in (ATTACK_SPEED, DODGE, CRITICAL)]
            options = candidates if grade == len(GRADES) - 1 else []
            result.append({
                "i": len(result), "g": grade, "c": price, "u_i": pet, "s_mi": least, "s_ma": 3,
                **columns("s{}_i s{}_mi s{}_ma", 6, stats),
                "op_mi": int(bool(options)), "op_ma": int(bool(options)),
                **columns("op{}_i op{}_r_mi op{}_r_ma op{}_p_mi op{}_p_ma op{}_t_mi op{}_t_ma op{}_d_mi op{}_d_ma",
                          4, options),
            })
    return result
