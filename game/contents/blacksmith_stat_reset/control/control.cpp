#include "game/contents/blacksmith_stat_reset/control/control.h"
#include "game/logic/util/lists.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/tween/tween.h"
#include "game/common_lib/font/font_finder.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/equipment/data/equipment_data.h"
#include "game/logic/equipment/data/equipment_stat_minmax_data.h"
#include "game/logic/equipment/equipment_connect_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/user/user_data.h"
#include "game/obj/equipment_sub/logic/data/local_data.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/ui/common/txt_multiline.h"

namespace packbound::contents::blacksmith_stat_reset {
namespace {

/// The game's colour for instructions; it reads on the panel's paper, where the light greens do not.
constexpr theme::color HELP_COLOR = 0x0F9785;
constexpr theme::color RUBY_COLOR = 0x00CCCC;
// The controls: three lines of rules over the two resets, each on its card "list_bg".
constexpr engine::point HELP_PLACE{29, 19};
constexpr double HELP_PITCH = 34;
constexpr double HELP_WIDTH = 615;
constexpr double HELP_HEIGHT = 32;
constexpr double HELP_SIZE = 20;
constexpr double SLOT_X = 16;
constexpr std::array<double, 2> SLOT_Y{128, 312};
// Within a card.
constexpr engine::rect SLOT_TITLE_BOX{24, 16, 352, 36};
constexpr double SLOT_TITLE_SIZE = 26;
constexpr engine::point SLOT_DESC_PLACE{24, 60};
constexpr double SLOT_DESC_PITCH = 24;
constexpr double SLOT_DESC_WIDTH = 352;
constexpr double SLOT_DESC_SIZE = 20;
constexpr engine::rect RUBY_BOX{410, 34, 48, 48};
constexpr engine::rect PRICE_BOX{374, 84, 120, 48};
constexpr double PRICE_SIZE = 36;
constexpr engine::point RESET_PLACE{496, 25};

} // namespace

namespace control {

namespace slot {

btn_reset::btn_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_press)
    : atlas_(in_atlas), on_press_(std::move(in_on_press)) {}

void btn_reset::init() {
    // The press makes no sound of its own.
    engine::button* const face =
        ui_util::init_btn(this, atlas_, "btn_select", "", {this, [this] { on_press_(); }}, 0, 0, true);
    if (!face) return;
    if (engine::image* const symbol = ui_util::init_img(face, atlas_, "symbol_reset")) {
        symbol->set_position((face->width() - symbol->width()) / 2, (face->height() - symbol->height()) / 2);
        symbol->set_touchable(false);
    }
}

slot_abstract::slot_abstract(const engine::texture_atlas* in_atlas, texts in_texts, engine::callback<> in_on_confirm)
    : atlas_(in_atlas), texts_(in_texts), on_confirm_(std::move(in_on_confirm)) {}

void slot_abstract::init() {
    ui_util::init_img(this, atlas_, "list_bg");
    kit::add_text(this, SLOT_TITLE_BOX, lang_text(texts_.title), theme::HEADING.sized(SLOT_TITLE_SIZE),
                  text_align_enum::LEFT);
    txt_multiline* const desc =
        add_child(engine::make<txt_multiline>(font_finder::string_font_vexel(), SLOT_DESC_SIZE, theme::TEXT,
                                              SLOT_DESC_WIDTH, SLOT_DESC_PITCH, SLOT_DESC_PITCH));
    desc->set_position(SLOT_DESC_PLACE.x, SLOT_DESC_PLACE.y);
    for (const int text : texts_.desc) desc->add(lang_text(text));
    kit::add_icon(this, RUBY_BOX, common_texture("ruby"));
    txt_price_ = kit::add_text(this, PRICE_BOX, "", theme::BODY_LIGHT.sized(PRICE_SIZE).colored(RUBY_COLOR));
    btn_reset* const reset = add_child(engine::make<btn_reset>(
        atlas_, engine::callback<>{this, [this] {
                                       popup_manager::getInstance().show_common_confirm_popup(
                                           lang_text(lang_enum::TXT_CONFIRM), lang_text(texts_.confirm), on_confirm_);
                                   }}));
    reset->set_position(RESET_PLACE.x, RESET_PLACE.y);
}

bool slot_abstract::set_price(int in_price) {
    if (!txt_price_) return false;
    txt_price_->set_text("x" + std::to_string(in_price));
    return true;
}

slot_stat_all_reset::slot_stat_all_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_confirm)
    : slot_abstract(in_atlas,
                    {lang_enum::STAT_RESET,
                     {lang_enum::STAT_RESET_DESC1, lang_enum::STAT_RESET_DESC2},
                     lang_enum::STAT_RESET_CONFIRM},
                    std::move(in_on_confirm)) {}

slot_stat_value_reset::slot_stat_value_reset(const engine::texture_atlas* in_atlas, engine::callback<> in_on_confirm)
    : slot_abstract(in_atlas,
                    {lang_enum::STAT_VALUE_RESET,
                     {lang_enum::STAT_VALUE_RESET_DESC1, lang_enum::STAT_VALUE_RESET_DESC2},
                     lang_enum::STAT_VALUE_RESET_CONFIRM},
                    std::move(in_on_confirm)) {}

} // namespace slot

