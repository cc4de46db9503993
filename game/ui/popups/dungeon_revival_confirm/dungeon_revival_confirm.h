#pragma once

#include "game/ui/popup/args/dungeon_revival_confirm_arg.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {

/// Offers the side modes' fallen party a revival for Starstones, priced by the act in which it fell. It always
/// answers: with a revival, or, closed, with the end of the run.
class dungeon_revival_confirm : public popup_with<dungeon_revival_confirm_arg> {
public:
    static dungeon_revival_confirm_arg sample_arg() { return {0, 1}; }

protected:
    void init_contents() override;
    void refresh() override;
    void onClose() override;

private:
    int shop_type() const;
    int need_ruby() const;
    void buy_revival();

    engine::ref<engine::text_field> txt_desc_;
    engine::ref<kit::button> btn_revive_;
};

} // namespace packbound::ui::popups
