#include "game/ui/popups/dungeon_result_detail/dungeon_result_detail.h"

#include "game/logic/dungeon/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/reward/logic/reward_names.h"
#include "game/ui/popups/result/result_gold.h"
#include "game/ui/popups/result/reward_list/reward_list.h"
#include "game/ui/widgets/reward_slot.h"

namespace packbound::ui::popups {
namespace {

constexpr double PANEL_WIDTH = 640;
constexpr double PANEL_HEIGHT = 800;
constexpr double LINE_HEIGHT = 56;
constexpr double MARK_WIDTH = 160;
constexpr double GOLD_HEIGHT = 56;
constexpr double ROW_HEIGHT = reward_name_row::HEIGHT;
constexpr double SLOT_SIZE = 103;

} // namespace

void reward_name_row::init() {
    kit::add_surface(this, kit::surface::paper, {0, 0, width_, ROW_HEIGHT - theme::GRID});
    txt_name_ = kit::add_text(
        this, {SLOT_SIZE + theme::GAP * 2, 0, width_ - SLOT_SIZE - theme::GAP * 3, ROW_HEIGHT - theme::GRID}, "",
        theme::BODY.sized(theme::SIZE_HEADING), text_align::left);
}

void reward_name_row::refresh() {
    if (slot_) slot_->remove_from_parent(true);
    slot_ =
        kit::add_reward(this, {theme::GRID, (ROW_HEIGHT - theme::GRID - SLOT_SIZE) / 2, SLOT_SIZE, SLOT_SIZE}, info());
    ui_util::on_tap(slot_, unless_dragged({this, [this] {
                                               sound_manager::getInstance().play_effect(0);
                                               obj::reward_manager::getInstance().show_detail_popup(info());
                                           }}));
    txt_name_->set_text(obj::str_reward(info()));
}

dungeon_result_detail_arg dungeon_result_detail::sample_arg() {
    using namespace obj::reward_enum;
    return {0, 5, 2480, {{TYPE_GOLD_BOX, 0, 3000}, {TYPE_RUBY, 0, 5}, {TYPE_EQUIPMENT_CARD, 3, 1}}};
}

void dungeon_result_detail::init_contents() {
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, " ");
    engine::rect line = kit::take_top(room, LINE_HEIGHT, theme::GRID);
    img_clear_ = kit::add_icon(group_, kit::take_right(line, MARK_WIDTH, theme::GRID), atlas_->get_texture("clear"));
    txt_act_ = kit::add_text(group_, line, "", theme::BODY.sized(theme::SIZE_HEADING), text_align::left);
    const engine::rect gold = kit::take_top(room, GOLD_HEIGHT, theme::GRID);
    gold_ = group_->add_child(engine::make<result_gold>().get());
    gold_->set_position(gold.x, gold.y);
    tabs_ = kit::add_tabs(group_, kit::take_top(room, kit::TAB_HEIGHT, theme::GRID),
                          {lang_text(lang_enum::TXT_MAP_REWARD), lang_text(lang_enum::TXT_ALL)},
                          {this, &dungeon_result_detail::select});
    kit::add_surface(group_, kit::surface::well, room);
    const engine::rect lists = room.grown(-theme::GRID);
    detail_ = add_list<reward_name_row>(group_, lists, {.item_height = ROW_HEIGHT}, lists.width);
    thumbnails_ = group_->add_child(engine::make<reward_list>(atlas_, false).get());
    kit::fit(thumbnails_, lists);
    complete_init();
}

void dungeon_result_detail::refresh() {
    remove_click_event();
    const auto* const dungeon =
        logic::dungeon::data::local_data::getInstance().get_data_using_index(arg_.dungeon_index);
    if (txt_title_) txt_title_->set_text(dungeon ? dungeon->name() : std::string());
    txt_act_->set_text(lang_text(lang_enum::ACT_CLEAR, arg_.clear_wave));
    img_clear_->set_visible(arg_.clear_wave >= logic::dungeon::dungeon_enum::MAX_ACT);
    gold_->set_visible(arg_.gold >= 0);
    gold_->set_info(engine::to_int(arg_.gold));
    detail_->make_list(arg_.reward_vec);
    thumbnails_->set_info(arg_.reward_vec);
    tabs_->reset(TYPE_THUMBNAIL);
}

void dungeon_result_detail::select(int in_type) {
    detail_->set_visible(in_type == TYPE_DETAIL);
    thumbnails_->set_visible(in_type == TYPE_THUMBNAIL);
}

} // namespace packbound::ui::popups
