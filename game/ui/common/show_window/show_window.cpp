/*
 * Cycles pictures or skeleton animations through one frame. A show_window owns its items and a
 * current index. Its play_ani starts the current item, which fades in and out on its own timer and
 * then fires its end event, and the listener set by append_item moves the index on and plays the
 * next. Three wrappers fill an inner show_window from the item, pet and equipment tables. The item
 * and pet ones are filled once, when constructed, while the equipment one is refilled by each
 * reset. Items are added hidden, so nothing plays until a show.
 */
#include "game/ui/common/show_window/show_window.h"

#include <array>
#include <optional>

#include "engine/runtime/random.h"
#include "engine/tween/tween.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/util/util.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/ui/popup/args/equipment_pick_overview_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound {
namespace {

using equipment_enum = logic::equipment::equipment_enum;

/// An item's icon; none for a row the table lacks.
std::optional<std::string> item_icon_path(int in_index) {
    const obj::item_data* const row = obj::item_table::getInstance().get_data_using_index(in_index);
    if (!row) return std::nullopt;
    return row->icon_file_path;
}

/// The icon of an equipment row's base row; none when either row is missing.
std::optional<std::string> equipment_icon_path(int in_index) {
    const auto* const row = logic::equipment::data::local_data::getInstance().get_data_using_index(in_index);
    const auto* const base =
        row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index()) : nullptr;
    if (!base) return std::nullopt;
    return base->icon_file_path();
}

// An item draws one time from this range and uses it for both fades, so a turn lasts between 3 and
// 5 seconds.
constexpr double MIN_FADE_SECONDS = 1.5;
constexpr double MAX_FADE_SECONDS = 2.5;
// The touch area reaches this far past the frame, and the level mark is shifted up and left by the
// same amount, so the corner of the mark still takes the press.
constexpr double OVERHANG = 10;
constexpr engine::point LEGEND_PLACE{60, -10};

using samples = std::array<int, 3>;
// Relies on the equipment table having no row -1: equipment_icon_path then yields none and the
// showcase stays empty.
constexpr samples NO_SAMPLES{-1, -1, -1};
constexpr samples TOP_SAMPLES{207, 211, 202};

struct pick_kind {
    /// Weapon, shield, accessory.
    std::array<samples, 3> by_type;
    // Used when the type is TYPE_ALL, and for every type from GRADE_TYPE_TOP10 on.
    samples of_all_types;
    bool is_legend;
    bool is_grade_51;
};

// By equipment_enum::GRADE_TYPE_*; the numbers are rows of the equipment table.
constexpr pick_kind PICK_KINDS[] = {
    {{{{17, 18, 19}, {68, 69, 70}, {113, 114, 115}}}, NO_SAMPLES, false, false},
    {{{{45, 46, 47}, {97, 98, 99}, {131, 132, 133}}}, NO_SAMPLES, false, false},
    {{{{47, 48, 49}, {99, 100, 101}, {152, 156, 158}}}, NO_SAMPLES, true, false},
    {{{{44, 136, 138}, {94, 95, 96}, {131, 132, 140}}}, NO_SAMPLES, false, false},
    {{{{207, 210, 213}, {211, 208, 219}, {202, 203, 204}}}, {207, 211, 202}, false, true},
    {{{{213, 210, 207}, {219, 208, 211}, {204, 203, 202}}}, {210, 208, 203}, true, true},
    {{{{61, 144, 283}, {150, 151, 289}, {178, 177, 171}}}, NO_SAMPLES, false, true},
    {{}, TOP_SAMPLES, true, true},
    {{}, TOP_SAMPLES, true, true},
};

// The grade type indexes the table unchecked, so the caller must test its range first. Type 1 with
// grade type 0 gives 68, 69, 70, and TYPE_ALL with grade type 4 gives 207, 211, 202. The test on
// GRADE_TYPE_TOP10 comes before by_type is read, because a row with an empty by_type holds zeros
// there, which would pass for row 0 of the equipment table.
samples samples_of(int in_type, int in_grade_type) {
    const pick_kind& kind = PICK_KINDS[in_grade_type];
    if (in_type == static_cast<int>(equipment_enum::TYPE_ALL) ||
        in_grade_type >= static_cast<int>(equipment_enum::GRADE_TYPE_TOP10))
        return kind.of_all_types;
    return in_type >= 0 && in_type < std::ssize(kind.by_type) ? kind.by_type[in_type] : NO_SAMPLES;
}

} // namespace

show_window_item_abstract::show_window_item_abstract(double in_width, double in_height)
    : duration_(game_util::rand_number(MAX_FADE_SECONDS, MIN_FADE_SECONDS)), width_(in_width), height_(in_height) {}

