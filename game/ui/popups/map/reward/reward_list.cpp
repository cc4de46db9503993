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

/// Takes a cell's slot off.
void take_off(engine::weak<engine::display_object>& io_slot) {
    if (io_slot) io_slot->remove_from_parent(true);
    io_slot = nullptr;
}

} // namespace

class item : public list_row<record>, public keeps_record<record> {
public:
    // A cell handed another record no longer shows the slot of the last one, even while it is not drawn anew.
    bool set_info(const record& /*in_record*/) override {
        take_off(slot_);
        return true;
    }
    void refresh() override {
        if (!info() || is_strong_auto_move()) return;
        take_off(slot_);
        const obj::reward_data& reward = *info();
        // A piece is shown as one, and only when it is known.
        const bool is_piece = reward.type() == obj::reward_enum::TYPE_EQUIPMENT;
        if (is_piece && !logic::equipment::data::local_data::getInstance().get_data_using_index(reward.index())) return;
        const obj::reward_data shown =
            is_piece ? obj::reward_data{reward.type(), reward.index(), 1, 1, reward.additional_data()} : reward;
        const engine::rect box = kit::centered(panel::CELL_BOX, SLOT_SIZE, SLOT_SIZE);
        const auto slot = reward_slot_factory::getInstance().make(shown, false, box.width, box.height);
        if (!slot) return;
        add_child(slot)->set_position(box.x, box.y);
        slot_ = slot.get();
    }

protected:
    void init() override {
        bg_ = panel::add_ground(this, panel::CELL_BOX);
        // A reward opens from its cell's ground.
        set_click_area(bg_.get());
    }

    // A filled cell opens the detail of what it shows, without its attached record.
    void on_click() override {
        if (!info()) return;
        obj::reward_manager::getInstance().show_detail_popup(info()->type(), info()->index(), info()->value());
        play_click();
    }

private:
    engine::ref<engine::image> bg_;
    engine::weak<engine::display_object> slot_;
};

void list::set_data(int in_level, int in_stage) {
    // The row empties itself before it reads what the stage still gives.
    make_list_gathered([=] { return panel::padded(logic::stage_reward::remaining_rewards(in_level, in_stage)); }, false,
                       atlas_);
}

bool reward_list::init_list(const engine::texture_atlas* in_atlas) {
    if (list_) return false;
    panel::add_panel<list, item>(this, title_, desc_, list_, in_atlas, lang_enum::TXT_MAP_REWARD,
                                 lang_enum::TXT_MAP_REWARD_DESC, panel::CELL_BOX);
    return true;
}

bool reward_list::add_event() { return list_->add_event(); }

bool reward_list::remove_event() { return list_->remove_event(); }

void reward_list::refresh(int in_level, int in_stage) {
    const auto* const stage =
        logic::stage_data::stage_data_manager::getInstance().get_data_using_level(in_level, in_stage);
    if (!stage || !logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index())) return;
    list_->set_data(in_level, in_stage);
}

} // namespace packbound::ui::popups::map::reward
