/*
 * A stop popup on the BAN text whose single, centred button exits the game.
 */
#pragma once

#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/common/stop_popup.h"

namespace packbound::ui::popups {

/// The account is banned; the only way on is out.
class ban : public stop_popup {
public:
    ban() : stop_popup(lang_enum::BAN) {}

private:
    void add_buttons() override {
        add_stop_button(button_place::center, "btn_no", lang_enum::EXIT_GAME,
                        {&game_etc_manager::getInstance(), &game_etc_manager::exit_game});
    }

protected:
    // The base class finishes its own hiding first; only then is this popup's entry, found by its
    // id, taken out of the popup manager.
    void onHide() override {
        stop_popup::onHide();
        popup_manager::getInstance().remove_item(id_of(*this));
    }
};

} // namespace packbound::ui::popups
