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
card_frame* add_frame(deck_place* in_slot, engine::callback<card_frame*> in_on_touch, int in_card_index) {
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

template <class Fields> void deck_place_of<Fields>::init() {
    this->card_ = add_frame(this, {this, &deck_place_of::on_touch}, this->card_index_);
    add_child(this->img_alarm_);
    this->img_alarm_->set_touchable(false);
    this->img_alarm_->set_position(std::round(ALARM_CENTER.x - this->img_alarm_->width() / 2),
                                   std::round(ALARM_CENTER.y - this->img_alarm_->height() / 2));
    this->img_alarm_->set_visible(false);
}

template <class Fields> void deck_place_of<Fields>::refresh(int in_card_index) {
    this->card_index_ = in_card_index;
    // An owned deck's place shows grey until its card is put in; a place of a deck not owned, in colour.
    this->card_->set_info(this->card_index_, Fields::reads_equipped ? 0 : 1);
    refresh_equip();
}

template <class Fields> void deck_place_of<Fields>::refresh_equip() {
    const int held = logic::card::info::card_info_manager::getInstance().get_count(this->card_index_);
    if constexpr (Fields::reads_equipped) {
        this->img_alarm_->set_visible(false);
        const auto* const owned =
            this->has_deck_ ? deck_info_manager::getInstance().get_item(this->deck_index_) : nullptr;
        if (owned && (owned->did_receive_reward || owned->is_equipped_card(this->card_index_))) {
            // The copy at hand goes, then the card shows in colour.
            remove_overlay(this->card_overlay_);
            this->card_->set_count(this->card_index_, 1);
            return;
        }
        if (held <= 0) return remove_overlay(this->card_overlay_);
    } else {
        // Whether the card is put in anywhere plays no part.
        if (held <= 0) {
            remove_overlay(this->card_overlay_);
            this->img_alarm_->set_visible(false);
            return;
        }
    }
    if (!this->card_overlay_) {
        // The copy at hand hovers in colour above the card, beneath the mark.
        this->card_overlay_ = add_frame(this, {this, &deck_place_of::on_touch}, this->card_index_);
        set_child_index(this->card_overlay_.get(), child_index(this->card_.get()) + 1);
        this->card_overlay_->set_y(-OVERLAY_LIFT);
        this->card_overlay_->set_alpha(OVERLAY_ALPHA);
    }
    this->card_overlay_->set_visible(true);
    this->img_alarm_->set_visible(true);
}

// A card is a picture, not a button: its touch is silent.
template <class Fields> void deck_place_of<Fields>::on_touch() {
    if (this->has_deck_ && this->card_overlay_ && this->card_overlay_->visible()) {
        equip();
    } else {
        logic::card::card_manager::getInstance().show_card_big_list_using_deck(this->deck_index_, this->card_index_);
    }
}

template <class Fields> bool deck_place_of<Fields>::equip() {
    if (!this->card_overlay_ || !this->card_overlay_->visible() || this->did_click_overlay_ ||
        !deck_info_manager::getInstance().get_item(this->deck_index_))
        return false;
    this->did_click_overlay_ = true;
    this->img_alarm_->set_visible(false);
    const auto place = [this] {
        this->did_click_overlay_ = logic::deck::deck_manager::getInstance().equip_card(
            this->deck_index_, this->card_index_, this->order_index_);
        // The owned deck's screen refreshes its place on the deck's event; a place of a deck not owned has no screen
        // that does, and refreshes itself.
        if constexpr (!Fields::reads_equipped) {
            if (this->did_click_overlay_) refresh_equip();
        }
    };
    engine::kill_tweens_of(this->card_overlay_);
    engine::tween_to(this->card_overlay_, SLIDE_SEC).y(0).on_complete({this, place});
    return true;
}

template class deck_place_of<deck_card_have_fields>;
template class deck_place_of<deck_card_fields>;

} // namespace packbound::ui::popups::deck_detail
