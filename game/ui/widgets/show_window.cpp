/*
 * Runs a showcase that fades its pictures in and out one after another, in a loop. Subclasses fill
 * items_ through add_img_item or add_pet_item; play_ani fades the current one in, fade_out takes
 * it away, and play_next moves on and calls play_ani again, each step started by the end of the
 * tween before. The items and the current index are shared by all of these, so stop_ani comes
 * before any restart. The item and pet windows fill themselves in init, while the equipment window
 * is refilled by each reset with a type and grade type.
 */
#include "game/ui/widgets/show_window.h"

#include <array>

#include "engine/runtime/random.h"
#include "engine/tween/tween.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/util/util.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/ui/reward_icons.h"
#include "game/ui/popup/args/equipment_pick_overview_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound {
namespace {

namespace equipment_enum = logic::equipment::equipment_enum;

constexpr double MIN_FADE_SECONDS = 1.5;
constexpr double MAX_FADE_SECONDS = 2.5;
constexpr double OVERHANG = 10;
constexpr engine::point LEGEND_PLACE{60, -10};

using samples = std::array<int, 3>;
// Stands for "nothing to show" where a kind has no samples.
constexpr samples NO_SAMPLES{-1, -1, -1};
constexpr samples TOP_SAMPLES{207, 211, 202};

// What one grade type shows: three sample rows for each equipment type, and which of the two
// badges lie over them.
struct pick_kind {
    /// Weapon, shield, accessory.
    std::array<samples, 3> by_type;
    // Used when no single type is asked for.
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

// The grade type must already be a valid row, which the caller checks; the type is checked here,
// and an unknown one gives NO_SAMPLES.
samples samples_of(int in_type, int in_grade_type) {
    const pick_kind& kind = PICK_KINDS[in_grade_type];
    // From GRADE_TYPE_TOP10 on, the rows hold no samples by type, so the common ones serve
    // whatever the type.
    if (in_type == equipment_enum::TYPE_ALL || in_grade_type >= equipment_enum::GRADE_TYPE_TOP10)
        return kind.of_all_types;
    return in_type >= 0 && in_type < std::ssize(kind.by_type) ? kind.by_type[in_type] : NO_SAMPLES;
}

} // namespace

void show_window::add_img_item(const std::string& in_path) {
    if (in_path.empty()) return;
    user_pic* const pic = kit::add_pic(this, box_);
    pic->set_pic_using_url({}, in_path);
    add_item(pic);
}

void show_window::add_pet_item(int in_pet_index) {
    // At the showcase's origin and unscaled: the showcase's size does not size it.
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    if (pet) add_item(deco_util::init_deco(this, "kinemo/pet/" + pet->armature_name_front, 0, 0));
}

void show_window::add_item(engine::display_object* in_node) {
    // Pictures go to the back, so badges and touch areas added earlier stay above them.
    set_child_index(in_node, 0);
    in_node->set_visible(false);
    // Each picture draws its own duration once and uses it both ways: one that drew 2 takes 2
    // seconds to appear and 2 to go.
    items_.push_back({in_node, game_util::rand_number(MAX_FADE_SECONDS, MIN_FADE_SECONDS)});
}

void show_window::show() {
    play_ani();
    set_visible(true);
}

void show_window::hide() {
    stop_ani();
    set_visible(false);
}

void show_window::reset() {
    // The list is emptied before the nodes are disposed, so items_ never holds a disposed one.
    for (const item& each : std::exchange(items_, {})) each.node->dispose();
    // The next list may be shorter, and an old index could lie past its end.
    current_ = 0;
}

// Starts the current picture from transparent. The index is kept, so a show after a hide resumes
// with the picture that was on, not with the first.
void show_window::play_ani() {
    // Ends a chain that may still be running, which would otherwise go on beside the new one, and
    // hides the picture just shown.
    stop_ani();
    if (items_.empty()) return;
    const item& shown = items_[current_];
    shown.node->set_visible(true);
    shown.node->set_alpha(0);
    engine::tween_to(shown.node, shown.seconds).alpha(1).on_complete({this, &show_window::fade_out});
}

void show_window::fade_out() {
    const item& shown = items_[current_];
    engine::tween_to(shown.node, shown.seconds)
        .alpha(0)
        .ease(engine::easing::linear)
        .on_complete({this, &show_window::play_next});
}

void show_window::play_next() {
    // Wraps after the last: with four items, 3 goes to 0. The list cannot be empty here, as
    // play_ani starts no tween for an empty one.
    current_ = (current_ + 1) % items_.size();
    play_ani();
}

void show_window::stop_ani() {
    for (const item& each : items_) {
        engine::kill_tweens_of(each.node);
        each.node->set_visible(false);
    }
}

void item_show_window::init() {
    using namespace obj::item_enum;
    for (const int index : {TYPE_HP_POTION, TYPE_MP_POTION, TYPE_REVIVAL_STONE, TYPE_RECOVER_STATUS})
        add_img_item(obj::get_reward_pic_path(obj::reward_enum::TYPE_ITEM, index));
}

void pet_show_window::init() {
    using namespace obj::pet_enum;
    std::vector<int> pets{INDEX_ROEN, INDEX_SCARLET, INDEX_ELLY, INDEX_PRING};
    while (!pets.empty()) {
        // With four pets a draw of 0.6 gives 2.4, cut to index 2. The drawn pet is erased, so each
        // comes once, in random order.
        const auto drawn = pets.begin() + static_cast<int>(engine::random() * std::ssize(pets));
        add_pet_item(*drawn);
        pets.erase(drawn);
    }
}

void equipment_show_window::init() {
    img_legend_ = ui_util::init_img(this, common_atlas(), "equipment/symbol_legend", LEGEND_PLACE.x, LEGEND_PLACE.y);
    img_lv_51_ = ui_util::init_img(this, common_atlas(), "equipment/lv_51", -OVERHANG, -OVERHANG);
    img_legend_->set_visible(false);
    img_lv_51_->set_visible(false);
    // Grown by the overhang because the badges reach 10 beyond the box.
    add_touch_area(this, box_.grown(OVERHANG), {this, &equipment_show_window::show_overview});
}

// Type and grade type are stored even when the grade type is unknown; the window then stays empty
// with both badges hidden.
void equipment_show_window::reset(int in_type, int in_grade_type) {
    type_ = in_type;
    grade_type_ = in_grade_type;
    show_window::reset();
    // Guards each later index into PICK_KINDS, including the one in samples_of.
    const bool is_known = in_grade_type >= 0 && in_grade_type < std::ssize(PICK_KINDS);
    img_legend_->set_visible(is_known && PICK_KINDS[in_grade_type].is_legend);
    img_lv_51_->set_visible(is_known && PICK_KINDS[in_grade_type].is_grade_51);
    if (!is_known) return;
    for (const int index : samples_of(in_type, in_grade_type))
        add_img_item(obj::get_reward_pic_path(obj::reward_enum::TYPE_EQUIPMENT, index));
    play_ani();
}

void equipment_show_window::show_overview() const {
    // A touch does nothing while either number is negative.
    if (type_ < 0 || grade_type_ < 0) return;
    popup_manager::getInstance().show(popup_enums::POPUP_EQUIPMENT_PICK_OVERVIEW,
                                      equipment_pick_overview_arg{type_, grade_type_, is_pick_premium_});
}

} // namespace packbound
