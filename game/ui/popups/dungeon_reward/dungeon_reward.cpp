#include "game/ui/popups/dungeon_reward/dungeon_reward.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>
#include <utility>

#include "game/logic/dungeon/data/dungeon_data.h"
#include "game/logic/dungeon/reward/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/common/tabbed_popup.h"
#include "game/ui/popups/dungeon_result_detail/dungeon_result_detail.h"
#include "game/ui/popups/help/help_popup.h"
#include "game/ui/widgets/dungeon_picture_lines.h"

namespace packbound::ui::popups::dungeon_reward {
namespace {

// Places on the panel "bg", from its top left corner: the dungeon's picture, whole and at its own size (the entrance
// row's 636 wide), centred across the panel right under its top rim, with the two lines on its darker lower band,
// which starts lower on two of them (as on the entrance's rows); the tabs under it, as on the other dungeon helps; the
// pages' ground the two lists, whose 440 rows of height keep inside it.
constexpr engine::point PICTURE_PLACE{-1, 16};
constexpr double LINE_X = 16;
constexpr double LINE_WIDTH = 602;
constexpr double NAME_HEIGHT = 32;
constexpr double DESC_HEIGHT = 25;
constexpr double NAME_SIZE = 24;
constexpr double DESC_SIZE = 18;
constexpr theme::color LINE_COLOR = help_style::BODY_COLOR;
constexpr engine::point TAB_PLACE{16, 182};
// A text button's label, set from its box's top.
constexpr tab_label TAB_LABEL{.box = {2, 10, 136, 35}, .size = 20, .is_string_font = true, .is_top_aligned = true};
constexpr double LIST_Y = DUNGEON_HELP_PAGES.y + theme::GAP;
constexpr engine::rect REWARD_AREA{6, LIST_Y, 623, 440};
constexpr double REWARD_START = 15;
constexpr double REWARD_GAP = 6;
/// The rows of the result's detail, 15 in from the frame's left and reaching its right edge.
constexpr engine::rect MONSTER_AREA{14, LIST_Y, 608, 440};
constexpr int POOL_ROWS = 5;
// The candidates of a tab, major ones first, as their table rows name them; a row named twice is listed twice.
std::vector<const logic::dungeon::reward::dungeon_reward_data*>
rewards_of(const logic::dungeon::data::dungeon_data& in_row, int in_type) {
    // Only the two reward tabs list anything.
    if (in_type != tab::tab_list::TYPE_EQUIPMENT && in_type != tab::tab_list::TYPE_ITEM) return {};
    std::vector<int> named;
    for (const auto& major : in_row.reward_vec()) named.push_back(major.dungeon_reward_index());
    for (const auto& sub : in_row.reward_sub_vec()) named.push_back(sub.dungeon_reward_index());
    std::vector<const logic::dungeon::reward::dungeon_reward_data*> rewards;
    for (const int index : named) {
        const auto* const found = logic::dungeon::reward::local_data::getInstance().get_data_using_index(index);
        if (!found) continue;
        if ((in_type == tab::tab_list::TYPE_EQUIPMENT) != obj::reward_enum::is_equipment_type(found->reward_type()))
            continue;
        rewards.push_back(found);
    }
    return rewards;
}

// Those that the album shows, each once at the dungeon's first level, and the boss last at its own.
std::vector<obj::unit_index_lv_data> monsters_of(const logic::dungeon::data::dungeon_data& in_row) {
    const auto shown = [](int in_index) {
        const auto* const monster = obj::monster_table::getInstance().get_data_using_index(in_index);
        return monster && monster->is_album_enable();
    };
    std::vector<obj::unit_index_lv_data> monsters;
    if (in_row.enemy_index_vec().empty()) return monsters;
    for (const int index : in_row.enemy_index_vec())
        if (shown(index)) monsters.push_back({index, in_row.start_level()});
    if (shown(in_row.boss_index())) monsters.push_back({in_row.boss_index(), in_row.boss_lv()});
    return monsters;
}

} // namespace

namespace list {

list::list(const engine::texture_atlas* /*in_atlas*/)
    : list_view(REWARD_AREA,
                {.item_width = item::WIDTH,
                 .item_height = item::HEIGHT,
                 .gap_v = REWARD_GAP,
                 .start_x = REWARD_START,
                 .start_y = REWARD_START,
                 .pool_lines = POOL_ROWS,
                 .starts_scrolling = false,
                 .rows_hold_records = true},
                []() -> engine::ref<row_layer> { return engine::make<item>(); }) {}

bool list::make(const engine::texture_atlas* in_atlas, int in_type,
                const logic::dungeon::data::dungeon_data& in_dungeon) {
    // The list is emptied before the dungeon's rewards are walked.
    make_list_gathered([&] { return rewards_of(in_dungeon, in_type); }, false, in_atlas);
    return !records().empty();
}

} // namespace list

namespace monster {

list::list(const engine::rect& in_area) : monster_list_of(in_area, MONSTER_NAME_SIZE) {}

bool list::make(const engine::texture_atlas* in_atlas, const logic::dungeon::data::dungeon_data& in_dungeon) {
    // The list is emptied before the dungeon's monsters are walked.
    make_list_gathered([&] { return monsters_of(in_dungeon); }, false, in_atlas);
    return !records().empty();
}

} // namespace monster

void dungeon_reward::init_contents() {
    // Its close button closes in silence.
    close_clicks_ = false;
    builds_close_later_ = true;
    init_panel({});
    pic_ = group_->add_child(engine::make<user_pic>().get());
    pic_->set_position(PICTURE_PLACE.x, PICTURE_PLACE.y);
    // The dungeon's two lines are set in the title font.
    txt_name_ = kit::add_text(group_, {LINE_X, 0, LINE_WIDTH, NAME_HEIGHT}, "",
                              theme::BODY_LIGHT.sized(NAME_SIZE).colored(LINE_COLOR).titled(), text_align_enum::CENTER,
                              text_align_enum::TOP);
    txt_desc_ = kit::add_text(group_, {LINE_X, 0, LINE_WIDTH, DESC_HEIGHT}, "",
                              theme::BODY_LIGHT.sized(DESC_SIZE).colored(LINE_COLOR).titled(), text_align_enum::CENTER,
                              text_align_enum::TOP);
    // The tabs on the screen's "tab_btn" picture, a fixed pitch apart from the left.
    auto* const bar = group_->add_child(engine::make<tab::tab_list>());
    bar->set_position(TAB_PLACE.x, TAB_PLACE.y);
    engine::texture* const face = atlas_ ? atlas_->find_texture("tab_btn") : nullptr;
    for (const auto& [type, caption] : {std::pair{tab::tab_list::TYPE_EQUIPMENT, lang_enum::TXT_EQUIPMENT},
                                        {tab::tab_list::TYPE_ITEM, lang_enum::TXT_ITEM},
                                        {tab::tab_list::TYPE_MONSTER, lang_enum::BOSS_DUNGEON_TAB4}})
        bar->init_item(type, face, lang_text(caption), TAB_LABEL);
    tabs_ = bar;
    add_panel_close();
    rewards_ = group_->add_child(engine::make<list::list>(atlas_.get()).get());
    monsters_ = group_->add_child(engine::make<monster::list>(MONSTER_AREA).get());
    complete_init();
}

bool dungeon_reward::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    if (!set_info()) {
        hide(false);
        return false;
    }
    // Both lists take touches and the tabs are heard from a show that found its row.
    rewards_->add_event();
    monsters_->add_event();
    tabs_->add_event_listener(tab_enum::EVENT_SELECT, {this, &dungeon_reward::make_list});
    return true;
}

