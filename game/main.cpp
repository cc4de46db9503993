#include "game/main.h"

#include <algorithm>
#include <memory>

#include "engine/device/screen.h"
#include "engine/runtime/host.h"
#include "engine/runtime/loop.h"
#include "engine/vexel/stage.h"
#include "game/app/registries.h"
#include "game/common_lib/layer/layer_manager.h"
#include "game/common_lib/registry.h"
#include "game/common_lib/stage/stage_manager.h"
#include "game/conf.h"
#include "game/handler/ane_handler_android.h"
#include "game/handler/device/device_screens.h"
#include "game/logic/Session.h"
#include "game/logic/back_btn_manager/back_btn_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/log/ga_handler.h"
#include "game/logic/user/user_connect_manager.h"
#include "game/logic/util/timeout_obj.h"
#include "game/platform/platform_mgr.h"
#include "game/sound/sound_manager.h"
#include "game/ui/util/vexel/util.h"
#include "game/update/data_update.h"
#include "game/vexel_main.h"

namespace packbound {
namespace {

constexpr double AFTER_ACTIVATE_DELAY_MS = 10;

/// The width of the screen that the classic helpers were drawn for.
constexpr double NORMAL_WIDTH = 500;

engine::host& host() { return engine::host::getInstance(); }
game_manager& hub() { return game_manager::getInstance(); }
engine::device::screen& screen() { return engine::device::screen::getInstance(); }

bool is_low_spec(const engine::device::screen& in_screen) {
    const engine::point size{in_screen.full_screen_width(), in_screen.full_screen_height()};
    return size == engine::point{320, 640} || size == engine::point{640, 960} || enums::is_ipad1();
}

/// The application's root: it measures the screen, starts the game, and answers the notices that come from outside.
class main : public engine::sprite, public engine::singleton<main> {
public:
    /// The logical screen width.
    static constexpr double STATIC_WIDTH = 768;

protected:
    /// Made, it waits to stand on the screen before its start-up runs.
    void made() override {
        conf::cdnurl(conf::baseurl());
        kit::on_first_joining(this, {this, &main::init});
    }

    /// The start-up steps, in their order, once it stands on the screen.
    void init() override {
        if (!make_ane_handler()) return onExitGame();
        set_full_screen();
        measure_screen();
        check_set_low_spec();
        set_current_version();
        init_timeout_obj();
        init_platform_temp();
        init_vexel();
        init_data_update();
        add_child(&common_lib::layer::layer_manager::getInstance());
        hub().stage = dynamic_cast<engine::stage*>(parent());
        host().keep_awake = true;
        init_event();
        init_handler();
        // The display list makes its root once every step above has run; the root stays under the classic layers.
        vexel_->add_child_at(engine::make<vexel_main>(), 0);
    }

private:
    /// Android has a native handler and iOS none; any other system may not run the game.
    bool make_ane_handler() {
        if (enums::is_ios()) return true;
        if (!enums::is_android()) return false;
        ane_handler_ = engine::make<handler::ane_handler_android>();
        return true;
    }

    void set_full_screen() {
        if (ane_handler_) ane_handler_->set_full_screen(&screen());
    }

    /// The usable screen's two sides in pixels, in either order, give the metrics.
    void measure_screen() {
        const double width =
            ane_handler_ ? ane_handler_->full_screen_width_get(&screen()) : screen().full_screen_width();
        const double height =
            ane_handler_ ? ane_handler_->full_screen_height_get(&screen()) : screen().full_screen_height();
        const double short_side = std::min(width, height);
        const double long_side = std::max(width, height);
        enums::WIDTH() = STATIC_WIDTH;
        enums::RESOLUTION_RATIO() = short_side / STATIC_WIDTH;
        enums::HEIGHT() = long_side / enums::RESOLUTION_RATIO();
        enums::RESOLUTION_RATIO_PC() = short_side / STATIC_WIDTH;
        enums::RESOLUTION_RATIO_NORMAL() = short_side / NORMAL_WIDTH;
        enums::A_FRAME_SEC() = engine::FRAME_SECONDS;
        enums::PC_WIDTH() = STATIC_WIDTH;
        enums::PC_HEIGHT() = STATIC_WIDTH * long_side / short_side;
        enums::STAGE_WIDTH() = short_side;
        enums::STAGE_HEIGHT() = long_side;
    }

    /// The desktop has no render quality to lower; the mark alone stands.
    static void check_set_low_spec() { conf::is_low_spec(is_low_spec(screen())); }

