#include "game/ui/popups/dungeon_reward/dungeon_reward.h"

#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/reward/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popups/dungeon_result_detail/dungeon_result_detail.h"

namespace packbound::ui::popups {
namespace {

constexpr double PANEL_WIDTH = 660;
constexpr double MAX_PANEL_HEIGHT = 860;
constexpr double HEAD_HEIGHT = 112;
constexpr double MONSTER_ROW = 128;
constexpr double MONSTER_PIC = 104;
// The shown tab's label is cyan, the others' black.
constexpr kit::tab_colors TAB_COLORS{.selected = 0x07DEE6, .normal = theme::BLACK, .size = 20};
constexpr double NAME_HEIGHT = 44;
constexpr double TAB_PITCH = 144;
constexpr int TAB_COUNT = 3;
/// The kit's bars leave this much between their tabs.
constexpr double KIT_TAB_GAP = 4;

const logic::dungeon::data::dungeon_data* row_of(int in_index) {
    return logic::dungeon::data::local_data::getInstance().get_data_using_index(in_index);
}

// The candidates of a tab, major ones first, as their table rows name them; a row named twice is listed twice.
std::vector<obj::reward_data> rewards_of(const logic::dungeon::data::dungeon_data& in_row, int in_type) {
    std::vector<int> named;
    for (const auto& major : in_row.reward_vec) named.push_back(major.dungeon_reward_index);
    for (const auto& sub : in_row.reward_sub_vec) named.push_back(sub.dungeon_reward_index);
    std::vector<obj::reward_data> rewards;
    for (const int index : named) {
        const auto* const found = logic::dungeon::reward::local_data::getInstance().get_data_using_index(index);
        if (!found) continue;
        if ((in_type == dungeon_reward::TYPE_EQUIPMENT) != obj::reward_enum::is_equipment_type(found->reward_type))
            continue;
        rewards.push_back({found->reward_type, found->reward_index, found->reward_value, 1});
    }
    return rewards;
}

// Those that the album shows, each once at the dungeon's first level, and the boss last at its own.
std::vector<obj::unit_index_lv_data> monsters_of(const logic::dungeon::data::dungeon_data& in_row) {
    const auto shown = [](int in_index) {
        const auto* const monster = obj::monster_table::getInstance().get_data_using_index(in_index);
        return monster && monster->is_album_enable;
    };
    std::vector<obj::unit_index_lv_data> monsters;
    if (in_row.enemy_index_vec.empty()) return monsters;
    for (const int index : in_row.enemy_index_vec)
        if (shown(index)) monsters.push_back({index, in_row.start_level});
    if (shown(in_row.boss_index)) monsters.push_back({in_row.boss_index, in_row.boss_lv});
    return monsters;
}

// A monster's picture and name; a touch on the picture shows the whole list in the monsters' details.
class monster_row : public list_row<obj::unit_index_lv_data> {
public:
    explicit monster_row(double in_width) : width_(in_width) {}

private:
    void init() override {
        kit::add_surface(this, kit::surface::paper, {0, 0, width_, MONSTER_ROW - theme::GRID});
        pic_ = add_child(engine::make<user_pic>(MONSTER_PIC, MONSTER_PIC).get());
        pic_->set_position(theme::GRID, (MONSTER_ROW - theme::GRID - MONSTER_PIC) / 2);
        ui_util::on_tap(pic_, unless_dragged({this, &monster_row::show_details}));
        txt_name_ = kit::add_text(
            this, {MONSTER_PIC + theme::GAP * 2, 0, width_ - MONSTER_PIC - theme::GAP * 3, MONSTER_ROW - theme::GRID},
            "", theme::BODY.sized(theme::SIZE_HEADING), text_align::left);
    }
    void refresh() override {
        const auto* const monster = obj::monster_table::getInstance().get_data_using_index(info().index);
        if (!monster) return;
        txt_name_->set_text(fill_text("<{0}>", monster->name()));
        pic_->set_pic_using_url("", monster->file_path);
    }
    void show_details() {
        sound_manager::getInstance().play_effect(0);
        obj::monster_manager::getInstance().show_detail_info_popup(
            static_cast<const list_view<obj::unit_index_lv_data>*>(owner())->records());
    }

