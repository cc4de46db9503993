/*
 * Builds and releases the marks, gauges, bubble and potion animations drawn around a fighter. The
 * init methods create a part once and leave it alone on later calls, and the show, hide and
 * refresh methods act on it only if it exists. Marks load first and are then shifted by their
 * measured size. Potions belong to item_use_list, which reads the fighter's height from its parent
 * overlay, so the height has to be set before a potion is started.
 */
#include "game/obj/unit/ui/ui_scene.h"

#include <initializer_list>
#include <string>

#include "engine/runtime/numbers.h"
#include "engine/vexel/text_field.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/obj/buff/buff_list.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/unit/ui/ingame_texture.h"
#include "game/obj/unit/ui/stat_gauge.h"
#include "game/stages/game/effect/bubble_msg_effect.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
namespace {

/// From "gauge/bg" and a frame of the "ingame" atlas, centred on x 0. Null while that atlas is not in.
engine::ref<stat_gauge> make_stat_gauge(std::string_view in_bar_frame) {
    engine::texture* background = ingame_texture(embed_image_ingame_name::gauge_bg);
    engine::texture* bar = ingame_texture(in_bar_frame);
    if (!background || !bar) return nullptr;
    auto made = engine::make<stat_gauge>(background, bar);
    // The picture's left edge is its origin, so a width of 60 puts it at x -30.
    made->set_x(-made->width() * 0.5);
    return made;
}

constexpr double POTION_X = 90;
constexpr double POTION_ABOVE_HEAD = 73;

/// Once loaded, a mark is moved by its own measured size: left by half its width and up by that share of its height,
/// so that its drawing, which starts at its origin, stands on `in_at`; it then hides until its fighter shows it.
decoration* init_mark(engine::container* in_parent, const char* in_filename, const char* in_armature_name,
                      engine::point in_at, double in_rise) {
    const auto place = [in_parent, in_rise](decoration* in_mark) {
        // Dropping the listener makes the shift happen once; another run would move the mark
        // again.
        in_mark->remove_event_listener(decoration::EVENT_LOADED, in_parent);
        // A mark of 40 by 30 placed at (0, -100) with a rise of 1 ends at (-20, -130), its bottom
        // edge on the point.
        in_mark->set_position(in_mark->x() - in_mark->width() * 0.5, in_mark->y() - in_mark->height() * in_rise);
        in_mark->hide();
    };
    return deco_util::init_deco(in_parent, in_filename, in_armature_name, in_at.x, in_at.y, false, 1, 1, "", "",
                                {in_parent, place});
}

// The name serves as both the last part of the file path and the armature name; null makes
// make_deco answer false.
const char* get_potion_armature(int in_item_index) {
    switch (in_item_index) {
    case item_enum::TYPE_HP_POTION: return "effect_use_potion_hp";
    case item_enum::TYPE_MP_POTION: return "effect_use_potion_mp";
    case item_enum::TYPE_RECOVER_STATUS: return "effect_use_potion_poison";
    case item_enum::TYPE_INVINCIBLE: return "effect_use_potion_super";
    default: return nullptr;
    }
}

} // namespace

// The potions come after the icons, so they are drawn over them.
unit::ui::ui_scene::ui_scene() {
    buff_list_ = add_child(engine::make<obj::buff_list>());
    item_use_list_ = add_child(engine::make<obj::item_use_list>());
}

// Defined here so that the member refs are destroyed where the classes the header only declares
// are complete.
unit::ui::ui_scene::~ui_scene() = default;

bool unit::ui::ui_scene::clear() {
    for (engine::display_object* part :
         std::initializer_list<engine::display_object*>{point_.get(), txt_lv_.get(), hp_gauge_.get()}) {
        if (part) part->dispose();
    }
    if (buff_list_) {
        // The lists are emptied before they are disposed, so potions still playing are released
        // too.
        buff_list_->clear();
        buff_list_->dispose();
    }
    if (item_use_list_) {
        item_use_list_->clear();
        item_use_list_->dispose();
    }
    if (bubble_) bubble_->dispose();
    // With the refs null, a second clear does nothing more and the init methods can build their
    // parts again. The two lists come only from the constructor, so after this buff_list() gives
    // null and item_use_ani answers false.
    point_ = nullptr;
    txt_lv_ = nullptr;
    hp_gauge_ = nullptr;
    bubble_ = nullptr;
    buff_list_ = nullptr;
    item_use_list_ = nullptr;
    unit_width_ = unit_height_ = 0;
    return true;
}

void unit::ui::ui_scene::init_deco_point(double in_x, double in_y) {
    if (!point_) point_ = init_mark(this, "kinemo/game_ui/select_arrow", "select_arrow", {in_x, in_y}, 1);
}

