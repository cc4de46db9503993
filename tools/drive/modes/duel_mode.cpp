// The hero duel. Nothing in the game delivers an opponent, so the driver stands in for the duel's server: it fills
// the player's duel loadout and a test opponent from the save's own hero, and announces them as a server would.

#include "game/common_lib/stage/stage_enum.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/contents/pvp_hero/logic/pvp_hero_manager.h"
#include "game/logic/dress/full_set/full_set_info.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/user/user_data.h"
#include "game/stages/pvp_hero/brain.h"
#include "game/stages/pvp_hero/stage_pvp_hero.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "tools/drive/driver.h"
#include "tools/drive/side_mode.h"
#include "tools/drive/wayfinder.h"

#include <stdexcept>

namespace packbound::drive {
namespace {

using logic::pvp_hero::pvp_hero_manager;

constexpr double ARRIVAL_SECONDS = 30;
constexpr const char* OPPONENT_UID = "9999000011112222";
constexpr const char* OPPONENT_NAME = "Rival";

// Which of the two comes armed: 0 both, as mirror images; 1 only the opponent; 2 only the player.
enum match_kind { MIRROR, ARMED_OPPONENT, ARMED_PLAYER };

// Throws and so doesn't return: the code after each check may rely on the condition it tested.
void refuse(const std::string& in_reason) { throw std::runtime_error(in_reason); }

// Null while any other stage is current, because the cast is checked at run time. Callers test the
// answer before they use it.
stages::pvp_hero::stage_pvp_hero* duel_stage() {
    return dynamic_cast<stages::pvp_hero::stage_pvp_hero*>(stage_manager::getInstance().current_stage());
}

// A reference into the hero's current full set, not a copy. What is written through it changes
// that set, and wins() reads its record from the same place.
obj::unit_inventory_data& my_loadout() {
    return logic::dress::full_set::full_set_manager::getInstance().current_full_set_info()->pvp_data();
}

void unarm(obj::unit_inventory_data& io_loadout) {
    for (const int slot : obj::LOADOUT_SLOTS) io_loadout.set_equipment(slot, nullptr);
}

// Fills both sides for one match_kind, in an order that matters: the player's loadout, the
// opponent as its copy, then the stripping of one side.
void prepare_fighters(int in_kind) {
    pvp_hero_manager& duel = pvp_hero_manager::getInstance();
    duel.set_default_my_data();
    obj::unit_inventory_data& enemy = duel.enemy_data();
    // Kept by value, since the assignment below replaces the opponent's whole loadout. Without it
    // the opponent would carry the player's own record.
    const logic::pvp_hero::ranking_data record = enemy.pvp_ranking_data();
    enemy = my_loadout();
    enemy.pvp_ranking_data() = record;
    // Stripping waits until the copy is made. For kind 1 the player loses the equipment and the
    // opponent keeps what was copied; done earlier, both would come bare. Kind 0 passes both tests
    // untouched.
    if (in_kind == ARMED_OPPONENT) unarm(my_loadout());
    if (in_kind == ARMED_PLAYER) unarm(enemy);
    duel.enemy_uid = OPPONENT_UID;
    duel.enemy_db_idx = 0;
    duel.enemy_name(OPPONENT_NAME);
}

int wins() { return my_loadout().pvp_ranking_data().win; }

class duel_mode : public side_mode {
public:
    void enter(driver& in_game, int in_index) override {
        // Read before the duel starts, as the mark that has_won() measures against. With 12 wins
        // here, a record of 13 means a victory, and 12 a defeat or a duel still under way.
        wins_ = wins();
        open_duel_lobby(in_game, in_index);
        // open_duel_lobby() returns only once the lobby's popup has been awaited, so its button
        // can be pressed now.
        wayfinder(in_game).press("arrow_fight");
    }

    // The duel's hero casts by itself, whatever the control setting.
    bool is_fighting() const override { return false; }
    bool has_ended() const override {
        // States are compared by address, as engine::instance hands out one object for each state
        // type. Away from the duel's stage the answer is false.
        return duel_stage() && (duel_stage()->state_machine()->current_state() ==
                                &engine::instance<stages::pvp_hero::state::result::state_result>());
    }
    bool has_won() const override { return wins() > wins_; }
    int cleared() const override { return has_won() ? 1 : 0; }

private:
    int wins_ = 0;
};

} // namespace

// Every check on the hub, the hero and the index stands before prepare_fighters(), so a refused
// call leaves the loadouts as they were.
void open_duel_lobby(driver& in_game, int in_index) {
    if (in_game.state().stage != stage_enum::ID_WORLD) refuse("not in the hub");
    pvp_hero_manager& duel = pvp_hero_manager::getInstance();
    if (!duel.is_enable_enter()) refuse("the hero is below level 30");
    if (in_index < MIRROR || in_index > ARMED_PLAYER) refuse("there is no test match " + std::to_string(in_index));
    prepare_fighters(in_index);

    popup_manager::getInstance().hide_all();
    // Set before the event goes out, so that whoever handles the entry finds the duel as the
    // game's type.
    game_manager::getInstance().game_type(game_enum::GAME_TYPE_PVP);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_ENTER_GAME);
    // The answers below are sent only when the stage has its brain and is in one of these two
    // states.
    const auto waits_for_opponent = [] {
        return duel_stage() && duel_stage()->brain() &&
               ((duel_stage()->state_machine()->current_state() ==
                 &engine::instance<stages::pvp_hero::state::battle::state_find_match>()) ||
                (duel_stage()->state_machine()->current_state() ==
                 &engine::instance<stages::pvp_hero::state::battle::state_make_monster>()));
    };
    if (!in_game.run_until(waits_for_opponent, ARRIVAL_SECONDS)) refuse("the duel did not begin");
    // What the duel's server would answer.
    duel.dispatch_event(pvp_hero_manager::EVENT_ENEMY_SET_COMPLETE);
    // One refresh for each side, told apart by uid; the opponent's is the one that
    // prepare_fighters() has set.
    duel.dispatch_event(pvp_hero_manager::EVENT_REFRESH_RECORD, logic::user::user_data::getInstance().uid());
    duel.dispatch_event(pvp_hero_manager::EVENT_REFRESH_RECORD, duel.enemy_uid);
    wayfinder(in_game).await_popup(popup_enums::POPUP_PVP_HERO_LOBBY);
}

std::unique_ptr<side_mode> make_duel_mode() { return std::make_unique<duel_mode>(); }

} // namespace packbound::drive
