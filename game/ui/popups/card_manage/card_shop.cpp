#include "game/ui/popups/card_manage/card_shop.h"

#include "game/logic/game/game_manager.h"
#include "game/ui/popups/card_manage/pick_panels.h"

namespace packbound::ui::popups {
namespace {

constexpr double BAND_HEIGHT = 104;

} // namespace

card_shop::card_shop(engine::texture_atlas* in_atlas, const engine::rect& in_room)
    : part_abstract(in_atlas), room_(in_room) {}
card_shop::~card_shop() = default;

void card_shop::init() {
    kit::add_icon(this, kit::take_bottom(room_, BAND_HEIGHT, theme::GRID), atlas_->get_texture("shop/layer_btm"));
    pick_normal_ = add_child(engine::make<pick_normal>(atlas_, kit::row(room_, 0, 2, theme::GRID)));
    pick_3_ = add_child(engine::make<pick_3>(atlas_, kit::row(room_, 1, 2, theme::GRID)));
    game_manager::getInstance().add_event_listener(game_enum::EVENT_CARD_SHOP_CARD_ANI_RESET, this,
                                                   &card_shop::turn_cards_back);
}

void card_shop::turn_cards_back() {
    if (!visible()) return;
    pick_normal_->card_reset();
    pick_3_->card_reset();
}

void card_shop::deliver_paid_pick() { pick_3_->open_choice(); }

} // namespace packbound::ui::popups
