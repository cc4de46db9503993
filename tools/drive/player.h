#pragma once

#include "tools/drive/errands.h"
#include "tools/drive/wayfinder.h"

#include <map>
#include <optional>
#include <string>

namespace packbound::drive {

// A stage of the campaign, counted on through the difficulties: 101 is hard 1.
struct campaign_step {
    static constexpr int STAGES_PER_DIFFICULTY = 100;
    static constexpr int LAST_DIFFICULTY = 3;

    int number = 0;

    static campaign_step of(int in_difficulty, int in_stage) {
        return {STAGES_PER_DIFFICULTY * in_difficulty + in_stage};
    }
    int difficulty() const { return std::min((number - 1) / STAGES_PER_DIFFICULTY, LAST_DIFFICULTY); }
    int stage() const { return number - STAGES_PER_DIFFICULTY * difficulty(); }
    auto operator<=>(const campaign_step&) const = default;
};

struct run_record {
    campaign_step step;
    bool won = false;
    // From the start of the run to the popup that ends it.
    double seconds = 0;
    // Since the player began.
    double played_seconds = 0;
    int hero_level = 0;
};

// One run of a side mode that the player went out for while the campaign halted.
struct outing_record {
    const char* mode = "";
    int index = 0;
    bool won = false;
    // Acts or floors.
    int cleared = 0;
    double seconds = 0;
    double played_seconds = 0;
};

// Plays the campaign as a sensible new player would: on after a clear, back to an earlier stage for a while after a
// defeat. It reads the game's records to decide, and finds its way and fights by touches.
class player {
public:
    // A halt sends the player out at its start and again after so many runs.
    static constexpr int RUNS_BETWEEN_OUTINGS = 10;

    player(driver& in_game, hands& in_hands);

    // Plays until that stage is cleared; false when the time runs out first.
    // Throws std::runtime_error where it finds no way on.
    bool play_through(campaign_step in_goal, double in_limit_seconds);
    // One run of an open stage, with the team as it is.
    run_record fight(campaign_step in_step);

    const std::vector<run_record>& runs() const { return runs_; }
    const std::vector<outing_record>& outings() const { return outings_; }
    // Whether the outings climb the bridge too. Its floors give less than the campaign's stages (docs/balance.md),
    // so by default they go to the dungeons alone.
    void set_climbs_bridge(bool in_climbs) { climbs_bridge_ = in_climbs; }

private:
    campaign_step choose_step() const;
    void learn_from(const run_record& in_run);

    void set_out_for(campaign_step in_step);
    void choose_on_map(campaign_step in_step);
    void use_potions();

    // While a stage halts the campaign, the side modes that are open, for their experience, gear and pieces.
    void go_out();
    // Whether it was won.
    bool play_side_run(const char* in_mode, int in_index);
    void climb_bridge();
    void close_bridge_gate();
    std::optional<int> choose_dungeon() const;
    bool is_worth_trying(const char* in_mode, int in_index) const;
    void leave_for_hub();

    driver& game_;
    wayfinder way_;
    hands& hands_;
    const double start_seconds_;
    std::vector<run_record> runs_;
    // Defeats on the stage that is next to conquer, the runs on an earlier one that come before the next
    // try, and how many stages earlier that is.
    int defeats_ = 0;
    int repeats_left_ = 0;
    int practice_distance_ = 1;
    std::vector<outing_record> outings_;
    bool climbs_bridge_ = false;
    int runs_since_outing_ = RUNS_BETWEEN_OUTINGS;
    // The hero's level at the last defeat in each side mode and dungeon, which is not tried again below the next.
    std::map<std::pair<std::string, int>, int> lost_at_level_;
};

// Sets the control to automatic, in which the hero casts each skill as soon as it is ready, by the battle's buttons.
void choose_auto_control(driver& in_game, wayfinder& in_way);

} // namespace packbound::drive
