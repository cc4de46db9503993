#include "game/obj/reward/ui/reward_list.h"

#include "engine/runtime/random.h"
#include "game/logic/game/game_events.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_factory.h"
#include "game/ui/screen.h"

namespace packbound::obj {
namespace {

constexpr int LANDING_SPOTS = 5;

// One to two times what the current stage's gold box holds.
int roll_advert_gold() {
    const auto& progress = logic::stage_data::stage_data_manager::getInstance();
    const auto* const stage = progress.get_data_using_level(progress.current_level(), progress.current_stage());
    const auto* const row =
        stage ? logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index) : nullptr;
    const reward_data* const box = row ? row->get_reward_data_using_type(reward_enum::TYPE_GOLD_BOX, 1) : nullptr;
    const int amount = box ? static_cast<int>(box->value) : 0;
    return game_util::rand_int(2 * amount, amount);
}

} // namespace

/// A box that offers gold for an advert. No mode shows it, and either answer only takes it away.
class reward_after_ad : public engine::sprite {
    void init() override {
        ui_util::init_img(this, common_atlas(), "reward_icon/box", 0, 0, -1, true);
        add_event_listener(engine::TOUCH, this, [this](const engine::touch_event& in_touch) {
            if (!ui_util::is_touch_began(in_touch, this)) return;
            game_manager::getInstance().dispatch_event(game_enum::EVENT_PAUSE);
            popup_manager::getInstance().show_question(lang_text(lang_enum::TXT_VIDEO_AD_CONFIRM, roll_advert_gold()),
                                                       {this, &reward_after_ad::on_answer},
                                                       {this, &reward_after_ad::on_answer});
        });
    }

    void on_answer() {
        game_manager::getInstance().dispatch_event(game_enum::EVENT_RESUME);
        dispose();
    }
};

bool reward_list::make(const reward_data& in_reward, position in_start, position in_dest) {
    const engine::ref<reward_abstract> drop = reward_factory::make(this, in_reward);
    if (!drop->is_init_ok()) {
        drop->dispose();
        return false;
    }
    add_child(drop.get())->set_position(in_start.x, in_start.y);
    if (in_start == in_dest)
        drop->alpha_ani();
    else
        drop->move_to(in_dest);
    return true;
}

std::vector<int> reward_list::make_dest_vec(int in_count) {
    std::vector<int> spots(in_count);
    for (int& spot : spots) spot = static_cast<int>(engine::random() * LANDING_SPOTS);
    return spots;
}

std::vector<reward_abstract*> reward_list::data() const {
    std::vector<reward_abstract*> drops;
    for (engine::display_object* const child : children())
        if (auto* const drop = dynamic_cast<reward_abstract*>(child)) drops.push_back(drop);
    return drops;
}

bool reward_list::reset_item_vec() {
    const std::vector<reward_abstract*> drops = data();
    for (reward_abstract* const drop : drops) drop->dispose();
    return !drops.empty();
}

void reward_list::show_reward_after_ad(position in_place) {
    if (!reward_after_ad_ || reward_after_ad_->disposed())
        reward_after_ad_ = add_child(engine::make<reward_after_ad>().get());
    reward_after_ad_->set_position(in_place.x, in_place.y);
}

void reward_list::clear_reward_after_ad() { ui_util::clear(reward_after_ad_); }

} // namespace packbound::obj
