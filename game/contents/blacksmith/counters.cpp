#include "game/contents/blacksmith/counters.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_manager.h"
#include "game/logic/ingredient/ingredient_enum.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/popup/args/blacksmith_shop_arg.h"

namespace packbound::contents::blacksmith {
namespace {

using logic::blacksmith::reinforcement::reinforcement_info_manager;
using logic::blacksmith::reinforcement::reinforcement_manager;
using logic::ingredient::ingredient_info_manager;
namespace ingredient_enum = logic::ingredient::ingredient_enum;

constexpr engine::rect COUNT{8, 66, 92, 32};
constexpr theme::text_style INGREDIENT_COUNT_STYLE = theme::BODY_LIGHT.sized(18);
constexpr theme::text_style ITEM_COUNT_STYLE = theme::BODY_LIGHT.sized(20);
// Where each item's icon lies in its slot.
constexpr engine::point SAFE_ICON_PLACE{7, 9};
constexpr engine::point PROB_ICON_PLACE{3, 20};
constexpr double POINT_TEXT_SIZE = 16;
constexpr int ITEM_SAFE = obj::item_enum::TYPE_REINFORCEMENT_SAFE;
constexpr int ITEM_PROB_ADD = obj::item_enum::TYPE_REINFORCEMENT_PROB_ADD;
constexpr double POINT_LINE_HEIGHT = 24;
/// Between the benefits and the point line.
constexpr double POINT_GAP = 6;
constexpr double LINE_WIDTH = 300;
constexpr theme::color TEAL = 0x00CCCC;

} // namespace

void counter_item::refresh() { txt_->set_text(std::to_string(count())); }

void counter_item::on_dispose() {
    btn_.dispose_and_reset();
    txt_.dispose_and_reset();
    type_ = -1;
    engine::sprite::on_dispose();
}

namespace ingredient {

item::item(int in_type) : counter_item(in_type) {
    // The ingredient's own picture is the button, at its own size, and darkens while pressed.
    btn_ = ui_util::init_btn(this, common_atlas(), ingredient_enum::get_tex_name(in_type), "",
                             {this,
                              [in_type] {
                                  play_click();
                                  obj::reward_manager::getInstance().show_detail_popup_ingredient(in_type, true);
                              }},
                             0, 0, true);
    txt_ = kit::add_text(this, COUNT, "", INGREDIENT_COUNT_STYLE, text_align_enum::RIGHT);
}

int item::count() const { return ingredient_info_manager::getInstance().get_count(type_); }

list::list() {
    for (const int type :
         {ingredient_enum::TYPE_D, ingredient_enum::TYPE_C, ingredient_enum::TYPE_B, ingredient_enum::TYPE_A}) {
        item_vec_.emplace_back(add_child(engine::make<item>(type)));
        item_vec_.back()->set_position((std::ssize(item_vec_) - 1) * CELL_WIDTH, 0);
    }
}

bool list::refresh() {
    for (const engine::ref<item>& shown : item_vec_) shown->refresh();
    return !item_vec_.empty();
}

bool list::refresh_using_type(int in_type) {
    for (const engine::ref<item>& shown : item_vec_) {
        if (shown->type() != in_type) continue;
        shown->refresh();
        return true;
    }
    return false;
}

void list::on_dispose() {
    for (engine::ref<item>& shown : item_vec_) shown.dispose_and_reset();
    item_vec_.clear();
    engine::sprite::on_dispose();
}

} // namespace ingredient

namespace reinforcement_stone {

item::item(const engine::texture_atlas* in_atlas, int in_index) : counter_item(in_index) {
    const int tab = in_index == ITEM_SAFE ? blacksmith_shop_arg::TAB_SAFE : blacksmith_shop_arg::TAB_PROB_ADD;
    btn_ = ui_util::init_btn(this, in_atlas, "slot_reinforcement", "",
                             {this,
                              [tab] {
                                  play_click();
                                  popup_manager::getInstance().show(popup_enums::POPUP_BLACKSMITH_SHOP, {tab});
                              }},
                             0, 0, true);
    const engine::point place = in_index == ITEM_SAFE ? SAFE_ICON_PLACE : PROB_ICON_PLACE;
    // The icon at its own size, at its item's place in the slot.
    pic_ = add_child(engine::make<user_pic>());
    pic_->set_position(place.x, place.y);
    pic_->set_touchable(false);
    if (const auto* row = obj::item_table::getInstance().get_data_using_index(in_index))
        pic_->set_pic_using_url({}, row->icon_file_path);
    txt_ = kit::add_text(this, COUNT, "", ITEM_COUNT_STYLE, text_align_enum::RIGHT);
}

int item::count() const { return obj::item_manager::getInstance().get_count(type_); }

void item::on_dispose() {
    // Cancels an icon still on its way.
    pic_.dispose_and_reset();
    counter_item::on_dispose();
}

list::list(const engine::texture_atlas* in_atlas) {
    for (const int index : {ITEM_SAFE, ITEM_PROB_ADD}) {
        item_vec_.emplace_back(add_child(engine::make<item>(in_atlas, index)));
        item_vec_.back()->set_position((std::ssize(item_vec_) - 1) * CELL_WIDTH, 0);
    }
}

bool list::add_event() {
    if (std::exchange(did_add_event_, true)) return false;
    obj::item_manager::getInstance().add_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this, &list::on_count);
    return true;
}

bool list::remove_event() {
    if (!std::exchange(did_add_event_, false)) return false;
    obj::item_manager::getInstance().remove_event_listener(obj::item_manager::EVENT_REFRESH_COUNT, this);
    return true;
}

void list::on_count(int in_index, int) {
    if (in_index == ITEM_SAFE || in_index == ITEM_PROB_ADD) refresh_using_type(in_index);
}

bool list::refresh() {
    for (const engine::ref<item>& shown : item_vec_) shown->refresh();
    return !item_vec_.empty();
}

bool list::refresh_using_type(int in_index) {
    for (const engine::ref<item>& shown : item_vec_) {
        if (shown->type() != in_index) continue;
        shown->refresh();
        return true;
    }
    return false;
}

void list::on_dispose() {
    remove_event();
    for (engine::ref<item>& shown : item_vec_) shown.dispose_and_reset();
    item_vec_.clear();
    engine::sprite::on_dispose();
}

} // namespace reinforcement_stone

