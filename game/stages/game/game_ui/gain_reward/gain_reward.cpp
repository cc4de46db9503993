#include "game/stages/game/game_ui/gain_reward/gain_reward.h"

#include <algorithm>

#include "game/logic/equipment/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/widgets/reward_cell.h"

namespace packbound::stages::game_ui {

namespace {

constexpr int COLUMN_LENGTH = 4;
constexpr double STEP = 95;

} // namespace

bool gain_reward::add_item(const obj::reward_data* in_reward) {
    if (!is_reset_ || !in_reward) return false;
    // A reward is a plain value here; what makes one drop the very same as another is the rolled record it carries.
    if (const engine::object* const record = in_reward->additional_data.get()) {
        if (std::ranges::find(shown_records_, record) != shown_records_.end()) return false;
        shown_records_.push_back(record);
    }
    obj::reward_data shown = *in_reward;
    bool is_known = true;
    if (shown.type() == obj::reward_enum::TYPE_EQUIPMENT) {
        is_known = logic::equipment::data::local_data::getInstance().get_data_using_index(shown.index()) != nullptr;
        shown = obj::reward_data{shown.type(), shown.index(), 1, 1, shown.additional_data};
    }
    const auto show_detail = [shown, is_known] {
        if (is_known) obj::reward_manager::getInstance().show_detail_popup(shown);
    };
    const auto cell =
        engine::make<reward_cell>(ingame_texture(frames::item_slot_bg), engine::callback<>{this, show_detail});
    if (is_known) cell->set_reward(shown);
    cell->set_position(STEP * (num_children() / COLUMN_LENGTH), STEP * (num_children() % COLUMN_LENGTH));
    add_child(cell);
    return true;
}

bool gain_reward::reset() {
    remove_children(true);
    shown_records_.clear();
    is_reset_ = true;
    return true;
}

} // namespace packbound::stages::game_ui
