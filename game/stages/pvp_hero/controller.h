#pragma once

#include "game/stages/ingame_abstract/controller_abstract.h"

namespace packbound::stages::pvp_hero {

/// The duel's controller: the opponent's arrival, the panels, the duel's pause, and a counted duel left before its
/// end is a loss.
class controller : public controller_abstract {
public:
    explicit controller(stage_ingame_abstract* in_stage) : controller_abstract(in_stage) {}

    /// The shared subscriptions, then, on the arena only, the duel's own.
    bool add_event() override;
    /// The shared ones, which drop the duel's own with them.
    bool remove_event() override;
    bool start_game() override;

private:
    void set_visible_ui(bool in_visible) override;
    void onPlayBgm() override;
    void onAllMonsterLoaded() override;
    void show_pause_popup() override;
    void onSelectResume() override;
    bool enter_worldmap() override;
    void onRevivalRemainTimeUiSet(const revival_countdown&) override {}

public:
    /// Alone on its side but for the field objects it raised: no pet, no revival.
    bool is_failed() const override;

private:
    std::string loading_img_path() const override;
};

} // namespace packbound::stages::pvp_hero
