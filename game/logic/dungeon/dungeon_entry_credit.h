#pragma once

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

#include <set>
#include <utility>

namespace packbound::logic::dungeon {

/// Remembers, for each dungeon mode by its game type, an entry that was paid for but whose run has not begun, as
/// when the program ends on the way there. It is saved in the same commit as the payment, and the mode's next entry
/// takes it in place of a price, so that no price is ever paid without its run. A mode whose entries count towards
/// one of its dungeons alone, as the weekday dungeons' plays do, keeps its credit for that dungeon by its index;
/// -1 stands for the mode as a whole.
class dungeon_entry_credit : public engine::singleton<dungeon_entry_credit> {
public:
    bool is_paid(int in_game_type, int in_index = -1) const { return paid_.contains({in_game_type, in_index}); }
    /// The price of the next run has been taken.
    void set_paid(int in_game_type, int in_index = -1);
    /// The run that was paid for has begun.
    void settle(int in_game_type, int in_index = -1);
    /// Forgets every credit with the rest of the player's state, and saves that at once, so that no entry paid by
    /// one account lets another in.
    void reset();

    engine::json save() const;
    bool load(const engine::json& in_data);

private:
    std::set<std::pair<int, int>> paid_;
};

} // namespace packbound::logic::dungeon
