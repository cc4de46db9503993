/*
 * Carries the pet save between JSON and pet_info_manager, and keeps no pet data itself. The keys
 * written must match the keys read.
 */
#include "game/obj/pet/logic/data/save_data.h"

#include "game/obj/pet/logic/info/pet_info_manager.h"

namespace packbound::obj::pet::logic::data {

bool save_data::set_info(const engine::json& in_info) {
    if (in_info.is_null()) return false;
    auto& pets = pet_info_manager::getInstance();
    // The owned pets go in before the team and the reserve drawn from them.
    pets.load_info(in_info["i"]);
    pets.load_use_data(in_info["u"]);
    pets.load_sub_use_data(in_info["s_u"]);
    return true;
}

engine::json save_data::make_info_obj() {
    const auto& pets = pet_info_manager::getInstance();
    return engine::json::object(
        {{"i", pets.save_info()}, {"u", pets.save_use_data()}, {"s_u", pets.save_sub_use_data()}});
}

} // namespace packbound::obj::pet::logic::data
