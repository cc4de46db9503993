#include "game/ui/popups/deck_manage/deck_rows.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/card/data/card_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/ui/common/buy_btn/buy_btn.h"
#include "game/ui/popups/deck_detail/deck_reward.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/widgets/touch_area.h"

#include <optional>

namespace packbound::ui::popups::deck_manage {
namespace {

using logic::deck::deck_manager;
using logic::deck::data::deck_data;

constexpr double ROW_WIDTH = 648;

constexpr engine::rect SHOP_SLOT{16, 22, 120, 120};
/// Right of the reward's slot and of the count that juts from it.
constexpr double TEXTS_X = 180;
constexpr engine::rect SHOP_TEXTS{TEXTS_X, 12, 308, 140};
constexpr engine::rect SHOP_BUTTON{492, 14, OFFER_WIDTH, OFFER_HEIGHT};
constexpr double NAME_HEIGHT = 42;
constexpr theme::text_style SHOP_LINE = theme::CAPTION;

constexpr engine::rect OWNED_SLOT{16, 8, 120, 120};
/// A boss deck's card hangs from the box's corner at the card's own 140 x 140, inside the row.
constexpr engine::rect BOSS_SLOT{16, 6, 140, 140};
constexpr engine::rect OWNED_TEXTS{TEXTS_X, 6, 304, 128};
/// The action button stands where the shop's buy button does, on the same face.
constexpr engine::rect OWNED_BUTTON{492, (inventory::list::ROW_HEIGHT - OFFER_HEIGHT) / 2, OFFER_WIDTH, OFFER_HEIGHT};
constexpr theme::text_style COMPLETE_STYLE{theme::SIZE_BODY, 0xFFCC00};
/// The rows' grounds stretch between their rounded corners.
constexpr engine::rect ROW_GRID{40, 40, 568, 72};

/// A ground of the screen's atlas, or the kit's surface without it.
scale9_image* add_ground(engine::container* in_parent, const engine::texture_atlas* in_atlas, std::string_view in_frame,
                         kit::surface in_fallback, double in_height) {
    const engine::rect box{0, 0, ROW_WIDTH, in_height};
    if (engine::texture* const ground = in_atlas ? in_atlas->get_texture(in_frame) : nullptr)
        return kit::add_face(in_parent, {ground, ROW_GRID}, box);
    return kit::add_surface(in_parent, in_fallback, box);
}

} // namespace

void shop::list::item::init() {
    img_bg_ = add_ground(this, atlas_, "shop/list", kit::surface::paper, ROW_HEIGHT);
    // Left of the buttons the row opens the deck's detail, silently; the strip right of them does nothing. The slot
    // and the texts lie above it.
    touch_area_ =
        add_touch_area(this, {0, 0, SHOP_BUTTON.x, ROW_HEIGHT}, unless_dragged({this, [this] { on_click(); }}));
    set_click_area(nullptr);
    // The name over three lines: the reward, the cards it needs, and the cards held or, while locked, the unlock.
    engine::rect lines = SHOP_TEXTS;
    txt_name_ = kit::add_text(this, kit::take_top(lines, NAME_HEIGHT, 0), "", theme::HEADING.sized(theme::SIZE_TAB),
                              text_align_enum::LEFT);
    const auto add_line = [&](int in_line, theme::color in_color) {
        return kit::add_text(this, kit::row(lines, in_line, 3, 0), "", SHOP_LINE.colored(in_color),
                             text_align_enum::LEFT);
    };
    txt_reward_ = add_line(0, theme::TEXT_ACCENT);
    txt_need_card_ = add_line(1, theme::TEXT_MUTED);
    txt_have_card_ = add_line(2, theme::TEXT_MUTED);
    txt_unlock_ = add_line(2, theme::TEXT_BAD);
    engine::texture* const buy_face = atlas_ ? atlas_->get_texture("btn_buy") : nullptr;
    const engine::callback<> buy =
        clicks_unless_dragged({this, [this] { deck_manager::getInstance().buy(deck_data_->index()); }});
    btn_buy_ = add_child(engine::make<buy_btn>(buy_face, buy));
    btn_buy_->set_position(SHOP_BUTTON.x, SHOP_BUTTON.y);
    // The take button stands where the buy button does, in the same face. It only shows: an open deck's takes a touch
    // and does nothing with it, a locked deck's is disabled.
    btn_take_ = add_child(engine::make<take_btn>(buy_face, engine::callback<>{this, [] {}}));
    btn_take_->set_position(SHOP_BUTTON.x, SHOP_BUTTON.y);
}

bool shop::list::item::set_info(const deck_data* const& in_deck) {
    if (!in_deck) return false;
    deck_data_ = in_deck;
    return true;
}

void shop::list::item::refresh() {
    // During a strong fling the rows keep what they show; the list redraws them when it ends.
    if (is_strong_auto_move() || !deck_data_) return;
    const deck_manager& decks = deck_manager::getInstance();
    const deck_data& deck = *deck_data_;

    txt_name_->set_text(deck.name());
    txt_reward_->set_text(lang_text(lang_enum::DECK_REWARD, deck_reward::name(deck)));
    txt_need_card_->set_text(lang_text(lang_enum::NEED_CARD, deck.card_count()));
    txt_have_card_->set_text(lang_text(lang_enum::HAVE_CARD, decks.get_have_count_using_data(&deck, true)));

    // A locked deck is not priced: its take button stands disabled.
    const bool is_locked = decks.is_locked(&deck);
    std::optional<logic::shop::cost_data> price;
    if (!is_locked)
        price.emplace(
            logic::shop::shop_manager::getInstance().calc_product_cost_info2(deck.cost_type(), deck.cost_value()));
    const bool has_price = price && price->cost != 0;
    btn_take_->set_visible(!has_price);
    btn_take_->set_info(is_locked);
    btn_buy_->set_visible(has_price);
    if (has_price) btn_buy_->set_info(price->pay_type, price->cost);

    if (slot_) remove_child(slot_.get(), true);
    slot_ = deck_reward::add_slot(this, SHOP_SLOT, deck);

    // Until the deck's stage is cleared, the unlock stands where the held count does.
    const bool is_open = decks.is_enable_appear(deck.appear_level(), deck.appear_stage_level());
    txt_have_card_->set_visible(is_open);
    txt_unlock_->set_visible(!is_open);
    if (!is_open)
        txt_unlock_->set_text(lang_text(lang_enum::UNLOCK_AFTER_CLEAR,
                                        logic::stage_data::stage_data_enum::str_lv(deck.appear_level()),
                                        deck.appear_stage_level()));
}

void shop::list::item::on_click() { deck_manager::getInstance().show_detail_popup(deck_data_->index()); }

void inventory::list::contents::contents_abstract::init_view(std::string_view in_frame) {
    img_bg_ = ::packbound::ui::popups::deck_manage::add_ground(this, atlas_, in_frame, kit::surface::inset,
                                                               inventory::list::ROW_HEIGHT);
    // Left of the button the row opens the deck's detail, silently; the strip right of the button does nothing. The
    // slot and the texts lie above it.
    touch_area_ = add_touch_area(
        this, {0, 0, OWNED_BUTTON.x, inventory::list::ROW_HEIGHT},
        owner_->unless_dragged(
            {this, [this] { deck_manager::getInstance().show_detail_have_popup(deck_.index(), false); }}));
    btn_action_ = add_child(engine::make<deck_action_btn>(
        atlas_ ? atlas_->get_texture("btn_buy") : nullptr,
        owner_->clicks_unless_dragged({this, [this] { act_on_deck(btn_action_->type(), deck_.index()); }})));
    btn_action_->set_position(OWNED_BUTTON.x, OWNED_BUTTON.y);
}

void inventory::list::contents::contents_abstract::set_action(int in_type) { btn_action_->set_info(in_type); }

inventory::list::contents::contents_normal::contents_normal(const engine::texture_atlas* in_atlas,
                                                            const deck_data& in_deck, inventory::list::item* in_owner)
    : contents_abstract(in_atlas, in_deck, in_owner) {
    init_view("inventory/list");
    const deck_manager& decks = deck_manager::getInstance();
    std::string tickets = decks.str_pet_select_item(deck_.reward_type());
    if (!tickets.empty()) tickets.insert(0, "\n");
    const double size = tickets.empty() ? theme::SIZE_BODY : theme::SIZE_SMALL;
    // The name over the strip of cards, then the reward's slot; then the completion line in place of both, or the
    // strip; the button's action comes last.
    engine::rect room = OWNED_TEXTS;
    const engine::rect strip = kit::take_bottom(room, card::STRIP_HEIGHT);
    txt_name_ = kit::add_text(this, room, deck_.name() + " " + decks.str_progress(deck_.index()) + tickets,
                              theme::BODY_LIGHT.sized(size), text_align_enum::LEFT);
    slot_ = deck_reward::add_slot(this, OWNED_SLOT, deck_);
    if (decks.is_complete(deck_.index())) {
        txt_name_->set_visible(false);
        txt_complete_ =
            kit::add_text(this, OWNED_TEXTS, lang_text(lang_enum::TXT_DECK_COMPLETE, deck_.name()) + tickets,
                          COMPLETE_STYLE.sized(size), text_align_enum::LEFT);
    } else {
        engine::texture* const empty = atlas_->get_texture("inventory/card_empty");
        card::card_list* const places =
            add_child(engine::make<card::card_list>(atlas_->get_texture("inventory/card_fill"), empty, empty));
        places->set_position(strip.x, strip.y);
        places->refresh(&deck_);
    }
    set_action(deck_action_type(deck_));
}

inventory::list::contents::contents_boss::contents_boss(const engine::texture_atlas* in_atlas, const deck_data& in_deck,
                                                        inventory::list::item* in_owner)
    : contents_abstract(in_atlas, in_deck, in_owner) {
    init_view("inventory/list_boss");
    // A boss deck whose card is missing shows its ground and an empty button only.
    const auto* const boss = deck_manager::getInstance().get_card_data(&deck_);
    if (!boss) return;
    // The name, the reward, then the boss card's slot.
    txt_name_ =
        kit::add_text(this, kit::row(OWNED_TEXTS, 0, 2, 0), lang_text(lang_enum::DECK_BOSS) + "_" + boss->name(),
                      theme::BODY_LIGHT, text_align_enum::LEFT);
    const deck_reward::bounty bounty = deck_reward::add_bounty(
        this, kit::row(OWNED_TEXTS, 1, 2, 0), deck_, theme::SIZE_HEADING, theme::SIZE_SMALL, text_align_enum::LEFT);
    img_reward_ = bounty.picture;
    txt_value_ = bounty.text;
    slot_ = deck_reward::add_slot(this, BOSS_SLOT, deck_);
    const int action = deck_action_type(deck_);
    set_action(action == deck_action_btn::TYPE_EQUIP ? deck_action_btn::TYPE_SHOW_DETAIL : action);
}

bool inventory::list::item::set_info(const deck_data* const& in_deck) {
    if (!in_deck) return false;
    deck_data_ = in_deck;
    return true;
}

void inventory::list::item::init() {
    // The contents take every touch on the row.
    set_click_area(nullptr);
}

void inventory::list::item::refresh() {
    // During a strong fling the rows keep what they show; the list redraws them when it ends.
    if (is_strong_auto_move()) return;
    const deck_data& deck = *info();
    // The old contents go before the new ones are built.
    if (contents_) remove_child(contents_.get(), true);
    engine::ref<inventory::list::contents::contents_abstract> made;
    if (deck.type() == logic::deck::deck_enum::TYPE_BOSS)
        made = engine::make<inventory::list::contents::contents_boss>(atlas_, deck, this);
    else
        made = engine::make<inventory::list::contents::contents_normal>(atlas_, deck, this);
    add_child(made.get());
    contents_ = made.get();
}

} // namespace packbound::ui::popups::deck_manage
