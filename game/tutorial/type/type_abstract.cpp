/*
 * Links a tutorial's number to its script, its view and its record. set_step passes one row of the
 * script to the view, end records the tutorial, and make_type picks the class for a number.
 */
#include "game/tutorial/type/type_abstract.h"

#include "game/tutorial/logic/tutorial_data_manager.h"
#include "game/tutorial/tutorial.h"

namespace packbound::tutorial {

type_abstract::type_abstract(int in_type, int in_end_step)
    : type_(in_type), end_step_(in_end_step), script_(find_script(in_type)) {}

bool type_abstract::set_step(int in_step, const std::optional<engine::rect>& in_data) {
    // is_playing is asked before the number serves as an index into the steps; without a view
    // nothing is carried out.
    if (!is_playing(in_step) || !view_) return false;
    view_->play_step(script_->steps[in_step], in_step, in_data);
    return true;
}

// True whatever push_data returned, so the result does not tell whether the record was taken.
bool type_abstract::end() {
    push_data();
    return true;
}

bool type_abstract::push_data() { return tutorial_data_manager::getInstance().push_data(type_); }

// The caller owns the result and must check it for null: 15 gives type_infinite_bridge, 10 gives
// nothing.
std::unique_ptr<type_abstract> make_type(int in_type) {
    using namespace tutorial_enum;
    switch (in_type) {
    case TYPE_INTRO: return std::make_unique<type_intro>();
    case TYPE_DECK_TAKE: return std::make_unique<type_deck_take>();
    case TYPE_CARD_TAKE: return std::make_unique<type_card_take>();
    case TYPE_PET_TAKE: return std::make_unique<type_pet_take>();
    case TYPE_EQUIPMENT_TAKE: return std::make_unique<type_equipment_take>();
    case TYPE_MAP_SELECT: return std::make_unique<type_map_select>();
    case TYPE_LEVEL_SELECT: return std::make_unique<type_level_select>();
    case TYPE_DUNGEON: return std::make_unique<type_dungeon>();
    case TYPE_PET_CHANGE: return std::make_unique<type_pet_change>();
    case TYPE_INFINITE_BRIDGE: return std::make_unique<type_infinite_bridge>();
    default: return nullptr;
    }
}

} // namespace packbound::tutorial
