/*
 * Bridges the two deck save objects and the managers that hold the live state. The first carries
 * the owned decks and the "new" flags, the second the completed decks, and the keys written by
 * each make_info_obj must match those its set_info reads. A null record is refused before either
 * manager is touched.
 */
#include "game/logic/deck/data/save_data.h"

#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"

namespace packbound::logic::deck::data {

bool save_data::set_info(const engine::json& in_info) {
    if (in_info.is_null()) return false;
    info::deck_info_manager::getInstance().load_info(in_info["i"]);
    deck_manager::getInstance().load(in_info["n_i"]);
    return true;
}

engine::json save_data::make_info_obj() {
    return engine::json::object(
        {{"i", info::deck_info_manager::getInstance().save_info()}, {"n_i", deck_manager::getInstance().save()}});
}

bool save_data_complete::set_info(const engine::json& in_info) {
    if (in_info.is_null()) return false;
    info::deck_info_manager::getInstance().load_complete_info(in_info["i"]);
    return true;
}

engine::json save_data_complete::make_info_obj() {
    return engine::json::object({{"i", info::deck_info_manager::getInstance().save_complete_info()}});
}

} // namespace packbound::logic::deck::data
