#include "game/ui/popups/map/reward/reward_list.h"

#include "game/logic/equipment/data/local_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/stage_reward/reward_preview.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/popups/map/panel_cell.h"

namespace packbound::ui::popups::map::reward {

namespace {

constexpr double SLOT_SIZE = 95;

} // namespace

class item : public panel::cell<obj::reward_data> {
    void clear_record() override {
        if (slot_) slot_->remove_from_parent(true);
        slot_ = nullptr;
    }
    engine::display_object* draw_record(const obj::reward_data& in_reward) override {
        // A piece is shown as one, and only when it is known.
        const bool is_piece = in_reward.type() == obj::reward_enum::TYPE_EQUIPMENT;
        if (is_piece && !logic::equipment::data::local_data::getInstance().get_data_using_index(in_reward.index()))
            return nullptr;
        const obj::reward_data shown =
            is_piece ? obj::reward_data{in_reward.type(), in_reward.index(), 1, 1, in_reward.additional_data()}
                     : in_reward;
        // The cell's own ground lies under the slot.
        const engine::rect box = kit::centered(panel::CELL_BOX, SLOT_SIZE, SLOT_SIZE);
        const auto slot = reward_slot_factory::getInstance().make(shown, false, box.width, box.height);
        if (!slot) return nullptr;
        add_child(slot)->set_position(box.x, box.y);
        slot_ = slot.get();
        return slot_.get();
    }

    engine::weak<engine::display_object> slot_;
};

bool list::set_data(int in_level, int in_stage) {
    const auto* const stage =
        logic::stage_data::stage_data_manager::getInstance().get_data_using_level(in_level, in_stage);
    if (!stage || !logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index()))
        return false;
    // The row empties itself before it reads what the stage still gives.
    make_list_gathered([=] { return panel::padded(logic::stage_reward::remaining_rewards(in_level, in_stage)); }, false,
                       atlas_);
    return true;
}

bool reward_list::init_list(const engine::texture_atlas* in_atlas) {
    if (list_) return false;
    list_ = panel::add_panel<list, item>(this, in_atlas, lang_enum::TXT_MAP_REWARD, lang_enum::TXT_MAP_REWARD_DESC);
    return true;
}

bool reward_list::add_event() { return panel::add_event(list_.get(), this, &reward_list::show_reward); }

bool reward_list::remove_event() { return panel::remove_event(list_.get(), this); }

void reward_list::refresh(int in_level, int in_stage) {
    const auto* const stage =
        logic::stage_data::stage_data_manager::getInstance().get_data_using_level(in_level, in_stage);
    if (!stage || !logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index())) return;
    list_->set_data(in_level, in_stage);
}

void reward_list::show_reward(int in_position) {
    const std::optional<obj::reward_data>& reward = list_->records()[in_position];
    if (!reward) return;
    obj::reward_manager::getInstance().show_detail_popup(reward->type(), reward->index(), reward->value());
    play_click();
}

} // namespace packbound::ui::popups::map::reward
