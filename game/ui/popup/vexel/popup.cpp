/*
 * Drives a screen from its making to its disposal. Joining a layer runs `init`, which loads; a
 * loaded atlas or a short timer leads to `init_contents`, and `complete_init` then places the
 * panel and sets a timer for the first show. Later shows and hides fade the panel and the
 * backdrop, and a touch outside the panel hides the screen. A side table keyed by the screen's
 * address holds the opening state, so a show or hide that arrives during loading is remembered and
 * settled once the panel is built.
 */
#include "game/ui/popup/vexel/popup.h"

#include <cmath>
#include <unordered_map>
#include <utility>

#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/loading/load_failure.h"
#include "game/loading/loading_manager.h"
#include "game/logic/enums.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/util/timeout_obj.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/popup/vexel/popup_manager.h"

namespace packbound::ui::popup::vexel {
namespace {

constexpr double BACKDROP_FADE_DURATION = 0.3;
// The backdrop starts at the top edge and runs past the bottom: for a height of 1000 it is 1200
// tall.
constexpr double BACKDROP_OVERHANG = 1.2;
constexpr double FIRST_SHOW_DELAY_MS = 0.2;
constexpr double SHARED_ATLAS_BUILD_DELAY_MS = 1;

/// A stage stands still until these screens have been answered.
bool is_awaited(unsigned in_id) {
    return in_id == popup_enums::POPUP_RESULT || in_id == popup_enums::POPUP_REVIVAL ||
           in_id == popup_enums::POPUP_STORY || in_id == popup_enums::POPUP_REVIVAL_STONE_USE_CONFIRM;
}

/// What the base knows of a screen's opening beyond its fields: who made it, whether it is built and its first show
/// still to come, and whether it holds the loading circle.
struct opening {
    timeout_obj first_show;
    // All bits set stands for no id, because 0 is a real one, `POPUP_PAUSE`.
    unsigned id = ~0u;
    bool is_built = false;
    bool is_first_show_wanted = true;
    bool is_first_show_pending = false;
    bool holds_circle = false;
};

// Never freed: a pending first show must not be cancelled after the timers have gone at exit.
std::unordered_map<const popup*, opening>& openings() {
    static auto* const table = new std::unordered_map<const popup*, opening>;
    return *table;
}

// Adds a fresh entry when the screen has none. Code that only asks uses `find_opening`, which
// leaves the table as it is.
opening& opening_of(const popup& in_screen) { return openings()[&in_screen]; }

const opening* find_opening(const popup& in_screen) {
    const auto found = openings().find(&in_screen);
    return found == openings().end() ? nullptr : &found->second;
}

void release_circle(const popup& in_screen) {
    const auto found = openings().find(&in_screen);
    // The exchange clears the flag as it reads it, so a second release for the same screen does
    // not hide a circle that another screen may have shown since.
    if (found != openings().end() && std::exchange(found->second.holds_circle, false))
        loading_manager::getInstance().hide_circle();
}

} // namespace

popup::popup(bool in_need_bg, bool in_use_tween, double in_bg_alpha, theme::color in_bg_color) {
    // Another screen may have stood at this address.
    openings().erase(this);
    openings().try_emplace(this);
    if (in_need_bg) {
        bg_alpha_ = in_bg_alpha;
        make_dark_bg(in_bg_color);
    }
    use_tween_ = in_use_tween;
    kit::on_first_joining(this, {this, &popup::on_added_to_stage});
}

void popup::make_dark_bg(theme::color in_bg_color) {
    img_dark_ = kit::init_rect(this, {0, 0, enums::WIDTH(), enums::HEIGHT() * BACKDROP_OVERHANG}, in_bg_color, 0);
}

void popup::on_added_to_stage() {
    set_visible(false);
    init();
}

void popup::add_click_event() {
    if (img_dark_) img_dark_->add_event_listener(engine::TOUCH, this, &popup::on_backdrop_touch);
}

void popup::remove_click_event() {
    if (img_dark_) img_dark_->remove_event_listener(engine::TOUCH, this, &popup::on_backdrop_touch);
}

void popup::on_dispose() {
    // The circle goes first, because erasing the entry loses the flag that says whether this
    // screen holds it. The fade is stopped before the panel that it works on is disposed.
    release_circle(*this);
    openings().erase(this);
    clear_list_obj();
    clear_tween();
    clear_dark_bg();
    clear_bg();
    clear_group();
    clear_atlas();
    did_add_event_ = false;
    sprite::on_dispose();
}

void popup::clear_list_obj() { list_obj_.dispose_and_reset(); }

void popup::clear_tween() {
    stop_tween();
    util_tween_.dispose_and_reset();
}

void popup::clear_dark_bg() {
    if (!img_dark_) return;
    engine::kill_tweens_of(img_dark_);
    img_dark_->dispose();
}

void popup::clear_bg() {
    if (img_bg_) img_bg_->dispose();
}

void popup::clear_group() {
    if (group_) group_->dispose();
}

void popup::clear_atlas() { atlas_.dispose_and_reset(); }

void popup::stop_tween() {
    if (util_tween_) util_tween_->stop();
}

void build_from_shared_atlases(popup& in_screen) {
    // The timer lets `init` return before the panel is built.
    engine::set_timeout({&in_screen, &popup::init_contents}, SHARED_ATLAS_BUILD_DELAY_MS);
}

void show_loading_circle(popup& in_screen) {
    opening_of(in_screen).holds_circle = true;
    loading_manager::getInstance().show_circle();
}

bool popup::make_atlas(const std::string& in_path_xml, const std::string& in_path_png, const std::string& in_path_atf) {
    // A null atlas means that loading failed and leads to `fail_load` instead of `init_contents`.
    texture_atlas_loader::getInstance().load(
        img_path(in_path_xml), img_path(in_path_png), img_path(in_path_atf),
        {this, [this](engine::texture_atlas* in_atlas) { in_atlas ? onLoadedAtlas(in_atlas) : fail_load(*this); }});
    return true;
}

bool make_named_atlas(popup& in_screen, const std::string& in_base, const std::string& in_atf) {
    // For "popup/shop" the slash is at 5, so the name is "shop" and the default third path
    // "atf/shop.atf". Without a slash, `rfind` gives npos, which wraps to 0 when 1 is added, and
    // the whole base is the name.
    const std::string name = in_base.substr(in_base.rfind('/') + 1);
    return in_screen.make_atlas(in_base + ".xml", in_base + ".png", in_atf.empty() ? "atf/" + name + ".atf" : in_atf);
}

void popup::onLoadedAtlas(engine::texture_atlas* in_atlas) {
    if (!in_atlas) return;
    atlas_ = in_atlas;
    init_contents();
}

void fail_load(popup& in_screen) {
    release_circle(in_screen);
    // Read before `remove_item`, which may end the screen; after that call only this local copy is
    // used. An awaited screen returns early and stays in place, so that a retry can run its `init`
    // again.
    const unsigned id = id_of(in_screen);
    if (is_awaited(id)) return load_failure::getInstance().offer_retry({&in_screen, &popup::init});
    popup_manager::getInstance().remove_item(id);
    if (id != popup_enums::POPUP_COMMON) load_failure::getInstance().report();
}

// The first call after a show finds false and wins; later calls find true and lose until `show`
// clears the flag.
bool claim_click(popup& in_screen) { return !std::exchange(in_screen.did_click_, true); }

unsigned id_of(const popup& in_screen) {
    const opening* const known = find_opening(in_screen);
    return known ? known->id : ~0u;
}

void set_popup_id(popup& in_screen, unsigned in_id) { opening_of(in_screen).id = in_id; }

bool is_opening(const popup& in_screen) {
    const opening* const known = find_opening(in_screen);
    return known && (!known->is_built || known->is_first_show_pending);
}

void popup::init_group() {
    if (!group_) group_ = kit::init_sprite(this);
}

void popup::complete_init() {
    // The order matters: the size is needed to centre the panel, and the panel stands in its final
    // place when its fade is made.
    set_group_rect();
    refresh_pos();
    init_tween();
    opening& state = opening_of(*this);
    // Built, it lets the circle go, whoever showed it.
    state.holds_circle = false;
    loading_manager::getInstance().hide_circle();
    state.is_built = true;
    // A screen closed while it was loading stays closed.
    if (state.is_first_show_wanted)
        state.is_first_show_pending = state.first_show.set_timeout({this,
                                                                    [this] {
                                                                        opening_of(*this).is_first_show_pending = false;
                                                                        onHideLoading();
                                                                    }},
                                                                   FIRST_SHOW_DELAY_MS);
    set_visible(false);
}

bool popup::set_group_rect() {
    if (!img_bg_) return false;
    group_width_ = img_bg_->width();
    group_height_ = img_bg_->height();
    return true;
}

bool popup::refresh_pos(double in_offset_x, double in_offset_y) {
    if (!group_) return false;
    // Dividing by the scale turns the display's size into the screen's own units, and truncation
    // keeps the panel on whole coordinates. At width 1000, scale 1 and a panel of 601, x is 199.5
    // cut to 199; an offset of 100 makes it 149.
    group_->set_position(std::trunc((enums::WIDTH() / scale_x() - (group_width_ + in_offset_x)) * 0.5),
                         std::trunc((enums::HEIGHT() / scale_y() - (group_height_ + in_offset_y)) * 0.5));
    refresh_tween_pos();
    refresh_scroll_rects(this);
    return true;
}

bool popup::refresh_tween_pos() {
    if (!util_tween_ || !group_) return false;
    return util_tween_->set_origin_info(group_->x(), group_->y(), group_width_, group_height_);
}

bool popup::show(popup_arg) {
    if (disposed()) return false;
    opening& state = opening_of(*this);
    // Set before the check for a built panel, so a show during loading revives a first show that
    // an earlier hide had called off.
    state.is_first_show_wanted = true;
    if (!state.is_built || !group_) return false;
    // This show takes the place of the scheduled one, which would otherwise run a second time.
    state.first_show.clear();
    state.is_first_show_pending = false;
    set_dark_alpha(bg_alpha_, true);
    add_click_event();
    // A show during a fade out stops it and, with the alpha below 1, fades the panel in again. A
    // panel already fully shown does not fade anew.
    if (is_hiding()) stop_tween();
    if (!visible() || group_->alpha() != 1) show_tween();
    set_visible(true);
    did_click_ = false;
    return true;
}

bool popup::hide(bool in_use_tween) {
    // Closed before it appeared (the back key during its loading has already taken it off the stack): it must not
    // appear later where the back key cannot reach it.
    if (disposed()) return false;
    // Such a screen is normally still invisible, so the call goes on to answer false below; the
    // cancelled first show is its whole effect.
    if (is_opening(*this)) {
        opening& state = opening_of(*this);
        state.is_first_show_wanted = false;
        state.first_show.clear();
        state.is_first_show_pending = false;
    }
    if (is_hiding() || !visible()) return false;
    stop_tween();
    set_dark_alpha(0, false);
    remove_click_event();
    // With a fade the screen stays visible until the fade's end calls `onHide`; without one
    // `onHide` runs before this returns.
    if (!in_use_tween || !hide_tween()) onHide();
    return true;
}

void popup::onHide() { set_visible(false); }

bool takes_clicks(const engine::display_object* in_part) {
    // The nearest screen above the part decides; screens further up are not asked.
    for (const engine::display_object* part = in_part; part; part = part->parent())
        if (const auto* const screen = dynamic_cast<const popup*>(part))
            return !screen->did_click_ && !screen->is_hiding();
    return true;
}

bool popup::init_tween() {
    if (util_tween_ || !use_tween_ || !group_) return false;
    util_tween_ = engine::make<tween_alpha>(group_, TWEEN_DURATION);
    return true;
}

bool popup::show_tween() {
    init_tween();
    if (!util_tween_) return false;
    util_tween_->start_show({this, &popup::onShow});
    return true;
}

bool popup::hide_tween() {
    init_tween();
    if (!util_tween_) return false;
    util_tween_->start_hide({this, &popup::onHide});
    return true;
}

bool popup::set_dark_alpha(double in_alpha, bool in_is_touchable) {
    if (!img_dark_) return false;
    // A fade still running, such as the one in when a quick hide comes, would pull the alpha
    // against the new target.
    engine::kill_tweens_of(img_dark_);
    img_dark_->set_touchable(in_is_touchable);
    if (use_tween_ && img_dark_->alpha() != in_alpha) {
        engine::tween_to(img_dark_, BACKDROP_FADE_DURATION).alpha(in_alpha);
    } else {
        img_dark_->set_alpha(in_alpha);
    }
    return true;
}

void popup::on_backdrop_touch(const engine::touch_event& in_touch) {
    if (did_click_) return;
    if (!game_manager::getInstance().vexel_root()->touchable() || !group_ || !ui_util::is_touch_end(in_touch, this))
        return;
    const position finger = kit::touch_pos(in_touch);
    if (!is_inside(finger.x(), finger.y())) touch_outside();
}

bool popup::is_inside(double in_x, double in_y) const {
    return group_ && engine::rect{group_->x(), group_->y(), group_width_, group_height_}.contains({in_x, in_y});
}

void popup::touch_outside() {
    // Set before the hide, so further touches on the backdrop during the fade out do nothing.
    did_click_ = true;
    hide();
}

} // namespace packbound::ui::popup::vexel
