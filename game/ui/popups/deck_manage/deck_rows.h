#pragma once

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
    static constexpr double HEIGHT = 160;

private:
    void init() override;
    void refresh() override;
    void on_click() override;

    engine::weak<engine::sprite> contents_;
    engine::weak<buy_btn> btn_buy_;
    engine::weak<take_btn> btn_take_;
};

/// An owned deck: its places or, for a boss deck, its bounty, and the next thing to do with it.
class deck_inventory_row : public list_row<const logic::deck::data::deck_data*> {
public:
    static constexpr double HEIGHT = 152;

private:
    void init() override;
    void refresh() override;
    void on_click() override;
    void add_progress();
    void add_boss();

    engine::weak<engine::sprite> contents_;
    engine::weak<deck_action_btn> btn_action_;
};

} // namespace packbound::ui::popups
