#pragma once

#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::cube_dungeon {

/// The weekday dungeons' controller: the lobby's start, a retry in place, the fall without a fail screen, and the
/// vault's music.
class controller : public controller_with_hud {
public:
    explicit controller(stage_ingame_abstract* in_stage);
    bool add_event() override;
    bool remove_event() override;

protected:
    void init_util_reward() override;

public:
    bool start_game() override;

private:
    void onPlayBgm() override;
    void onAllMonsterLoaded() override;
    void onEventRevivalSceneShow() override;
    void onNextStage() override;
    std::string loading_img_path() const override;
};

} // namespace packbound::stages::cube_dungeon
