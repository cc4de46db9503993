/*
 * Shows a row of cards, lets the player confirm one, grants it and closes. card_choice runs the
 * whole course, from ask() through take() to hide(), while its subclasses supply the cards and the
 * caption and change how a card is granted or what follows. did_click_ and claim_click() keep a
 * choice from being taken twice.
 */
#include "game/ui/popups/card_pick/card_choice.h"

#include "game/logic/achievement/achievement_enum.h"
#include "game/logic/achievement/achievement_manager.h"
#include "game/logic/card/card_shop_info/card_shop_info_manager.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/card_big_list/card_strip.h"
#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

using logic::card::card_shop_info::card_shop_info_manager;

constexpr double BACKDROP_ALPHA = 0.8;
constexpr double RIBBON_WIDTH = 680;
// The strip starts one margin below the ribbon, and the group's height is counted from here too.
constexpr double STRIP_Y = kit::RIBBON_HEIGHT + theme::MARGIN;

} // namespace

card_choice::card_choice() : popup_base(true, true, BACKDROP_ALPHA) {}

void card_choice::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, card_big_list::list::ATLAS);
}

void card_choice::init_contents() {
    init_group();
    kit::add_ribbon(group_, enums::WIDTH() / 2, kit::RIBBON_HEIGHT / 2, RIBBON_WIDTH, lang_text(caption_id()));
    strip_ = card_big_list::list::add(group_, STRIP_Y, {this, &card_choice::ask});
    group_width_ = enums::WIDTH();
    group_height_ = STRIP_Y + card_big_list::list::HEIGHT_WITH_BUTTONS;
    complete_init();
}

// The cards are read anew on each show. The middle is size / 2, so three cards start at the second
// and four at the third; an empty offer passes -1.
bool card_choice::show(popup_arg in_arg) {
    if (!popup_base::show(in_arg)) return false;
    remove_click_event();
    const std::vector<int> cards = offer();
    // From the middle one the player sees that there are more on both sides.
    const card_big_list::list::fill_data fill{atlas_.get(), cards, cards.empty() ? -1 : cards[cards.size() / 2]};
    strip_->make(atlas_.get(), &fill);
    // The strip's own records decide, not the offer's size: if it has made none, the popup closes
    // at once instead of leaving the player without a card to choose.
    if (strip_->records().empty()) {
        hide(false);
        return false;
    }
    return true;
}

void card_choice::ask(int in_card_index) {
    if (did_click_) return;
    card_shop_util::confirm(lang_text(lang_enum::CARD_TAKE_CONFIRM, card_shop_util::card_name(in_card_index)),
                            {this, [this, in_card_index] { take(in_card_index); }});
}

bool card_choice::grant(int in_card_index) {
    return logic::card::info::card_info_manager::getInstance().add_item(in_card_index, -1, 0, true, false) != nullptr;
}

void card_choice::take(int in_card_index) {
    // More than one question may be confirmed, so the click is claimed here as well as checked in
    // ask(); only the first gets through.
    if (!claim_click(*this)) return;
    // The notice, the achievement and on_taken() depend on the grant, but the popup closes either
    // way.
    if (grant(in_card_index)) {
        on_taken(in_card_index);
        card_shop_util::show_take_notice(in_card_index);
        logic::achievement::achievement_manager::getInstance().dispatch_complete(
            logic::achievement::achievement_enum::ID_CARD_PICK);
    }
    hide();
}

int card_pick_multi::caption_id() const { return lang_enum::CARD_SELECT_AMONG_3; }

// Replaces the base's add_item, so the answer of take_pending_pick alone decides whether the card
// counts as taken.
bool card_pick_multi::grant(int in_card_index) {
    return logic::card::info::card_info_manager::getInstance().take_pending_pick(in_card_index);
}

// The reset event goes out only when the base accepts the hide; a refused one leaves the shop's
// cards as they are.
bool card_pick_multi::hide(bool in_use_tween) {
    if (!card_choice::hide(in_use_tween)) return false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_CARD_SHOP_CARD_ANI_RESET);
    return true;
}

void card_pick_multi::onHide() {
    popup_with::onHide();
    // Comes last, after the base has finished its own hiding, as nothing here may need the popup
    // once the manager has let it go.
    popup_manager::getInstance().remove_item(id_of(*this));
}

std::vector<int> card_pick_select::offer() const { return card_shop_info_manager::getInstance().info().index_vec(); }

int card_pick_select::caption_id() const { return lang_enum::CARD_PICK_SELECT; }

// The card leaves the offer first, so a later offer() no longer lists it.
void card_pick_select::on_taken(int in_card_index) {
    card_shop_info_manager::getInstance().remove_item(in_card_index);
    logic::shop::shop_connect_manager::getInstance().buy_goods(logic::shop::shop_enum::TYPE_CARD_SELECT_1, false,
                                                               false);
}

void card_pick_select::onHide() {
    card_choice::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups
