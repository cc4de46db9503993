"""The four stage tables, their rewards and the equipment that they drop. A floor is ten stages."""
import decks
import equipment
from common import (BLOOD, DECK, EQUIPMENT_CARD, HARD, ITEM, ITEM_CARD, KEY, NORMAL, NOTE, RUBY, VERY_HARD, between,
                    columns)

# By difficulty: the monsters' level where each floor begins, and where the last one ends. docs/balance.md shows what
# these curves ask of a player.
FLOOR_LEVEL = [
    [1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21],
    [21, 23, 25, 27, 29, 31, 33, 35, 37, 39, 41],
    [41, 43, 45, 50, 55, 61, 67, 73, 79, 85, 90],
    [90, 95, 100, 103, 106, 108, 110, 112, 114, 116, 118, 120, 122],
]
# By difficulty, then by floor.
FLOOR_EXP = [
    [57, 57, 59, 68, 77, 86, 95, 104, 112, 119],
    [122, 122, 124, 133, 142, 151, 159, 167, 174, 180],
    [182, 182, 184, 230, 250, 260, 270, 300, 480, 600],
    [202, 202, 204, 240, 280, 320, 360, 400, 450, 500, 550, 600],
]
FIRST_COIN_VALUE = [15, 31, 43, 53]  # one more on each floor
DROP_POWER = [(10, 66), (72, 125), (135, 300), (300, 330)]  # of dropped equipment, on the first and the last floor
DROP_CHANCE = {equipment.D: 0.3, equipment.C: 0.2, equipment.B: 0.08, equipment.A: 0.04, equipment.C51: 0.15,
               equipment.B51: 0.06, equipment.A51: 0.01}
LEVEL_51_STEP = 311  # from here on the team is about old enough for the grades that need level 51
GOLD_BOX = [(300, 1500), (2000, 4000), (5000, 9000), (10000, 20000)]
FLOOR_RUBY = [10, 15, 20, 30]
CARD_CHANCE = [0.7, 0.5, 0.4, 0.35]  # of a card that a deck needs
# From hard on, two places of a floor that give nothing else give a dungeon key now and then, so that a player who
# farms a floor can enter the dungeons.
KEY_PLACES, KEY_CHANCE = (2, 5), 0.5
FIXED_STAGES = 21  # the opening rows of hard, very hard and blood, as the game's rules give them

FIRST_WAVES = [(1, 1, 1), (1, 1, 2), (1, 2, 2), (2, 2, 2), (2, 2, 3), (2, 3, 2), (2, 3, 3), (3, 2, 3), (3, 3, 3)]
NORMAL_WAVES = [(2, 3, 3), (3, 3, 3), (3, 3, 4), (3, 4, 4), (4, 4, 4)]  # each for two floors

# Each region's monsters, in the order in which its stages bring them in.
REGIONS = [
    [16, 3, 0, 5, 1, 4], [6, 9, 10, 7, 4, 15], [11, 2, 8, 25, 26, 59], [14, 21, 24, 17, 45, 25],
    [12, 26, 22, 59, 17, 63], [39, 22, 24, 4, 37, 61], [43, 10, 23, 47, 54, 50], [13, 40, 17, 42, 55, 41],
    [44, 12, 46, 49, 38, 48], [55, 58, 61, 56, 23, 57],
]
# Each harder difficulty swaps a monster for its tougher kin once more.
TOUGHER = {16: 39, 39: 41, 3: 8, 8: 12, 5: 10, 10: 43, 0: 21, 21: 54, 54: 56, 22: 55, 55: 57, 1: 17, 4: 13, 13: 58,
           6: 45, 7: 46, 9: 15, 15: 37, 37: 38, 2: 47, 47: 48, 25: 50, 50: 49, 11: 12, 14: 40}
FLOOR_BOSSES = [19, 20, 18, 34, 30, 27, 32, 28, 29, 33, None, 98]
TOUGHER_BOSS = {30: 68, 29: 60}  # from very hard on
# The Dust King calls minions with his own stats, so where he guards very hard 40 he keeps his floor's level.
BOSS_LEVEL_LEAD = {(VERY_HARD, 40): -4}
# Bosses met in ordinary stages: {(difficulty, stage): (monster, levels above the stage)}.
ROAMING_BOSSES = {
    (HARD, 15): (51, 0), (HARD, 45): (52, 0), (HARD, 75): (35, 0), (VERY_HARD, 5): (53, 1), (VERY_HARD, 15): (52, 1),
    (VERY_HARD, 45): (52, 1), (VERY_HARD, 75): (64, 0), (BLOOD, 55): (53, 0), (BLOOD, 105): (64, 0),
}

