/*
 * Runs the start-up as a chain of states and is the dispatcher through which the game-wide events
 * travel. init() prepares the layers and opens the login stage; after that load_data() reads the
 * tables one by one, load_saved_data() reads the local save and atlas_loading() readies the common
 * images, each reporting by an event. init_state_ ties them together: it decides whether a call
 * does the work, only repeats the event, or is refused. The rest keeps the frame time, the game
 * type and the network checker.
 */
#include "game/logic/game/game_manager.h"

#include "engine/runtime/clock.h"
#include "engine/runtime/host.h"
#include "engine/runtime/timer.h"
#include "engine/vexel/asset_store.h"
#include "engine/vexel/sprite.h"
#include "engine/vexel/stage.h"
#include "game/common_lib/data/embed_data.h"
#include "game/common_lib/data/table_reader.h"
#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/layer/layer_manager.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/enums.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/logic/network/network_checker.h"
#include "game/logic/save_data/save_data_manager.h"

namespace packbound {
namespace {

// The pause before each table read. Going through a timer also lets the previous reader finish
// sending its event before the next one starts.
constexpr double TABLE_INTERVAL_MS = 3;

/// The tables that the start-up reads, one after another in this order.
constexpr std::string_view LOGIN_TABLES[] = {"dress",
                                             "fullset",
                                             "monster",
                                             "hero",
                                             "pet",
                                             "stage_data_normal",
                                             "stage_data_hard",
                                             "stage_data_very_hard",
                                             "stage_data_blood",
                                             "card",
                                             "deck",
                                             "skill",
                                             "equipment_base",
                                             "equipment_appear_set",
                                             "equipment",
                                             "equipment_set",
                                             "equipment_sub",
                                             "item",
                                             "ability",
                                             "shop_item_data",
                                             "bullet",
                                             "stage_reward",
                                             "buff",
                                             "game_object",
                                             "dungeon_reward",
                                             "dungeon",
                                             "boss_dungeon",
                                             "dungeon_special",
                                             "blacksmith_reinforcement",
                                             "cube"};

// Codes must match exactly: "ja" gives LANG_JP, while "ja-JP" or an empty code falls through to
// English. Off mobile and in test mode the device profile is not consulted at all.
unsigned device_language() {
    if (!conf::is_mobile() || conf::is_test()) return lang_enum::LANG_ENG;
    const std::string& code = engine::host::getInstance().profile.language;
    if (code == "zh-CN") return lang_enum::LANG_CN;
    if (code == "zh-TW") return lang_enum::LANG_TW;
    if (code == "ja") return lang_enum::LANG_JP;
    return lang_enum::LANG_ENG;
}

} // namespace

// Needs only the host's profile, so the language is set without waiting for tables or saves.
void game_manager::made() { lang_manager::getInstance().set_lang(device_language()); }

void game_manager::on_dispose() {
    network_checker_.dispose_and_reset();
    // init() creates the store, so a manager disposed of before init() may have none.
    if (asset_manager_) asset_manager_->dispose();
    event_dispatcher::on_dispose();
}

void game_manager::set_vexel_root(engine::sprite* in_root) { vexel_root_ = in_root; }

// The order matters: the layers must exist before the stage manager is put on LAYER_STAGE, and the
// change of stage comes last so that the login stage finds everything above in place. A second
// call keeps the asset store but replaces the frame calculator and the network checker.
void game_manager::init() {
    frame_calculator_.emplace();
    if (!asset_manager_) asset_manager_ = engine::make<engine::asset_store>(conf::is_debug());
    layer_manager& layers = layer_manager::getInstance();
    layers.init_layer();
    common_lib::layer::layer_manager::getInstance().init_layer();
    layers.add_obj(layer_enum::LAYER_STAGE, &stage_manager::getInstance());
    network_checker_ = engine::make<logic::network::network_checker>();
    // Half the screen height plus a fixed 212: a height of 1280 would give 640 + 212 = 852.
    game_enum::PET_TOP_Y() = enums::HEIGHT() * 0.5 + 212;
    stage_manager::getInstance().change_stage(stage_enum::ID_LOGIN);
}

// Returns false while the tables are loading and in any later state not listed here, so a repeated
// call cannot start a second queue.
bool game_manager::load_data() {
    switch (init_state_) {
    case STATE_INIT_ETC_NOT: {
        table_queue_.clear();
        const auto& tables = registry::getInstance().tables;
        for (const std::string_view name : LOGIN_TABLES) {
            // A name without a registered reader is skipped without an error, so a missing
            // registration shows up only as a table that was not read.
            if (const auto reader = tables.find(name); reader != tables.end()) table_queue_.push_back(reader->second);
        }
        // Set before the queue runs: if no reader was found, run_table_queue() finishes at once,
        // and setting the state afterwards would overwrite the completed one.
        init_state_ = STATE_INIT_ETC_DATA_LOADING;
        run_table_queue();
        return true;
    }
    case STATE_INIT_ETC_DATA_LOAD_COMPLETE:
    case STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE: dispatch_event(game_enum::EVENT_DATA_LOAD_COMPLETE); return true;
    default: return false;
    }
}

void game_manager::run_table_queue() {
    if (table_queue_.empty()) {
        set_state_data_load_complete();
        dispatch_event(game_enum::EVENT_DATA_LOAD_COMPLETE);
        return;
    }
    // The reader stays at the front of the queue while it loads; on_table_loaded() relies on that
    // to know whose listeners to remove.
    table_reader_base* const reader = table_queue_.front();
    reader->add_event_listener(EventIDManager::EVENT_LOADED_DATA, this, &game_manager::on_table_loaded);
    reader->add_event_listener(EventIDManager::EVENT_LOAD_DATA_FAIL, this, &game_manager::on_table_failed);
    engine::set_timeout({this, [reader] { reader->load_data(); }}, TABLE_INTERVAL_MS);
}

void game_manager::on_table_loaded() {
    // Guards front() and erase(), which are undefined on an empty container, against an event that
    // arrives with nothing queued.
    if (table_queue_.empty()) return;
    table_queue_.front()->remove_event_listeners(this);
    table_queue_.erase(table_queue_.begin());
    run_table_queue();
}

void game_manager::on_table_failed() {
    logic::Session::getInstance().show_error_popup(lang_text(lang_enum::TXT_MB_SHORTAGE),
                                                   {this, &game_manager::retry_tables});
}

void game_manager::retry_tables() {
    // Only this state lets load_data() fill the queue again, and it does so from the first table,
    // not from the one that failed.
    init_state_ = STATE_INIT_ETC_NOT;
    dispatch_event(game_enum::EVENT_UPDATE_DATA_ALL);
}

bool game_manager::load_saved_data() {
    // Only the first call after the tables reads the save. Once the state is complete, a call just
    // repeats the event, and in any other state it returns false.
    if (init_state_ == STATE_INIT_ETC_DATA_LOAD_COMPLETE) {
        // Held during the read, so a call made from within it is refused instead of starting
        // another.
        init_state_ = STATE_INIT_ETC_SAVE_DATA_LOADING;
        logic::save_data::save_data_manager::getInstance().load_data_from_local();
    } else if (init_state_ != STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE) {
        return false;
    }
    set_state_save_data_load_complete();
    dispatch_event(game_enum::EVENT_SAVED_DATA_LOAD_COMPLETE);
    return true;
}

// Also used by re_login() to step back from a later state, which lets the login steps run again on
// data already in memory.
void game_manager::set_state_save_data_load_complete() {
    did_load_saved_data_ = true;
    init_state_ = STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE;
}

void game_manager::atlas_loading() {
    // Compares enumerators by order, so the states must stay declared in the order in which
    // start-up passes them. A call that comes too early sends no completion event, only a debug
    // message.
    if (init_state_ < STATE_INIT_ETC_ATLAS_LOADING) {
        dispatch_debug_msg("state_atlas_loading error : " + std::to_string(init_state_));
        return;
    }
    if (init_state_ == STATE_INIT_ETC_ATLAS_LOAD_COMPLETE) {
        dispatch_event(game_enum::EVENT_ATLAS_LOAD_COMPLETE);
        return;
    }
    image_manager& images = image_manager::getInstance();
    // True means the common images are ready now; otherwise the event waits for the image
    // manager's own completion.
    if (images.init_common()) {
        init_state_ = STATE_INIT_ETC_ATLAS_LOAD_COMPLETE;
        dispatch_event(game_enum::EVENT_ATLAS_LOAD_COMPLETE);
    } else {
        images.add_event_listener(image_manager::EVENT_COMPLETE_LOAD, this, &game_manager::on_atlas_loaded);
    }
}

void game_manager::on_atlas_loaded() {
    // Removed first, so that a later load by the image manager does not set the state and send the
    // event again.
    image_manager::getInstance().remove_event_listeners(this);
    init_state_ = STATE_INIT_ETC_ATLAS_LOAD_COMPLETE;
    dispatch_event(game_enum::EVENT_ATLAS_LOAD_COMPLETE);
}

bool game_manager::reset_saved_data(bool in_is_change_stage, bool in_need_change_state) {
    for (const auto& [step, reset] : registry::getInstance().resets) reset();
    if (in_need_change_state) {
        // Falls back to the state after the tables, so the next load_saved_data() reads the save
        // anew while the tables stay. This comes before the stage change, so the login stage
        // already sees the earlier state.
        did_load_saved_data_ = false;
        set_state_data_load_complete();
    }
    if (in_is_change_stage) stage_manager::getInstance().change_stage(stage_enum::ID_LOGIN);
    return true;
}

double game_manager::update_fps() {
    const double gap = frame_calculator_ ? frame_calculator_->update_fps() : 0;
    // A gap above the limit, as after a long stall, counts as one normal frame instead of being
    // cut to the limit, so the game does not leap ahead. A gap equal to the limit passes
    // unchanged.
    elapsed_time_ = gap > MAX_ELAPSED_TIME ? enums::A_FRAME_SEC() : gap;
    return elapsed_time_;
}

bool game_manager::reset_time() { return frame_calculator_ && frame_calculator_->reset_time(); }

// Follows the device clock and may jump when that is set; frame steps come from update_fps()
// instead.
double game_manager::date_time() const { return engine::wall_clock_ms(); }

void game_manager::game_type(int in_game_type) {
    // Setting the same type again leaves the infinite bridge mode untouched. On a real change the
    // mode is switched on for GAME_TYPE_INFINITE_DUNGEON and off for all other types.
    if (in_game_type == game_type_) return;
    game_type_ = in_game_type;
    logic::infinite_bridge::infinite_bridge_info_manager::getInstance().is_mode(game_type_ ==
                                                                                game_enum::GAME_TYPE_INFINITE_DUNGEON);
}

bool game_manager::network_check_start() {
    if (network_checker_) network_checker_->start();
    // Tells whether a checker exists, not whether the network is up; before init() there is none.
    return network_checker_ != nullptr;
}

bool game_manager::is_network_available_using_checker() const {
    // Without a checker the network counts as unavailable.
    return network_checker_ && network_checker_->is_available();
}

bool game_manager::show_webpage(const std::string& in_url) {
    if (in_url.empty()) return false;
    dispatch_event(game_enum::EVENT_SHOW_WEBPAGE, in_url);
    return true;
}

void game_manager::dispatch_debug_msg(const std::string& in_msg) {
    // The test sits here, so callers need none, but they still build their message text when
    // debugging is off.
    if (conf::is_debug()) dispatch_event(EventIDManager::DEBUG_TEXT, in_msg);
}

} // namespace packbound
