"""The deck table. A deck is placed by its `step`: the campaign stage that opens it, counted on through the
difficulties (101 is hard 1). The stages around that step drop its cards; see campaign.py."""
from dataclasses import dataclass

from common import (CUBE_CARD, EQUIPMENT, EQUIPMENT_CARD, GOLD, ITEM, ITEM_CARD, PAY_GOLD, PET, RANDOM_PET, RUBY, SKILL,
                    columns)

ITEMS, PETS, GEAR, BOSSES, HAMMERS, SHORT_SWORDS = range(6)

# A deck's price in gold is its type's base times (1 + step / PRICE_STEPS).
BASE_PRICE = {ITEMS: 300, PETS: 500, GEAR: 800, HAMMERS: 2000, SHORT_SWORDS: 20000}
PRICE_STEPS = 8
BOSS_DECK_RUBY = [30, 50, 80, 120]  # by difficulty; each further boss pays 5 more

# Cards that fill ordinary decks, in the order in which the campaign meets their subjects.
MONSTER_CARDS = [30, 31, 32, 33, 45, 46, 44, 43, 52, 53, 47, 48, 51, 49, 54, 60, 58, 55, 56, 57, 59]
GEAR_CARDS = [18, 19, 20, 15, 16, 17, 21, 22, 23, 24, 25, 26, 27, 28, 29]
BOSS_CARDS = [34, 35, 36, 37, 38, 39, 40, 41, 42, 50]
MELISA_CARD = 72
BOSS_DUNGEON_CARDS = [67, 68, 69]
LAST_STEP = 420

# (step, title, pet or None for one drawn at random, pet cards). One random deck for each pet that can be drawn.
PET_DECKS = [
    (5, "PET1", None, [1]), (13, "PET1", None, [2]), (23, "PET2", None, [3]), (33, "PET2", None, [4, 5]),
    (43, "PET6", 15, [13, 6]), (53, "PET3", None, [7, 8]), (63, "PET7", 13, [9, 3]), (73, "PET3", None, [10, 11]),
    (83, "PET8", 18, [4, 7, 12]), (93, "PET4", None, [1, 2, 5]), (105, "PET9", 17, [14, 1, 6]),
    (118, "PET4", None, [3, 8, 9]), (131, "PET10", 21, [0, 5, 12]), (144, "PET4", None, [2, 10, 13]),
    (157, "PET11", 22, [8, 11, 7]), (170, "PET5", None, [4, 6, 14]), (183, "PET12", 20, [4, 10, 61]),
    (196, "PET5", None, [0, 9, 11]), (215, "PET13", 23, [3, 13, 14]), (235, "PET5", None, [1, 7, 12]),
    (255, "PET14", 19, [0, 2, 6, 14]), (285, "PET15", 9, [0, 3, 13, 61]),
]

# Shop decks that come round again and again: (title, reward type, index, amount).
SUPPLIES = [
    ("HP", ITEM, 0, 5), ("RUBY", RUBY, 0, 40), ("ITEM_CARD", ITEM_CARD, 0, 1), ("GOLD", GOLD, 0, None),
    ("MP", ITEM, 1, 5), ("RIVAVAL_STONE", ITEM, 2, 2), ("RUBY", RUBY, 0, 60), ("INVINCIBLE", ITEM, 4, 3),
]
LATE_SUPPLIES = [
    ("REINFORCEMENT_ADD", ITEM, 14, 1), ("CUBE_CARD_51", CUBE_CARD, 1, 1), ("RUBY", RUBY, 0, 120),
    ("REINFORCEMENT_SAFE", ITEM, 13, 1), ("GOLD", GOLD, 0, None), ("CUBE_CARD_A", CUBE_CARD, 2, 1),
]
SUPPLY_EVERY, LATE_SUPPLIES_FROM = 9, 200
GOLD_DECK_PROFIT = 4  # a gold deck pays its price this many times

