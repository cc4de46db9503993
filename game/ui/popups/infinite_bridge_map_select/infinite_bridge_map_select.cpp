#include "game/ui/popups/infinite_bridge_map_select/infinite_bridge_map_select.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/user/user_data.h"
#include "game/ui/common/buy_btn/buy_btn.h"

namespace packbound::ui::popups {

namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;

constexpr double DESC_LINE_HEIGHT = 28;
constexpr double HEAD_HEIGHT = 56;
// The width of the modes' overview pictures to their height.
constexpr double PICTURE_ASPECT = 2.8;
constexpr double FLOOR_TEXT_SIZE = 28;
constexpr theme::color RUBY_TEXT_COLOR = 0x00CCCC;
// The hero's mark on the chosen floor overlaps its button's corner.
constexpr engine::point MARK_PLACE{-14, -14};

// The goods that price a move to any floor reached.
constexpr int GOODS_MOVE = 85;

// Twenty cells, five to a row.
constexpr int CELL_COUNT = 20;
constexpr int COLUMNS = 5;
constexpr engine::point PITCH{114, 93};
constexpr engine::point CELL{104, 80};

infinite_bridge_info_manager& progress() { return infinite_bridge_info_manager::getInstance(); }
// A floor no higher than the best one reached counts as cleared.
bool is_cleared(int in_floor) { return in_floor <= progress().max_stage(); }

} // namespace

namespace infinite_bridge_map_select::stage {

// A floor reached is written in teal, any other in grey; the buttons look alike.
stage_item::stage_item(const engine::texture_atlas* in_atlas, stage_list_abstract* in_owner) : owner_(in_owner) {
    engine::texture* const face = in_atlas->get_texture("btn_map");
    btn_ = ui_util::init_btn_using_texture(this, face, nullptr, {this, &stage_item::on_click}, 0, 0, true);
    if (btn_) {
        btn_->mAlphaWhenDisabled = 1;
        const engine::rect box = kit::caption_line(face->width(), face->height(), FLOOR_TEXT_SIZE);
        txt_ = ui_util::init_text(this, box.x, box.y, box.width, box.height, FLOOR_TEXT_SIZE, TXT_COLOR_NOT_CLEAR,
                                  font_finder::title_font_vexel(), text_align_enum::CENTER);
    }
    img_character_ = ui_util::init_img(this, in_atlas, "character", MARK_PLACE.x, MARK_PLACE.y);
    if (img_character_) img_character_->set_visible(false);
}

bool stage_item::set_info(int in_floor) {
    if (in_floor < 1) return false;
    stage_level_ = in_floor;
    if (txt_) txt_->set_text(std::to_string(in_floor));
    return true;
}

bool stage_item::set_select() {
    if (!btn_) return false;
    btn_->set_enabled(true);
    if (img_character_) img_character_->set_visible(true);
    return true;
}

bool stage_item::set_clear() {
    if (!btn_) return false;
    btn_->set_enabled(true);
    if (img_character_) img_character_->set_visible(false);
    txt_->set_color(TXT_COLOR_CLEAR);
    return true;
}

bool stage_item::set_not_clear() {
    if (!btn_) return false;
    btn_->set_enabled(false);
    if (img_character_) img_character_->set_visible(false);
    txt_->set_color(TXT_COLOR_NOT_CLEAR);
    return true;
}

// The click sounds whether or not the floor was the one chosen already.
void stage_item::on_click() {
    owner_->select(this);
    play_click();
}

engine::point grid_extent() {
    return {PITCH.x * (COLUMNS - 1) + CELL.x, PITCH.y * (CELL_COUNT / COLUMNS - 1) + CELL.y};
}

// Row by row, five to a row.
stage_list_abstract::stage_list_abstract(const engine::texture_atlas* in_atlas) {
    for (int at = 0; at < CELL_COUNT; ++at) {
        stage_item* const item = items_.emplace_back(engine::make<stage_item>(in_atlas, this)).get();
        add_child(item)->set_position(PITCH.x * (at % COLUMNS), PITCH.y * (at / COLUMNS));
    }
}

bool stage_list_abstract::select(stage_item* in_item) {
    stage_item*& chosen = selected();
    if (!in_item || in_item == chosen) return false;
    if (chosen) chosen->set_clear();
    chosen = in_item;
    chosen->set_select();
    dispatch_event(EVENT_SELECT, in_item->stage_level());
    return true;
}

void mark_cleared(const std::vector<engine::ref<stage_item>>& in_items) {
    for (const engine::ref<stage_item>& item : in_items)
        is_cleared(item->stage_level()) ? item->set_clear() : item->set_not_clear();
}

stage_list::stage_list(const engine::texture_atlas* in_atlas) : stage_list_abstract(in_atlas) {
    for (int at = 0; at < std::ssize(items_); ++at) items_[at]->set_info(at == 0 ? 101 : 100 * (at + 1) + 2);
}

bool stage_list::refresh(int in_index) {
    if (items_.empty()) return false;
    mark_cleared(items_);
    if (in_index >= 0 && in_index < std::ssize(items_) && is_cleared(items_[in_index]->stage_level()))
        select(items_[in_index]);
    return true;
}

} // namespace infinite_bridge_map_select::stage

