#include "game/ui/popups/dungeon_result/dungeon_result.h"

#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/popup/args/dungeon_enter_confirm_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/result/exp/exp_list.h"

namespace packbound::ui::popups {
namespace {

// The pets' gauges start beside the team, which the dungeon lines up higher than the campaign does.
constexpr double PET_START_Y = 550;
/// The board and the gold pop in this long after the result's sound.
constexpr double FIRST_PHASE_MS = 2000;

const act_result_rules RULES{.popup_id = popup_enums::POPUP_DUNGEON_RESULT,
                             .special_row = -1,
                             .retry_color = theme::LIGHT_GOLD,
                             .announced_card = -1,
                             .full_bag_question = "",
                             .shows_team_status = true,
                             .announces_one_deck = true,
                             .pet_gauge_y = PET_START_Y,
                             .reward_list_scrolls = false,
                             .stops_hidden_arrow = true};

} // namespace

dungeon_result::dungeon_result() : popup_taking(RULES) {}

void dungeon_result::set_arg(const dungeon_result_arg& in_arg) {
    dungeon_index_ = in_arg.dungeon_index;
    clear_wave_ = in_arg.clear_wave;
    gold_ = in_arg.gold;
    reward_vec_ = in_arg.reward_vec;
}

// Whichever half of the build ends last completes it.
engine::callback<> dungeon_result::awaited_load() {
    return {this, [this] { mark_loaded(is_loaded_deco_next_, is_loaded_atlas_); }};
}

void dungeon_result::on_parts_built() { mark_loaded(is_loaded_atlas_, is_loaded_deco_next_); }

void dungeon_result::reveal() { reveal_after(timeout_obj_, FIRST_PHASE_MS); }

bool dungeon_result::hide(bool in_use_tween) {
    if (!popup_taking::hide(in_use_tween)) return false;
    timeout_obj_.clear();
    return true;
}

void dungeon_result::onHide() {
    popup_taking::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

// The widgets and the arrow first, the team's bars between the rewards and the buff dolls, then the timer and the
// stored values.
void dungeon_result::on_dispose() {
    release_parts(nullptr, exp_list_.get());
    exp_list_ = nullptr;
    timeout_obj_.clear();
    dungeon_index_ = -1;
    clear_wave_ = -1;
    gold_ = 0;
    reward_vec_.clear();
    is_loaded_atlas_ = false;
    is_loaded_deco_next_ = false;
    popup_taking::on_dispose();
}

void dungeon_result::enter_next() {
    const int index = logic::dungeon::dungeon_manager::getInstance().dungeon_index;
    const auto* const row = logic::dungeon::data::local_data::getInstance().get_data_using_index(index);
    if (!row) return;
    popup_manager::getInstance().show(popup_enums::POPUP_DUNGEON_ENTER_CONFIRM, dungeon_enter_confirm_arg{row});
}

void dungeon_result::on_ready() {
    logic::dungeon::dungeon_manager::getInstance().show_result_detail(dungeon_index_, clear_wave_, gold_, reward_vec_);
}

} // namespace packbound::ui::popups
