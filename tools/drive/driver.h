#pragma once

#include "engine/runtime/host.h"
#include "engine/vexel/stage.h"
#include "engine/vexel/window/window.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class data_folder;
} // namespace engine
namespace server {
class game_server;
}

namespace packbound::drive {

struct options {
    std::string data_dir;
    // "early", "mid" or "late": the save that is first written into an empty folder.
    std::string profile;
    std::int64_t seed = 1;
    // Where the wall clock starts, in seconds since 1970. A folder that has been played in goes on from its last time.
    double now = 0;
    // "local", "off" or HOST:PORT.
    std::string server = "local";
    engine::device_profile device;
};

struct game_state {
    int stage = 0;
    // Those that show, topmost last.
    std::vector<unsigned> popups;
    bool loading = false;
    int tutorial = 0;
    bool online = false;
    double gold = 0;
    double ruby = 0;
    int hero_level = 0;
    int difficulty = 0;
    int cleared = 0;
    // The side modes': the game type under way, the bridge's current floor, the act of the run under way and the
    // keys owned.
    int game_type = 0;
    int floor = 0;
    int act = 0;
    double keys = 0;

    bool shows(unsigned in_popup) const { return std::find(popups.begin(), popups.end(), in_popup) != popups.end(); }
    // The stage, the tutorial and the popups, for messages.
    std::string describe() const;
};

// What frames cost, without the GL driver's time.
struct frame_cost {
    double cpu_ms_mean = 0;
    double cpu_ms_p99 = 0;
    int draw_calls_max = 0;
};

// The real game, with no window and on the virtual clock. Places are in logical units. Only one can exist at a time.
class driver {
public:
    // Throws std::runtime_error when the game cannot start.
    explicit driver(options in_options);
    ~driver();

    // Ends the program and starts it again on the same folder.
    void restart();
    // The same as a kill would: what was written since the last turn's end is lost, and what waits to be sent is
    // not sent.
    void kill_and_restart();
    // Stops the local server, or starts it again at the same address.
    void set_server_running(bool in_running);

    void run(double in_seconds);
    // Runs until the condition holds; false when it still does not after that long.
    bool run_until(const std::function<bool()>& in_condition, double in_limit_seconds);

    void tap(engine::point in_place);
    void drag(engine::point in_from, engine::point in_to, double in_seconds);
    // Taps the topmost touchable thing that shows this text, or whose name ends in it.
    bool press(const std::string& in_text_or_name);
    void back();
    void deactivate();
    void activate();

    // Goes through the title screen, to the prologue or the hub.
    bool log_in();
    // Past the title screen: the shared pictures that every popup builds with are loaded only then.
    bool has_entered() const;
    // Waits until the running tutorial points somewhere, or has something to say, and taps there. False when it ends
    // first or goes on waiting for something else.
    bool touch_tutorial();
    // Touches only where the tutorials point until none runs; false when one gets stuck.
    bool follow_tutorial();
    // Opens a popup with a sample argument.
    bool popup(int in_id);
    // Takes a popup away at once, whatever it waits for.
    bool close(int in_id);
    // From the hub, starts a stage of the campaign.
    bool battle(int in_difficulty, int in_stage);

    game_state state() const;
    std::vector<engine::shown_node> nodes() const;
    // Reports, among the problems, what the screen shows wrong as it stands: texts past their holders or covered.
    void check_screen();
    // From now on also checks the screen every that many seconds of play, inside long commands too; 0 stops it. With a
    // folder, each check that finds something new saves the screen there as problem-N.png, and every check does as
    // look-N.png when asked to keep all.
    void watch_screen(double in_every_seconds, std::string in_shot_folder = {}, bool in_keeps_all = false);
    // Where a tap reaches the thing that `press` would press.
    std::optional<engine::point> find(const std::string& in_text_or_name) const;
    // Everything visible that has this text or name, in drawing order.
    std::vector<engine::shown_node> find_all(const std::string& in_text_or_name) const;
    engine::point screen_size() const;
    bool shot(const std::string& in_path);
    engine::screenshot capture();
    frame_cost measure(double in_seconds);

private:
    void start();
    void stop(bool in_is_killed = false);
    void write_profile_save();
    void turn();
    // Saves the screen, and what it shows beside the problems found since there were that many, under that name in
    // the watch's folder.
    void save_watched(const std::string& in_name, std::size_t in_known_problems);
    double pixels_per_unit() const;
    engine::point to_pixels(engine::point in_place) const;
    engine::window& window();

    options options_;
    std::unique_ptr<engine::data_folder> folder_;
    // The virtual clock as the server's threads see it.
    std::atomic<double> server_clock_ms_ = 0;
    int server_port_ = 0;
    std::unique_ptr<server::game_server> server_;
    std::unique_ptr<engine::window> window_;
    engine::ref<engine::stage> stage_;
    // The screen's check every that many frames, and the frames since the last; 0 when nobody watches.
    int watch_frames_ = 0;
    int frames_unwatched_ = 0;
    std::string watch_folder_;
    int watch_shots_ = 0;
    bool watch_keeps_all_ = false;
    int watch_looks_ = 0;
};

} // namespace packbound::drive
