/*
 * Builds two titled rows of cells for the selected map stage, one of rewards and one of monsters.
 * Each panel's init makes its list through add_panel and listens for cell clicks, so it must run
 * before refresh, which uses the list unchecked. Refresh looks the stage up and hands its data to
 * the list, which pads the records to at least five cells and rebuilds the row. The cells then
 * draw themselves from their own records, and a click comes back as a position in that padded row.
 */
#include "game/ui/popups/map/stage_panels.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/stage_reward/reward_preview.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound::ui::popups::map {

namespace {

constexpr engine::rect TITLE_BOX{24, 10, 150, 34};
constexpr theme::text_style TITLE_STYLE{theme::SIZE_SMALL, 0x00FFCC};
// Starts just past the title's right edge (24 + 150 = 174), so both texts share one line without
// overlapping.
constexpr engine::rect DESC_BOX{176, 10, 456, 34};
constexpr theme::text_style DESC_STYLE{20, theme::LIGHT};
constexpr engine::rect LIST_BOX{24, 48, 610, 108};
constexpr engine::rect CELL_BOX{0, 0, 115, 108};
/// A monster's cell is a little lower than a reward's; its portrait keeps the reward cell's size.
constexpr engine::rect ENEMY_CELL_BOX{0, 0, 115, 104};
// Side of the square reward slot; in a cell of 115 by 108 it leaves 20 across and 13 down as
// margin.
constexpr double SLOT_SIZE = 95;
constexpr list_layout LAYOUT{
    .axis = list_axis::horizontal, .item_width = CELL_BOX.width, .item_height = CELL_BOX.height, .gap_h = 5};
// Five cells fill the list box: 5 * 115 + 4 * 5 = 595 of its 610 width, while a sixth would reach
// 715.
constexpr std::size_t MIN_CELLS = 5;

// Wraps the records in optionals and appends empty ones up to MIN_CELLS, never cutting any off:
// two records give five cells with three empty, seven stay seven.
template <class Record> std::vector<std::optional<Record>> padded(const std::vector<Record>& in_records) {
    std::vector<std::optional<Record>> cells(in_records.begin(), in_records.end());
    cells.resize(std::max(cells.size(), MIN_CELLS));
    return cells;
}

/// A cell that draws its record anew each time, but not during a fast fling.
template <class Record, const engine::rect& Ground = CELL_BOX> class cell : public list_row<std::optional<Record>> {
public:
    // Only the holder is emptied, so the ground survives every redraw. The clearing comes first
    // and is unconditional: a cell with no record, or one caught in a fast fling, must not keep an
    // earlier picture. The touch area is set again each time because it may be the object just
    // drawn, which the next refresh removes.
    void refresh() override {
        holder_->remove_children(true);
        engine::display_object* drawn = nullptr;
        if (this->info() && !this->is_strong_auto_move()) drawn = draw_record(holder_, *this->info());
        this->set_click_area(touch_area(drawn));
    }

protected:
    void init() override {
        // The shared ground covers the whole cell.
        ground_ = ui_util::init_img_using_texture(this, common_texture(embed_image_common_name::slot_bg));
        // The texture is stretched to the Ground box on each axis separately, which lets one
        // picture serve both cell heights.
        if (ground_) ground_->set_scale(Ground.width / ground_->width(), Ground.height / ground_->height());
        holder_ = ui_util::init_sprite(this);
    }

    /// Draws the record and answers what it drew, if anything.
    virtual engine::display_object* draw_record(engine::sprite* in_parent, const Record& in_record) = 0;
    /// Where a touch must end to open the record: by default the cell's ground.
    virtual engine::display_object* touch_area(engine::display_object* /*in_drawn*/) const { return ground_.get(); }

private:
    engine::ref<engine::image> ground_;
    engine::ref<engine::sprite> holder_;
};

} // namespace

namespace reward {

class item : public cell<obj::reward_data> {
    engine::display_object* draw_record(engine::sprite* in_parent, const obj::reward_data& in_reward) override {
        // A piece is shown as one, and only when it is known.
        const bool is_piece = in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT;
        // Returning null here leaves the bare ground in view.
        if (is_piece && !logic::equipment::data::local_data::getInstance().get_data_using_index(in_reward.index()))
            return nullptr;
        const obj::reward_data shown =
            is_piece ? obj::reward_data{in_reward.type(), in_reward.index(), 1, 1, in_reward.additional_data()}
                     : in_reward;
        // The cell's own ground lies under the slot.
        const engine::rect box = kit::centered(CELL_BOX, SLOT_SIZE, SLOT_SIZE);
        const auto slot = reward_slot_factory::getInstance().make(shown, false, box.width, box.height);
        if (!slot) return nullptr;
        in_parent->add_child(slot)->set_position(box.x, box.y);
        return slot.get();
    }
};

bool list::set_data(int in_level, int in_stage) {
    const auto* const stage =
        logic::stage_data::stage_data_manager::getInstance().get_data_using_level(in_level, in_stage);
    // Both lookups come before make_list, so a failure leaves the present row as it was.
    if (!stage || !logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index()))
        return false;
    // With nothing left to give, this still succeeds and shows five empty cells.
    make_list(padded(logic::stage_reward::remaining_rewards(in_level, in_stage)));
    return true;
}

} // namespace reward

