"""The game's vocabulary as the tables spell it, and the helper that lays lists out in numbered columns."""

NORMAL, HARD, VERY_HARD, BLOOD = range(4)
PAY_GOLD, PAY_RUBY = range(2)
ATTACK, DEFENCE, HP, ATTACK_SPEED, DODGE, CRITICAL, MP = 0, 1, 2, 3, 4, 5, 7

# Reward types.
GOLD, RUBY, CARD, PET, EQUIPMENT_CARD, DECK, SKILL = range(7)
EQUIPMENT, RANDOM_PET, ITEM, ITEM_CARD, NOTE, KEY, CUBE_CARD, RANDOM_DECK = 8, 9, 10, 12, 13, 16, 19, 999


def columns(keys, count, entries):
    """`count` numbered slots, each under `keys` with its number for {}; what `entries` leaves open is -1."""
    keys = keys.split()
    assert len(entries) <= count
    row = {}
    for slot in range(count):
        entry = entries[slot] if slot < len(entries) else None
        values = [] if entry is None else [entry] if isinstance(entry, int) else list(entry)
        row.update(zip((key.format(slot + 1) for key in keys), values + [-1] * len(keys)))
    return row


def between(low, high, step, steps):
    """The whole number `step` of `steps` along the way from `low` to `high`."""
    return round(low + (high - low) * step / max(steps, 1))