    static void set_current_version() { conf::CURRENT_VERSION() = host().profile.version; }

    void init_timeout_obj() { timeout_obj_ = std::make_unique<timeout_obj>(); }

    static void init_platform_temp() { platform::platform_mgr::getInstance().set_platform_using_factory(0); }

    void init_vexel() {
        // On this platform the display list is the stage that the application stands on.
        vexel_ = dynamic_cast<engine::stage*>(parent());
        vexel_->start();
        hub().vexel = vexel_.get();
    }

    void init_data_update() { data_update_ = engine::make<data_update>(); }

    void init_handler() { ga_handler_ = engine::make<logic::log::ga_handler>(); }

    void init_event() {
        host().add_event_listener(engine::host::ACTIVATE, this, &main::onActivate);
        host().add_event_listener(engine::host::DEACTIVATE, this, &main::onDeactivate);
        host().add_event_listener(engine::host::BACK_KEY, this, &main::onBackKey);
        hub().add_event_listener(game_enum::EVENT_EXIT_GAME, this, &main::onExitGame);
        hub().add_event_listener(game_enum::EVENT_UPDATE_DATA, this, &main::onUpdateData);
        hub().add_event_listener(game_enum::EVENT_UPDATE_DATA_ALL, this, &main::onUpdateData);
        if (ane_handler_)
            hub().add_event_listener(game_enum::EVENT_ANE_INIT, ane_handler_, &handler::ane_handler_android::init);
        hub().add_event_listener(game_enum::EVENT_NETWORK_STATUS_CHECK, this, &main::onNetworkStatusCheck);
        hub().add_event_listener(game_enum::EVENT_ACTIVATE_MAIN, this, &main::onActivate);
        hub().add_event_listener(game_enum::EVENT_DEACTIVATE_MAIN, this, &main::onDeactivate);
    }

    /// Every resource ships with the application, so there is never anything to update.
    void onUpdateData() { hub().dispatch_event(game_enum::EVENT_COMPLETE_UPDATE_DATA); }

    static void onBackKey() { back_btn_manager::getInstance().touch_back_btn(); }

    void onNetworkStatusCheck() {
        logic::Session::getInstance().network_status(ane_handler_ ? ane_handler_->network_status()
                                                                  : game_enum::NETWORK_STATUS_NOT_CONNECT);
    }

    void onActivate() {
        if (vexel_) vexel_->start();
        host().keep_awake = true;
        if (ane_handler_) {
            timeout_obj_->set_timeout({ane_handler_, &handler::ane_handler_android::process_after_activate},
                                      AFTER_ACTIVATE_DELAY_MS);
        }
        if (!game_enum::DEACTIVATE_NOT_PAUSE()) hub().dispatch_event(game_enum::EVENT_PLAY_BGM);
        game_enum::DEACTIVATE_NOT_PAUSE() = false;
        send_packet_after_activate();
    }

    static void send_packet_after_activate() {
        const stage_enum::stage_id id = stage_manager::getInstance().current_stage_id();
        if (id == stage_enum::ID_LOGIN || id == stage_enum::ID_PROLOGUE || id == stage_enum::ID_STORY) return;
        logic::user::user_connect_manager::getInstance().send_my_info_req();
        for (const registry::action check : registry::getInstance().after_activation) check();
    }

    void onDeactivate() {
        if (vexel_) vexel_->stop();
        if (ane_handler_) ane_handler_->process_after_deactivate();
        if (game_enum::DEACTIVATE_NOT_PAUSE()) return;
        sound_manager::getInstance().stop_bgm();
        hub().dispatch_event(game_enum::EVENT_DEACTIVATE);
        host().keep_awake = false;
    }

    void onExitGame() {
        sound_manager::getInstance().stop_bgm();
        host().keep_awake = false;
        host().exit();
    }

    /// The display list.
    engine::weak<engine::stage> vexel_;
    engine::ref<data_update> data_update_;
    engine::ref<handler::ane_handler_android> ane_handler_;
    engine::ref<logic::log::ga_handler> ga_handler_;
    std::unique_ptr<timeout_obj> timeout_obj_;
};

} // namespace

void start_game(engine::stage* in_stage) {
    // The kernel finds the game's stages, tables, resets and hooks by these, so they are filled before anything starts.
    app::register_stages();
    app::register_tables();
    app::register_resets();
    app::register_hooks();
    in_stage->add_child(&main::getInstance());
    // What a phone's services show themselves, drawn here for the desktop's stand-ins.
    engine::instance<handler::device::device_screens>();
}

} // namespace packbound
