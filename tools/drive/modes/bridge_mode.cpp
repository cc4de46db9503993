/*
 * Plays one floor of the infinite bridge, or the keeper's rebirth battle, as a side mode. Entering
 * presses the same buttons a player would and waits for each popup, after noting the floor and the
 * rebirth count. The later questions about the outcome compare those notes with the bridge's
 * present state, so enter has to succeed before they are asked.
 */
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/logic/infinite_bridge/infinite_bridge_enum.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/stages/infinite_bridge/brain.h"
#include "game/stages/infinite_bridge/stage_infinite_bridge.h"
#include "game/ui/popup/vexel/popup_enums.h"
#include "tools/drive/driver.h"
#include "tools/drive/side_mode.h"
#include "tools/drive/wayfinder.h"

#include <stdexcept>
#include <string>

namespace packbound::drive {
namespace {

using logic::infinite_bridge::infinite_bridge_info_manager;
using logic::infinite_bridge::infinite_bridge_enum::REBIRTH_ENABLE_STAGE;

constexpr double LOBBY_PATIENCE_SECONDS = 40;
// The index that asks for the keeper's rebirth battle in place of the next floor.
constexpr int REBIRTH = 1;

// Found by its id and not as the current stage, so a result does not prove that the party is on
// the bridge; has_ended checks that separately.
stages::infinite_bridge::stage_infinite_bridge* bridge_stage() {
    return static_cast<stages::infinite_bridge::stage_infinite_bridge*>(
        stage_manager::getInstance().get_stage(stage_enum::ID_INFINITE_BRIDGE));
}

// One floor of the bridge, from the hub's gate through the lobby to the floor's result or its revival offer.
class bridge_mode : public side_mode {
public:
    void enter(driver& in_game, int in_index) override {
        wayfinder way(in_game);
        auto& bridge = infinite_bridge_info_manager::getInstance();
        // The gate's button is pressed only when bridge mode is not already on.
        if (!bridge.is_mode()) way.press("infinite_bridge/btn");
        // These notes must be taken before the battle, since winning changes both numbers.
        first_floor_ = bridge.current_stage();
        rebirths_before_ = bridge.revival_count();
        is_rebirth_ = in_index == REBIRTH;
        way.press("start_btn");
        // The stage loads, and the party walks in and reads the bridge's name, before the lobby opens.
        if (!in_game.run_until([&] { return in_game.state().shows(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY); },
                               LOBBY_PATIENCE_SECONDS))
            way.give_up("waited in vain for the bridge's lobby");
        in_game.run(wayfinder::FADE_SECONDS);
        if (is_rebirth_) {
            // Pressed through the driver itself, whose false answer allows a message that explains
            // why the rebirth is not on offer.
            if (!in_game.press(lang_text(lang_enum::REBIRTH)))
                throw std::runtime_error("no rebirth below floor " + std::to_string(REBIRTH_ENABLE_STAGE));
            way.await_popup(popup_enums::POPUP_INFINITE_BRIDGE_COMMON_POPUP);
            way.press(lang_text(lang_enum::TXT_CONFIRM));
        } else {
            way.press("start_btn");
        }
        way.await([&] { return !in_game.state().shows(popup_enums::POPUP_INFINITE_BRIDGE_LOBBY); },
                  "the lobby to close");
        // Set last, so it points to a driver only after a complete entry. has_ended and has_won
        // use it unchecked, and the driver has to outlive this mode.
        game_ = &in_game;
    }

    bool is_fighting() const override {
        const stages::infinite_bridge::stage_infinite_bridge* stage = bridge_stage();
        return stage && stage->brain() && stage->brain()->is_battle_mode();
    }

    // Being on any other stage also counts as an end, so a battle that leaves the bridge without
    // one of these popups is not waited on forever.
    bool has_ended() const override {
        const game_state state = game_->state();
        return state.shows(popup_enums::POPUP_INFINITE_BRIDGE_RESULT) ||
               state.shows(popup_enums::POPUP_INFINITE_BRIDGE_REVIVAL) || state.stage != stage_enum::ID_INFINITE_BRIDGE;
    }

    // A rebirth is won when the keeper falls and the bridge starts over.
    bool has_won() const override {
        return is_rebirth_ ? infinite_bridge_info_manager::getInstance().revival_count() > rebirths_before_
                           : game_->state().shows(popup_enums::POPUP_INFINITE_BRIDGE_RESULT);
    }
    int cleared() const override {
        // Starting on floor 12 and now standing at 13 gives 1. A rebirth sends the bridge back to
        // its start, where the difference would be meaningless, so it reports 0.
        return is_rebirth_ ? 0 : infinite_bridge_info_manager::getInstance().current_stage() - first_floor_;
    }
    const char* cleared_unit() const override { return "floors"; }

private:
    driver* game_ = nullptr;
    int first_floor_ = 0;
    int rebirths_before_ = 0;
    bool is_rebirth_ = false;
};

} // namespace

std::unique_ptr<side_mode> make_bridge_mode() { return std::make_unique<bridge_mode>(); }

} // namespace packbound::drive
