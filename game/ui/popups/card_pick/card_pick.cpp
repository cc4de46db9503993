/*
 * Shows one card over slowly turning rays, either face up at once or turned over after a short
 * wait. init_contents() builds the fixed parts, and each show() replaces the card, so the popup
 * can go from one pick to the next. The pick button stays disabled until a turn is over, and
 * hiding resumes the game and resets the shop's cards.
 */
#include "game/ui/popups/card_pick/card_pick.h"

#include <numbers>

#include "game/logic/card/card_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/ui/card_frame/big/card_frame_big.h"
#include "game/ui/card_frame/card_frame.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/popups/card_pick/turning_card.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

constexpr double BACKDROP_ALPHA = 0.8;
constexpr double CARD_SCALE = 1.25;
// The card lies at the group's origin, and the button, the close button and the rays are placed
// from it, so a new CARD_SCALE moves them along.
constexpr engine::rect CARD{0, 0, card_frame_front::WIDTH* CARD_SCALE, card_frame_front::HEIGHT* CARD_SCALE};
constexpr engine::rect PICK_BUTTON =
    kit::centered({0, CARD.height + theme::MARGIN, CARD.width, OFFER_HEIGHT}, OFFER_WIDTH, OFFER_HEIGHT);
constexpr engine::point CLOSE_CENTER{CARD.width + 44, 24};
constexpr engine::rect RAYS = kit::centered(CARD, 1040, 1040);
// A full circle takes 48 seconds, 2 pi over pi / 24.
constexpr double RAYS_RADIANS_PER_SEC = std::numbers::pi / 24;
constexpr theme::color PICK_DESC_COLOR = 0x009999;
constexpr double TURN_DELAY_SEC = 0.5;
constexpr double HALF_TURN_SEC = 0.1;

} // namespace

card_pick::card_pick() : popup_with(true, true, BACKDROP_ALPHA) {}
// Defined here because the header only forward-declares the card classes, which are complete in
// this file.
card_pick::~card_pick() = default;

void card_pick::init_contents() {
    init_group();
    engine::image* const rays = kit::add_icon(group_, RAYS, atlas_->get_texture("rays"));
    // With the pivot in the middle, the position must be the centre too, and the rays then spin in
    // place.
    rays->center_pivot();
    rays->set_position(RAYS.center().x, RAYS.center().y);
    // Scaled by the seconds passed, so the speed does not depend on the frame rate.
    add_event_listener(engine::ENTER_FRAME, rays,
                       [rays](double in_sec) { rays->set_rotation(rays->rotation() + in_sec * RAYS_RADIANS_PER_SEC); });

    kit::add_close_button(group_, CLOSE_CENTER.x, CLOSE_CENTER.y, {this, &card_pick::onClose});
    btn_pick_ = group_->add_child(engine::make<btn_pick>(card_shop_util::pick_face(atlas_.get()),
                                                         engine::callback<>{this, &card_pick::pick_again}));
    btn_pick_->set_position(PICK_BUTTON.x, PICK_BUTTON.y);
    btn_pick_->set_desc_color(PICK_DESC_COLOR);
    card_shop_util::show_price(btn_pick_, logic::shop::shop_enum::TYPE_CARD_PICK_NORMAL,
                               lang_text(lang_enum::PICK_DIRECT));
    group_width_ = CARD.width;
    // The button's row counts towards the height only for a pick; the rays never count.
    group_height_ = arg_.is_pick ? PICK_BUTTON.bottom() : CARD.height;
    complete_init();
}

bool card_pick::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    // The old card goes before the lookup, so an unknown index leaves no earlier card behind.
    drop_card();
    const auto* const picked = card_shop_util::find_card(arg_.pick_idx);
    if (!picked) {
        hide(false);
        return false;
    }
    // The listener keeps the pointer to the card's data, which must therefore still be valid when
    // the atlas arrives.
    front_ = engine::make<card_frame_front>();
    // The face fills itself once its atlas is there.
    front_->add_event_listener(card_frame_front::EVENT_LOADED, this,
                               [this, picked] { front_->set_info(picked, false); });
    back_ = engine::make<card_frame_back>(nullptr, arg_.pick_idx);
    card_ = group_->add_child(engine::make<turning_card>(back_, front_));
    card_->set_scale(CARD_SCALE);

    // No card is bought before the last one has been seen.
    btn_pick_->set_visible(arg_.is_pick);
    btn_pick_->enabled(!arg_.need_ani);
    // A wait left from an earlier show would otherwise turn the new card too early.
    turn_later_.clear_timeout();
    if (arg_.need_ani) {
        // The back's picture arrives while the card waits, and the fold turns it about its middle.
        card_->lay(false);
        turn_later_.set_timeout({this,
                                 [this] {
                                     card_->turn(0, HALF_TURN_SEC, {this, [this] { btn_pick_->enabled(true); }});
                                 }},
                                TURN_DELAY_SEC * 1000);
    } else {
        card_->lay(true);
    }
    return true;
}

// On the first show there is no back yet, hence the check.
void card_pick::drop_card() {
    if (back_) back_->clear();
    back_.reset();
    kit::clear(card_);
}

void card_pick::on_dispose() {
    // The timeout's callback uses card_, so it is cancelled before the card is dropped.
    turn_later_.clear_timeout();
    drop_card();
    popup_with::on_dispose();
}

// Ignored while the popup is closing, so that no card is picked into a popup on its way out.
void card_pick::pick_again() {
    if (tween_state() == tween_enum::STATE_PLAYING_HIDE) return;
    play_click();
    auto& cards = logic::card::card_manager::getInstance();
    cards.show_pick_card(cards.pick_normal(), true, true);
}

// Also reached from show() when the card is not found, so the game resumes in that case too.
bool card_pick::hide(bool in_use_tween) {
    if (!popup_with::hide(in_use_tween)) return false;
    game_etc_manager::getInstance().dispatch_resume();
    game_manager::getInstance().dispatch_event(game_enum::EVENT_CARD_SHOP_CARD_ANI_RESET);
    return true;
}

void card_pick::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
