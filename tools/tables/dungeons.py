"""The six five-act dungeons and the boss dungeon's ladder. Rewards of the former are rows of dungeon_reward.json."""
import campaign
from common import CARD, DECK, EQUIPMENT, HARD, ITEM, NORMAL, PAY_RUBY, RANDOM_DECK, VERY_HARD, columns

# An act of a later dungeon pays this many clears of the floor that opens it: its entries are few, and a stuck player
# spends them. The first three dungeons pay the experience that the game's rules give them (`exp`).
ACT_EXP_IN_CLEARS = 5

# A main reward's chance in each act.
COMMON, SCARCE, RARE = (0.02, 0.02, 0.03, 0.04, 0.06), (0, 0, 0.007, 0.01, 0.02), (0, 0, 0, 0.005, 0.01)
LAST_ACT = (0, 0, 0, 0, 0.1)

# Sub rewards: {reward row: percent of the draws}.
EARLY_SUBS = {38: 36, 39: 12, 24: 12, 25: 6, 34: 3, 40: 2, 41: 2, 35: 7, 36: 7, 37: 7, 14: 2, 15: 2, 16: 2}
MIDDLE_SUBS = {12: 38, 13: 15, 23: 3, 24: 12, 25: 6, 14: 4, 15: 4, 16: 4, 17: 1, 18: 1, 19: 1, 28: 2, 29: 2, 30: 2,
               31: 1, 40: 2, 41: 2}
LATE_SUBS = {32: 38, 33: 15, 23: 4, 34: 6, 14: 5, 15: 5, 16: 5, 17: 3, 18: 3, 19: 3, 20: 1, 21: 1, 22: 1, 26: 1, 27: 1,
             31: 2, 40: 3, 41: 3}

DUNGEONS = [
    dict(opens=(NORMAL, 100), level=(16, 2), price=150,  coin=20, exp=15, note=17, waves=[1, 2, 1, 2, 1],
         acts=[[39, 41] * 4, [16, 40] * 4, [43, 42, 39, 40] * 2, [44, 41] * 4, [16, 39, 43, 44] * 2],
         boss=(35, 24, 63, 249), subs=MIDDLE_SUBS,
         main={2: RARE, 9: SCARCE, 5: RARE, 1: SCARCE, 8: COMMON, 4: COMMON, 0: COMMON, 59: LAST_ACT}),
    dict(opens=(HARD, 100), level=(30, 2), price=200,  coin=30, exp=20, note=18, waves=[1, 2, 1, 2, 1],
         acts=[[63, 58, 13, 13], [63, 58, 13, 24, 24], [63, 63, 58, 58, 24, 61], [63, 63, 58, 58, 13, 24, 61],
               [63, 63, 58, 58, 13, 13, 24, 61]],
         boss=(64, 38, 64, 250), subs=LATE_SUBS,
         main={7: RARE, 6: SCARCE, 5: COMMON, 56: SCARCE, 55: COMMON, 63: SCARCE, 64: SCARCE, 48: SCARCE}),
    dict(opens=(NORMAL, 30), level=(2, 0), price=120,  coin=10, exp=10, note=19, waves=[1] * 5,
         acts=[[19], [51, 11, 11], [52, 11, 14], [19, 51], [11, 14, 24]],
         boss=(53, 6, 65, 285), subs=EARLY_SUBS,
         main={42: RARE, 43: SCARCE, 51: SCARCE, 49: RARE, 44: COMMON, 45: COMMON, 46: COMMON}),
    dict(opens=(VERY_HARD, 50), level=(54, 2), price=200,  coin=45, note=17, waves=[1, 2, 1, 2, 1],
         acts=[[40, 41] * 4, [42, 43] * 4, [44, 41, 43, 40] * 2, [44, 42] * 4, [40, 42, 43, 44] * 2],
         boss=(35, 62, 63, 249), subs=LATE_SUBS,
         main={3: RARE, 2: SCARCE, 50: COMMON, 9: COMMON, 57: SCARCE, 10: RARE, 11: RARE, 59: LAST_ACT}),
    dict(opens=(VERY_HARD, 80), level=(68, 2), price=200,  coin=50, note=19, waves=[1] * 5,
         acts=[[19, 58, 58], [51, 58, 58, 24], [52, 58, 13, 61], [51, 52, 61], [19, 58, 58, 61]],
         boss=(53, 78, 65, 285), subs=LATE_SUBS,
         main={49: COMMON, 52: COMMON, 47: RARE, 48: SCARCE, 53: RARE, 58: SCARCE}),
    dict(opens=(VERY_HARD, 100), level=(84, 2), price=250,  coin=55, note=21, waves=[1, 2, 1, 2, 1],
         acts=[[26, 26, 59, 31, 31], [26, 59, 59, 69, 69, 31], [30, 26, 26, 69], [59, 59, 63, 26, 31, 31, 69, 69],
               [68, 26, 26]],
         boss=(70, 96, 70, 284), subs=LATE_SUBS,
         main={60: SCARCE, 61: RARE, 62: COMMON, 58: COMMON, 63: SCARCE, 64: SCARCE}),
]

