#pragma once

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/boss_dungeon_lobby/boss_dungeon_lobby.h"

namespace packbound::contents::fire_mountain::ui {

/// The fire mountain's waiting room: the ten-act lobby without a floor line, whose way out warns in its own words
/// that the key is spent.
class fire_mountain_lobby : public packbound::ui::popups::boss_dungeon_lobby::act_lobby<
                                packbound::ui::popups::boss_dungeon_lobby::act_lobby_widgets> {
public:
    fire_mountain_lobby() : act_lobby(RULES) {}

protected:
    void onHide() override {
        act_lobby::onHide();
        popup_manager::getInstance().remove_item(id_of(*this));
    }

private:
    static const packbound::ui::popups::boss_dungeon_lobby::act_lobby_rules RULES;
};

} // namespace packbound::contents::fire_mountain::ui
