#pragma once

#include "engine/runtime/singleton.h"
#include "game/ui/popup/args/monster_detail_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::obj {

/// Opens the screen that tells about monsters.
class monster_manager : public engine::singleton<monster_manager> {
public:
    /// Shows those monsters side by side; false for none.
    bool show_detail_info_popup(std::vector<unit_index_lv_data> in_monsters) const {
        return !in_monsters.empty() &&
               popup_manager::getInstance().show(popup_enums::POPUP_MONSTER_DETAIL, {std::move(in_monsters)});
    }
};

} // namespace packbound::obj
