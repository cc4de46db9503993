/*
 * Binds the shared entry confirmation to the special dungeons: a static rule pair names the entry
 * kind and its enter function, and set_arg() stores the dungeon's row.
 */
#include "game/ui/popups/dungeon_special_enter_confirm/dungeon_special_enter_confirm.h"

#include "game/logic/dungeon_special/data/dungeon_special_data.h"

namespace packbound::ui::popups {

const entry_confirm_rules dungeon_special_enter_confirm::RULES{logic::dungeon::dungeon_entry::SPECIAL,
                                                               logic::dungeon::dungeon_entry::enter_special};

void dungeon_special_enter_confirm::set_arg(const dungeon_special_enter_confirm_arg& in_arg) {
    if (in_arg.data) data_ = in_arg.data;
}

} // namespace packbound::ui::popups