BOSS_DUNGEON_CLEARS = 60
BOSS_DUNGEON_FIRST_LEVEL = 75
# What a clear pays in place of a chance at a ring deck: {clears before it: reward}.
BOSS_DUNGEON_PRIZES = {
    0: (CARD, 66, 1), 14: (DECK, 251, 1), 19: (ITEM, 13, 1), 24: (EQUIPMENT, 301, 1), 29: (ITEM, 13, 2),
    34: (DECK, 252, 1), 39: (EQUIPMENT, 311, 1), 49: (EQUIPMENT, 310, 1), 54: (ITEM, 13, 3),
}


def act_exp(dungeon):
    if "exp" in dungeon:
        return dungeon["exp"]
    difficulty, stage = dungeon["opens"]
    return ACT_EXP_IN_CLEARS * campaign.FLOOR_EXP[difficulty][campaign.floor_of(stage)]


def dungeon_rows():
    result = []
    for index, dungeon in enumerate(DUNGEONS):
        assert sum(dungeon["subs"].values()) == 100
        row = {
            "i": index, "n": f"DUNGEON_TITLE{index + 1}", "n_s_t": int(index == 0),
            **columns("a_l a_s", 1, [dungeon["opens"]]), **columns("s_l l_a", 1, [dungeon["level"]]),
            "c_t": PAY_RUBY, "c": dungeon["price"], "k_c": 1, "s_n_i": dungeon["note"], "exp": act_exp(dungeon),
            "c_v": dungeon["coin"], **columns("a{}_e_a_c", 5, dungeon["waves"]),
        }
        for act, monsters in enumerate(dungeon["acts"], 1):
            row.update(columns(f"a{act}_e{{}}", 8, monsters))
        row.update(columns("b_i b_l b_c_i b_d_i", 1, [dungeon["boss"]]))
        row.update(columns("r{} r{}_p_a1 r{}_p_a2 r{}_p_a3 r{}_p_a4 r{}_p_a5", 8,
                           [(reward, *chances) for reward, chances in dungeon["main"].items()]))
        row.update(columns("r_s{}_i r_s{}_p", 18, [(reward, share / 100) for reward, share in dungeon["subs"].items()]))
        result.append(row)
    return result


def boss_dungeon_rows():
    return [{
        "i": clears, "s_l": BOSS_DUNGEON_FIRST_LEVEL + clears, "l_a": 1, "c_v": 10 + clears // 13 * 5,
        **columns("a{}_e_a_c", 10, [1, 1, 2, 1, 2, 1, 2, 1, 2, 1]), **columns("a{}_e_c", 10, [1] * 5 + [2] * 4 + [1]),
        "b_l": BOSS_DUNGEON_FIRST_LEVEL + clears + 5,
        **columns("r_t r_i r_v", 1, [BOSS_DUNGEON_PRIZES.get(clears, (RANDOM_DECK, 0, 1))]),
    } for clears in range(BOSS_DUNGEON_CLEARS)]
