#pragma once

#include <string>

#include "engine/runtime/callback.h"
#include "engine/runtime/singleton.h"
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"

namespace packbound::obj {
class unit_stat;
}

namespace packbound::logic::infinite_bridge {

/// The rules of the infinite bridge: its difficulty by floor, and the keeper who guards a rebirth.
class infinite_bridge_manager : public engine::singleton<infinite_bridge_manager> {
public:
    /// Switches the hub between campaign and bridge, with a notice; true.
    bool toggle_mode();
    /// One of infinite_bridge_enum::LEVEL_*.
    int get_level(int in_stage) const;
    bool is_enable_rebirth(int in_stage) const { return in_stage >= infinite_bridge_enum::REBIRTH_ENABLE_STAGE; }

    /// Fills in the keeper's stats at a level, with its present gear; false below level 1.
    bool reset_rebirth_keeper_stat(int in_lv, obj::unit_stat& in_result) const;
    /// True when it opened a warning about a keeper that is too strong; confirming then calls back.
    bool check_show_rebirth_keeper_warning_popup(int in_stage, engine::callback<> in_callback) const;
    /// Asks the hub, once, to open the dungeon entry on the bridge's tab.
    bool is_reserved_show_reset_ui = false;
    /// Opens the bridge's confirm popup; false without a callback.
    bool show_common_popup(std::string in_btn_str, std::string in_msg, engine::callback<> in_callback) const;
};

} // namespace packbound::logic::infinite_bridge