namespace enemy {

class item : public cell<obj::unit_index_lv_data, ENEMY_CELL_BOX> {
    engine::display_object* draw_record(engine::sprite* in_parent, const obj::unit_index_lv_data& in_enemy) override {
        const obj::monster_data* const row = obj::monster_table::getInstance().get_data_using_index(in_enemy.index());
        // An unknown monster yields null, which touch_area passes on, so unlike a reward cell this
        // one does not fall back to its ground for touches.
        if (!row) return nullptr;
        // Portraits wait their turn in the shared picture queue, one after another.
        user_pic* const portrait = in_parent->add_child(engine::make<user_pic>(CELL_BOX.width, CELL_BOX.height));
        portrait->set_pic_using_url({}, row->file_path());
        return portrait;
    }
    // A monster opens from its portrait.
    engine::display_object* touch_area(engine::display_object* in_drawn) const override { return in_drawn; }
};

void list::set_data(int in_level, int in_stage_lv, const std::vector<obj::unit_index_lv_data>& in_enemy_vec,
                    const std::optional<obj::unit_index_lv_data>& in_boss_data) {
    level_ = in_level;
    stage_lv_ = in_stage_lv;
    std::vector<obj::unit_index_lv_data> enemies;
    // The boss goes in before the others, and duplicates are kept: boss B with monsters A and C
    // gives B, A, C and two empty cells.
    if (in_boss_data) enemies.push_back(*in_boss_data);
    enemies.insert(enemies.end(), in_enemy_vec.begin(), in_enemy_vec.end());
    make_list(padded(enemies));
}

// Rebuilds the monster list from the row's own records, dropping the padding and keeping the
// order, so the popup also starts with the boss.
bool list::show_detail_popup() {
    std::vector<obj::unit_index_lv_data> enemies;
    for (const auto& enemy : records()) {
        if (enemy) enemies.push_back(*enemy);
    }
    if (enemies.empty()) return false;
    obj::monster_manager::getInstance().show_detail_info_popup(enemies);
    return true;
}

} // namespace enemy

namespace {

// List and Item must belong together: the list creates its cells through make_row, whose declared
// return type turns the concrete Item into the general row_layer. The returned pointer is to a
// child already added to the panel.
template <class List, class Item> List* add_panel(engine::sprite* in_panel, int in_title_id, int in_desc_id) {
    kit::add_text(in_panel, TITLE_BOX, lang_text(in_title_id), TITLE_STYLE, text_align_enum::LEFT);
    kit::add_text(in_panel, DESC_BOX, lang_text(in_desc_id), DESC_STYLE, text_align_enum::RIGHT);
    const auto make_row = []() -> engine::ref<row_layer> { return engine::make<Item>(); };
    return in_panel->add_child(engine::make<List>(LIST_BOX, LAYOUT, make_row).get());
}

} // namespace

void reward::reward_list::init() {
    list_ = add_panel<list, item>(this, lang_enum::TXT_MAP_REWARD, lang_enum::TXT_MAP_REWARD_DESC);
    list_->add_event_listener(list_obj::EVENT_ITEM_CLICK, this, &reward_list::show_reward);
}

void reward::reward_list::refresh(int in_level, int in_stage) {
    const auto* const stage =
        logic::stage_data::stage_data_manager::getInstance().get_data_using_level(in_level, in_stage);
    if (!stage || !logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index())) return;
    // The result can be ignored, since the same two lookups have just succeeded.
    list_->set_data(in_level, in_stage);
}

// The position counts padding cells too: with two rewards, position 4 is valid and holds no
// record. Such a cell can still be clicked through its ground, so it is turned away here, before
// the popup and the click sound.
void reward::reward_list::show_reward(int in_position) {
    const std::optional<obj::reward_data>& reward = list_->records()[in_position];
    if (!reward) return;
    // Passes the record's own value, even for equipment, whose cell is drawn from a copy with
    // fixed numbers.
    obj::reward_manager::getInstance().show_detail_popup(reward->type(), reward->index(), reward->value());
    play_click();
}

void enemy::enemy_list::init() {
    list_ = add_panel<list, item>(this, lang_enum::TXT_MAP_MONSTER, lang_enum::TXT_MAP_MONSTER_DESC);
    // The position only decides whether anything opens; the popup receives the whole row, not the
    // monster clicked. As the clicked cell holds a record, show_detail_popup has at least one
    // monster to show.
    list_->add_event_listener(list_obj::EVENT_ITEM_CLICK, this, [this](int in_position) {
        if (!list_->records()[in_position]) return;
        list_->show_detail_popup();
        play_click();
    });
}

void enemy::enemy_list::refresh(int in_level, int in_stage) {
    const auto* const stage =
        logic::stage_data::stage_data_manager::getInstance().get_data_using_level(in_level, in_stage);
    // Only the stage itself is required: one without monsters or boss still replaces the old row
    // with five empty cells.
    if (!stage) return;
    list_->set_data(in_level, in_stage, stage->enemy_data(), stage->boss_data());
}

} // namespace packbound::ui::popups::map