# Story notes by step (see decks.py); the fifth stage of each normal floor adds the note on its boss.
NOTES = {7: 0, 12: 1, 92: 2, 112: 13, 152: 14, 212: 15, 282: 16}
FIRST_BOSS_NOTE = 3

# The opening stages lead the tutorial: {step: (slots, cards, gold box, appear set)}.
SCRIPTED = {
    1: ([(DECK, 0, 1, 1)], [], None, None),
    2: ([], [(0, 1)], None, None),
    3: ([(ITEM, 0, 1, 1), (DECK, 72, 1, 0.2)], [], None, None),
    4: ([], [], None, None),
    5: ([(NOTE, FIRST_BOSS_NOTE, 1, 1)], [(15, 1)], None, (0, 0.3)),
    10: ([None, (DECK, 74, 1, 0.2)], [(16, 1), (34, 1)], (500, 0.15), (1, 0.7)),
    21: ([None, (EQUIPMENT_CARD, 0, 1, 0.02)], [], (500, 0.15), (4, 0.3)),
}
FIRST_APPEAR_SET = [(0, 0.3), (1, 0.1), (50, 0.3), (51, 0.1), (102, 0.2)]
STEPS = range(1, decks.LAST_STEP + 1)


def floor_of(stage):
    return (stage - 1) // 10


def boss_of(difficulty, stage):
    return FLOOR_BOSSES[floor_of(stage)] if stage % 10 == 0 else None


def monster_level(difficulty, stage, entry=0):
    """The level climbs evenly through a floor. Blood's first two floors know only the levels at their ends, so there
    one entry of the pool after another takes the whole step."""
    floor, place = divmod(stage - 1, 10)
    low, high = FLOOR_LEVEL[difficulty][floor:floor + 2]
    if difficulty == BLOOD and floor < 2:
        return high if entry < place // 2 else low
    return low + (high - low) * place // 10