control::control(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

void control::init() {
    txt_multiline* const help = add_child(engine::make<txt_multiline>(font_finder::string_font_vexel(), HELP_SIZE,
                                                                      HELP_COLOR, HELP_WIDTH, HELP_HEIGHT, HELP_PITCH));
    help->set_position(HELP_PLACE.x, HELP_PLACE.y);
    using namespace lang_enum;
    for (const int text : {STAT_RESET_HELP1, STAT_RESET_HELP2, STAT_RESET_HELP3}) help->add(lang_text(text));
    slot_all_ = add_child(
        engine::make<slot::slot_stat_all_reset>(atlas_, engine::callback<>{this, [this] { reset_stat(true); }}));
    slot_all_->set_position(SLOT_X, SLOT_Y[0]);
    slot_value_ = add_child(
        engine::make<slot::slot_stat_value_reset>(atlas_, engine::callback<>{this, [this] { reset_stat(false); }}));
    slot_value_->set_position(SLOT_X, SLOT_Y[1]);
}

bool control::set_info(equipment_info* in_piece) {
    piece_ = in_piece;
    if (!in_piece) return false;
    slot_all_->set_price(PRICE_ALL);
    slot_value_->set_price(PRICE_VALUE);
    return true;
}

bool control::reset_stat(bool in_is_all) {
    equipment_info* const piece = piece_;
    // A piece without its table row has nothing to roll from, so it is not charged for.
    if (!piece || !piece->data() || disposed()) return false;
    if (game_etc_manager::getInstance().check_show_online_connect_popup()) return false;
    const int price = in_is_all ? PRICE_ALL : PRICE_VALUE;
    namespace shop_enum = logic::shop::shop_enum;
    if (!logic::user::user_data::getInstance().sub_cost(shop_enum::PAY_TYPE_RUBY, price)) return false;
    logic::shop::shop_connect_manager::getInstance().goods_sub(shop_enum::PAY_TYPE_RUBY, price, "stat_reset",
                                                               in_is_all ? "all" : "value");
    if (in_is_all) {
        piece->make_all_stat();
    } else {
        piece->stat_reset();
    }
    logic::equipment::equipment_connect_manager::getInstance().update(piece);
    logic::equipment::info::equipment_info_manager::getInstance().save_to_client(piece->type());
    logic::save_data::save_data_manager::getInstance().sync();
    dispatch_event(EVENT_SHOW_RESULT);
    return true;
}

} // namespace control
} // namespace packbound::contents::blacksmith_stat_reset