    const double width_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> txt_name_;
};

} // namespace

void dungeon_reward::init_contents() {
    // Its close button closes in silence.
    close_clicks_ = false;
    // The dungeon's name is the header's first line, beside its picture: no ribbon.
    engine::rect room = init_panel(PANEL_WIDTH, under_stat_bar::panel_height(MAX_PANEL_HEIGHT), "");
    engine::rect head = kit::take_top(room, HEAD_HEIGHT, theme::GRID);
    pic_ = group_->add_child(engine::make<user_pic>(HEAD_HEIGHT, HEAD_HEIGHT).get());
    // The dungeon's banner keeps its shape in the square, which shows its middle and the emblem there.
    pic_->crops_to_fill = true;
    pic_->set_position(head.x, head.y);
    kit::take_left(head, HEAD_HEIGHT + theme::GRID, 0);
    txt_title_ = kit::add_text(group_, kit::take_top(head, NAME_HEIGHT, 0), "", theme::HEADING, text_align::left);
    txt_desc_ = kit::add_text(group_, head, "", theme::BODY, text_align::left, text_align::top);
    // The tabs on the screen's "tab_btn" picture, a fixed pitch apart from the left.
    engine::rect bar = kit::take_top(room, kit::TAB_HEIGHT, theme::GRID);
    engine::texture* const face = atlas_ ? atlas_->find_texture("tab_btn") : nullptr;
    if (face) bar.width = TAB_PITCH * TAB_COUNT - KIT_TAB_GAP;
    tabs_ = kit::add_tabs(
        group_, bar,
        {lang_text(lang_enum::TXT_EQUIPMENT), lang_text(lang_enum::TXT_ITEM), lang_text(lang_enum::BOSS_DUNGEON_TAB4)},
        {this, &dungeon_reward::select}, {}, TAB_COLORS, face);
    kit::add_surface(group_, kit::surface::well, room);
    const engine::rect lists = room.grown(-theme::GRID);
    rewards_ = add_list<reward_name_row>(group_, lists, {.item_height = reward_name_row::HEIGHT}, lists.width);
    monsters_ = add_list<monster_row>(group_, lists, {.item_height = MONSTER_ROW}, lists.width);
    complete_init();
}

void dungeon_reward::refresh_pos(double in_offset_x, double in_offset_y) {
    popup_with::refresh_pos(in_offset_x, in_offset_y + under_stat_bar::OFFSET_Y);
}

void dungeon_reward::refresh() {
    const auto* const dungeon = row_of(arg_.dungeon_index);
    if (!dungeon) {
        hide(false);
        return;
    }
    pic_->set_pic_using_url("", enums::img_path(fill_text("overview_img/dungeon/normal/{0}.png", dungeon->index)));
    if (txt_title_) txt_title_->set_text(dungeon->name());
    txt_desc_->set_text(lang_text(lang_enum::DUNGEON_REWARD_DESC, dungeon->name()));
    // A fresh screen starts on the equipment; a new row keeps the tab that is selected.
    select(std::max(tabs_->select_type(), TYPE_EQUIPMENT));
    tabs_->select_using_type(std::max(tabs_->select_type(), TYPE_EQUIPMENT), false);
}

void dungeon_reward::select(int in_type) {
    const auto* const dungeon = row_of(arg_.dungeon_index);
    if (!dungeon) return;
    rewards_->set_visible(in_type != TYPE_MONSTER);
    monsters_->set_visible(in_type == TYPE_MONSTER);
    if (in_type == TYPE_MONSTER)
        monsters_->make_list(monsters_of(*dungeon));
    else
        rewards_->make_list(rewards_of(*dungeon, in_type));
}

} // namespace packbound::ui::popups
