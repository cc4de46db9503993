#include "game/ui/popups/card_manage/pick_panels.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/card/card_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/popups/card_pick/card_shop_util.h"
#include "game/ui/screen.h"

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

// The face is made before the back, whatever order a compiler gives to arguments.
pick_card::pick_card(const engine::texture_atlas* in_atlas) : pick_card(engine::make<card_frame>(nullptr), in_atlas) {}

pick_card::pick_card(const engine::ref<card_frame>& in_face, const engine::texture_atlas* in_atlas)
    : turning_card(engine::make<pick_card_back>(in_atlas), in_face.get()) {}

void pick_card::set_ani(int in_card_index, double in_delay) {
    static_cast<card_frame*>(face())->set_info(in_card_index, 1);
    turn(in_delay, CARD_ANI_DURATION, {this, [this] { dispatch_event(EVENT_ANI_COMPLETE); }});
}

// A turn under way goes on to its end, so a pick still reaches its choice.
void pick_card::reset() { show_side(false); }

engine::rect pick_panel::init_plate(std::string_view in_ground, std::string_view in_title, std::string_view in_subtitle,
                                    std::string_view in_desc, bool in_stretches_ground,
                                    const theme::text_style& in_desc_style,
                                    engine::weak<engine::text_field>* out_subtitle) {
    engine::rect room = init_ground_and_title(in_ground, in_title, in_subtitle, in_stretches_ground, out_subtitle);
    add_desc(take_desc_box(room), in_desc, in_desc_style);
    return room;
}

engine::rect pick_panel::init_ground_and_title(std::string_view in_ground, std::string_view in_title,
                                               std::string_view in_subtitle, bool in_stretches_ground,
                                               engine::weak<engine::text_field>* out_subtitle) {
    engine::texture* const ground = atlas_ && !in_ground.empty() ? atlas_->get_texture(in_ground) : nullptr;
    if (ground && in_stretches_ground)
        img_bg_ = kit::add_face(this, {ground, GROUND_GRID}, box_);
    else if (ground)
        img_bg_ = ui_util::init_img_using_texture(this, ground, box_.x, box_.y);
    else
        img_bg_ = kit::add_surface(this, kit::surface::inset, box_);
    engine::rect room = kit::centered(box_, box_.width - 2 * theme::MARGIN, CONTENTS_HEIGHT);
    const engine::rect title = kit::take_top(room, TITLE_HEIGHT, 0);
    txt_title_ = kit::add_text(this, kit::column(title, 0, 2, 0), in_title,
                               theme::text_style{theme::SIZE_HEADING, theme::LIGHT_GOLD}, text_align_enum::LEFT);
    if (!in_subtitle.empty()) {
        engine::text_field* const subtitle =
            kit::add_text(this, kit::column(title, 1, 2, 0), in_subtitle, theme::BODY_LIGHT.colored(theme::LIGHT_BLUE),
                          text_align_enum::RIGHT);
        if (out_subtitle) *out_subtitle = subtitle;
    }
    return room;
}

engine::rect pick_panel::take_desc_box(engine::rect& out_room) {
    return kit::take_top(out_room, DESC_HEIGHT, CARD_GAP);
}

void pick_panel::add_desc(const engine::rect& in_box, std::string_view in_desc, const theme::text_style& in_style) {
    txt_desc_ = kit::add_text(this, in_box, in_desc, in_style, text_align_enum::LEFT);
}

void pick_panel::add_card(engine::rect& out_row) {
    const engine::rect place = kit::take_left(out_row, CARD_SIZE, CARD_GAP);
    card_vec_.emplace_back(add_child(engine::make<pick_card>(atlas_)))->set_position(place.x, place.y);
}

template <class Button> Button* pick_panel::add_buy_btn(const engine::rect& in_box, engine::callback<> in_on_click) {
    // Every price button of the card shop sounds when touched, whatever it then does.
    const engine::callback<> on_press{this, [in_on_click] {
                                          play_click();
                                          in_on_click();
                                      }};
    // The button is its picture, at the middle of the room it is given.
    engine::texture* const face = card_shop_util::pick_face(atlas_);
    const engine::rect box =
        kit::centered(in_box, face ? face->width() : OFFER_WIDTH, face ? face->height() : OFFER_HEIGHT);
    Button* const button = add_child(engine::make<Button>(face, on_press));
    button->set_position(box.x, box.y);
    return button;
}

template buy_btn* pick_panel::add_buy_btn<buy_btn>(const engine::rect&, engine::callback<>);
template btn_pick* pick_panel::add_buy_btn<btn_pick>(const engine::rect&, engine::callback<>);
template buy_cooltime_btn* pick_panel::add_buy_btn<buy_cooltime_btn>(const engine::rect&, engine::callback<>);

