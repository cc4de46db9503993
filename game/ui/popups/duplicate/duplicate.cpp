/*
 * Gives the stop popup its DUPLICATE text and its buttons, whose handlers play the click and then
 * leave the work to game_etc_manager.
 */
#include "game/ui/popups/duplicate/duplicate.h"

#include "game/logic/enums.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/sound/sound_manager.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popups {

duplicate::duplicate() : stop_popup(lang_enum::DUPLICATE) {}

void duplicate::add_buttons() {
    // An application may not end itself on iOS.
    if (!enums::is_ios())
        add_stop_button(button_place::left, "btn_no", lang_enum::EXIT_GAME, {this, &duplicate::on_exit});
    // On iOS the login button stands alone and takes the centre; elsewhere it goes to the right of
    // the exit button.
    add_stop_button(enums::is_ios() ? button_place::center : button_place::right, "btn_ok", lang_enum::LOGIN,
                    {this, &duplicate::on_login});
}

void duplicate::on_login() {
    play_click();
    game_etc_manager::getInstance().re_login();
}

void duplicate::on_exit() {
    play_click();
    game_etc_manager::getInstance().exit_game();
}

void duplicate::onHide() {
    stop_popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
