// The weekday cube dungeons, entered by their confirmation as the dungeon entrance's cube rows open it.

#include "engine/runtime/clock.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_entry.h"
#include "game/contents/cube_dungeon/logic/cube_dungeon_enum.h"
#include "game/logic/dungeon_special/data/local_data.h"
#include "game/logic/dungeon_special/dungeon_special_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/stages/cube_dungeon/brain.h"
#include "game/stages/cube_dungeon/stage_cube_dungeon.h"
#include "game/ui/popup/args/cube_dungeon_arg.h"
#include "game/ui/popup/args/dungeon_ready_arg.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/side_mode.h"
#include "tools/drive/wayfinder.h"

#include <stdexcept>

namespace packbound::drive {
namespace {

using cube_enum = logic::cube_dungeon::cube_dungeon_enum;

constexpr double ARRIVAL_SECONDS = 30;

// Always throws, so enter goes on only when the condition before it did not hold.
void refuse(const std::string& in_reason) { throw std::runtime_error(in_reason); }

// Null on any other stage, also while the dungeon is still loading, so callers test it before use.
stages::cube_dungeon::stage_cube_dungeon* cube_stage() {
    return dynamic_cast<stages::cube_dungeon::stage_cube_dungeon*>(stage_manager::getInstance().current_stage());
}

class cube_dungeon_mode : public side_mode {
public:
    // Checks everything that can be known beforehand, then goes through the confirmation and the
    // lobby to the start of the battle. Any obstacle is thrown as a reason.
    void enter(driver& in_game, int in_index) override {
        if (in_game.state().stage != stage_enum::ID_WORLD) refuse("not in the hub");
        // The caller counts cube dungeons by their own index, while the table holds all special
        // dungeons, so the index is converted first. An index without a row is refused.
        const auto* const row = logic::dungeon_special::data::local_data::getInstance().get_data_using_index(
            cube_enum::convert_cube_dungeon_idx_to_special_dungeon_idx(in_index));
        if (!row) refuse("there is no cube dungeon " + std::to_string(in_index));
        if (logic::dungeon_special::dungeon_special_manager::getInstance().is_locked(row))
            refuse("that dungeon is locked");
        look_in_at_entrance(in_game, dungeon_ready_arg::TAB_CUBE_DUNGEON);
        // Asked before the confirmation is shown, so a hopeless entry leaves no popup behind.
        if (logic::cube_dungeon::entry_payment_for(*row) == logic::cube_dungeon::entry_payment::none)
            refuse("nothing pays for the entry");

        popup_manager::getInstance().show(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM, {row});
        wayfinder way(in_game);
        way.await_popup(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
        way.press(lang_text(lang_enum::TXT_CONFIRM));
        in_game.run(wayfinder::GLANCE_SECONDS);
        // Having a way to pay does not settle it: a confirmation still open after the press means
        // that the entry failed. It is closed first so that it does not block what comes next.
        if (in_game.state().shows(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM)) {
            in_game.close(popup_enums::POPUP_CUBE_DUNGEON_ENTER_CONFIRM);
            // The row's cost type tells which currency fell short: 0 is gold, and any other value
            // is reported as Starstones.
            refuse(row->cost_type() == 0 ? "too little gold" : "too few Starstones");
        }
        // The confirmation closes before the dungeon has loaded, so the lobby gets this longer
        // wait of its own.
        if (!in_game.run_until(
                [] { return popup_manager::getInstance().is_show(popup_enums::POPUP_CUBE_DUNGEON_LOBBY); },
                ARRIVAL_SECONDS))
            refuse("the dungeon's lobby did not open");
        way.await_popup(popup_enums::POPUP_CUBE_DUNGEON_LOBBY);
        way.press("start_btn");
    }

    bool is_fighting() const override {
        return cube_stage() && cube_stage()->brain() && cube_stage()->brain()->is_battle_mode();
    }
    // Revival offers end the run as well as the result does; has_won then tells a clear from a
    // defeat.
    bool has_ended() const override {
        const popup_manager& popups = popup_manager::getInstance();
        return popups.is_show(popup_enums::POPUP_CUBE_DUNGEON_RESULT) ||
               popups.is_show(popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM) ||
               popups.is_show(popup_enums::POPUP_DUNGEON_REVIVAL_CONFIRM);
    }
    // Reads the running stage's own data, so it has to be asked before the dungeon is left; on any
    // other stage the answer is false.
    bool has_won() const override { return cube_stage() && cube_stage()->game_data()->did_clear(); }
    // A dungeon is cleared as a whole, so there is no partial count.
    int cleared() const override { return has_won() ? 1 : 0; }
};

} // namespace

std::unique_ptr<side_mode> make_cube_dungeon_mode() { return std::make_unique<cube_dungeon_mode>(); }

} // namespace packbound::drive
