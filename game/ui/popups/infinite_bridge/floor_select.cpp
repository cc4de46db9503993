#include "game/ui/popups/infinite_bridge/floor_select.h"

#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/widgets/buy_btn.h"

namespace packbound::ui::popups {

namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;

constexpr double DESC_LINE_HEIGHT = 28;
constexpr double HEAD_HEIGHT = 56;
// The width of the modes' overview pictures to their height.
constexpr double PICTURE_ASPECT = 2.8;
constexpr int GRID_COLUMNS = 5;
constexpr engine::point FLOOR_PITCH{114, 93};
constexpr engine::point FLOOR_SIZE{104, 80};
constexpr double ARROW_GAP = 8;
// A floor reached is written in teal, any other in grey; the buttons look alike.
constexpr theme::color TXT_COLOR_CLEAR = 0x00FFCC;
constexpr theme::color TXT_COLOR_NOT_CLEAR = 0x666666;
constexpr double FLOOR_TEXT_SIZE = 28;
// The move button's floor and price are in the Starstones' teal.
constexpr theme::color MOVE_TEXT_COLOR = 0x00CCCC;
// The hero's mark on the chosen floor overlaps its button's corner.
constexpr engine::point MARK_PLACE{-14, -14};

// The goods that price a move to any floor reached.
constexpr int GOODS_MOVE = 85;
constexpr int RESERVE_GOLD_PER_FLOOR = 600;
constexpr int RESERVE_PAGES = 11;

infinite_bridge_info_manager& progress() { return infinite_bridge_info_manager::getInstance(); }

} // namespace

void floor_select::setup() { make_atlas("popups/infinite_bridge_map_select/infinite_bridge_map_select"); }

void floor_select::init_contents() {
    // Its "bg" is short enough that the close button clears the hub's currency bar on the shortest screen.
    engine::rect room = init_panel({});
    // The bridge's own picture beside the floor chosen.
    engine::rect head = kit::take_top(room, HEAD_HEIGHT);
    pic_mode_ = kit::add_pic(group_, kit::take_left(head, HEAD_HEIGHT * PICTURE_ASPECT));
    txt_chosen_ = kit::add_text(group_, head, "", theme::HEADING);
    const engine::rect descs =
        kit::take_top(room, DESC_LINE_HEIGHT * static_cast<double>(descs_.size()) + theme::GAP * 2);
    for (std::size_t line = 0; line < descs_.size(); ++line)
        kit::add_text(group_,
                      kit::row(descs.grown(-theme::GAP), static_cast<int>(line), static_cast<int>(descs_.size()), 0),
                      lang_text(descs_[line]), theme::BODY.sized(theme::SIZE_SMALL), text_align::left);

    // The move and reserve buttons act in silence; the confirm they open has its own click.
    const kit::face buy_face = offer_btn::face_of(atlas_->get_texture("btn_buy"));
    const engine::rect buy = kit::take_bottom(room, buy_face.texture->height());
    btn_buy_ =
        group_->add_child(engine::make<buy_btn>(kit::centered(buy, buy_face.texture->width(), buy.height),
                                                engine::callback<>{this, &floor_select::on_touch_buy}, buy_face));
    const int rows = FLOORS_ON_PAGE / GRID_COLUMNS;
    const engine::rect grid = kit::centered(room, FLOOR_PITCH.x * (GRID_COLUMNS - 1) + FLOOR_SIZE.x,
                                            FLOOR_PITCH.y * (rows - 1) + FLOOR_SIZE.y);
    if (last_page_ > 0) {
        // Either side of the grid, at its middle.
        const auto turn = [this](int in_step) {
            return engine::callback<>{this, [this, in_step] { show_page(std::clamp(page_ + in_step, 0, last_page_)); }};
        };
        engine::texture* const face = common_texture("ui/btn_arrow_left");
        const double arrow_y = grid.y + (grid.height - face->height()) / 2;
        btn_left_ =
            ui_util::init_btn_using_texture(group_, face, turn(-1), grid.x - ARROW_GAP - face->width(), arrow_y);
        // The right arrow is the left one mirrored, which turns it about its left edge.
        btn_right_ =
            ui_util::init_btn_using_texture(group_, face, turn(1), grid.right() + ARROW_GAP + face->width(), arrow_y);
        btn_right_->set_scale_x(-1);
    }
    engine::texture* const floor_face = atlas_->get_texture("btn_map");
    for (int slot = 0; slot < FLOORS_ON_PAGE; ++slot) {
        text_button* const button = ui_util::init_text_btn(group_, floor_face,
                                                           {this,
                                                            [this, slot] {
                                                                choose(slot);
                                                                play_click();
                                                            }},
                                                           "", grid.x + FLOOR_PITCH.x * (slot % GRID_COLUMNS),
                                                           grid.y + FLOOR_PITCH.y * (slot / GRID_COLUMNS),
                                                           {.size = FLOOR_TEXT_SIZE, .color = TXT_COLOR_NOT_CLEAR});
        if (!button) return fail_load();
        floors_.emplace_back(button);
    }
    // Above every button, so that a mark is not hidden by the next button along.
    for (const auto& button : floors_) {
        marks_.emplace_back(ui_util::init_img(group_, atlas_.get(), "character", button->x() + MARK_PLACE.x,
                                              button->y() + MARK_PLACE.y));
        marks_.back()->set_visible(false);
    }
    show_page(0);
    complete_init();
}

