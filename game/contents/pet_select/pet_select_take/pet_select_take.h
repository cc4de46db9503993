#pragma once

#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/pet_detail/pet_detail.h"

namespace packbound::contents::pet_select::pet_select_take {

/// The deck whose reward is chosen, held ahead of the frame's pictures and parts.
struct pet_select_take_fields {
    /// -1 before the first and after disposal.
    int deck_index_ = -1;
};

/// The reward of a deck: one pet of those not owned, chosen for a pet-select ticket.
class pet_select_take : private pet_select_take_fields, public popup_taking<pet_select_take_arg, ui::popups::pet_view> {
public:
    bool hide(bool in_use_tween = true) override;

protected:
    /// Kept as `deck_index_`; a show without an argument keeps it.
    void set_arg(const pet_select_take_arg& in_arg) override;

private:
    /// The pet stands above the strip of cards, which runs along the foot of the frame.
    static constexpr double FEET_Y = 676;

    double feet_y() const override { return FEET_Y; }
    bool builds_parts_last() const override { return true; }
    void add_view() override;
    engine::sprite* stage() const override;
    void build_parts(const engine::rect& in_room) override;

public:
    bool show(popup_arg in_arg = {}) override;

private:
    void onHide() override;
    void show_skill() override;
    void on_touch_unit(const std::optional<character_id>& in_unit) override { refresh_pet(in_unit); }
    /// A pet's card or the figure was touched: that pet stands on the land with its stats.
    void refresh_pet(const std::optional<character_id>& in_unit);
    /// The pet part, then the view; the deck is forgotten after them.
    void free_parts() override;

    engine::ref<view::character_view> view_;
    engine::ref<pet::pet_manage> pet_manage_;
};

} // namespace packbound::contents::pet_select::pet_select_take