reinforcement_point_stat::reinforcement_point_stat(const engine::rect& in_box) : box_(in_box) {}

void reinforcement_point_stat::init() {
    const theme::text_style line = theme::BODY_LIGHT.sized(POINT_TEXT_SIZE);
    const auto add_line = [&](std::string_view in_text, const theme::text_style& in_style) {
        engine::text_field* const text =
            ui_util::init_text(this, 0, 0, LINE_WIDTH, POINT_LINE_HEIGHT, in_style.size, in_style.fill,
                               font_finder::title_font_vexel(), text_align_enum::LEFT, text_align_enum::CENTER);
        text->set_text(in_text);
        return text;
    };
    txt_title_ = add_line("", line.colored(TEAL));
    for (int type = 1; type <= 4; ++type)
        txt_buff_vec_.emplace_back(
            add_line(reinforcement_manager::getInstance().set_point_buff(type, true), line.colored(TEAL)));
    txt_point_ = add_line("", line);
    // Each line keeps its own place, whichever of them show.
    double y = box_.y;
    for (engine::text_field* shown : {txt_title_.get(), txt_buff_vec_[0].get(), txt_buff_vec_[1].get(),
                                      txt_buff_vec_[2].get(), txt_buff_vec_[3].get()}) {
        shown->set_position(box_.x, y);
        y += POINT_LINE_HEIGHT;
    }
    txt_point_->set_position(box_.x, y + POINT_GAP);
    if (!std::exchange(did_add_event_, true))
        reinforcement_info_manager::getInstance().add_event_listener(reinforcement_info_manager::EVENT_REFRESH_POINT,
                                                                     this, [this] { refresh(); });
}

void reinforcement_point_stat::on_dispose() {
    if (std::exchange(did_add_event_, false))
        reinforcement_info_manager::getInstance().remove_event_listener(reinforcement_info_manager::EVENT_REFRESH_POINT,
                                                                        this);
    txt_title_.dispose_and_reset();
    for (engine::ref<engine::text_field>& shown : txt_buff_vec_) shown.dispose_and_reset();
    txt_buff_vec_.clear();
    txt_point_.dispose_and_reset();
    engine::sprite::on_dispose();
}

bool reinforcement_point_stat::refresh() {
    const int point = reinforcement_info_manager::getInstance().point();
    const reinforcement_manager& rules = reinforcement_manager::getInstance();
    const int type = rules.get_point_type(point);
    txt_point_->set_text(lang_text(lang_enum::TXT_REINFORCEMENT_POINT, std::to_string(point)));
    txt_title_->set_text(rules.str_point_type(type));
    txt_title_->set_visible(type >= 1);
    for (int line = 0; line < std::ssize(txt_buff_vec_); ++line) txt_buff_vec_[line]->set_visible(line + 1 <= type);
    return true;
}

} // namespace packbound::contents::blacksmith