bool unit::ui::ui_scene::set_visible_point(bool in_visible) { return deco_util::set_visible_deco(point_, in_visible); }
bool unit::ui::ui_scene::is_visible_point() const { return point_ && point_->visible(); }
bool unit::ui::ui_scene::ani_touch_point(double in_elapsed_time) {
    // The visibility test also covers a missing arrow, so a hidden or absent one is not advanced
    // and the answer is false.
    return is_visible_point() && point_->advanceTime(in_elapsed_time);
}

void unit::ui::ui_scene::init_hp_gauge(engine::texture* in_tex_bg, engine::texture* in_tex_gauge, double in_x,
                                       double in_y) {
    if (hp_gauge_ || !in_tex_bg || !in_tex_gauge) return;
    hp_gauge_ = add_child(engine::make<stat_gauge>(in_tex_bg, in_tex_gauge));
    hp_gauge_->set_position(in_x, in_y);
}

// The bar takes whole numbers.
bool unit::ui::ui_scene::refresh_hp_gauge(double in_hp, double in_max_hp) {
    if (hp_gauge_) hp_gauge_->set_info(engine::to_int(in_hp), engine::to_int(in_max_hp));
    // Tells whether there is a gauge, not whether its value changed.
    return hp_gauge_ != nullptr;
}

bool unit::ui::ui_scene::show_hp_gauge() {
    if (hp_gauge_) hp_gauge_->show();
    return hp_gauge_ != nullptr;
}

bool unit::ui::ui_scene::hide_hp_gauge() {
    if (hp_gauge_) hp_gauge_->hide();
    return hp_gauge_ != nullptr;
}

obj::stat_gauge* unit::ui::add_mp_gauge(ui_scene& in_overlay, std::optional<double> in_drop) {
    const stat_gauge* hp_gauge = in_overlay.hp_gauge_.get();
    // The hit-point gauge sets the position, so init_hp_gauge has to come first.
    if (!hp_gauge) return nullptr;
    stat_gauge* const made = in_overlay.add_child(make_stat_gauge(embed_image_ingame_name::gauge_mp));
    // With the upper gauge at y -120 and 8 high, this one goes to -112; an in_drop of 12 gives
    // -108, and a drop of 0 is taken as given. No member of the overlay refers to the new gauge,
    // so the caller has to keep the pointer.
    if (made) made->set_y(hp_gauge->y() + in_drop.value_or(hp_gauge->height()));
    return made;
}

void unit::ui::ui_scene::init_bubble_msg(double in_x, double in_y) {
    if (bubble_) return;
    bubble_ = add_child(engine::make<bubble_msg_effect>());
    bubble_->set_position(in_x, in_y);
    // Stays hidden until show_bubble_msg asks for it.
    bubble_->hide();
}

bool unit::ui::ui_scene::show_bubble_msg(int in_type) {
    if (bubble_) bubble_->show(in_type);
    return bubble_ != nullptr;
}

bool unit::ui::ui_scene::item_use_ani(int in_item_index) {
    return item_use_list_ && item_use_list_->make_deco(in_item_index);
}

bool item_use_list::make_deco(int in_item_index) {
    const char* armature = get_potion_armature(in_item_index);
    const auto* overlay = dynamic_cast<const unit::ui::ui_scene*>(parent());
    // Both checks come before the animation is created, so a refusal leaves nothing to release.
    if (!armature || !overlay) return false;
    decoration* potion =
        deco_util::init_deco(nullptr, std::string("kinemo/effect/use_potion/") + armature, armature, 0, 0, false);
    // Disposing it releases its skeleton from the cache and takes it out of the list.
    potion->add_event_listener(decoration::EVENT_ANI_COMPLETE, this,
                               [](decoration* in_potion, const std::string& /*in_name*/) { in_potion->dispose(); });
    // The origin is at the feet and y grows downwards: a fighter 100 high gets its potion at y
    // -173.
    potion->set_position(POTION_X, -(overlay->height() + POTION_ABOVE_HEAD));
    add_child(potion);
    return true;
}

bool item_use_list::clear() {
    remove_children(true);
    return true;
}

unit::ui::ui_btm_scene::ui_btm_scene() = default;
unit::ui::ui_btm_scene::~ui_btm_scene() = default;

void unit::ui::ui_btm_scene::init_deco_circle(double in_x, double in_y) {
    // A rise of 0.5 centres the circle both ways: 80 by 30 at (0, 0) moves to (-40, -15).
    if (!circle_)
        circle_ = init_mark(this, "kinemo/inventory/inventory_select_btm", "inventory_select_btm", {in_x, in_y}, 0.5);
}

bool unit::ui::ui_btm_scene::set_visible_circle(bool in_visible) {
    return deco_util::set_visible_deco(circle_, in_visible);
}

bool unit::ui::ui_btm_scene::clear() {
    if (circle_) circle_->dispose();
    // Lets init_deco_circle make a new circle afterwards.
    circle_ = nullptr;
    return true;
}

} // namespace packbound::obj