void floor_select::refresh() {
    chosen_ = -1;
    txt_chosen_->set_text("");
    if (!read_price()) return;
    const auto* const bridge = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        logic::dungeon_special::dungeon_special_enum::INDEX_INFINITE_BRIDGE);
    pic_mode_->set_visible(bridge != nullptr);
    if (bridge)
        pic_mode_->set_pic_using_url("",
                                     enums::img_path(fill_text("overview_img/dungeon/special/{0}.png", bridge->index)));
    show_page(0);
    // Both screens open on their first floor.
    choose(0);
    price(*btn_buy_);
}

bool floor_select::is_reached(int in_floor) { return in_floor <= progress().max_stage(); }

// Turning a page keeps the floor chosen, though no button is marked until another is chosen.
void floor_select::show_page(int in_page) {
    page_ = in_page;
    marked_ = -1;
    for (int slot = 0; slot < FLOORS_ON_PAGE; ++slot) {
        text_button& button = *floors_[slot];
        const int floor = floor_at(page_, slot);
        button.set_text(std::to_string(floor));
        button.set_enabled(is_reached(floor));
        button.set_text_color(is_reached(floor) ? TXT_COLOR_CLEAR : TXT_COLOR_NOT_CLEAR);
        marks_[slot]->set_visible(false);
    }
    if (btn_left_) btn_left_->set_enabled(page_ > 0);
    if (btn_right_) btn_right_->set_enabled(page_ < last_page_);
}

void floor_select::choose(int in_slot) {
    const int floor = floor_at(page_, in_slot);
    if (!is_reached(floor)) return;
    chosen_ = floor;
    txt_chosen_->set_text(lang_text(lang_enum::IB_MOVE_SELECT, floor));
    if (marked_ >= 0) marks_[marked_]->set_visible(false);
    marked_ = in_slot;
    marks_[marked_]->set_visible(true);
    price(*btn_buy_);
}

void floor_select::on_touch_buy() {
    if (chosen_ < 0 || !is_reached(chosen_)) return;
    on_buy();
}

void floor_select::ask(std::string_view in_question, engine::callback<> in_on_confirm) {
    logic::infinite_bridge::infinite_bridge_manager::getInstance().show_common_popup(
        lang_text(lang_enum::TXT_CONFIRM), std::string(in_question), std::move(in_on_confirm));
}

void floor_select::finish() {
    logic::save_data::save_data_manager::getInstance().sync();
    hide();
}

