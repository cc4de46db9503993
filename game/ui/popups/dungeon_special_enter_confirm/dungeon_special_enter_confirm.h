#pragma once

#include "game/ui/popup/args/dungeon_special_enter_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/dungeon_enter_confirm/dungeon_enter_confirm.h"

namespace packbound::ui::popups {

/// The entry of the special modes: an entry token is their free entry, and the row names the mode.
class dungeon_special_enter_confirm : public popup_taking<dungeon_special_enter_confirm_arg, entry_confirm> {
public:
    /// The colour of the free entry's text.
    static constexpr theme::color TXT_COLOR_FREE = dungeon_enter_confirm::TXT_COLOR_FREE;

    dungeon_special_enter_confirm() : popup_taking(RULES) {}

private:
    static const entry_confirm_rules RULES;

protected:
    /// An argument without a row keeps the row given before.
    void set_arg(const dungeon_special_enter_confirm_arg& in_arg) override;
    void onHide() override {
        popup_taking::onHide();
        popup_manager::getInstance().remove_item(id_of(*this));
    }
};

} // namespace packbound::ui::popups