bool show_window_item_abstract::play_ani() {
    set_alpha(0);
    engine::tween_to(this, duration_).alpha(1);
    // Without the timer that init makes, the item fades in and stays, and no end event follows.
    if (!timer_) return true;
    // The tween counts in seconds and the timer in milliseconds. With a drawn time of 2, the fade
    // in runs from 0 to 2000 ms, the fade out from 2000 to 4000 ms, and the end event comes at
    // 4000 ms.
    timer_->set_timeout({this,
                         [this] {
                             engine::tween_to(this, duration_).alpha(0).ease(engine::easing::linear);
                             // The same timer carries the second stage, so a single clear_timeout
                             // ends the turn whichever stage is pending.
                             timer_->set_timeout({this,
                                                  [this] {
                                                      dispatch_event(EVENT_ANI_COMPLETE);
                                                      hide();
                                                  }},
                                                 duration_ * 1000);
                         }},
                        duration_ * 1000);
    return true;
}

// Leaves the alpha and the visibility where they were. As the pending timeout is dropped, no end
// event comes and the showcase does not move on.
bool show_window_item_abstract::stop_ani() {
    if (disposed()) return false;
    engine::kill_tweens_of(this);
    if (timer_) timer_->clear_timeout();
    return true;
}

// Stopping first keeps a hidden item from firing its end event later and starting another item
// behind the caller's back.
void show_window_item_abstract::hide() {
    stop_ani();
    set_visible(false);
}

// The tween and the timer callbacks both hold this item, so they must end before the sprite goes.
// The steps are written out because stop_ani returns early once disposed() is true.
void show_window_item_abstract::on_dispose() {
    engine::kill_tweens_of(this);
    if (timer_) timer_->clear_timeout();
    sprite::on_dispose();
}

void show_window_img_item::init() {
    // Must come first: it makes the timer, without which the picture would never fade out.
    show_window_item_abstract::init();
    pic_ = kit::add_pic(this, {0, 0, width_, height_});
    pic_->set_pic_using_url({}, path_);
}

void show_window_deco_item::init() {
    show_window_item_abstract::init();
    deco_ = deco_util::init_deco(this, file_, armature_, 0, 0, false);
}

namespace {

using show_items = std::vector<engine::ref<show_window_item_abstract>>;

/// Listens for the item's end, hides it, puts it on top and appends it. At its end the next item, or the first after
/// the last, fades in at once.
void append_item(show_window* in_window, show_items& in_items, std::size_t& in_current,
                 show_window_item_abstract* in_item) {
    // The window is the owner of the listener, which is how dispose_items finds it again. The
    // callback refers to the window's own list and index, so it must not outlive the window.
    in_item->add_event_listener(show_window_item_abstract::EVENT_ANI_COMPLETE, in_window,
                                [in_window, &in_items, &in_current] {
                                    // With three items the index runs 0, 1, 2, 0. The size is read
                                    // when the event fires, so items added in the meantime take
                                    // their turn too. The list cannot be empty here, since the
                                    // listener goes before its item leaves the list.
                                    in_current = (in_current + 1) % in_items.size();
                                    in_window->play_ani();
                                });
    in_item->hide();
    in_window->add_child(in_item);
    in_items.emplace_back(in_item);
}

/// Each item loses its listener, then goes.
void dispose_items(const show_window* in_window, const show_items& in_items) {
    for (show_window_item_abstract* const each : in_items) {
        each->remove_event_listeners(in_window);
        each->remove_from_parent(true);
    }
}

} // namespace

bool show_window::add_img_item(const std::string& in_path) {
    append_item(this, items_, current_, engine::make<show_window_img_item>(width_, height_, in_path));
    return true;
}

bool show_window::add_deco_item(const std::string& in_file, const std::string& in_armature) {
    append_item(this, items_, current_, engine::make<show_window_deco_item>(width_, height_, in_file, in_armature));
    return true;
}

// Does not hide the other items; show does that through stop_ani. The index stays within the list
// because items are only appended, and reset sets it back to 0.
bool show_window::play_ani() {
    if (items_.empty()) return false;
    show_window_item_abstract* const shown = items_[current_];
    shown->show();
    return shown->play_ani();
}

// Keeps the index, so a showcase stopped during its third item begins with the third again at the
// next show.
bool show_window::stop_ani() {
    if (items_.empty()) return false;
    for (show_window_item_abstract* const each : items_) each->hide();
    return true;
}

bool show_window::reset() {
    dispose_items(this, items_);
    items_.clear();
    // A refill may be shorter than the last list: an index of 3 left from four items would point
    // past three new ones.
    current_ = 0;
    return true;
}

// Stopping first makes a repeated call restart the current item from the beginning. An empty
// showcase still becomes visible.
bool show_window::show() {
    stop_ani();
    play_ani();
    set_visible(true);
    return true;
}

bool show_window::hide() {
    stop_ani();
    set_visible(false);
    return true;
}

void show_window::on_dispose() {
    dispose_items(this, items_);
    sprite::on_dispose();
}

namespace {

// Once the inner showcase is gone, the window keeps its visibility as it was.
template <class Window> bool show_inner(Window& in_window, show_window* in_inner, bool in_visible) {
    if (!in_inner) return false;
    in_visible ? in_inner->show() : in_inner->hide();
    in_window.set_visible(in_visible);
    return true;
}

} // namespace

