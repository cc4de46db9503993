#include "game/ui/popups/map/enemy/enemy_list.h"

#include "game/logic/stage_data/stage_data_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/logic/monster_manager.h"
#include "game/ui/popups/map/panel_cell.h"
#include "game/ui/user_pic/user_pic.h"

namespace packbound::ui::popups::map::enemy {

namespace {

/// A monster's cell is a little lower than a reward's; its portrait keeps the reward cell's size.
constexpr engine::rect ENEMY_CELL_BOX{0, 0, 115, 104};

} // namespace

class item : public list_row<record> {
public:
    void refresh() override {
        if (!info() || is_strong_auto_move()) return;
        const obj::monster_data* const row = obj::monster_table::getInstance().get_data_using_index(info()->index());
        if (!row) return;
        // Portraits wait their turn in the shared picture queue, one after another.
        pic_->set_pic_using_url({}, row->file_path());
    }
    // A cell that leaves its sprite stops waiting for its portrait.
    void reset() override { pic_->reset(); }

protected:
    void init() override {
        bg_ = panel::add_ground(this, ENEMY_CELL_BOX);
        pic_ = kit::add_pic(this, panel::CELL_BOX);
        // A monster opens from its portrait.
        set_click_area(pic_);
    }

    // A filled cell opens the details of every monster of the row.
    void on_click() override {
        if (!info()) return;
        static_cast<list*>(owner())->show_detail_popup();
        play_click();
    }

private:
    engine::ref<engine::image> bg_;
    user_pic* pic_ = nullptr;
};

void list::set_data(int in_level, int in_stage_lv, const std::vector<obj::unit_index_lv_data>& in_enemy_vec,
                    const std::optional<obj::unit_index_lv_data>& in_boss_data) {
    level_ = in_level;
    stage_lv_ = in_stage_lv;
    // The row empties itself, then takes the boss, the monsters in table order and the empty cells.
    make_list_gathered(
        [&] {
            std::vector<obj::unit_index_lv_data> enemies;
            if (in_boss_data) enemies.push_back(*in_boss_data);
            enemies.insert(enemies.end(), in_enemy_vec.begin(), in_enemy_vec.end());
            return panel::padded(enemies);
        },
        false, atlas_);
}

bool list::show_detail_popup() {
    std::vector<obj::unit_index_lv_data> enemies;
    for (const auto& enemy : records()) {
        if (enemy) enemies.push_back(*enemy);
    }
    if (enemies.empty()) return false;
    obj::monster_manager::getInstance().show_detail_info_popup(enemies);
    return true;
}

bool enemy_list::init_list(const engine::texture_atlas* in_atlas) {
    if (list_) return false;
    panel::add_panel<list, item>(this, title_, desc_, list_, in_atlas, lang_enum::TXT_MAP_MONSTER,
                                 lang_enum::TXT_MAP_MONSTER_DESC, ENEMY_CELL_BOX);
    return true;
}

bool enemy_list::add_event() { return list_->add_event(); }

bool enemy_list::remove_event() { return list_->remove_event(); }

void enemy_list::refresh(int in_level, int in_stage) {
    const auto* const stage =
        logic::stage_data::stage_data_manager::getInstance().get_data_using_level(in_level, in_stage);
    if (!stage) return;
    list_->set_data(in_level, in_stage, stage->enemy_data(), stage->boss_data());
}

} // namespace packbound::ui::popups::map::enemy
