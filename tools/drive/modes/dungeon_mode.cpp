/*
 * Enters a dungeon from the hub and reports on the run from the live game. enter() checks the row,
 * shows the entrance, pays, and waits until the stage has left its idle state. After that the
 * class keeps nothing of its own: each query looks the stage up again or asks the popups. Away
 * from the stage the progress queries answer zero or false, so a result has to be read before the
 * player leaves.
 */
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/dungeon/data/local_data.h"
#include "game/logic/dungeon/dungeon_entry.h"
#include "game/logic/dungeon/dungeon_manager.h"
#include "game/obj/reward/ui/reward_abstract.h"
#include "game/obj/reward/ui/reward_list.h"
#include "game/stages/dungeon/brain.h"
#include "game/stages/dungeon/stage_dungeon.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/side_mode.h"

#include <stdexcept>

namespace packbound::drive {
namespace {

constexpr double WALK_OUT_LIMIT_SECONDS = 30;

// The stage's id is compared first, which is what makes the static_cast valid. A stage without its
// brain counts as none, so callers that get a pointer may use brain() without another test.
stages::dungeon::stage_dungeon* dungeon_stage() {
    auto& stages = stage_manager::getInstance();
    if (stages.current_stage_id() != stage_enum::ID_DUNGEON) return nullptr;
    auto* const stage = static_cast<stages::dungeon::stage_dungeon*>(stages.current_stage());
    return stage->brain() ? stage : nullptr;
}

// The five-act dungeon, entered as its confirmation enters it: free entries first, then keys, then the price.
class dungeon_mode : public side_mode {
public:
    void enter(driver& in_game, int in_index) override {
        if (in_game.state().stage != stage_enum::ID_WORLD)
            throw std::runtime_error("the dungeon is entered from the hub");
        const auto* const row = logic::dungeon::data::local_data::getInstance().get_data_using_index(in_index);
        if (!row) throw std::runtime_error("there is no dungeon " + std::to_string(in_index));
        if (logic::dungeon::dungeon_manager::getInstance().is_locked(row))
            throw std::runtime_error("that dungeon is still locked");
        // Visited before the payment, because the entrance is where the game learns of the free
        // entries that are to be used first.
        look_in_at_entrance(in_game, dungeon_ready_arg::TAB_DUNGEON);
        if (!logic::dungeon::dungeon_entry::enter_dungeon(*row)) throw std::runtime_error("the entry cannot be paid");
        // Arriving is not enough: the state must exist and no longer be the idle one.
        const auto has_begun = [] {
            const auto* const stage = dungeon_stage();
            return stage && stage->state_machine()->current_state() &&
                   stage->state_machine()->current_state() != &engine::instance<stages::dungeon::state_idle>();
        };
        if (!in_game.run_until(has_begun, WALK_OUT_LIMIT_SECONDS))
            throw std::runtime_error("the dungeon did not begin");
    }

    bool is_fighting() const override {
        const auto* const stage = dungeon_stage();
        return stage && stage->brain()->is_battle_mode();
    }

    // An offer of revival counts as the end too, so a fallen team's run is over without an answer
    // to it.
    bool has_ended() const override {
        const popup_manager& popups = popup_manager::getInstance();
        return popups.is_show(popup_enums::POPUP_DUNGEON_RESULT) ||
               popups.is_show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM) ||
               popups.is_show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM);
    }

    // Equality is enough, as cleared() is capped at MAX_ACT.
    bool has_won() const override { return cleared() == logic::dungeon::dungeon_enum::MAX_ACT; }

    int cleared() const override {
        const auto* const stage = dungeon_stage();
        // wave_phase is the act under way, counted from 1, so one less has been cleared. In phase
        // 3 that is 2; with five acts, phase 6 gives 5 and the run is won. The cap holds the
        // number there if the phase goes higher.
        return stage ? std::min(stage->game_data()->wave_phase - 1, logic::dungeon::dungeon_enum::MAX_ACT) : 0;
    }

    // The dungeon's story note and boss deck wait on the field to be picked up.
    bool tend(driver& in_game) override {
        // Taps one drop a call and answers true only when it did, so further drops wait for later
        // calls. In other states it leaves the field alone.
        const auto* const stage = dungeon_stage();
        if (!stage ||
            stage->state_machine()->current_state() != &engine::instance<stages::dungeon::state_intro_item_take>())
            return false;
        const std::vector<obj::reward_abstract*> drops = stage->reward_list()->data();
        if (drops.empty()) return false;
        in_game.tap({drops.front()->x(), drops.front()->y()});
        return true;
    }

    // The phase as it stands, neither lowered by one nor capped as in cleared().
    int act() const override {
        const auto* const stage = dungeon_stage();
        return stage ? stage->game_data()->wave_phase : 0;
    }
};

} // namespace

std::unique_ptr<side_mode> make_dungeon_mode() { return std::make_unique<dungeon_mode>(); }

} // namespace packbound::drive
