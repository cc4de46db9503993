#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/event.h"
#include "engine/runtime/singleton.h"
#include "game/common_lib/stage/stage_enum.h"
#include "game/logic/game/frame_calculator.h"
#include "game/logic/game/game_enum.h"
#include "game/logic/util/timeout_obj.h"

#include <optional>

namespace engine {
class asset_store;
class sprite;
class stage;
} // namespace engine

namespace packbound {

namespace obj {
class game_obj_list_abstract;
namespace hero {
class hero;
}
class monster_list;
class pet_list;
} // namespace obj

namespace logic::network {
class network_checker;
}

class table_reader_base;

/// A weak reference that an assignment of null leaves as it was.
template <class T> class non_null_weak : public engine::weak<T> {
public:
    non_null_weak& operator=(T* in_target) {
        if (in_target) engine::weak<T>::operator=(engine::weak<T>(in_target));
        return *this;
    }
};

/// The game-wide event hub, the frame clock and the server-corrected clock, and the start-up steps that the login
/// stage drives one by one.
class game_manager : public engine::event_dispatcher, public engine::singleton<game_manager> {
public:
    enum init_step {
        STATE_INIT_ETC_NOT,
        STATE_INIT_ETC_DATA_LOADING,
        STATE_INIT_ETC_DATA_LOAD_COMPLETE,
        STATE_INIT_ETC_SAVE_DATA_LOADING,
        STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE,
        STATE_INIT_ETC_ATLAS_LOADING = STATE_INIT_ETC_SAVE_DATA_LOAD_COMPLETE,
        STATE_INIT_ETC_ATLAS_LOAD_COMPLETE,
    };

    /// A longer gap between two frames, in seconds, counts as one ordinary frame.
    static constexpr double MAX_ELAPSED_TIME = 0.5;

    /// Starts the kernel: the frame clock, the layers with the stages on them, the network checker, and then the login
    /// stage.
    void init() override;
    /// Sends an event to every listener on the hub before it returns, and answers true.
    template <class... Payload>
    bool dispatch_event(const engine::event<Payload...>& in_event, std::type_identity_t<Payload>... in_payload) {
        event_dispatcher::dispatch_event(in_event, in_payload...);
        return true;
    }
    /// Sends EventIDManager::DEBUG_TEXT in debug builds.
    void dispatch_debug_msg(const std::string& in_msg);

    // The start-up steps. Each reports through its event, and answers false in a state that it does not serve.
    bool load_data();
    bool load_saved_data();
    void atlas_loading();
    void set_state_data_load_complete() { init_state_ = STATE_INIT_ETC_DATA_LOAD_COMPLETE; }
    void set_state_save_data_load_complete();

    /// Wipes the player's state; then, as asked, has the saves read again and returns to the login stage.
    bool reset_saved_data(bool in_is_change_stage, bool in_need_change_state);

    /// Measures the frame that has just begun; the root calls it before any stage's frame handler runs.
    double update_fps();
    /// Makes the next frame measure from now.
    bool reset_time();
    /// Stores the root of the display list, whose frame event the stages listen to.
    void set_vexel_root(engine::sprite* in_root);
    bool show_webpage(const std::string& in_url);
    bool network_check_start();
    bool is_network_available_using_checker() const;

    /// The device's clock in milliseconds since 1970.
    double date_time() const;
    /// The server-corrected clock, in milliseconds and in seconds.
    double current_date_time() const { return date_time() + server_time_offset; }
    double current_date_sec() const { return current_date_time() * 0.001; }

    /// One of game_enum::GAME_TYPE_*; -1 before the first battle.
    int game_type() const { return game_type_; }
    /// A new type also tells the bridge whether its mode runs.
    void game_type(int in_game_type);
    bool is_game_type_pvp() const { return game_type_ == game_enum::GAME_TYPE_PVP; }

    /// Until this is true, save objects write themselves only when forced.
    bool did_load_saved_data() const { return did_load_saved_data_; }
    /// The seconds of the current frame.
    double elapsed_time() const { return elapsed_time_; }
    engine::asset_store* asset_manager() const { return asset_manager_; }
    /// The root of the display list, whose engine::ENTER_FRAME the stages listen to.
    engine::sprite* vexel_root() const { return vexel_root_; }

protected:
    void made() override;
    void on_dispose() override;

private:
    void run_table_queue();
    void on_table_loaded();
    void on_table_failed();
    void retry_tables();
    void on_atlas_loaded();

public:
    /// The display list as the application's notices reach it; one and the same here. Null is not taken.
    non_null_weak<engine::stage> stage;
    /// The display list, which says whether it runs (false while the application is in the background). Null is not
    /// taken.
    non_null_weak<engine::stage> vexel;

private:
    engine::weak<engine::sprite> vexel_root_;
    std::optional<frame_calculator> frame_calculator_;
    engine::ref<engine::asset_store> asset_manager_;
    engine::ref<logic::network::network_checker> network_checker_;

public:
    // The running battle's fighters; null outside a battle.
    engine::weak<obj::hero::hero> hero;
    engine::weak<obj::pet_list> pet_list;
    engine::weak<obj::monster_list> monster_list;
    engine::weak<obj::game_obj_list_abstract> my_game_obj_list;
    engine::weak<obj::game_obj_list_abstract> monster_game_obj_list;

private:
    bool did_load_saved_data_ = false;
    int game_type_ = -1;
    double elapsed_time_ = 0;
    init_step init_state_ = STATE_INIT_ETC_NOT;

public:
    /// Milliseconds from the device's clock to the server's.
    double server_time_offset = 0;

private:
    /// The readers still to run, the first one running.
    std::vector<table_reader_base*> table_queue_;
};

} // namespace packbound
