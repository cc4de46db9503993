#pragma once

#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::boss_dungeon {

class stage_boss_dungeon;

/// The switchboard of a ten-act run: the lobby's start, the bridge's end, the act's groups, the boss panel, the
/// reserve pets that step in, and the walk on to the next run.
class controller : public controller_abstract {
public:
    explicit controller(stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

    bool start_game() override;
    /// The team has fallen only when no reserve pet is left either.
    bool is_failed() const override;
    /// Tells the run's end, with the acts cleared, the run's gold and its ruby; true.
    virtual bool game_end(int in_clear_act, double in_gold, double in_ruby);

protected:
    void init_util_reward() override;
    stage_boss_dungeon& stage() const;

private:
    void subscribe() override;
    void onPlayBgm() override;
    void onAllMonsterLoaded() override;
    void onNextStage() override;
    void onEventRevivalSceneShow() override;
    void onEventPetDead(const pet_death& in_death) override;
    bool check_show_boss_info() override;
    std::string loading_img_path() const override;

    void onMonsterDead(int in_id, int in_index);
    void onRetryStage();
};

} // namespace packbound::stages::boss_dungeon
