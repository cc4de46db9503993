/*
 * Puts on the game's own layers what the local game service and the rewarded video announce.
 * `init` subscribes to both: a request for a list goes through the popup manager, which holds the
 * popup under its id, while an advert puts up a placard when it begins and takes it down when it
 * ends. The placard's gauge runs on a tween of its own, and it is the ENDED event, not a full
 * gauge, that removes the placard.
 */
#include "game/handler/device/device_screens.h"
#include "game/handler/device/device_popups.h"

#include "engine/device/game_service.h"
#include "engine/device/rewarded_video.h"
#include "engine/tween/tween.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/common_lib/layer/vexel/layer_manager.h"
#include "game/handler/device/record_lists.h"
#include "game/handler/device/service_texts.h"
#include "game/ui/screen.h"

namespace packbound::handler::device {
namespace {

using engine::device::game_service;
using engine::device::rewarded_video;

constexpr double PLACARD_WIDTH = 640;
constexpr double PLACARD_HEIGHT = 720;
constexpr double PLACARD_PADDING = 48;
constexpr double RIBBON_WIDTH = 440;
constexpr double POSTER_HEIGHT = 400;
constexpr double GAUGE_HEIGHT = 40;
constexpr double BACKDROP_ALPHA = 0.94;

constexpr service_text TITLE{"Advertisement", "広告", "廣告", "广告"};
constexpr service_text SLOGAN{"Pack a snack for the road!\nYour reward follows in a moment.",
                              "冒険のおともに、おやつをどうぞ！\nまもなく報酬を受け取れます。",
                              "上路別忘了帶點心！\n獎勵馬上送到。", "上路别忘了带点心！\n奖励马上送到。"};

/// Covers the screen for as long as an advert plays.
class advert_placard : public engine::sprite {
    void init() override {
        const engine::rect screen{0, 0, enums::WIDTH(), enums::HEIGHT()};
        kit::init_rect(this, screen, theme::NIGHT, BACKDROP_ALPHA, true);
        const engine::rect panel = kit::centered(screen, PLACARD_WIDTH, PLACARD_HEIGHT);
        kit::add_surface(this, kit::surface::panel, panel);
        kit::add_ribbon(this, panel.center().x, panel.y, RIBBON_WIDTH, TITLE.get());

        // The padding leaves 640 - 2 * 48 = 544 across and 720 - 2 * 48 = 624, less one gap, down.
        // The poster is cut from the top of this room and the gauge from its bottom, so the slogan
        // must come after both to get what lies between.
        engine::rect room =
            kit::centered(panel, panel.width - 2 * PLACARD_PADDING, panel.height - 2 * PLACARD_PADDING - theme::GAP);
        poster_box_ = kit::take_top(room, POSTER_HEIGHT);
        kit::gauge* const progress = kit::add_gauge(this, kit::take_bottom(room, GAUGE_HEIGHT), kit::hue::gold);
        // Starts empty and fills evenly over the advert's length, so that half a gauge means half
        // the time.
        progress->set_ratio(0);
        engine::tween_to(progress, rewarded_video::SECONDS)
            .property(&kit::gauge::ratio, &kit::gauge::set_ratio, 1)
            .ease(engine::easing::linear);
        kit::add_text(this, room, SLOGAN.get(), theme::HEADING);
        packbound::load_atlas(atlas_paths::of("device/advert"), {this, &advert_placard::add_poster});
    }

    // Called back with the atlas; without one the placard stays up with its poster box empty, and
    // the gauge and the slogan are not affected.
    void add_poster(engine::texture_atlas* in_atlas) {
        if (in_atlas) kit::add_icon(this, poster_box_, in_atlas->get_texture("poster"));
    }

    // Worked out in `init` and kept for the callback that brings the picture.
    engine::rect poster_box_;
};

} // namespace

void device_screens::init() {
    game_service& service = game_service::getInstance();
    service.add_event_listener(game_service::SHOW_LEADERBOARDS, this,
                               [] { show_list(device_popups::POPUP_LEADERBOARDS); });
    service.add_event_listener(game_service::SHOW_ACHIEVEMENTS, this,
                               [] { show_list(device_popups::POPUP_ACHIEVEMENTS); });
    rewarded_video& video = rewarded_video::getInstance();
    video.add_event_listener(rewarded_video::BEGAN, this, &device_screens::show_placard);
    video.add_event_listener(rewarded_video::ENDED, this, [this] { placard_.dispose_and_reset(); });
}

// A list the manager does not hold is made and put on its layer first, then shown. Since a record
// list leaves the manager when it hides, the next request after a close makes a new one, with the
// records as they are then.
bool device_screens::show_list(unsigned in_id) {
    popup_manager& popups = popup_manager::getInstance();
    if (!popups.fetch_popup(in_id, false)) {
        // The game's factory makes none of these: the lists stand above every screen of the game.
        engine::ref<popup_base> list;
        if (in_id == device_popups::POPUP_LEADERBOARDS) list = engine::make<leaderboard_list>();
        if (in_id == device_popups::POPUP_ACHIEVEMENTS) list = engine::make<achievement_list>();
        // An id that matches neither list stops here, with nothing added to the manager.
        if (!list) return false;
        popups.add_to_layer(in_id, list.get(), layer_enum::LAYER_POPUP_TOP_DEPTH3);
    }
    return popups.show(in_id);
}

// The reference is kept beside the layer's, because the ENDED listener needs it to dispose of the
// placard.
void device_screens::show_placard() {
    placard_ = engine::make<advert_placard>();
    layer_manager::getInstance().add_obj(layer_enum::LAYER_NOTICE, placard_);
}

} // namespace packbound::handler::device