namespace infinite_bridge_map_select {

// The Starstones' icon, the floor's line and the price under it against the right of its box, both texts in the
// title font and the Starstones' colour. The button keeps nothing but its two texts.
void btn_move::init_text() {
    const ui::common::buy_btn::price_place place =
        *ui::common::buy_btn::place_under_line(logic::shop::shop_enum::PAY_TYPE_RUBY);
    img_cost_type_ = kit::add_icon(this, place.icon, common_texture(embed_image_common_name::ruby2));
    txt_time_ = ui::common::buy_btn::add_price_line(this, RUBY_TEXT_COLOR);
    txt_cost_ = kit::add_text(this, place.text, "", theme::text_style{place.size, RUBY_TEXT_COLOR}.titled(),
                              text_align_enum::RIGHT);
}

// The move is shown in Starstones whatever the goods are paid in, its price as a bare number.
void btn_move::cost(int in_cost) { txt_cost_->set_text(std::to_string(in_cost)); }

void btn_move::stage_lv(int in_floor) { txt_time_->set_text(fill_text("{0}F", in_floor)); }

} // namespace infinite_bridge_map_select

// The loading circle and the atlas, and no rescale: the floor pickers keep the scale they are made with.
void floor_select::init() {
    show_loading_circle(*this);
    make_named_atlas(*this, "popups/infinite_bridge_map_select/infinite_bridge_map_select");
}

void floor_select::init_contents() {
    // Its "bg" is short enough that the close button clears the hub's currency bar on the shortest screen.
    // Built in this order: the title line, the description, the picture, the close button, the buy button, the grid.
    const held own = parts();
    builds_close_later_ = true;
    engine::rect room = init_panel({});
    // The bridge's own picture beside the floor chosen.
    engine::rect head = kit::take_top(room, HEAD_HEIGHT);
    const engine::rect picture = kit::take_left(head, HEAD_HEIGHT * PICTURE_ASPECT);
    own.title = kit::add_text(group_, head, "", theme::HEADING);
    const engine::rect descs =
        kit::take_top(room, DESC_LINE_HEIGHT * static_cast<double>(own.desc_ids.size()) + theme::GAP * 2);
    for (std::size_t line = 0; line < own.desc_ids.size(); ++line)
        own.descs.emplace_back(kit::add_text(
            group_,
            kit::row(descs.grown(-theme::GAP), static_cast<int>(line), static_cast<int>(own.desc_ids.size()), 0),
            lang_text(own.desc_ids[line]), theme::BODY.sized(theme::SIZE_SMALL), text_align_enum::LEFT));
    own.picture = kit::add_pic(group_, picture);
    add_panel_close();

    // The move and reserve buttons act in silence; the confirm they open has its own click.
    engine::texture* const buy_face = atlas_->get_texture("btn_buy");
    const double buy_width = buy_face ? buy_face->width() : OFFER_WIDTH;
    const engine::rect buy = kit::take_bottom(room, buy_face ? buy_face->height() : OFFER_HEIGHT);
    own.button = make_buy(group_, buy_face, {this, &floor_select::on_touch_buy});
    own.button->set_position(kit::centered(buy, buy_width, buy.height).x, buy.y);
    const engine::point grid_size = infinite_bridge_map_select::stage::grid_extent();
    own.list = make_list(group_, kit::centered(room, grid_size.x, grid_size.y));
    complete_init();
}

