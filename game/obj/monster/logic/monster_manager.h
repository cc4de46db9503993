#pragma once

#include "engine/runtime/singleton.h"
#include "game/ui/popup/args/monster_detail_arg.h"
#include "game/ui/popup/args/monster_pet_detail_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::obj {

/// Opens the screen that tells about monsters.
class monster_manager : public engine::singleton<monster_manager> {
public:
    /// Shows those monsters side by side; false for none.
    bool show_detail_info_popup(std::vector<unit_index_lv_data> in_monsters) const {
        if (in_monsters.empty()) return false;
        popup_manager::getInstance().show(popup_enums::POPUP_MONSTER_DETAIL, {std::move(in_monsters)});
        return true;
    }
    /// Tells about a monster that fights as a copy of a pet, at that level.
    bool show_monster_pet_detail(int in_monster_index, int in_lv) const {
        return popup_manager::getInstance().show(popup_enums::POPUP_MONSTER_PET_DETAIL, {in_monster_index, in_lv});
    }
};

} // namespace packbound::obj
