#pragma once

#include "game/ui/common/list_obj.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/equipment_pick_normal_free_multi_result_arg.h"

namespace packbound::ui::popups {

/// The ten pieces of a ten-fold pick, and a button that repeats it: with ten cards while the player holds them,
/// else for gold.
class equipment_pick_normal_free_multi_result
    : public popup_with<equipment_pick_normal_free_multi_result_arg, panel_popup> {
private:
    void init() override { build_from_shared_atlases(*this); }
    void init_contents() override;
    void onHide() override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    bool has_cards() const;
    void ask_again();
    void pick_again();

    engine::ref<list_view<engine::ref<logic::equipment::info::equipment_info>>> list_;
    /// Captioned by how the next ten are paid.
    engine::ref<kit::button> btn_again_;
};

} // namespace packbound::ui::popups

namespace packbound::ui::popups {

/// A free single pick offered on its own, which nothing in this edition opens: it shows its title and closes.
class equipment_pick_normal_free : public panel_popup {
    void init() override { build_from_shared_atlases(*this); }
    void init_contents() override;
    void onHide() override;
};

} // namespace packbound::ui::popups
