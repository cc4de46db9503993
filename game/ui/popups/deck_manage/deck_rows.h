#pragma once

#include "engine/vexel/texture_atlas.h"
#include "game/logic/deck/data/deck_data.h"
#include "game/ui/common/list_obj.h"

namespace packbound {
class buy_btn;
class deck_action_btn;
class take_btn;
} // namespace packbound

namespace packbound::ui::popups {

/// A deck on offer: its reward, how near the player is to filling it, and its price.
class deck_shop_row : public list_row<const logic::deck::data::deck_data*> {
public:
    /// Five rows, with their gaps, cover the shop's list wherever it is scrolled.
    static constexpr double HEIGHT = 164;

    /// The row's ground and its buy button come from the screen's atlas.
    explicit deck_shop_row(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

private:
    void init() override;
    void refresh() override;
    void on_click() override;

    const engine::texture_atlas* atlas_;
    engine::weak<engine::sprite> contents_;
    engine::weak<buy_btn> btn_buy_;
    engine::weak<take_btn> btn_take_;
};

/// An owned deck: its places or, for a boss deck, its bounty, and the next thing to do with it.
class deck_inventory_row : public list_row<const logic::deck::data::deck_data*> {
public:
    static constexpr double HEIGHT = 152;

    /// A boss deck's row has a ground of its own; both grounds and the strip's places come from the screen's atlas.
    explicit deck_inventory_row(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

private:
    void init() override;
    void refresh() override;
    void on_click() override;
    void add_progress();
    void add_boss();

    const engine::texture_atlas* atlas_;
    engine::weak<engine::sprite> contents_;
    engine::weak<deck_action_btn> btn_action_;
};

} // namespace packbound::ui::popups
