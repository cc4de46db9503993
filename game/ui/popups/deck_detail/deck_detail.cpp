#include "game/ui/popups/deck_detail/deck_detail.h"

#include <algorithm>

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/deck_detail/deck_reward.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound::ui::popups::deck_detail {
namespace {

using logic::deck::deck_manager;
using logic::shop::shop_manager;
using deck_table = logic::deck::data::local_data;

// On the panel "bg", which keeps its size on every screen and for every deck: its night board holds the title block,
// its parchment the cards, in one row or two.
constexpr engine::rect HEADER{36, 64, 632, 168};
constexpr engine::rect CARDS{36, 248, 632, 418};
constexpr double DESC_HEIGHT = 56;
/// The reward box's ground, when the screen's atlas lacks it.
constexpr double REWARD_SIZE = 136;
// Both lines in the title font, without an outline.
constexpr theme::text_style TITLE_STYLE{24, theme::LIGHT_GOLD};
constexpr theme::text_style DESC_STYLE = theme::BODY_LIGHT.sized(20);

/// What the header leaves beside the reward box, which stands square at its left: the title block's room.
engine::rect title_room() {
    engine::rect room = HEADER.grown(-theme::GAP);
    kit::take_left(room, room.height);
    return room;
}

constexpr int MAX_IN_ONE_ROW = 4;
constexpr int IN_UPPER_ROW = 2;
constexpr engine::point CARD_PITCH{CARD_WIDTH + 20, CARD_HEIGHT + OVERLAY_LIFT + 8};

} // namespace

obj_reward::obj_reward(engine::texture* in_bg) {
    const engine::rect box{0, 0, in_bg ? in_bg->width() : REWARD_SIZE, in_bg ? in_bg->height() : REWARD_SIZE};
    // The ground takes the touch; the slot above it takes none.
    const engine::callback<> show_detail{this, [this] {
                                             if (data_) deck_reward::show_detail(*data_);
                                         }};
    if (in_bg) {
        img_bg_ = kit::add_icon(this, box, in_bg);
        kit::on_tap(img_bg_, show_detail);
    } else {
        img_bg_ = add_touch_area(this, box, show_detail);
    }
}

bool obj_reward::set_info(const logic::deck::data::deck_data* in_deck) {
    data_ = in_deck;
    if (slot_) remove_child(slot_.get(), true);
    slot_ = nullptr;
    if (!in_deck || !img_bg_) return false;
    // The slot stands in the middle of the ground.
    slot_ = deck_reward::add_slot(this, {0, 0, img_bg_->width(), img_bg_->height()}, *in_deck);
    return slot_ != nullptr;
}

void add_deck_header(engine::container* in_group, const engine::texture_atlas* in_atlas,
                     engine::ref<obj_reward>& out_reward, engine::ref<info_stat>& out_title) {
    engine::rect box = HEADER.grown(-theme::GAP);
    const engine::rect ground = kit::take_left(box, box.height);
    out_reward = engine::make<obj_reward>(in_atlas->get_texture("obj_bg"));
    in_group->add_child(out_reward)->set_position(ground.x, ground.y);

    out_title = engine::make<info_stat>();
    in_group->add_child(out_title)->set_position(box.x, box.y);
}

info_stat::info_stat() {
    // The title first, then the reward's name under it.
    engine::rect title{0, 0, title_room().width, title_room().height};
    const engine::rect desc = kit::take_bottom(title, DESC_HEIGHT, 0);
    txt_title_ = kit::add_text(this, title, "", TITLE_STYLE.titled());
    txt_desc_ = kit::add_text(this, desc, "", DESC_STYLE.titled());
}

bool info_stat::set_info(const logic::deck::data::deck_data* in_deck) {
    if (!in_deck) return false;
    const std::string tickets = deck_manager::getInstance().str_pet_select_item(in_deck->reward_type());
    txt_title_->set_text(lang_text(lang_enum::TXT_DECK, in_deck->name()) + (tickets.empty() ? "" : "\n" + tickets));
    txt_desc_->set_text(deck_reward::name(*in_deck));
    return true;
}

void add_deck_cards(engine::container* in_group, deck_card_list& io_cards, const deck_data& in_deck, bool in_has_deck) {
    const engine::rect& in_box = CARDS;
    // A second show while open puts in the new deck's places.
    for (deck_place* const card : io_cards) in_group->remove_child(card, true);
    io_cards.clear();
    const int count = in_deck.card_count();
    const bool has_two_rows = count > MAX_IN_ONE_ROW;
    const int in_upper = has_two_rows ? IN_UPPER_ROW : count;
    // The rows, each with the room of its lifted places above it, stand in the middle of the parchment.
    const double rows_height = OVERLAY_LIFT + CARD_HEIGHT + (has_two_rows ? CARD_PITCH.y : 0);
    const double top = in_box.y + std::trunc((in_box.height - rows_height) / 2) + OVERLAY_LIFT;
    for (int at = 0; at < count; ++at) {
        const bool is_lower = at >= in_upper;
        const double from_middle = is_lower ? at - in_upper - (count - in_upper - 1) / 2.0 : at - (in_upper - 1) / 2.0;
        engine::texture* const alarm = common_texture(embed_image_common_name::alarm_normal);
        deck_place* const card =
            in_has_deck ? static_cast<deck_place*>(
                              in_group->add_child(engine::make<deck_card_have>(in_deck.index(), at, alarm, true)))
                        : in_group->add_child(engine::make<deck_card>(in_deck.index(), at, alarm, false));
        card->refresh(in_deck.card_index_vec()[at]);
        card->set_position(in_box.center().x + from_middle * CARD_PITCH.x - CARD_WIDTH / 2,
                           top + (is_lower ? CARD_PITCH.y : 0));
        io_cards.emplace_back(card);
    }
}

bool deck_detail::show(popup_arg in_arg) {
    if (const deck_detail_arg* const given = in_arg.as<deck_detail_arg>()) deck_index_ = given->deck_index;
    if (!panel_popup::show(in_arg)) return false;
    if (!std::exchange(did_add_event_, true))
        deck_manager::getInstance().add_event_listener(deck_manager::EVENT_TAKE, this, &deck_detail::on_take);
    const deck_data* const deck = deck_table::getInstance().get_data_using_index(deck_index_);
    if (!set_info(deck)) return false;
    add_deck_cards(group_, card_vec_, *deck, false);
    refresh_btn(*deck);
    obj_reward_->set_info(deck);
    info_stat_->set_info(deck);
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    return true;
}

void deck_detail::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, DECK_DETAIL_ATLAS);
}

