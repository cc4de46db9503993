#include "game/contents/character_manage/view/character_view.h"

#include "engine/tween/tween.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/logic/info/pet_info_manager.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage::view {
namespace {

using obj::pet_enum::USE_PET_COUNT;

constexpr double FEET_ABOVE_SHEET = 60;
constexpr double ARROW_MARGIN = 12;
constexpr double ARROW_ABOVE_FEET = 128;
obj::pet_info_manager& pets() { return obj::pet_info_manager::getInstance(); }

/// The carousel reaches one slot beyond the highest that is filled.
int last_position() {
    int filled = USE_PET_COUNT;
    while (filled > 0 && pets().get_use_index(filled - 1) < 0) --filled;
    return std::min(filled + 1, USE_PET_COUNT);
}

/// An empty slot offers the first pet that is not in the team, owned or not.
int pet_for_slot(int in_slot) {
    if (const int index = pets().get_use_index(in_slot); index >= 0) return index;
    for (const obj::pet_data& pet : obj::pet_table::getInstance().data()) {
        if (!pets().is_using_pet(pet.index())) return pet.index();
    }
    return -1;
}

void advance_pet_tutorial() { tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_PET_TAKE); }

/// Stands the unit of the position on the ground and tells the screen which lower part goes with it.
void show_unit(character_view& in_view, layer_land& in_land, int in_position, int in_pet_index) {
    const bool is_hero = in_position == 0;
    if (is_hero) {
        in_land.refresh_character_hero();
    } else {
        // A pet that cannot be shown leaves the unit before it standing.
        in_land.refresh_character_pet(in_pet_index >= 0 ? in_pet_index : pet_for_slot(in_position - 1));
    }
    if (in_view.current_view_type() == character_view::VIEW_TYPE_INVENTORY) {
        // Only the pet's equipment emblem is selected on the way; the hero keeps the icon its ground gave it.
        if (!is_hero) in_view.select_menu(land_obj::menu_icon::menu_icon::MENU_ICON_PET_INVENTORY);
        in_view.dispatch_event(character_view::EVENT_SELECT_MENU,
                               is_hero ? land_obj::menu_icon::menu_icon::MENU_ICON_INVENTORY
                                       : land_obj::menu_icon::menu_icon::MENU_ICON_PET_INVENTORY);
    } else {
        in_view.dispatch_event(is_hero ? character_view::EVENT_SHOW_HERO_INFO : character_view::EVENT_SHOW_PET_INFO,
                               in_view.character_index());
    }
}

} // namespace

character_view::character_view(const engine::texture_atlas* in_atlas) {
    // The carousel's origin stands across the screen from the middle, so that the ground rests at x 0 between slides.
    const double feet = layout::stage_height() - FEET_ABOVE_SHEET;
    set_x(enums::CENTER_X());
    layer_land_ = add_child(engine::make<layer_land>(in_atlas));
    layer_land_->set_y(feet);

    // An arrow press moves the position at once and slides the ground out; the unit changes once it is out.
    const auto move = [this](int in_step) {
        const int last = last_position();
        current_index_ += in_step;
        if (current_index_ < 0)
            current_index_ = last;
        else if (current_index_ > last)
            current_index_ = 0;
        engine::kill_tweens_of(layer_land_);
        engine::tween_to(layer_land_, ANI_DURATION)
            .x(in_step > 0 ? ANI_DEST_LEFT : ANI_DEST_RIGHT)
            .on_complete(
                {this, [this, in_step] {
                     show_unit(*this, *layer_land_, current_index_, -1);
                     layer_land_->set_x(in_step > 0 ? ANI_DEST_RIGHT : ANI_DEST_LEFT);
                     engine::tween_to(layer_land_, ANI_DURATION).x(0).on_complete({this, advance_pet_tutorial});
                 }});
        play_click();
        if (in_step > 0) advance_pet_tutorial();
    };
    const auto add_arrow = [&](int in_step, double in_x) {
        // The toolkit's plain press: the arrow shrinks a little, no darkening.
        return ui_util::init_btn(this, common_atlas(), embed_image_common_name::btn_arrow_left, "",
                                 {this, [move, in_step] { move(in_step); }}, in_x, feet - ARROW_ABOVE_FEET);
    };
    btn_arrow_left_ = add_arrow(-1, ARROW_MARGIN - enums::CENTER_X());
    btn_arrow_right_ = add_arrow(1, enums::WIDTH() - ARROW_MARGIN - enums::CENTER_X());
    btn_arrow_right_->set_scale_x(-1);
    if (!std::exchange(did_add_event_, true))
        layer_land_->add_event_listener(layer_land::EVENT_SELECT_MENU, this, [this](int in_menu) {
            // The equipment icons make the next unit arrive with its equipment; the others leave that as it is.
            dispatch_event(EVENT_SELECT_MENU, in_menu);
            if (in_menu == land_obj::menu_icon::menu_icon::MENU_ICON_INVENTORY ||
                in_menu == land_obj::menu_icon::menu_icon::MENU_ICON_PET_INVENTORY)
                current_view_type_ = VIEW_TYPE_INVENTORY;
        });
}

void character_view::on_dispose() {
    if (layer_land_) {
        if (std::exchange(did_add_event_, false)) layer_land_->remove_event_listeners(this);
        engine::kill_tweens_of(layer_land_);
    }
    btn_arrow_left_.dispose_and_reset();
    btn_arrow_right_.dispose_and_reset();
    layer_land_.dispose_and_reset();
    current_index_ = 0;
    engine::sprite::on_dispose();
}

bool character_view::refresh(int in_position, int in_pet_index) {
    current_index_ = in_position;
    show_unit(*this, *layer_land_, current_index_, in_pet_index);
    layer_land_->refresh();
    return true;
}

} // namespace packbound::contents::character_manage::view