def boss(difficulty, stage):
    """A floor's boss has the level of the next floor."""
    monster = boss_of(difficulty, stage)
    if monster is None:
        roamer, lead = ROAMING_BOSSES.get((difficulty, stage), (None, 0))
        return roamer and (roamer, monster_level(difficulty, stage) + lead)
    if difficulty >= VERY_HARD:
        monster = TOUGHER_BOSS.get(monster, monster)
    lead = BOSS_LEVEL_LEAD.get((difficulty, stage), (difficulty, stage) == (NORMAL, 10))
    return monster, FLOOR_LEVEL[difficulty][stage // 10] + lead


def pool(difficulty, stage):
    region, place = REGIONS[floor_of(stage) % len(REGIONS)], (stage - 1) % 10
    if difficulty == NORMAL:
        if stage <= 2:
            return [None] * place + [region[place]]
        newest = min(1 + place // 2 + (stage > 10), len(region) - 1)
        return region[max(0, newest - 3):newest + 1]
    for _ in range(difficulty):
        region = [TOUGHER.get(monster, monster) for monster in region]
    return [region[(place + slot) % len(region)] for slot in range(5 if difficulty == BLOOD else 4)]


def waves(difficulty, stage):
    if difficulty != NORMAL:
        return 4, 4, 4
    if stage <= len(FIRST_WAVES):
        return FIRST_WAVES[stage - 1]
    first, second, third = NORMAL_WAVES[floor_of(stage) // 2]
    return first, second, third - (stage % 10 == 0)


def stage_rows(difficulty):
    result = []
    for stage in range(1, 10 * len(FLOOR_EXP[difficulty]) + 1):
        floor = floor_of(stage)
        monsters = [None if monster is None else (monster, monster_level(difficulty, stage, entry))
                    for entry, monster in enumerate(pool(difficulty, stage))]
        result.append({
            "s": stage, "exp": FLOOR_EXP[difficulty][floor], "c_v": FIRST_COIN_VALUE[difficulty] + floor,
            **columns("ec_w{}", 3, waves(difficulty, stage)), **columns("e{}_i e{}_l", 5, monsters),
            **columns("b_i b_l", 1, [boss(difficulty, stage)]), "r_i": 100 * difficulty + stage - 1,
        })
    return result


def along(ranges, difficulty, stage):
    return between(*ranges[difficulty], floor_of(stage), len(FLOOR_EXP[difficulty]) - 1)


def appear_set_rows():
    """Two sets a floor, for its ordinary stages and for its boss: the pieces nearest to the floor's power."""
    pieces = {index: piece for index, piece in equipment.pieces().items() if piece.pickable}
    result = []
    for step in STEPS[::10]:
        difficulty, stage = decks.difficulty_and_stage(step)
        grades = set(DROP_CHANCE) if step >= LEVEL_51_STEP else {equipment.D, equipment.C, equipment.B, equipment.A}
        for bonus in (0, 10):
            power = along(DROP_POWER, difficulty, stage) + bonus
            drops = []
            for kind, count in ((equipment.WEAPON, 1 + bool(bonus)), (equipment.SHIELD, 1 + bool(bonus)),
                                (equipment.RING, 1 if bonus else 3)):
                fitting = [index for index, piece in pieces.items() if piece.type == kind and piece.grade in grades]
                fitting.sort(key=lambda index: abs(pieces[index].power - power))
                drops += [(index, DROP_CHANCE[pieces[index].grade]) for index in fitting[:count]]
            result.append({"i": len(result), **columns("o{}_i o{}_r", 5, drops if result else FIRST_APPEAR_SET)})
    return result


def card_drops():
    """{step: [(card, chance)]}: a shop deck's cards in the first free places after it opens, once a floor."""
    drops = {step: [] for step in STEPS}
    for step in STEPS:
        difficulty, stage = decks.difficulty_and_stage(step)
        if step in SCRIPTED:
            drops[step] = SCRIPTED[step][1]
        elif boss_of(difficulty, stage):
            drops[step] = [((decks.BOSS_CARDS + [None, decks.MELISA_CARD])[floor_of(stage)], 1)]

    def has_room(step, card):
        floor = range(10 * floor_of(step) + 1, 10 * floor_of(step) + 11)
        return (step not in SCRIPTED and len(drops[step]) < 2
                and all(card != other for near in floor for other, _ in drops[near]))

    shop = [deck for deck in decks.all_decks() if deck.for_sale]
    for deck in sorted(shop, key=lambda deck: (deck.type != decks.PETS, deck.step)):
        for card in deck.cards:
            if any(card == scripted for _, cards, *_ in SCRIPTED.values() for scripted, _ in cards) and deck.step <= 12:
                continue
            step = next((step for step in STEPS[deck.step:] if has_room(step, card)), None)
            if step:
                difficulty, _ = decks.difficulty_and_stage(step)
                early_pet = deck.type == decks.PETS and difficulty == NORMAL
                drops[step].append((card, 1 if early_pet else CARD_CHANCE[difficulty]))
    return drops


def slots(step):
    """The two free rewards of a stage: what its place in the floor gives, and a small chance of a pick."""
    difficulty, stage = decks.difficulty_and_stage(step)
    floor = floor_of(stage)
    by_place = {
        1: (ITEM_CARD, 0, 1, 0.05), 3: (ITEM, 0, 2, 0.5), 4: (ITEM, 1, 1, 0.4), 6: (ITEM, 3, 1, 0.4),
        7: (ITEM, 4 if floor % 2 else 2, 1, 0.2), 8: (RUBY, 0, FLOOR_RUBY[difficulty], 0.7), 9: (ITEM, 0, 2, 0.5),
        0: (KEY, 0, 1, 0.3) if step >= 30 else None,
    }
    first = by_place.get(stage % 10)
    if difficulty >= HARD and stage > FIXED_STAGES and stage % 10 in KEY_PLACES:
        first = (KEY, 0, 1, KEY_CHANCE)
    if step in NOTES:
        first = (NOTE, NOTES[step], 1, 1)
    elif difficulty == NORMAL and stage % 10 == 5:
        first = (NOTE, FIRST_BOSS_NOTE + floor, 1, 1)
    pick = stage % 3 + (3 if difficulty >= VERY_HARD else 0)
    return [first, (EQUIPMENT_CARD, pick, 1, 0.02) if step > 10 else None]


def reward_rows():
    cards = card_drops()
    result = []
    for step in STEPS:
        difficulty, stage = decks.difficulty_and_stage(step)
        is_boss = stage % 10 == 0
        free, _, gold, appear_set = SCRIPTED.get(step) or (
            slots(step), None, (round(along(GOLD_BOX, difficulty, stage), -2), 0.15),
            (2 * floor_of(step) + is_boss, 0.7 if is_boss else 0.3))
        result.append({
            "i": step - 1, **columns("r{}_t r{}_i r{}_v r{}_r", 2, free), **columns("r_g_v r_g_r", 1, [gold]),
            **columns("r_e_i r_e_r", 1, [appear_set]), **columns("r_c{}_i r_c{}_r", 2, cards[step]),
        })
    return result