infinite_bridge_map_select::infinite_bridge_map_select()
    : floor_select({lang_enum::IB_MOVE_DESC1, lang_enum::IB_MOVE_DESC2, lang_enum::IB_MOVE_DESC3}, 0) {}

// 101, then 202, 302 and so on to 2002.
int infinite_bridge_map_select::floor_at(int, int in_slot) const {
    return in_slot == 0 ? 101 : 100 * (in_slot + 1) + 2;
}

bool infinite_bridge_map_select::read_price() {
    cost_data_.reset();
    if (const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(GOODS_MOVE))
        cost_data_.emplace(*price);
    return cost_data_.has_value();
}

// The button only shows the floor and the price; a touch that cannot move does nothing.
void infinite_bridge_map_select::price(buy_btn& io_button) const {
    if (!cost_data_) return;
    // The move is shown in Starstones whatever the goods are paid in.
    io_button.set_desc_color(MOVE_TEXT_COLOR);
    io_button.set_info2(logic::shop::shop_enum::PAY_TYPE_RUBY, cost_data_->cost,
                        chosen() < 0 ? std::string() : fill_text("{0}F", chosen()));
}

void infinite_bridge_map_select::on_buy() {
    if (chosen() == progress().current_stage()) return;
    ask(lang_text(lang_enum::IB_MOVE_CONFIRM, chosen()), {this, &infinite_bridge_map_select::move});
}

// Checked again when the player confirms, and paid before the floor changes.
void infinite_bridge_map_select::move() {
    if (!cost_data_ || !is_reached(chosen()) || chosen() == progress().current_stage()) return;
    if (!logic::user::user_data::getInstance().sub_cost(cost_data_->pay_type, cost_data_->cost, "")) return;
    logic::shop::shop_connect_manager::getInstance().buy_goods(GOODS_MOVE, false, false);
    progress().move_stage(chosen());
    finish();
}

infinite_bridge_reserve_select::infinite_bridge_reserve_select()
    : floor_select({lang_enum::IB_RESERVE_DESC1, lang_enum::IB_RESERVE_DESC2, lang_enum::IB_RESERVE_DESC3,
                    lang_enum::IB_RESERVE_DESC4},
                   RESERVE_PAGES - 1) {}

// Ten floors apart, two hundred to a page: 100 to 290, then 300 to 490 and so on to 2290.
int infinite_bridge_reserve_select::floor_at(int in_page, int in_slot) const {
    return 100 + 200 * in_page + 10 * in_slot;
}

int infinite_bridge_reserve_select::cost() const {
    return chosen() > progress().current_stage() ? RESERVE_GOLD_PER_FLOOR * (chosen() - progress().current_stage()) : 0;
}

void infinite_bridge_reserve_select::price(buy_btn& io_button) const {
    io_button.set_info(logic::shop::shop_enum::PAY_TYPE_GOLD, cost());
    io_button.set_enabled(chosen() >= 0);
}

void infinite_bridge_reserve_select::on_buy() {
    if (chosen() <= progress().current_stage()) {
        ask(lang_text(lang_enum::IB_RESERVE_WARNING), {this, [] {}});
        return;
    }
    ask(lang_text(lang_enum::IB_RESERVE_CONFIRM, chosen()), {this, &infinite_bridge_reserve_select::reserve});
}

void infinite_bridge_reserve_select::reserve() {
    if (!is_reached(chosen()) || chosen() <= progress().current_stage()) return;
    const int price = cost();
    if (!logic::user::user_data::getInstance().sub_cost(logic::user::user_data::COST_GOLD, price, "")) return;
    logic::shop::shop_connect_manager::getInstance().goods_sub(logic::shop::shop_enum::PAY_TYPE_GOLD, price,
                                                               "ib reserve", std::to_string(chosen()));
    progress().reserve_stage_set(chosen(), true);
    finish();
}

} // namespace packbound::ui::popups
