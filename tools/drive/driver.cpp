/*
 * Runs the game in-process on a virtual clock, turning commands into stage touches and counted
 * frames. Time passes in turn(), which copies the clock for the server's threads, advances the
 * engine's loop and, when a watch is set, checks the screen. Callers speak in logical units on a
 * screen 768 wide, while the stage works in device pixels, so places are converted on the way in
 * and boxes on the way out. start() and stop() bracket one life of the game; options_ and the data
 * folder outlast them, which lets a restart go on from the saved time.
 */
#include "tools/drive/driver.h"

#include "config/settings.h"
#include "engine/device/rewarded_video.h"
#include "engine/runtime/clock.h"
#include "engine/runtime/data_folder.h"
#include "engine/runtime/files.h"
#include "engine/runtime/log.h"
#include "engine/runtime/loop.h"
#include "engine/runtime/numbers.h"
#include "engine/runtime/random.h"
#include "engine/runtime/store.h"
#include "engine/vexel/window/window.h"
#include "game/logic/enums.h"
#include "game/main.h"
#include "game/ui/common/list_obj.h"
#include "server/game_server.h"
#include "tools/drive/scroll_lookup.h"

#include <cmath>
#include <ctime>
#include <numeric>
#include <stdexcept>

namespace packbound::drive {
namespace {

constexpr double LOGICAL_WIDTH = 768;
// A Monday noon, UTC.
constexpr double DEFAULT_START = 1767614400;
// Keeps the virtual time between runs, so that a restart never turns the clock back.
constexpr const char* CLOCK_FILE = "/driver_clock";
// Nothing listens here, so every request is refused at once.
constexpr const char* DEAD_ADDRESS = "127.0.0.1:1";

// Rounds to whole frames, so a span shorter than half a frame becomes 0 and callers that need at
// least one must clamp the result.
int frames_in(double in_seconds) { return engine::to_int(engine::round(in_seconds * engine::FRAME_RATE)); }

// A list scrolls from presses inside the rectangle it last measured; one that stands elsewhere now, as a panel or a
// tab placed after the list was built, does not scroll where it is seen.
void report_misplaced_lists(const engine::display_object* in_node) {
    // A hidden node ends the walk for its whole subtree, so lists on closed panels are not judged.
    if (!in_node->visible()) return;
    if (const auto* const view = dynamic_cast<const list_view_base*>(in_node);
        view && view->scroll() && view->list() && view->list()->sprite()) {
        const engine::sprite* const area = view->list()->sprite();
        const double ratio = enums::RESOLUTION_RATIO();
        // The area shows, and takes touches, only inside its clip.
        const engine::rect clip = area->mask().value_or(engine::rect{0, 0, area->width(), area->height()});
        // Two opposite corners of the clip are mapped to global places and divided by the ratio,
        // which gives the rectangle as it is seen, with every parent's offset and scale included.
        const engine::point corner = area->local_to_global({clip.x, clip.y});
        const engine::point far = area->local_to_global({clip.right(), clip.bottom()});
        const engine::rect seen{corner.x / ratio, corner.y / ratio, (far.x - corner.x) / ratio,
                                (far.y - corner.y) / ratio};
        const std::optional<engine::rect>& touched = scroll_lookup::rect(*view->scroll());
        constexpr double SLACK = 1;
        // A list that pops in at another scale is not yet where it will be touched.
        const bool is_at_scale =
            std::abs(seen.width - clip.width) <= SLACK && std::abs(seen.height - clip.height) <= SLACK;
        // The touched rectangle may be larger than the seen one but not smaller, and its corner
        // may be off by one unit at most. With touched x at 100 and seen x at 140 the list is
        // reported; at 100.5 it is not. A list without a measured rectangle is skipped.
        if (touched && is_at_scale &&
            (std::abs(touched->x - seen.x) > SLACK || std::abs(touched->y - seen.y) > SLACK ||
             touched->width < seen.width - SLACK || touched->height < seen.height - SLACK)) {
            engine::report_problem("a list scrolls from presses at " + engine::number_text(touched->x) + ", " +
                                   engine::number_text(touched->y) + " but stands at " + engine::number_text(seen.x) +
                                   ", " + engine::number_text(seen.y));
        }
    }
    if (const engine::container* const holder = const_cast<engine::display_object*>(in_node)->as_container())
        for (const auto& child : holder->children()) report_misplaced_lists(child.get());
}

} // namespace

// The folder is opened from options_, since in_options has already been moved from. A positive
// start time wins over the clock file. Whether the save exists is asked before start(), because
// running the game may create it; a profile written into a new folder is then loaded by a restart,
// as a player's save would be.
driver::driver(options in_options)
    : options_(std::move(in_options)), folder_(std::make_unique<engine::data_folder>(options_.data_dir)) {
    if (!folder_->error().empty()) throw std::runtime_error(folder_->error());
    if (options_.now <= 0)
        options_.now =
            engine::parse_number(engine::read_file(options_.data_dir + CLOCK_FILE).value_or(""), DEFAULT_START);
    const bool is_new = !engine::file_exists(options_.data_dir + "/saves.db");
    start();
    if (is_new && !options_.profile.empty()) {
        write_profile_save();
        restart();
    }
}

driver::~driver() { stop(); }

void driver::restart() {
    stop();
    start();
}

// The clock, the seed, the host's folder and the server's address are all set before start_game,
// so that the game's first code already sees them. Each start resets the port to 0, so a local
// server may get another address after a restart.
void driver::start() {
    engine::tear_down();
    engine::loop::getInstance().use_virtual_clock(options_.now);
    engine::seed_random(options_.seed);
    engine::host& host = engine::host::getInstance();
    host.data_dir = options_.data_dir;
    host.profile = options_.device;

    server_clock_ms_ = engine::wall_clock_ms();
    settings::SERVER_HOST.set(options_.server == "off" ? DEAD_ADDRESS : options_.server);
    if (options_.server == "local") {
        server_port_ = 0;
        set_server_running(true);
    }
    stage_ = engine::make<engine::stage>(options_.device.screen_width, options_.device.screen_height);
    start_game(stage_);
}

void driver::kill_and_restart() {
    stop(true);
    start();
}

// A normal stop runs one last turn, while a kill drops the waiting writes instead. Either way the
// time is saved after that, rounded up to a whole second: 1000.2 is kept as 1001, since rounding
// down would let the next start begin earlier than this one ended. The stage is disposed of before
// the engine is torn down, and the window and the server go last.
void driver::stop(bool in_is_killed) {
    if (in_is_killed)
        engine::store::getInstance().drop_waiting();
    else
        turn(); // commits what the last command wrote
    options_.now = std::ceil(engine::wall_clock_ms() / 1000);
    engine::write_file(options_.data_dir + CLOCK_FILE, engine::number_text(options_.now));
    stage_.dispose_and_reset();
    engine::tear_down();
    window_.reset();
    server_.reset();
}

void driver::set_server_running(bool in_running) {
    // The old server goes first, because the new one is to listen on the same port.
    server_.reset();
    if (!in_running) return;
    // The clock callback captures this and is called from the server's threads, so it reads the
    // atomic copy and the server must not outlive the driver.
    server_ = std::make_unique<server::game_server>(
        server::server_options{.database_path = engine::data_path("server.db"),
                               .crypto_key = settings::CRYPTO_KEY.value(),
                               .crypto_iv = settings::CRYPTO_IV.value(),
                               .clock = [this] { return server_clock_ms_.load(); },
                               .port = server_port_});
    const std::string& address = server_->address();
    server_port_ = std::stoi(address.substr(address.rfind(':') + 1));
    settings::SERVER_HOST.set(address);
}

void driver::turn() {
    server_clock_ms_ = engine::wall_clock_ms();
    engine::loop::getInstance().turn();
    // The number of problems before the check tells whether this check added any, and a problem
    // shot is saved just then. A look is saved with the current count as its start, so its text
    // lists no problems.
    if (watch_frames_ > 0 && ++frames_unwatched_ >= watch_frames_) {
        frames_unwatched_ = 0;
        const std::size_t known = engine::problems().size();
        check_screen();
        if (!watch_folder_.empty() && engine::problems().size() > known)
            save_watched("/problem-" + std::to_string(++watch_shots_), known);
        if (watch_keeps_all_) save_watched("/look-" + std::to_string(++watch_looks_), engine::problems().size());
    }
}

void driver::run(double in_seconds) {
    for (int left = frames_in(in_seconds); left > 0; --left) turn();
}

// The condition is tested before the first turn and again after the last one. A limit of 0
// therefore tests it once without running a frame.
bool driver::run_until(const std::function<bool()>& in_condition, double in_limit_seconds) {
    for (int left = frames_in(in_limit_seconds); !in_condition(); --left) {
        if (left <= 0) return false;
        turn();
    }
    return true;
}

void driver::tap(engine::point in_place) { drag(in_place, in_place, 0); }

// The press gets a frame of its own before any move. With 3 steps the pointer moves to 1/3, 2/3
// and the end, and the last move shares its frame with the release, which makes 4 turns. With 0
// steps, as in a tap, there are 2 turns and no move.
void driver::drag(engine::point in_from, engine::point in_to, double in_seconds) {
    stage_->press(to_pixels(in_from));
    turn();
    const int steps = frames_in(in_seconds);
    for (int step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        stage_->move(to_pixels({std::lerp(in_from.x, in_to.x, share), std::lerp(in_from.y, in_to.y, share)}));
        if (step < steps) turn();
    }
    stage_->release(to_pixels(in_to));
    turn();
}

std::vector<engine::shown_node> driver::find_all(const std::string& in_text_or_name) const {
    std::vector<engine::shown_node> shown = nodes();
    std::erase_if(shown, [&](const engine::shown_node& in_node) {
        return in_node.description.text != in_text_or_name && !in_node.description.name.ends_with(in_text_or_name);
    });
    return shown;
}

std::optional<engine::point> driver::find(const std::string& in_text_or_name) const {
    const std::vector<engine::shown_node> shown = find_all(in_text_or_name);
    // Walks from the last drawn to the first, so that the topmost match wins.
    for (auto next = shown.rbegin(); next != shown.rend(); ++next) {
        const engine::point center = next->box.center();
        if (next->touchable) return center;
        // A label takes no touch itself, but what it is written on may.
        engine::display_object* const hit = stage_->hit_test(to_pixels(center));
        if (!hit || next->description.kind != engine::node_kind::text) continue;
        // The label counts as reachable when the thing hit holds it, or when the thing hit lies
        // within the label's own parent, as with a button's background beside its caption.
        // Otherwise something else covers it and the next match is tried.
        const bool is_inside_hit = hit->as_container() && hit->as_container()->contains(next->node);
        if (is_inside_hit || next->node->parent()->contains(hit)) return center;
    }
    return std::nullopt;
}

// True means that a place was found and tapped, not that the game reacted to it.
bool driver::press(const std::string& in_text_or_name) {
    const std::optional<engine::point> place = find(in_text_or_name);
    if (place) tap(*place);
    return place.has_value();
}

// Unlike a tap, this and the two calls below run no frames, so the caller has to run some for the
// game to go on.
void driver::back() { engine::device::press_back_key(); }

void driver::deactivate() { engine::host::getInstance().dispatch_event(engine::host::DEACTIVATE); }

void driver::activate() { engine::host::getInstance().dispatch_event(engine::host::ACTIVATE); }

std::vector<engine::shown_node> driver::nodes() const {
    std::vector<engine::shown_node> shown = stage_->shown_nodes();
    const double scale = pixels_per_unit();
    for (engine::shown_node& next : shown)
        next.box = {next.box.x / scale, next.box.y / scale, next.box.width / scale, next.box.height / scale};
    return shown;
}

void driver::check_screen() {
    for (const std::string& fault : stage_->layout_faults()) engine::report_problem(fault);
    report_misplaced_lists(stage_.get());
}

// Writes two files of one name: the text has the problems from the given index on, an empty line,
// then a line for each shown node with its name, text and box in logical units; the picture
// follows.
void driver::save_watched(const std::string& in_name, std::size_t in_known_problems) {
    const std::string path = watch_folder_ + in_name;
    std::string told;
    for (std::size_t at = in_known_problems; at < engine::problems().size(); ++at)
        told += engine::problems()[at] + "\n";
    told += "\n";
    for (const engine::shown_node& next : nodes()) {
        const engine::rect& box = next.box;
        told += next.description.name + " \"" + next.description.text + "\" " + engine::number_text(box.x) + " " +
                engine::number_text(box.y) + " " + engine::number_text(box.width) + " " +
                engine::number_text(box.height) + "\n";
    }
    engine::write_file(path + ".txt", told);
    shot(path + ".png");
}

// A positive interval is at least one frame, because 0 frames means no watch. The shot counters
// are not reset, so numbering runs on when the watch is set again.
void driver::watch_screen(double in_every_seconds, std::string in_shot_folder, bool in_keeps_all) {
    watch_keeps_all_ = in_keeps_all && !in_shot_folder.empty();
    watch_frames_ = in_every_seconds > 0 ? std::max(frames_in(in_every_seconds), 1) : 0;
    frames_unwatched_ = 0;
    watch_folder_ = std::move(in_shot_folder);
}

// A device 1536 pixels wide has 2 pixels to a unit, so x 100 becomes pixel 200, and a height of
// 2048 pixels is 1024 units.
double driver::pixels_per_unit() const { return options_.device.screen_width / LOGICAL_WIDTH; }

engine::point driver::to_pixels(engine::point in_place) const {
    return {in_place.x * pixels_per_unit(), in_place.y * pixels_per_unit()};
}

engine::point driver::screen_size() const { return {LOGICAL_WIDTH, options_.device.screen_height / pixels_per_unit()}; }

// Opened off screen on first use, so runs that take no picture need no window. stop() drops it,
// and the next capture after a restart opens a new one.
engine::window& driver::window() {
    std::string error;
    if (!window_)
        window_ = engine::window::open(
            {.width = options_.device.screen_width, .height = options_.device.screen_height, .offscreen = true}, error);
    if (!window_) throw std::runtime_error(error);
    return *window_;
}

bool driver::shot(const std::string& in_path) { return capture().save_png(in_path); }

engine::screenshot driver::capture() { return window().capture(*stage_); }

frame_cost driver::measure(double in_seconds) {
    frame_cost cost;
    std::vector<double> times;
    for (int left = std::max(frames_in(in_seconds), 1); left > 0; --left) {
        // Takes the thread's CPU time around the turn alone; the window, which the first frame may
        // have to open, is asked for afterwards. A watch that is on adds its checks to the
        // measured time.
        const double before = engine::thread_cpu_ms();
        turn();
        const double update_ms = engine::thread_cpu_ms() - before;
        const engine::frame_stats drawn = window().present(*stage_);
        times.push_back(update_ms + drawn.batch_ms);
        cost.draw_calls_max = std::max(cost.draw_calls_max, drawn.draw_calls);
    }
    std::sort(times.begin(), times.end());
    cost.cpu_ms_mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // The index stays below the size for any count: 200 samples give 198, and a single one gives
    // 0.
    cost.cpu_ms_p99 = times[times.size() * 99 / 100];
    return cost;
}

} // namespace packbound::drive
