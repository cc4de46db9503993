#pragma once

#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::dungeon {

/// The dungeon's controller: a run starts as soon as the stage shows, and another of the same dungeon from the
/// result without leaving it.
class controller : public controller_with_hud {
public:
    explicit controller(stage_ingame_abstract* in_stage);
    bool add_event() override;
    bool remove_event() override;

private:
    void onEventRevivalSceneShow() override;
    void onAllMonsterLoaded() override;
    void onNextStage() override;

public:
    bool start_game() override;

private:
    std::string loading_img_path() const override;

protected:
    void init_util_reward() override;
};

} // namespace packbound::stages::dungeon
