#include "game/stages/game/game_ui/gain_reward/gain_reward.h"

#include <algorithm>

#include "game/logic/equipment/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/stages/game/game_ui/hud_kit.h"
#include "game/ui/widgets/reward_cell.h"

namespace packbound::stages::game::game_ui::gain_reward {

// The HUD's kit.
using namespace stages::game_ui;

namespace {

constexpr int COLUMN_LENGTH = 4;
constexpr double STEP = 95;

} // namespace

bool gain_reward::add_item(const obj::reward_data* in_reward) {
    if (!item_vec_ || !in_reward) return false;
    // A record that a cell already shows is the same drop handed on again; two drops alike are two cells.
    if (std::ranges::any_of(*item_vec_, [&](const engine::ref<gain_reward_item>& in_cell) {
            return in_cell->data() && obj::is_same_record(in_cell->handed_, *in_reward);
        }))
        return false;
    const int count = static_cast<int>(item_vec_->size());
    engine::ref<gain_reward_item> cell = engine::make<gain_reward_item>(*in_reward);
    cell->set_position(STEP * (count / COLUMN_LENGTH), STEP * (count % COLUMN_LENGTH));
    add_child(cell);
    item_vec_->push_back(cell);
    return true;
}

gain_reward_item::gain_reward_item(const obj::reward_data& in_reward)
    : reward_cell(ingame_texture(frames::item_slot_bg)), data_(in_reward), handed_(in_reward) {
    if (data_->type() != obj::reward_enum::TYPE_EQUIPMENT) return;
    if (!logic::equipment::data::local_data::getInstance().get_data_using_index(data_->index()))
        data_.reset();
    else
        data_ = obj::reward_data{data_->type(), data_->index(), 1, 1, data_->additional_data()};
}

void gain_reward_item::init() {
    reward_cell::init();
    // A record that makes no slot leaves the cell empty, and a touch on it opens nothing.
    if (data_ && !set_reward(*data_)) data_.reset();
}

void gain_reward_item::on_click() {
    if (!data_) return;
    obj::reward_manager::getInstance().show_detail_popup(data_->type(), data_->index(), data_->value(),
                                                         data_->additional_data());
}

bool gain_reward::reset() {
    if (item_vec_)
        for (const engine::ref<gain_reward_item>& cell : *item_vec_) cell->dispose();
    item_vec_.emplace();
    return true;
}

} // namespace packbound::stages::game::game_ui::gain_reward
