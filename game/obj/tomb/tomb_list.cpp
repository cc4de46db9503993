/*
 * Keeps the grave markers of fallen fighters as child sprites; the child list is the only record,
 * so its order is the order of adding. A rebirth runs from the list to the tomb and on to its
 * picture, and the end of that animation hides the tomb and tells the game. Hiding does not remove
 * it: a later check_remove() disposes it.
 */
#include "game/obj/tomb/tomb_list.h"

#include "game/logic/game/game_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::obj {
namespace {

constexpr engine::point PICTURE_POS{-8, 41};
constexpr engine::point TOUCH_POINT_POS{10, -70};
constexpr std::string_view REBIRTH = "rebirth";

// A copy, so that a tomb can be disposed while going through them.
std::vector<tomb*> tombs_of(const tomb_list& in_list) {
    std::vector<tomb*> all;
    // The cast is unchecked, so only tombs may be added as children of the list.
    for (engine::display_object* child : in_list.children()) all.push_back(static_cast<tomb*>(child));
    return all;
}

std::vector<tomb*> waiting_tombs_of(const tomb_list& in_list) {
    std::vector<tomb*> waiting = tombs_of(in_list);
    // Erasing keeps the order, so the front is still the earliest tomb and the back the latest.
    std::erase_if(waiting, [](const tomb* in_tomb) { return in_tomb->is_playing_revival_ani(); });
    return waiting;
}

} // namespace

tomb::tomb(int in_unit_type, int in_unit_index) : unit_type_(in_unit_type), unit_index_(in_unit_index) {}
tomb::~tomb() = default;

void tomb::init() {
    picture_ = deco_util::init_deco(this, "kinemo/game_ui/tombstone", "tombstone", PICTURE_POS.x, PICTURE_POS.y, false);
    picture_->add_event_listener(decoration::EVENT_ANI_COMPLETE, this, [this](decoration*, const std::string& in_name) {
        // The end of any other animation arrives here too and must not hide the tomb.
        if (in_name != REBIRTH) return;
        is_rebirth_asked_ = false;
        // Hidden before the event goes out, so a listener that calls check_remove() already finds
        // this tomb ready to go.
        hide();
        game_manager::getInstance().dispatch_event(game_enum::EVENT_REVIVAL_ANI_END);
    });
    touch_point_ = deco_util::init_deco(this, "kinemo/game_ui/select_arrow", "select_arrow", TOUCH_POINT_POS.x,
                                        TOUCH_POINT_POS.y, false, 1, 1, "", "", {}, -1, false);
    set_visible_touch_point(false);
}

bool tomb::ani_rebirth() {
    if (!picture_) return false;
    picture_->start_ani(REBIRTH);
    is_rebirth_asked_ = true;
    return true;
}

bool tomb::is_playing_revival_ani() const { return picture_ && (picture_->ani_name() == REBIRTH || is_rebirth_asked_); }

void tomb::on_dispose() {
    // The listener captures this tomb, so it is taken off before the picture is cleared.
    if (picture_) picture_->remove_event_listener(decoration::EVENT_ANI_COMPLETE, this);
    picture_ = deco_util::clear_deco(picture_.get());
    touch_point_ = deco_util::clear_deco(touch_point_.get());
    unit_type_ = -1;
    unit_index_ = -1;
    sprite::on_dispose();
}

void tomb::set_visible_touch_point(bool in_visible) {
    touch_point_->set_visible(in_visible);
    // A tomb takes touches only while its arrow shows; init() ends with both off.
    set_touchable(in_visible);
}

void tomb::hide() {
    is_rebirth_asked_ = false;
    picture_->hide();
    set_visible(false);
}

bool tomb_list::add_tomb(int in_unit_type, int in_unit_index, double in_x, double in_y) {
    // A hidden tomb still counts until check_remove() has taken it, so the same fighter gets no
    // new one before that.
    if (in_unit_type < 0 || get_item(in_unit_type, in_unit_index)) return false;
    const engine::ref<tomb> grave = engine::make<tomb>(in_unit_type, in_unit_index);
    grave->set_position(in_x, in_y);
    grave->set_visible(true);
    add_child(grave);
    return true;
}

tomb* tomb_list::get_item(int in_unit_type, int in_unit_index) const {
    const bool is_hero = in_unit_type == unit_enum::UNIT_TYPE_HERO;
    for (tomb* grave : tombs_of(*this)) {
        // Pets of one type with indices 2 and 3 have separate tombs, while a hero asked for with
        // any index matches the same one.
        if (grave->unit_type() == in_unit_type && (is_hero || grave->unit_index() == in_unit_index)) return grave;
    }
    return nullptr;
}

std::optional<position> tomb_list::get_tomb_pos(int in_unit_type, int in_unit_index) const {
    const tomb* grave = get_item(in_unit_type, in_unit_index);
    return grave ? std::optional(position{grave->x(), grave->y()}) : std::nullopt;
}

tomb* tomb_list::get_first_item_for_rebirth() const {
    const std::vector<tomb*> waiting = waiting_tombs_of(*this);
    return waiting.empty() ? nullptr : waiting.front();
}

tomb* tomb_list::get_last_item_for_rebirth() const {
    const std::vector<tomb*> waiting = waiting_tombs_of(*this);
    return waiting.empty() ? nullptr : waiting.back();
}

bool tomb_list::ani_rebirth(int in_unit_type, int in_unit_index) {
    tomb* grave = get_item(in_unit_type, in_unit_index);
    return grave && grave->ani_rebirth();
}

// With three tombs and one rising, two wait and 2 < 3 gives true; an empty list gives 0 < 0, so
// false.
bool tomb_list::is_playing_revival_ani() const { return waiting_tombs_of(*this).size() < children().size(); }

// Takes away one tomb at most, so several hidden ones need several calls, until it returns false.
bool tomb_list::check_remove() {
    for (tomb* grave : tombs_of(*this)) {
        if (grave->visible()) continue;
        // Disposing it takes it off the list as well.
        grave->dispose();
        return true;
    }
    return false;
}

// The result tells whether there are tombs at all, not whether the distance was other than zero.
bool tomb_list::move(double in_distance) {
    for (tomb* grave : tombs_of(*this)) grave->set_y(grave->y() + in_distance);
    return num_children() > 0;
}

void tomb_list::set_visible_touch_point(bool in_visible) {
    for (tomb* grave : tombs_of(*this)) grave->set_visible_touch_point(in_visible);
}

} // namespace packbound::obj
