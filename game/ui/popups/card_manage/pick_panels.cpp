/*
 * Builds the two offers of the card counter, the normal pick and the three-card pick, from shared
 * board helpers that cut one rectangle into title, description, cards and buttons. A press goes
 * through the card manager, which answers with card indices; the panel gives them to its cards,
 * which turn from back to face and report the end by an event. That event carries the flow on: the
 * normal pick shows its card and frees its button, while the three-card pick counts its turned
 * cards and then opens the choice.
 */
#include "game/ui/popups/card_manage/pick_panels.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/card/card_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_scale.h"

namespace packbound::ui::popups::card_manage {
namespace {

namespace shop_enum = logic::shop::shop_enum;
using card_shop_util::confirm;
using card_shop_util::show_price;
using logic::card::card_manager;
using logic::card::card_enum::PICK_NORMAL_MULTI_COUNT;

/// A card on the counter is as wide as it is tall.
constexpr double CARD_SIZE = card_frame::DEFAULT_PIC_WIDTH;
constexpr engine::rect CARD{0, 0, CARD_SIZE, CARD_SIZE};
constexpr double QUESTION_SIZE = 64;
constexpr double TURN_INTERVAL_SEC = 0.1;

constexpr double TITLE_HEIGHT = 44;
/// Two lines of the description.
constexpr double DESC_HEIGHT = 56;
constexpr double CARD_GAP = 12;
// The title is cut off without a gap and the description with one, so 44 + 56 + 12 = 112 lie above
// the row and exactly one card's height is left for it.
constexpr double CONTENTS_HEIGHT = TITLE_HEIGHT + DESC_HEIGHT + CARD_GAP + CARD_SIZE;
/// Every price button of the shop wears its one face, stretched between its rounded ends.
/// The boards of the offers stretch between their framed corners.
constexpr engine::rect GROUND_GRID{36, 36, 592, 200};
/// The normal pick's board and the three-card pick's are of one size.
constexpr engine::rect PANEL_BOX{0, 0, 664, 272};

} // namespace

pick_card_back::pick_card_back(const engine::texture_atlas* in_atlas) {
    ui_util::init_img(this, in_atlas, "shop/card_back");
    kit::add_icon(this, kit::centered(CARD, QUESTION_SIZE, QUESTION_SIZE), in_atlas->get_texture("shop/question"));
}

// The face lies under the back and stays hidden until the card turns.
pick_card::pick_card(const engine::texture_atlas* in_atlas)
    : face_(add_child(engine::make<card_frame>(nullptr))), back_(add_child(engine::make<pick_card_back>(in_atlas))) {
    card_turn::show_side(back_.get(), face_.get(), false);
}

pick_card::~pick_card() = default;

// The turn is ended before the sprite itself is disposed, since its completion dispatches an event
// from this card.
void pick_card::on_dispose() {
    tween_.dispose_and_reset();
    sprite::on_dispose();
}

// The face gets its card while it is still hidden under the back, so the turn uncovers the right
// one. What follows the turn is left to whoever listens for the completion event.
void pick_card::set_ani(int in_card_index, double in_delay) {
    face_->set_info(in_card_index, 1);
    card_turn::turn(this, back_.get(), face_.get(), tween_, in_delay, CARD_ANI_DURATION,
                    {this, [this] { dispatch_event(EVENT_ANI_COMPLETE); }});
}

// A turn under way goes on to its end, so a pick still reaches its choice.
void pick_card::reset() { card_turn::show_side(back_.get(), face_.get(), false); }

namespace pick_board {

// Returns the room left under the title, from which the callers go on cutting. The ground is the
// atlas picture, stretched or at its own size, or a plain inset surface when there is no atlas, no
// name or no such texture.
engine::rect add_ground_and_title(engine::sprite* in_panel, const engine::texture_atlas* in_atlas,
                                  std::string_view in_ground, std::string_view in_title, std::string_view in_subtitle,
                                  bool in_stretches_ground, engine::weak<engine::display_object>& out_ground,
                                  engine::weak<engine::text_field>& out_title,
                                  engine::weak<engine::text_field>* out_subtitle) {
    engine::texture* const ground = in_atlas && !in_ground.empty() ? in_atlas->get_texture(in_ground) : nullptr;
    // Stretched, the fixed corners are 36 on each side: 36 + 592 + 36 = 664 across and 36 + 200 +
    // 36 = 272 down, the size of the board.
    if (ground && in_stretches_ground)
        out_ground = kit::add_face(in_panel, {ground, GROUND_GRID}, PANEL_BOX);
    else if (ground)
        out_ground = ui_util::init_img_using_texture(in_panel, ground, PANEL_BOX.x, PANEL_BOX.y);
    else
        out_ground = kit::add_surface(in_panel, kit::surface::inset, PANEL_BOX);
    engine::rect room = kit::centered(PANEL_BOX, PANEL_BOX.width - 2 * theme::MARGIN, CONTENTS_HEIGHT);
    const engine::rect title = kit::take_top(room, TITLE_HEIGHT, 0);
    // Title and subtitle each keep to their own half of the strip, one from the left and one from
    // the right. The title stays in its half even when there is no subtitle.
    out_title = kit::add_text(in_panel, kit::column(title, 0, 2, 0), in_title,
                              theme::text_style{theme::SIZE_HEADING, theme::LIGHT_GOLD}, text_align_enum::LEFT);
    if (!in_subtitle.empty()) {
        engine::text_field* const subtitle =
            kit::add_text(in_panel, kit::column(title, 1, 2, 0), in_subtitle,
                          theme::BODY_LIGHT.colored(theme::LIGHT_BLUE), text_align_enum::RIGHT);
        // Written only when a subtitle was made and the caller asked for it; otherwise the
        // caller's reference is left as it was.
        if (out_subtitle) *out_subtitle = subtitle;
    }
    return room;
}

engine::rect take_desc_box(engine::rect& out_room) { return kit::take_top(out_room, DESC_HEIGHT, CARD_GAP); }

engine::text_field* add_desc(engine::sprite* in_panel, const engine::rect& in_box, std::string_view in_desc,
                             const theme::text_style& in_style) {
    return kit::add_text(in_panel, in_box, in_desc, in_style, text_align_enum::LEFT);
}

// Cuts the card's place off the left of the row, together with a gap of 12, and leaves the rest in
// the caller's rectangle. Repeated calls therefore set cards side by side, and what remains after
// the last is the room for the buttons.
engine::ref<pick_card> add_card(engine::sprite* in_panel, const engine::texture_atlas* in_atlas,
                                engine::rect& out_row) {
    const engine::rect place = kit::take_left(out_row, CARD_SIZE, CARD_GAP);
    pick_card* const card = in_panel->add_child(engine::make<pick_card>(in_atlas));
    card->set_position(place.x, place.y);
    return card;
}

template <class Button>
engine::ref<Button> add_buy_btn(engine::sprite* in_panel, const engine::texture_atlas* in_atlas,
                                const engine::rect& in_box, engine::callback<> in_on_click) {
    // Every price button of the card shop sounds when touched, whatever it then does.
    const engine::callback<> on_press{in_panel, [in_on_click] {
                                          play_click();
                                          in_on_click();
                                      }};
    // The button is its picture, at the middle of the room it is given.
    engine::texture* const face = card_shop_util::pick_face(in_atlas);
    // Without a face texture the button is centered by the standard offer size instead.
    const engine::rect box =
        kit::centered(in_box, face ? face->width() : OFFER_WIDTH, face ? face->height() : OFFER_HEIGHT);
    Button* const button = in_panel->add_child(engine::make<Button>(face, on_press));
    button->set_position(box.x, box.y);
    return button;
}

// The template's body is in this source file, so each button type used elsewhere needs its
// instantiation here; another type without one would fail to link.
template engine::ref<buy_btn> add_buy_btn<buy_btn>(engine::sprite*, const engine::texture_atlas*, const engine::rect&,
                                                   engine::callback<>);
template engine::ref<btn_pick> add_buy_btn<btn_pick>(engine::sprite*, const engine::texture_atlas*, const engine::rect&,
                                                     engine::callback<>);
template engine::ref<buy_cooltime_btn> add_buy_btn<buy_cooltime_btn>(engine::sprite*, const engine::texture_atlas*,
                                                                     const engine::rect&, engine::callback<>);

} // namespace pick_board

pick_normal::pick_normal(const engine::texture_atlas* in_atlas) {
    engine::rect row = pick_board::add_ground_and_title(this, in_atlas, "shop/layer_top",
                                                        lang_text(lang_enum::CARD_PICK), "", true, img_bg_, txt_title_);
    txt_desc_ = pick_board::add_desc(this, pick_board::take_desc_box(row), lang_text(lang_enum::CARD_PICK_DESC));
    card_ = pick_board::add_card(this, in_atlas, row);
    // The turn over: the button again, the big card, and a notice of what was taken.
    card_->add_event_listener(pick_card::EVENT_ANI_COMPLETE, this, [this] {
        // The index shown here was stored when the pick was made. It cannot have been replaced by
        // another single pick meanwhile, because the button stays disabled for the whole turn.
        btn_pick_one_->enabled(true);
        card_manager::getInstance().show_pick_card(pick_index_, false, true);
        card_shop_util::show_take_notice(pick_index_);
    });
    // Reads the price afresh when the player confirms, not the one written on the button. The
    // whole sum must be affordable: at a unit cost of 30 and a count of ten, 300. With no price or
    // too little to pay, nothing is picked. The card on the counter takes no part in this.
    const auto pick_ten = [] {
        const auto price =
            logic::shop::shop_manager::getInstance().calc_product_cost_info(shop_enum::TYPE_CARD_PICK_NORMAL);
        if (price && logic::user::user_data::getInstance().check_enough_cost(price->pay_type,
                                                                             price->cost * PICK_NORMAL_MULTI_COUNT))
            card_manager::getInstance().pick_normal_multi(PICK_NORMAL_MULTI_COUNT);
    };
    const auto ask_ten = [this, pick_ten] { confirm(lang_text(lang_enum::CARD_PICK_MULTI_CONFIRM), {this, pick_ten}); };
    btn_pick_ten_ =
        pick_board::add_buy_btn<btn_pick>(this, in_atlas, kit::column(row, 0, 2, CARD_GAP), {this, ask_ten});
    const auto pick_one = [this] {
        const int index = card_manager::getInstance().pick_normal();
        // A negative index means no card was drawn; the button stays enabled and the card
        // unturned.
        if (index < 0) return;
        pick_index_ = index;
        card_->set_ani(index, 0);
        btn_pick_one_->enabled(false);
    };
    btn_pick_one_ =
        pick_board::add_buy_btn<btn_pick>(this, in_atlas, kit::column(row, 1, 2, CARD_GAP), {this, pick_one});
    // One reading of the price serves both buttons.
    if (const auto price =
            logic::shop::shop_manager::getInstance().calc_product_cost_info(shop_enum::TYPE_CARD_PICK_NORMAL)) {
        // With no price to be had, both buttons are left without price and caption.
        btn_pick_one_->set_info2(price->pay_type, price->cost, lang_text(lang_enum::CARD_PICK_1));
        btn_pick_ten_->set_info2(price->pay_type, price->cost * PICK_NORMAL_MULTI_COUNT,
                                 lang_text(lang_enum::CARD_PICK_10));
    }
}

bool pick_normal::card_reset() {
    if (!card_) return false;
    card_->reset();
    return true;
}

pick_3::pick_3(const engine::texture_atlas* in_atlas) {
    engine::rect row = pick_board::add_ground_and_title(
        this, in_atlas, "shop/layer_mid", lang_text(lang_enum::CARD_PICK_PREMIUM),
        lang_text(lang_enum::CARD_PICK_PREMIUM_DESC1), true, img_bg_, txt_title_, &txt_subtitle_);
    txt_desc_ =
        pick_board::add_desc(this, pick_board::take_desc_box(row), lang_text(lang_enum::CARD_PICK_PREMIUM_DESC2));
    // The cards share one counter, so the order in which they finish does not matter. The
    // comparison is for equality, so the choice is opened by the last card alone.
    for (int count = 0; count < CARD_COUNT; ++count) {
        card_vec_.push_back(pick_board::add_card(this, in_atlas, row));
        card_vec_.back()->add_event_listener(pick_card::EVENT_ANI_COMPLETE, this, [this] {
            if (++turned_count_ == CARD_COUNT) open_choice();
        });
    }
    const auto pick = [this] {
        // A pick paid for before is chosen first.
        if (logic::card::offer_pending_pick()) return;
        const auto drawn = card_manager::getInstance().pick_3();
        // Anything but a full set of cards changes nothing: the button stays and no card turns.
        if (!drawn || std::ssize(*drawn) != CARD_COUNT) return;
        // Besides holding the cards, this list marks a pick as under way: it is filled here and
        // emptied once the choice has been offered.
        pick_index_vec_ = *drawn;
        // Hidden until the choice opens, so that no second pick can start while the cards turn.
        btn_buy_->hide();
        turned_count_ = 0;
        // The cards start one after another, at 0, 0.1 and 0.2 seconds.
        for (int at = 0; at < CARD_COUNT; ++at) card_vec_[at]->set_ani(pick_index_vec_[at], at * TURN_INTERVAL_SEC);
    };
    const auto ask = [this, pick] { confirm(lang_text(lang_enum::CARD_PICK_PREMIUM_CONFIRM), {this, pick}); };
    btn_buy_ = pick_board::add_buy_btn<buy_btn>(this, in_atlas, row, {this, ask});
    show_price(btn_buy_, shop_enum::TYPE_CARD_PICK3_1);
}

// Turns the cards back without touching the pick under way, whose indices and count stay. False
// only when there are no cards.
bool pick_3::card_reset() {
    for (pick_card* const card : card_vec_) card->reset();
    return !card_vec_.empty();
}

// Reached from two sides, the last card's turn and the closing of the popup, and whichever comes
// first does the work. If the popup closes after one card has turned, the choice opens then;
// should the others still finish, the count reaches three but the emptied list ends the call at
// once.
void pick_3::open_choice() {
    if (pick_index_vec_.empty()) return;
    btn_buy_->show();
    logic::card::offer_pending_pick();
    pick_index_vec_.clear();
}

} // namespace packbound::ui::popups::card_manage
