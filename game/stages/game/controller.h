#pragma once

#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::game {

/// The campaign's controller: it starts runs, lets the story in between them, and chooses the music.
class controller : public controller_with_hud {
public:
    explicit controller(stage_ingame_abstract* in_stage);

protected:
    void init_util_reward() override;

public:
    bool add_event() override;
    bool remove_event() override;

private:
    void onPlayBgm() override;
    void onAllMonsterLoaded() override;
    void onEventRevivalSceneShow() override;

public:
    bool start_game() override;
    /// Also asked again by the stage once a load of the coming stage ends.
    void onNextStage() override;
    bool make_reward(int in_reward_type, int in_reward_index, int in_reward_value, double in_src_x, double in_src_y,
                     int in_dest_index, double in_offset, bool in_is_alpha_ani,
                     engine::ref<engine::object> in_additional_info, bool in_is_ad_reward) override;

private:
    std::string loading_img_path() const override;

public:
    /// Drops what the clear gave, out of the chest's mouth.
    bool make_reward_after_stage_clear(double in_src_x, double in_src_y, double in_offset, bool in_is_alpha_ani);
};

} // namespace packbound::stages::game