# Decks that pay a pick: (first step, steps between them, [(title, equipment card)]).
PICKS = [
    (3, 8, [("WEAPON_CARD_NORMAL", 0), ("ARMOR_CARD_NORMAL", 1), ("RING_CARD_NORMAL", 2)] * 3),
    (44, 14, [("WEAPON_PREMIUM", 3), ("RING_PREMIUM", 5), ("ARMOR_PREMIUM", 4)]),
    (88, 12, [("RING_CARD_PREMIUM", 5), ("WEAPON_CARD_PREMIUM", 3), ("RING_CARD_PREMIUM", 5), ("ARMOR_CARD_PREMIUM", 4)] * 2),
    (172, 9, [("WEAPON_CARD_B", 9), ("ARMOR_CARD_B", 10), ("RING_CARD_B", 11), ("RING_B", 11), ("ARMOR_B", 10)]),
    (226, 12, [("WEAPON_CARD_A", 6), ("ARMOR_CARD_A", 7), ("RING_CARD_A", 8), ("WEAPON_A", 6), ("RING_CARD_A", 8)]),
    (302, 10, [("WEAPON_CARD_PREMIUM_51", 12), ("ARMOR_CARD_PREMIUM_51", 13), ("RING_CARD_NORMAL_51", 14)] * 2),
    (340, 25, [("EQUIP_CARD_A_51", 16)] * 3),
]

# Decks that pay one piece take the titles EQUIPMENT1 onwards, in this order: first the boss dungeon's rings
# ({deck: equipment} for each), then the shop's pieces (step, equipment).
RING_DECKS = [
    {258: 153, 267: 153, 274: 153}, {259: 155}, {260: 157, 269: 157, 276: 173}, {261: 159, 270: 159, 277: 159},
    {262: 161, 271: 161, 278: 177}, {263: 162}, {265: 154, 272: 154, 279: 171}, {266: 179, 273: 179, 280: 179},
    {486: 202}, {487: 203}, {488: 204}, {489: 206}, {493: 300}, {494: 302}, {495: 303},
]
PIECE_DECKS = [
    (148, 197), (186, 148), (204, 304), (222, 198), (232, 131), (244, 48), (256, 97), (268, 305), (280, 174), (288, 292),
    (296, 205), (305, 163), (315, 215), (326, 216), (348, 164), (372, 219), (386, 220), (405, 175),
]

# (type, title, equipment, steps)
SMITH_DECKS = [
    (HAMMERS, "HAMMER", 199, [36, 66, 96]), (HAMMERS, "HAMMER_B", 200, [128, 168, 208]),
    (HAMMERS, "HAMMER_A", 201, [250, 320, 390]),
    (SHORT_SWORDS, "BILLY_SWORD_B", 295, [120]), (SHORT_SWORDS, "BILLY_SWORD_A", 296, [240]),
]


@dataclass
class Deck:
    index: int
    title: str
    type: int
    cards: list
    reward: tuple
    step: int = -1
    for_sale: bool = True
    boss_difficulty: int = -1

    @property
    def price(self):
        return int(round(BASE_PRICE[self.type] * (1 + self.step / PRICE_STEPS), -2))