bool floor_select::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    const held own = parts();
    // The list is heard from the show on, before it chooses its first floor.
    if (!std::exchange(did_add_event_, true))
        own.list->add_event_listener(infinite_bridge_map_select::stage::stage_list_abstract::EVENT_SELECT, this,
                                     &floor_select::on_select);
    if (!read_price()) return true;
    const auto* const bridge = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        logic::dungeon_special::dungeon_special_enum::INDEX_INFINITE_BRIDGE);
    // Without the bridge's record the picture stays empty.
    if (bridge)
        own.picture->set_pic_using_url("",
                                       img_path(fill_text("overview_img/dungeon/special/{0}.png", bridge->index())));
    // Both screens open on their first floor, where it is reached.
    open_list();
    price(*own.button);
    return true;
}

void floor_select::on_dispose() {
    const held own = parts();
    if (own.list) own.list->remove_event_listeners(this);
    // Freed one by one in this order, before the frame lets the rest of the panel go.
    own.title.dispose_and_reset();
    for (engine::ref<engine::text_field>& line : own.descs) line.dispose_and_reset();
    own.descs.clear();
    own.picture.dispose_and_reset();
    own.button.dispose_and_reset();
    own.list.dispose_and_reset();
    own.chosen = -1;
    forget_price();
    panel_popup::on_dispose();
}

bool floor_select::is_reached(int in_floor) { return is_cleared(in_floor); }

// Turning a page keeps the floor chosen, though no floor is marked until another is chosen.
void floor_select::on_select(int in_floor) {
    const held own = parts();
    own.chosen = in_floor;
    own.title->set_text(lang_text(lang_enum::IB_MOVE_SELECT, in_floor));
    show_choice(*own.button);
}

void floor_select::on_touch_buy() {
    if (chosen() < 0 || !is_reached(chosen())) return;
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

namespace infinite_bridge_map_select {

stage::stage_list_abstract* infinite_bridge_map_select::make_list(engine::container* in_parent,
                                                                  const engine::rect& in_box) {
    auto* const list = in_parent->add_child(engine::make<stage::stage_list>(atlas_.get()));
    list->set_position(in_box.x, in_box.y);
    return list;
}

buy_btn* infinite_bridge_map_select::make_buy(engine::container* in_parent, engine::texture* in_texture,
                                              engine::callback<> in_callback) {
    return in_parent->add_child(engine::make<btn_move>(in_texture, std::move(in_callback)).get());
}

void infinite_bridge_map_select::onHide() {
    floor_select::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void infinite_bridge_map_select::open_list() { static_cast<stage::stage_list&>(*list_).refresh(0); }

bool infinite_bridge_map_select::read_price() {
    cost_data_.reset();
    if (const auto price = logic::shop::shop_manager::getInstance().calc_product_cost_info(GOODS_MOVE))
        cost_data_.emplace(*price);
    return cost_data_.has_value();
}

// The button only shows the floor and the price; a touch that cannot move does nothing.
void infinite_bridge_map_select::price(buy_btn& io_button) const {
    if (cost_data_) static_cast<btn_move&>(io_button).cost(engine::to_int(cost_data_->cost));
}

void infinite_bridge_map_select::show_choice(buy_btn& io_button) const {
    static_cast<btn_move&>(io_button).stage_lv(select_stage_lv_);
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

} // namespace infinite_bridge_map_select

} // namespace packbound::ui::popups
