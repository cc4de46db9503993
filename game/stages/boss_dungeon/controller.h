#pragma once

#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/monster/ui/monster_list.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/stages/boss_dungeon/state/states.h"
#include "game/stages/ingame_abstract/brain_abstract.h"
#include "game/stages/ingame_abstract/controller_abstract.h"
#include "game/stages/ingame_abstract/state/waiting_states.h"

namespace packbound::stages::boss_dungeon {

class act_stage;

/// The switchboard of a ten-act run, whatever the mode's states: the boss panel, the reserve pets that step in, and
/// the run's report.
class act_controller_base : public controller_with_hud {
public:
    explicit act_controller_base(stage_ingame_abstract* in_stage) : controller_with_hud(in_stage) {}

    bool start_game() override;
    /// The team has fallen only when no reserve pet is left either.
    bool is_failed() const override;

protected:
    void init_util_reward() override;
    void onMonsterDead(int in_id, int in_index);

private:
    void onPlayBgm() override;
    void onEventPetDead(const pet_death& in_death) override;
    bool check_show_boss_info() override;
    std::string loading_img_path() const override;
};

/// Whether the stage's boss panel shows every monster, so that the run hears the monsters' deaths.
bool hears_monster_deaths(const stage_ingame_abstract* in_stage);

/// The same with the steps that lead from state to state, into the mode's own states that `Mode` names: the lobby's
/// start, the bridge's end, the act's groups, and the walk on to the next run.
template <class Mode> class act_controller : public act_controller_base {
public:
    using act_controller_base::act_controller_base;

    /// The mode's own listeners go after the base's, heard for the controller itself but kept apart from the base's
    /// table, so that the base lets go of its own first.
    bool add_event() override {
        if (!controller_with_hud::add_event()) return false;
        game_manager& hub = game_manager::getInstance();
        obj::pet_manager::getInstance().add_event_listener(obj::pet_manager::EVENT_REFRESH_SUB_PET_POS, this, [this] {
            if (stage_->state_machine()->current_state() == &engine::instance<typename Mode::state_intro>())
                Mode::state_intro_title_show::set_sub_pet_pos(stage_->pet_list());
        });
        hub.add_event_listener(game_enum::EVENT_DUNGEON_START, this, [this] {
            if (stage_->state_machine()->current_state() == &engine::instance<typename Mode::state_intro>())
                stage_->state_machine()->change_state(&engine::instance<typename Mode::state_move_bridge>());
        });
        hub.add_event_listener(game_enum::EVENT_MOVE_BRIDGE_END, this, [this] {
            if (stage_->state_machine()->current_state() == &engine::instance<typename Mode::state_move_bridge>())
                stage_->state_machine()->change_state(&engine::instance<typename Mode::state_make_monster>());
        });
        if (hears_monster_deaths(stage_))
            stage_->monster_list()->add_event_listener(
                obj::monster_list::EVENT_MONSTER_DEAD, this,
                [this](int in_id, int in_index) { onMonsterDead(in_id, in_index); });
        hub.add_event_listener(game_enum::EVENT_RETRY_STAGE, this, [this] { onRetryStage(); });
        return true;
    }
    /// The base's listeners go first, then the mode's own, in the order they were added.
    bool remove_event() override {
        if (!controller_with_hud::remove_event()) return false;
        game_manager& hub = game_manager::getInstance();
        obj::pet_manager::getInstance().remove_event_listener(obj::pet_manager::EVENT_REFRESH_SUB_PET_POS, this);
        hub.remove_event_listener(game_enum::EVENT_DUNGEON_START, this);
        hub.remove_event_listener(game_enum::EVENT_MOVE_BRIDGE_END, this);
        if (stage_ && hears_monster_deaths(stage_) && stage_->monster_list())
            stage_->monster_list()->remove_event_listener(obj::monster_list::EVENT_MONSTER_DEAD, this);
        hub.remove_event_listener(game_enum::EVENT_RETRY_STAGE, this);
        return true;
    }

private:
    void onAllMonsterLoaded() override {
        if (stage_->brain()->is_battle_mode()) return;
        if (stage_->state_machine()->prev_state() == &engine::instance<typename Mode::state_battle>())
            hand_over(Mode::state_bridge::getInstance(), stage_, 0.5, enter_state<typename Mode::state_monster_appear>);
        else
            stage_->state_machine()->change_state(&engine::instance<typename Mode::state_go_to_battle>());
    }
    void onNextStage() override {
        if (stage_->brain()->is_result_mode())
            stage_->state_machine()->change_state(&engine::instance<typename Mode::state_go_to_next>());
    }
    void onEventRevivalSceneShow() override {
        if (stage_->state_machine()->current_state() == &engine::instance<typename Mode::state_revival_wait>())
            stage_->state_machine()->change_state(&engine::instance<typename Mode::state_dungeon_fail>());
    }
    void onRetryStage() {
        stage_->state_machine()->change_state(&engine::instance<typename Mode::state_retry_idle>());
        start_game();
    }
};

/// The boss dungeon's switchboard.
class controller : public act_controller<states> {
public:
    using act_controller::act_controller;
};

} // namespace packbound::stages::boss_dungeon
