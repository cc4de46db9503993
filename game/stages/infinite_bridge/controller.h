#pragma once

#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::infinite_bridge {

/// The bridge's controller: it walks the party from floor to floor, into the rebirth battle and back to the hub.
class controller : public controller_with_hud {
public:
    explicit controller(stage_ingame_abstract* in_stage);

protected:
    void init_util_reward() override;

public:
    /// The bridge's own five after the framework's, once.
    bool add_event() override;
    /// The framework's, which drops the bridge's five with its own.
    bool remove_event() override;

private:
    void onEventRevivalSceneShow() override;
    void onEventRefreshSpeed() override;
    void onEventRefreshControlType() override;
    void onAllMonsterLoaded() override;
    void onNextStage() override;
    void onRevival() override;
    void onPlayBgm() override;

public:
    bool start_game() override;
    /// The bridge's HUD, which hides or shows its own widgets.
    void set_visible_ui(bool in_visible) override;
    /// Leaves for the hub behind a curtain chosen by the state being left.
    bool enter_worldmap() override;
    bool make_reward(int in_reward_type, int in_reward_index, int in_reward_value, double in_src_x, double in_src_y,
                     int in_dest_index, double in_offset, bool in_is_alpha_ani,
                     engine::ref<engine::object> in_additional_info, bool in_is_ad_reward) override;
    /// The pets count only while they take part.
    bool is_failed() const override;

private:
    void onDungeonStart();
    void onRetryStage();
    /// The walk to the next floor has ended: the floor starts.
    void onStartConsecutively();
    void onRebirthBgLoad();
    void onRebirthBgLoaded();
    void revival_rebirth();
};

} // namespace packbound::stages::infinite_bridge
