#pragma once

#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

namespace packbound::logic::dungeon {

/// Remembers an entry of the five-act dungeons that was paid for but whose run has not begun, as when the program
/// ends on the way there. It is saved in the same commit as the payment, and the next entry takes it in place of a
/// price, so that no price is ever paid without its run.
class dungeon_entry_credit : public engine::singleton<dungeon_entry_credit> {
public:
    bool is_paid() const { return is_paid_; }
    /// The price of the next run has been taken.
    void set_paid();
    /// The run that was paid for has begun.
    void settle();

    engine::json save() const;
    bool load(const engine::json& in_data);

private:
    bool is_paid_ = false;
};

} // namespace packbound::logic::dungeon
