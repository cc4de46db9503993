#include "game/ui/popups/deck_detail/deck_card.h"

#include <cmath>

#include "game/logic/card/card_manager.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::deck_detail {
namespace {

using logic::deck::info::deck_info_manager;

constexpr double OVERLAY_ALPHA = 0.5;
constexpr double SLIDE_SEC = 1;
/// The mark stands at its own size over the card's upper right corner.
constexpr engine::point ALARM_CENTER{CARD_WIDTH - 10, 8};

/// A small frame of the slot's card, at the card's size, whose touch goes to the slot.
card_frame* add_frame(deck_card_have* in_slot, engine::callback<card_frame*> in_on_touch, int in_card_index) {
    card_frame* const frame =
        in_slot->add_child(engine::make<card_frame>(std::move(in_on_touch), CARD_WIDTH, CARD_HEIGHT));
    if (in_card_index >= 0) frame->set_info(in_card_index, 1);
    return frame;
}

void remove_overlay(engine::ref<card_frame>& io_overlay) {
    if (!io_overlay) return;
    engine::kill_tweens_of(io_overlay);
    io_overlay->remove_from_parent(true);
    io_overlay.reset();
}

} // namespace

void deck_card_have::init() {
    card_ = add_frame(this, {this, &deck_card_have::on_touch}, card_index_);
    add_child(img_alarm_);
    img_alarm_->set_touchable(false);
    img_alarm_->set_position(std::round(ALARM_CENTER.x - img_alarm_->width() / 2),
                             std::round(ALARM_CENTER.y - img_alarm_->height() / 2));
    img_alarm_->set_visible(false);
}

void deck_card_have::refresh(int in_card_index) {
    card_index_ = in_card_index;
    card_->set_info(card_index_, has_deck_ ? 0 : 1);
    // The copy at hand is of the same card.
    if (card_overlay_) card_overlay_->set_info(card_index_, 1);
    refresh_equip();
}

void deck_card_have::refresh_equip() {
    img_alarm_->set_visible(false);
    const auto* const owned = has_deck_ ? deck_info_manager::getInstance().get_item(deck_index_) : nullptr;
    const bool is_equipped = owned && (owned->did_receive_reward || owned->is_equipped_card(card_index_));
    if (is_equipped) {
        // The copy at hand goes, then the card shows in colour.
        remove_overlay(card_overlay_);
        card_->set_count(card_index_, 1);
        return;
    }
    // An owned deck's place stays grey; a place of a deck not owned took its colour in `refresh`.
    if (logic::card::info::card_info_manager::getInstance().get_count(card_index_) <= 0)
        return remove_overlay(card_overlay_);
    if (!card_overlay_) {
        // The copy at hand hovers in colour above the card, beneath the mark.
        card_overlay_ = add_frame(this, {this, &deck_card_have::on_touch}, card_index_);
        set_child_index(card_overlay_.get(), child_index(card_.get()) + 1);
        card_overlay_->set_y(-OVERLAY_LIFT);
        card_overlay_->set_alpha(OVERLAY_ALPHA);
    }
    card_overlay_->set_visible(true);
    img_alarm_->set_visible(true);
}

// A card is a picture, not a button: its touch is silent.
void deck_card_have::on_touch() {
    if (has_deck_ && card_overlay_ && card_overlay_->visible()) {
        equip();
    } else {
        logic::card::card_manager::getInstance().show_card_big_list_using_deck(deck_index_, card_index_);
    }
}

bool deck_card_have::equip() {
    if (!card_overlay_ || !card_overlay_->visible() || did_click_overlay_ ||
        !deck_info_manager::getInstance().get_item(deck_index_))
        return false;
    did_click_overlay_ = true;
    img_alarm_->set_visible(false);
    const auto place = [this] {
        did_click_overlay_ =
            logic::deck::deck_manager::getInstance().equip_card(deck_index_, card_index_, order_index_);
        // The owned deck's screen refreshes its place on the deck's event; a deck card has no screen that does.
        if (did_click_overlay_ && dynamic_cast<deck_card*>(this)) refresh_equip();
    };
    engine::kill_tweens_of(card_overlay_);
    engine::tween_to(card_overlay_, SLIDE_SEC).y(0).on_complete({this, place});
    return true;
}

} // namespace packbound::ui::popups::deck_detail
