#include "game/logic/dungeon/dungeon_entry_credit.h"

#include "game/logic/dungeon/data/save_data.h"

#include <utility>

namespace packbound::logic::dungeon {

void dungeon_entry_credit::set_paid() {
    is_paid_ = true;
    data::save_data::getInstance().save();
}

void dungeon_entry_credit::settle() {
    if (!std::exchange(is_paid_, false)) return;
    data::save_data::getInstance().save();
}

engine::json dungeon_entry_credit::save() const { return engine::json::object({{"p", is_paid_}}); }

bool dungeon_entry_credit::load(const engine::json& in_data) {
    is_paid_ = in_data["p"].as_bool();
    return true;
}

} // namespace packbound::logic::dungeon
