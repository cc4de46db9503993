#pragma once

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

#include <set>

namespace packbound::logic::dungeon {

/// Remembers, for each dungeon mode by its game type, an entry that was paid for but whose run has not begun, as
/// when the program ends on the way there. It is saved in the same commit as the payment, and the mode's next entry
/// takes it in place of a price, so that no price is ever paid without its run.
class dungeon_entry_credit : public engine::singleton<dungeon_entry_credit> {
public:
    bool is_paid(int in_game_type) const { return paid_.contains(in_game_type); }
    /// The price of the mode's next run has been taken.
    void set_paid(int in_game_type);
    /// The mode's run that was paid for has begun.
    void settle(int in_game_type);

    engine::json save() const;
    bool load(const engine::json& in_data);

private:
    std::set<int> paid_;
};

} // namespace packbound::logic::dungeon