bool dungeon_reward::set_info() {
    const auto* const dungeon = arg_.data;
    if (!dungeon) return false;
    pic_->set_pic_using_url("", img_path(fill_text("overview_img/dungeon/normal/{0}.png", dungeon->index())));
    // The two lines as the entrance writes them on the same picture.
    const double name_y = PICTURE_PLACE.y + dungeon_picture_lines::name_y(dungeon->index());
    txt_name_->set_text(dungeon->name());
    txt_name_->set_y(name_y);
    txt_desc_->set_text(lang_text(lang_enum::DUNGEON_REWARD_DESC, dungeon->name()));
    txt_desc_->set_y(name_y + dungeon_picture_lines::SECOND_LINE_BELOW);
    // A fresh screen starts on the equipment; a new row keeps the tab that is selected.
    const int shown = std::max(tabs_->select_tab(), tab::tab_list::TYPE_EQUIPMENT);
    tabs_->reset(shown);
    make_list(shown);
    return true;
}

void dungeon_reward::make_list(int in_type) {
    const auto* const dungeon = arg_.data;
    if (!dungeon) return;
    // Only the list shown scrolls.
    if (in_type == tab::tab_list::TYPE_MONSTER) {
        monsters_->make(atlas_.get(), *dungeon);
        monsters_->show();
        rewards_->hide();
    } else {
        rewards_->make(atlas_.get(), in_type, *dungeon);
        rewards_->show();
        monsters_->hide();
    }
}

void dungeon_reward::on_dispose() {
    if (tabs_) tabs_->remove_event_listeners(this);
    if (rewards_) rewards_->remove_event();
    if (monsters_) monsters_->remove_event();
    // The texts, the close button, the picture, the tab bar, then both lists; the panel goes with the base.
    txt_name_.dispose_and_reset();
    txt_desc_.dispose_and_reset();
    btn_close_.dispose_and_reset();
    pic_.dispose_and_reset();
    tabs_.dispose_and_reset();
    if (rewards_) std::exchange(rewards_, nullptr)->dispose();
    if (monsters_) std::exchange(monsters_, nullptr)->dispose();
    popup_with::on_dispose();
}

void dungeon_reward::onHide() {
    popup_with::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::ui::popups::dungeon_reward
