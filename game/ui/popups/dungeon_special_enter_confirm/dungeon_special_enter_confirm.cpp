#include "game/ui/popups/dungeon_special_enter_confirm/dungeon_special_enter_confirm.h"

#include "game/logic/dungeon_special/data/local_data.h"

namespace packbound::ui::popups {
namespace {

const logic::dungeon::data::dungeon_entry_data* special_row(int in_index) {
    return logic::dungeon_special::data::local_data::getInstance().get_data_using_index(in_index);
}

} // namespace

const entry_confirm_rules dungeon_special_enter_confirm::RULES{logic::dungeon::dungeon_entry::SPECIAL,
                                                               logic::dungeon::dungeon_entry::enter_special};

const logic::dungeon::data::dungeon_entry_data* dungeon_special_enter_confirm::given_row() const {
    return special_row(arg_.special_index);
}

} // namespace packbound::ui::popups