item_show_window::item_show_window(double in_width, double in_height) {
    using item_enum = obj::item_enum;
    window_ = add_child(engine::make<show_window>(in_width, in_height));
    for (const int index : {item_enum::TYPE_HP_POTION, item_enum::TYPE_MP_POTION, item_enum::TYPE_REVIVAL_STONE,
                            item_enum::TYPE_RECOVER_STATUS}) {
        // A picture that does not load still takes its turn, as an empty frame.
        if (const auto path = item_icon_path(index)) window_->add_img_item(*path);
    }
}

bool item_show_window::show() { return show_inner(*this, window_, true); }
bool item_show_window::hide() { return show_inner(*this, window_, false); }

void item_show_window::on_dispose() {
    window_.dispose_and_reset();
    sprite::on_dispose();
}

pet_show_window::pet_show_window(double in_width, double in_height) {
    using namespace obj::pet_enum;
    window_ = add_child(engine::make<show_window>(in_width, in_height));
    std::vector<int> pets{INDEX_ROEN, INDEX_SCARLET, INDEX_ELLY, INDEX_PRING};
    while (!pets.empty()) {
        // Draws without replacement: with four pets left, a random 0.6 gives 2.4, cut to 2, which
        // is INDEX_ELLY. The random number must stay below 1, or the draw would land on the end of
        // the list.
        const auto drawn = pets.begin() + static_cast<int>(engine::random() * std::ssize(pets));
        if (const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(*drawn))
            window_->add_deco_item("kinemo/pet/" + pet->armature_name_front(), pet->armature_name_front());
        // Also drops a pet that the table lacks, so the loop ends in any case.
        pets.erase(drawn);
    }
}

bool pet_show_window::show() { return show_inner(*this, window_, true); }
bool pet_show_window::hide() { return show_inner(*this, window_, false); }

void pet_show_window::on_dispose() {
    window_.dispose_and_reset();
    sprite::on_dispose();
}

equipment_show_window::equipment_show_window(double in_width, double in_height, bool in_is_pick_premium)
    : is_pick_premium_(in_is_pick_premium) {
    window_ = add_child(engine::make<show_window>(in_width, in_height));
    // The marks are added after the showcase, so they lie over its items. They stay hidden until
    // reset knows the grade type.
    img_legend_ =
        ui_util::init_img(this, common_atlas(), embed_image_common_name::symbol_legend, LEGEND_PLACE.x, LEGEND_PLACE.y);
    img_lv_51_ = ui_util::init_img(this, common_atlas(), embed_image_common_name::lv51, -OVERHANG, -OVERHANG);
    img_legend_->set_visible(false);
    img_lv_51_->set_visible(false);
    // The press is silent: the list that opens is its only answer. Before the first reset it does nothing.
    btn_ = add_touch_area(this, engine::rect{0, 0, in_width, in_height}.grown(OVERHANG),
                          {this, [this] {
                               // Before the first reset both are -1, which the casts below would
                               // turn into huge unsigned values.
                               if (type_ < 0 || grade_type_ < 0) return;
                               popup_manager::getInstance().show(
                                   popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW,
                                   equipment_pick_overview_arg{static_cast<unsigned>(type_),
                                                               static_cast<unsigned>(grade_type_), is_pick_premium_});
                           }});
}

// Grade types 0 to 8 have a row in PICK_KINDS. Any other leaves the showcase empty with both marks
// hidden, and the answer is still true.
bool equipment_show_window::reset(int in_type, int in_grade_type) {
    if (!window_) return false;
    type_ = in_type;
    grade_type_ = in_grade_type;
    window_->reset();
    const bool is_known = in_grade_type >= 0 && in_grade_type < std::ssize(PICK_KINDS);
    if (is_known) {
        for (const int index : samples_of(in_type, in_grade_type)) {
            // A sample whose row is missing is left out, so the loop may run with fewer than three
            // pictures.
            if (const auto path = equipment_icon_path(index)) window_->add_img_item(*path);
        }
    }
    // Shows the inner showcase only; this window's own visibility is left to show and hide.
    window_->show();
    img_legend_->set_visible(is_known && PICK_KINDS[in_grade_type].is_legend);
    img_lv_51_->set_visible(is_known && PICK_KINDS[in_grade_type].is_grade_51);
    return true;
}

bool equipment_show_window::show() { return show_inner(*this, window_, true); }
bool equipment_show_window::hide() { return show_inner(*this, window_, false); }

void equipment_show_window::on_dispose() {
    // The reference becomes null here, which is what makes a later reset, show or hide answer
    // false.
    window_.dispose_and_reset();
    img_legend_.dispose_and_reset();
    img_lv_51_.dispose_and_reset();
    btn_.dispose_and_reset();
    type_ = -1;
    grade_type_ = -1;
    sprite::on_dispose();
}

} // namespace packbound