bool pick_panel::card_reset() {
    for (pick_card* const card : card_vec_) card->reset();
    return !card_vec_.empty();
}

pick_normal::pick_normal(const engine::texture_atlas* in_atlas) : pick_panel(in_atlas, PANEL_BOX) {}

void pick_normal::init() {
    engine::rect row =
        init_plate("shop/layer_top", lang_text(lang_enum::CARD_PICK), "", lang_text(lang_enum::CARD_PICK_DESC));
    add_card(row);
    card_vec_.front()->add_event_listener(pick_card::EVENT_ANI_COMPLETE, this, &pick_normal::on_card_turned);
    const auto ask_ten = [this] {
        confirm(lang_text(lang_enum::CARD_PICK_MULTI_CONFIRM), {this, &pick_normal::pick_ten});
    };
    btn_pick_ten_ = add_buy_btn<btn_pick>(kit::column(row, 0, 2, CARD_GAP), {this, ask_ten});
    btn_pick_one_ = add_buy_btn<btn_pick>(kit::column(row, 1, 2, CARD_GAP), {this, &pick_normal::pick_one});
    // One reading of the price serves both buttons.
    if (const auto price =
            logic::shop::shop_manager::getInstance().calc_product_cost_info(shop_enum::TYPE_CARD_PICK_NORMAL)) {
        btn_pick_one_->set_info2(price->pay_type, price->cost, lang_text(lang_enum::CARD_PICK_1));
        btn_pick_ten_->set_info2(price->pay_type, price->cost * PICK_NORMAL_MULTI_COUNT,
                                 lang_text(lang_enum::CARD_PICK_10));
    }
}

void pick_normal::pick_one() {
    const int index = card_manager::getInstance().pick_normal();
    if (index < 0) return;
    pick_index_ = index;
    card_vec_.front()->set_ani(index, 0);
    btn_pick_one_->enabled(false);
}

void pick_normal::on_card_turned() {
    btn_pick_one_->enabled(true);
    card_manager::getInstance().show_pick_card(pick_index_, false, true);
    card_shop_util::show_take_notice(pick_index_);
}

void pick_normal::pick_ten() {
    const auto price =
        logic::shop::shop_manager::getInstance().calc_product_cost_info(shop_enum::TYPE_CARD_PICK_NORMAL);
    if (price && logic::user::user_data::getInstance().check_enough_cost(price->pay_type,
                                                                         price->cost * PICK_NORMAL_MULTI_COUNT)) {
        card_manager::getInstance().pick_normal_multi(PICK_NORMAL_MULTI_COUNT);
    }
}

pick_3::pick_3(const engine::texture_atlas* in_atlas) : pick_panel(in_atlas, PANEL_BOX) {}

void pick_3::init() {
    engine::rect row = init_plate(
        "shop/layer_mid", lang_text(lang_enum::CARD_PICK_PREMIUM), lang_text(lang_enum::CARD_PICK_PREMIUM_DESC1),
        lang_text(lang_enum::CARD_PICK_PREMIUM_DESC2), true, theme::CAPTION_LIGHT, &txt_subtitle_);
    for (int count = 0; count < CARD_COUNT; ++count) {
        add_card(row);
        card_vec_.back()->add_event_listener(pick_card::EVENT_ANI_COMPLETE, this, &pick_3::on_card_turned);
    }
    const auto ask = [this] { confirm(lang_text(lang_enum::CARD_PICK_PREMIUM_CONFIRM), {this, &pick_3::pick}); };
    btn_buy_ = add_buy_btn<buy_btn>(row, {this, ask});
    show_price(btn_buy_, shop_enum::TYPE_CARD_PICK3_1);
}

void pick_3::pick() {
    // A pick paid for before is chosen first.
    if (logic::card::offer_pending_pick()) return;
    const auto drawn = card_manager::getInstance().pick_3();
    if (!drawn || std::ssize(*drawn) != CARD_COUNT) return;
    pick_index_vec_ = *drawn;
    btn_buy_->hide();
    turned_count_ = 0;
    for (int at = 0; at < CARD_COUNT; ++at) card_vec_[at]->set_ani(pick_index_vec_[at], at * TURN_INTERVAL_SEC);
}

void pick_3::on_card_turned() {
    if (++turned_count_ == CARD_COUNT) open_choice();
}

void pick_3::open_choice() {
    if (pick_index_vec_.empty()) return;
    btn_buy_->show();
    logic::card::offer_pending_pick();
    pick_index_vec_.clear();
}

} // namespace packbound::ui::popups::card_manage
