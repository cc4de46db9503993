#include "game/ui/popups/dungeon_special_enter_confirm/dungeon_special_enter_confirm.h"

#include "game/logic/dungeon_special/data/dungeon_special_data.h"

namespace packbound::ui::popups {

const entry_confirm_rules dungeon_special_enter_confirm::RULES{logic::dungeon::dungeon_entry::SPECIAL,
                                                               logic::dungeon::dungeon_entry::enter_special};

const logic::dungeon::data::dungeon_entry_data* dungeon_special_enter_confirm::given_row() const { return arg_.data; }

} // namespace packbound::ui::popups