void deck_detail::init_contents() {
    // The panel has no title of its own; its close button comes after the header.
    builds_close_later_ = true;
    init_panel({});
    add_deck_header(group_, atlas_.get(), obj_reward_, info_stat_);
    btn_close_ = add_panel_close();
    // Both buttons are the popup's own price picture, at its size, on the middle of the take button's place.
    engine::texture* const face = atlas_->get_texture("btn_buy");
    const engine::rect box =
        kit::centered(BUTTON_BOX, face ? face->width() : OFFER_WIDTH, face ? face->height() : OFFER_HEIGHT);
    // The take button only shows: locked, it takes no touch.
    btn_buy_ = group_->add_child(engine::make<buy_btn>(face, engine::callback<>{this, &deck_detail::buy}));
    btn_take_ = group_->add_child(engine::make<take_btn>(face, engine::callback<>{this, [] {}}));
    btn_buy_->set_position(box.x, box.y);
    btn_take_->set_position(box.x, box.y);
    btn_buy_->set_visible(false);
    btn_take_->set_visible(false);
    complete_init();
}

bool deck_detail::set_info(const deck_data* in_deck) {
    if (!in_deck || in_deck->card_count() == 0) {
        hide(false);
        return false;
    }
    return true;
}

void deck_detail::refresh_btn(const deck_data& in_deck) {
    const deck_manager& decks = deck_manager::getInstance();
    is_locked_ = false;
    const auto offer =
        decks.get_shop_item_vec_part(in_deck.type(), false).value_or(logic::deck::util_deck_shop::deck_list{});
    if (std::find(offer.begin(), offer.end(), &in_deck) == offer.end()) {
        btn_buy_->set_visible(false);
        btn_take_->set_visible(false);
        return;
    }
    is_locked_ = decks.is_locked(&in_deck);
    if (is_locked_) {
        btn_take_->set_info(true);
        btn_take_->set_visible(true);
        btn_buy_->set_visible(false);
        return;
    }
    const auto price = shop_manager::getInstance().calc_product_cost_info2(in_deck.cost_type(), in_deck.cost_value());
    btn_buy_->set_info(price.pay_type, price.cost);
    btn_buy_->set_visible(true);
    btn_take_->set_visible(false);
}

void deck_detail::buy() {
    if (did_click_) return;
    play_click();
    if (deck_manager::getInstance().buy(deck_index_)) did_click_ = true;
}

void deck_detail::on_take(int in_deck_index) {
    const deck_manager& decks = deck_manager::getInstance();
    if (decks.is_enable_receive_reward(in_deck_index, true)) decks.show_detail_have_popup(in_deck_index, false);
    hide();
}

bool deck_detail::hide(bool in_use_tween) {
    if (!popup_with::hide(in_use_tween)) return false;
    shop_manager::getInstance().check_hide_stat();
    game_etc_manager::getInstance().dispatch_resume();
    return true;
}

void deck_detail::onHide() {
    if (std::exchange(did_add_event_, false)) deck_manager::getInstance().remove_event_listeners(this);
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void deck_detail::on_dispose() {
    for (engine::ref<deck_place>& card : card_vec_) card.dispose_and_reset();
    card_vec_.clear();
    btn_buy_ = kit::clear(btn_buy_.get());
    btn_take_ = kit::clear(btn_take_.get());
    btn_close_.dispose_and_reset();
    obj_reward_.dispose_and_reset();
    info_stat_.dispose_and_reset();
    popup_with::on_dispose();
}

} // namespace packbound::ui::popups::deck_detail