def difficulty_and_stage(step):
    difficulty = min((step - 1) // 100, 3)
    return difficulty, step - 100 * difficulty


def take(pool, step, count):
    """`count` cards of the pool, from about as far into it as `step` is into a difficulty."""
    start = step * len(pool) // 100
    return [pool[(start + offset) % len(pool)] for offset in range(count)]


def size(step):
    return 1 if step < 10 else 2 if step < 60 else 3 if step < 200 else 4


def shop_decks():
    """The decks whose index nothing else names, as (title, type, cards, reward, step)."""
    for step, title, pet, cards in PET_DECKS:
        reward = (RANDOM_PET, 0, 1) if pet is None else (PET, pet, 1)
        yield title, PETS, cards + take(MONSTER_CARDS, step, 1), reward, step
    for turn, step in enumerate(range(6, LAST_STEP - 10, SUPPLY_EVERY)):
        supplies = SUPPLIES if step < LATE_SUPPLIES_FROM else LATE_SUPPLIES
        title, *reward = supplies[turn % len(supplies)]
        yield title, ITEMS, take(MONSTER_CARDS, step + 10, size(step)), tuple(reward), step
    for first, interval, picks in PICKS:
        for turn, (title, card) in enumerate(picks):
            step = first + turn * interval
            yield title, GEAR, take(GEAR_CARDS, step + 7 * turn, size(step)), (EQUIPMENT_CARD, card, 1), step
    for number, (step, piece) in enumerate(PIECE_DECKS, len(RING_DECKS) + 1):
        cards = take(GEAR_CARDS, step + 50, 3) + take(MONSTER_CARDS, step + 50, 1)
        yield f"EQUIPMENT{number}", GEAR, cards, (EQUIPMENT, piece, 1), step
    for kind, title, piece, steps in SMITH_DECKS:
        for step in steps:
            yield title, kind, [62] + take(GEAR_CARDS, step + 30, size(step) - 1), (EQUIPMENT, piece, 1), step


def boss_decks():
    """A campaign boss's deck is handed over five stages before the boss, so that its card finds its place."""
    for difficulty, ruby in enumerate(BOSS_DECK_RUBY):
        for floor, card in enumerate(BOSS_CARDS):
            yield Deck(200 + 10 * difficulty + floor, f"BOSS{floor + 1}", BOSSES, [card], (RUBY, 0, ruby + 5 * floor),
                       100 * difficulty + 10 * floor + 5, False, difficulty)
    yield Deck(240, "BOSS16", BOSSES, [MELISA_CARD], (RUBY, 0, 1000), LAST_STEP - 5, False)
    # A dungeon hands over its own deck at the entrance, long before the campaign's end would.
    for index, title, card, reward in [
        (249, "BOSS11", 63, (EQUIPMENT, 137, 1)), (250, "BOSS12", 64, (EQUIPMENT, 139, 1)),
        (264, "BOSS13", 66, (EQUIPMENT, 165, 1)), (284, "BOSS14", 70, (EQUIPMENT, 299, 1)),
        (285, "BOSS1", 65, (EQUIPMENT, 191, 1)), (496, "BOSS15", 71, (SKILL, 39, 1)),
    ]:
        yield Deck(index, title, BOSSES, [card], reward, LAST_STEP, False)


def dropped_decks():
    yield Deck(0, "PET_FIRST", PETS, [0], (PET, 7, 1), for_sale=False)
    yield Deck(72, "WEAPON_CARD_NORMAL", GEAR, [15], (EQUIPMENT_CARD, 0, 1), 10)
    yield Deck(74, "ARMOR_CARD_NORMAL", GEAR, [16], (EQUIPMENT_CARD, 1, 1), 12)
    yield Deck(283, "LENA", PETS, [61, 30, 56], (PET, 16, 1), for_sale=False)
    for index, title, card in [(251, "EQUIP_CARD_A_51", 16), (252, "EQUIP_CARD_A_51", 16), (253, "WEAPON_CARD_B", 9),
                               (254, "ARMOR_CARD_B", 10), (255, "RING_CARD_B", 11), (256, "WEAPON_CARD_A", 6)]:
        yield Deck(index, title, GEAR, take(GEAR_CARDS, index * 13, 4), (EQUIPMENT_CARD, card, 1), for_sale=False)
    for number, rings in enumerate(RING_DECKS, 1):
        for index, ring in rings.items():
            cards = [BOSS_DUNGEON_CARDS[index % 3], BOSS_DUNGEON_CARDS[(index + 1) % 3], BOSS_CARDS[index % 10]]
            yield Deck(index, f"EQUIPMENT{number}", GEAR, cards, (EQUIPMENT, ring, 1), for_sale=False)


def all_decks():
    result = [*boss_decks(), *dropped_decks()]
    taken = {deck.index for deck in result}
    free = (index for index in range(200) if index not in taken)
    result += [Deck(next(free), *deck) for deck in shop_decks()]
    return sorted(result, key=lambda deck: deck.index)


def rows():
    result = []
    for deck in all_decks():
        reward_type, reward_index, amount = deck.reward
        opens = difficulty_and_stage(deck.step) if deck.step > 0 else None
        result.append({
            "i": deck.index, "n": "DECK_TITLE_" + deck.title, "t": deck.type,
            "t_o": sum(row["t"] == deck.type for row in result),
            **columns("c_t c_v", 1, [(PAY_GOLD, deck.price) if deck.for_sale else None]),
            **columns("a_l a_s", 1, [opens]), "b_a_l": deck.boss_difficulty, **columns("c{}", 5, deck.cards),
            "r_t": reward_type, "r_i": reward_index, "r_v": amount or deck.price * GOLD_DECK_PROFIT,
        })
    return result
