/*
 * Holds the drops on the field from the throw to their removal. The factory makes a drop, which
 * then becomes both a child of the layer and an entry in data_, and the two must be kept in step:
 * whatever leaves one has to leave the other. The advert box is apart from this list and is made
 * on demand. Once clear has dropped the factory, make refuses every request.
 */
#include "game/obj/reward/ui/reward_list.h"

#include <algorithm>
#include <utility>

#include "engine/runtime/random.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/logic/util/util.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_after_ad.h"
#include "game/stages/ingame_abstract/stage_ingame_abstract.h"
#include "game/ui/screen.h"

namespace packbound::obj::reward::ui {
namespace {

constexpr int LANDING_SPOTS = 5;

} // namespace

bool reward_list::make(int in_reward_type, int in_reward_index, double in_reward_value, double in_start_x,
                       double in_start_y, double in_dest_x, double in_dest_y,
                       engine::ref<engine::object> in_additional_data) {
    if (!factory_) return false;
    const engine::ref<reward_abstract> drop =
        factory_->make(this, in_reward_type, in_reward_index, in_reward_value, std::move(in_additional_data));
    if (!drop) return false;
    // Checked before the drop joins the layer or the list, so a refused one leaves no trace in
    // either.
    if (!drop->is_init_ok()) {
        drop->dispose();
        return false;
    }
    drop->set_position(in_start_x, in_start_y);
    add_child(drop.get());
    data_.push_back(drop);
    // An exact comparison: a drop fades in only when the caller passes the same numbers for start
    // and destination. From (10, 20) to (10, 20) it fades, to (10, 21) it flies.
    if (in_start_x == in_dest_x && in_start_y == in_dest_y)
        drop->alpha_ani();
    else
        drop->move_to(in_dest_x, in_dest_y);
    return true;
}

// The count must not be negative, as it becomes the vector's size. Each spot is rolled on its own,
// so spots can repeat; a roll of 0.5 gives 2.5, cut to 2.
std::vector<int> reward_list::make_dest_vec(int in_count) {
    std::vector<int> spots(in_count);
    for (int& spot : spots) spot = static_cast<int>(engine::random() * LANDING_SPOTS);
    return spots;
}

// The list is a copy, so it can be walked while drops are being removed, but its plain pointers
// keep no drop alive.
std::vector<reward_abstract*> reward_list::data() const {
    std::vector<reward_abstract*> drops;
    drops.reserve(data_.size());
    for (const engine::ref<reward_abstract>& drop : data_) drops.push_back(drop.get());
    return drops;
}

bool reward_list::remove_item(reward_abstract* in_drop) {
    const auto found = std::ranges::find_if(data_, [in_drop](const auto& in_held) { return in_held.get() == in_drop; });
    if (!in_drop || found == data_.end()) return false;
    // Held until it has left the layer, so that clearing it cannot free it on the way.
    const engine::ref<reward_abstract> drop = *found;
    drop->clear();
    drop->dispose();
    // Searches again, so that the erase does not rest on an iterator taken before the drop was
    // cleared and disposed.
    data_.erase(std::ranges::find(data_, drop));
    return true;
}

bool reward_list::clear(bool in_need_clear_reward_after_ad) {
    reset_item_vec();
    if (in_need_clear_reward_after_ad) clear_reward_after_ad();
    factory_.reset();
    owner_ = nullptr;
    return true;
}

bool reward_list::reset_item_vec() {
    if (data_.empty()) return false;
    // Clearing a drop never reaches back into the layer, so the list is emptied only once every drop has gone.
    for (const engine::ref<reward_abstract>& drop : data_) {
        drop->clear();
        drop->dispose();
    }
    data_.clear();
    return true;
}

void reward_list::init_reward_after_ad() {
    // The member is a weak reference; being a child of the layer is what keeps the box alive. A
    // box that still lives is used again.
    if (!reward_after_ad_ || reward_after_ad_->disposed())
        reward_after_ad_ = add_child(engine::make<obj::reward_after_ad>(this).get());
}

bool reward_list::show_reward_after_ad(double in_x, double in_y) {
    init_reward_after_ad();
    reward_after_ad_->set_position(in_x, in_y);
    reward_after_ad_->set_visible(true);
    return true;
}

obj::reward_after_ad* reward_list::reward_after_ad() const {
    return reward_after_ad_ && !reward_after_ad_->disposed() ? reward_after_ad_.get() : nullptr;
}

bool reward_list::clear_reward_after_ad() {
    if (!reward_after_ad_ || reward_after_ad_->disposed()) return false;
    // The box must stop listening and release its picture while it is still there, so this comes
    // before the layer lets go of it.
    reward_after_ad_->clear();
    kit::clear(reward_after_ad_);
    return true;
}

} // namespace packbound::obj::reward::ui
