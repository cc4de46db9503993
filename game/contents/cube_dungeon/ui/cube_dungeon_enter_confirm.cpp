#include "game/contents/cube_dungeon/ui/cube_dungeon_enter_confirm.h"

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/cube_dungeon/cube_dungeon_entry.h"
#include "game/logic/cube_dungeon/cube_dungeon_manager.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/game/game_events.h"
#include "game/logic/user/user_data.h"
#include "game/ui/kit.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::contents::cube_dungeon::ui {

namespace {

using packbound::logic::cube_dungeon::cube_dungeon_manager;
using packbound::logic::cube_dungeon::entry_payment;
namespace cube_dungeon_enum = packbound::logic::cube_dungeon::cube_dungeon_enum;

constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_HEIGHT = 600;
constexpr double SHOWCASE_HEIGHT = 168;
constexpr double DECO_SCALE = 0.57;
/// Where the sigil's middle lies in its skeleton.
constexpr engine::point DECO_CENTER{108, 92};
constexpr double COST_HEIGHT = 64;
constexpr double COST_ICON_SIZE = 56;
constexpr double COST_TEXT_WIDTH = 220;
/// Keeps a measured amount clear of its box's edges.
constexpr double TEXT_SLACK = 4;
constexpr double FIX_HEIGHT = 40;
constexpr double BUTTON_WIDTH = 280;
constexpr theme::color FREE_COLOR = 0x00CCCC;
constexpr theme::color PRICE_COLOR = 0xFFCC00;

int dungeon_of(const packbound::logic::dungeon_special::data::dungeon_special_data* in_row) {
    return in_row ? cube_dungeon_enum::convert_special_dungeon_idx_to_cube_dungeon_idx(in_row->index) : -1;
}

} // namespace

cube_dungeon_enter_confirm_arg cube_dungeon_enter_confirm::sample_arg() {
    return {packbound::logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
        cube_dungeon_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(cube_dungeon_enum::INDEX_DUNGEON_WED))};
}

void cube_dungeon_enter_confirm::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, {});

    const engine::rect showcase = kit::take_top(room, SHOWCASE_HEIGHT, theme::GRID);
    deco_ = deco_util::init_deco(
        group_, "kinemo/dungeon/magic_print_popup", showcase.center().x - DECO_CENTER.x * DECO_SCALE,
        showcase.center().y - DECO_CENTER.y * DECO_SCALE, {.scale_x = DECO_SCALE, .scale_y = DECO_SCALE});
    deco_->set_touchable(false);

    const engine::rect button = kit::take_bottom(room, kit::BUTTON_HEIGHT, theme::GRID);
    kit::add_button(group_, kit::centered(button, BUTTON_WIDTH, button.height), kit::hue::green,
                    lang_text(lang_enum::TXT_CONFIRM), {this, &cube_dungeon_enter_confirm::onEnter});
    txt_fix_count_ = kit::add_text(group_, kit::take_bottom(room, FIX_HEIGHT, theme::GRID), "", theme::CAPTION);

    engine::rect cost = kit::take_bottom(room, COST_HEIGHT, theme::GRID);
    cost_box_ = kit::centered(cost, COST_ICON_SIZE + theme::GRID + COST_TEXT_WIDTH, COST_HEIGHT);
    icon_box_ = {cost_box_.x, cost_box_.y + (COST_HEIGHT - COST_ICON_SIZE) / 2, COST_ICON_SIZE, COST_ICON_SIZE};
    img_cost_ = kit::add_icon(group_, icon_box_, nullptr);
    txt_cost_ = kit::add_text(group_, cost_box_, "", theme::LABEL.sized(theme::SIZE_HEADING));
    kit::add_text(group_, room, lang_text(lang_enum::CUBE_DUNGEON_ENTER));
    complete_init();
}

void cube_dungeon_enter_confirm::refresh() {
    if (!arg_.data) return (void)hide(false);
    remove_click_event();
    set_cost();
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SERVER_STATUS_RESULT, this,
                                                   &cube_dungeon_enter_confirm::on_server_status);
}

void cube_dungeon_enter_confirm::set_cost() {
    const auto& row = *arg_.data;
    const auto show = [this](const char* in_icon, const std::string& in_text, theme::color in_color) {
        txt_cost_->set_position(cost_box_.x, cost_box_.y);
        txt_cost_->set_width(cost_box_.width);
        txt_cost_->set_text(in_text);
        txt_cost_->set_color(in_color);
        img_cost_->set_texture(in_icon ? common_texture(in_icon) : nullptr);
        img_cost_->set_visible(in_icon != nullptr);
        if (!in_icon) return;
        // The icon and the amount stand together in the middle; a free entry is written alone.
        const double amount = std::ceil(txt_cost_->text_bounds().width) + TEXT_SLACK;
        const double left = cost_box_.center().x - (COST_ICON_SIZE + theme::GRID + amount) / 2;
        // The icon is made without a picture, so it is fitted to its place once it has one.
        kit::fit(img_cost_, {left, icon_box_.y, COST_ICON_SIZE, COST_ICON_SIZE});
        txt_cost_->set_position(left + COST_ICON_SIZE + theme::GRID, cost_box_.y);
        txt_cost_->set_width(amount);
    };
    switch (packbound::logic::cube_dungeon::entry_payment_for(row)) {
    case entry_payment::free: show(nullptr, lang_text(lang_enum::ENTER_FREE), FREE_COLOR); break;
    case entry_payment::keys: show("key", fill_text("{0}{1}", "x", row.key_cost), PRICE_COLOR); break;
    case entry_payment::currency:
        if (row.cost_type == packbound::logic::user::user_data::COST_GOLD)
            show("gold", UserCurrency::thousandsSeperate(row.cost), PRICE_COLOR);
        else
            show("ruby2", fill_text("{0}{1}", "x", UserCurrency::thousandsSeperate(row.cost)), FREE_COLOR);
        break;
    case entry_payment::none: break;
    }
    txt_fix_count_->set_text(cube_dungeon_manager::getInstance().str_fix_grade(dungeon_of(arg_.data)));
}

void cube_dungeon_enter_confirm::onEnter() {
    if (!arg_.data || did_click_) return;
    if (!packbound::logic::cube_dungeon::enter(*arg_.data)) return;
    claim_click();
    hide();
    popup_manager& popups = popup_manager::getInstance();
    popups.hide(popup_enums::POPUP_DUNGEON_READY);
    popups.hide(popup_enums::POPUP_CUBE_DUNGEON_RESULT);
    game_manager::getInstance().dispatch_event(stage_manager::getInstance().current_stage_id() == stage_enum::ID_WORLD
                                                   ? game_enum::EVENT_ENTER_GAME
                                                   : game_enum::EVENT_NEXT_STAGE);
}

} // namespace packbound::contents::cube_dungeon::ui
