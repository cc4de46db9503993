/*
 * Lets the player choose which living unit a potion goes to. Each refresh throws the old portraits
 * away, builds a column for the hero and the pets, and shows the picker. A touch that ends on a
 * portrait sends EVENT_POTION_USE with that unit's type and index, but leaves the picker open
 * until something calls hide. A touch that ends on the backdrop hides it and sends
 * EVENT_INGAME_TOUCH_RESET.
 */
#include "game/stages/game/game_ui/potion_select/potion_select.h"

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/game_ui/hud_kit.h"

namespace packbound::stages::game_ui {

namespace {

constexpr double COLUMN_X = 550;
constexpr double FIRST_ABOVE_BOTTOM = 506;
constexpr double STEP = 125;
constexpr engine::rect PORTRAIT_BOX{3, 3, 113, 113};
constexpr double BACKDROP_HEIGHT_FACTOR = 1.2;
// Almost invisible, as the backdrop is there to catch touches beside the portraits and not to
// darken the battle.
constexpr double BACKDROP_ALPHA = 0.01;

/// Disposes the portraits and empties their list.
void dispose_portraits(std::vector<engine::ref<potion_select_item>>& io_items) {
    for (potion_select_item* const item : io_items) item->dispose();
    io_items.clear();
}

} // namespace

void potion_select::init() {
    // Made shown and empty; the HUD's first reset hides it.
    img_dark_ = kit::init_rect(this, {0, 0, enums::WIDTH(), enums::HEIGHT() * BACKDROP_HEIGHT_FACTOR}, theme::BLACK,
                               BACKDROP_ALPHA, true);
}

bool potion_select::refresh() {
    // The list is gone once the picker has been disposed, so a late refresh does nothing.
    if (!item_vec_) return false;
    dispose_portraits(*item_vec_);
    const auto add_portrait = [this](int in_unit_type, int in_unit_index) {
        auto item = engine::make<potion_select_item>(in_unit_type, in_unit_index);
        // The size is read before the new portrait joins the list, so the first stands 506 above
        // the bottom, the second 381 and the third 256: the column grows downwards.
        item->set_position(COLUMN_X, enums::HEIGHT() - FIRST_ABOVE_BOTTOM + STEP * std::ssize(*item_vec_));
        item_vec_->emplace_back(add_child(item.get()));
    };
    const game_manager& game = game_manager::getInstance();
    // The dead get no portrait and leave no gap, since places follow the list's length. The hero,
    // while alive, comes first.
    if (game.hero && !game.hero->is_dead()) add_portrait(obj::unit_enum::UNIT_TYPE_HERO, game.hero->index());
    for (const obj::pet::pet* pet : game.pet_list ? units_of(*game.pet_list) : std::vector<obj::pet::pet*>()) {
        if (!pet->is_dead()) add_portrait(obj::unit_enum::UNIT_TYPE_PET, pet->index());
    }
    engine::sprite::set_visible(true);
    // Refresh can run again while the picker is open; the flag keeps a second listener from being
    // added, which would send the cancel event twice.
    if (!did_add_event_ && img_dark_) {
        // A touch that ends on the backdrop cancels: the picker goes, then the battle hears of it.
        img_dark_->add_event_listener(engine::TOUCH, {this, [this](const engine::touch_event& in_touch) {
                                                          if (!ui_util::is_touch_end(in_touch, img_dark_)) return;
                                                          hide();
                                                          game_manager::getInstance().dispatch_event(
                                                              game_enum::EVENT_INGAME_TOUCH_RESET);
                                                      }});
        did_add_event_ = true;
    }
    return true;
}

bool potion_select::hide() {
    if (img_dark_) img_dark_->remove_event_listener(engine::TOUCH, this);
    // Cleared together with the listener, or the next refresh would add none and the backdrop
    // could no longer cancel.
    did_add_event_ = false;
    engine::sprite::set_visible(false);
    return true;
}

void potion_select::on_dispose() {
    if (img_dark_) img_dark_->remove_event_listener(engine::TOUCH, this);
    did_add_event_ = false;
    img_dark_ = ui_util::clear_img(img_dark_);
    if (item_vec_) dispose_portraits(*item_vec_);
    item_vec_.reset();
    engine::sprite::on_dispose();
}

void potion_select_item::init() {
    namespace full_set = logic::dress::full_set;
    pic_ = kit::add_pic(this, PORTRAIT_BOX);
    img_shape_ = add_frame(this, frames::potion_shape);
    // add_frame makes its pictures untouchable, but this one takes the touches for the whole
    // portrait.
    img_shape_->set_touchable(true);
    std::string picture;
    if (unit_type_ == obj::unit_enum::UNIT_TYPE_HERO) {
        // The hero's picture follows the full set that is current now, so his unit index is not
        // used to find it; a pet's picture is looked up by its index.
        const int set = full_set::full_set_manager::getInstance().current_full_set_index();
        if (const auto* row = full_set::data::local_data::getInstance().get_data_using_index(set))
            picture = row->file_path();
    } else if (unit_type_ == obj::unit_enum::UNIT_TYPE_PET) {
        if (const auto* row = obj::pet_table::getInstance().get_data_using_index(unit_index_))
            picture = row->file_path();
    }
    pic_->set_pic_using_url({}, picture);
    // A touch that ends on the frame names who drinks.
    img_shape_->add_event_listener(
        engine::TOUCH,
        {this, [this](const engine::touch_event& in_touch) {
             if (!ui_util::is_touch_end(in_touch, img_shape_)) return;
             game_manager::getInstance().dispatch_event(game_enum::EVENT_POTION_USE, unit_id{unit_type_, unit_index_});
         }});
    did_add_event_ = true;
}

void potion_select_item::on_dispose() {
    // The listener goes first, because it reads the frame and the two unit fields that are cleared
    // below.
    if (did_add_event_ && img_shape_) img_shape_->remove_event_listener(engine::TOUCH, this);
    did_add_event_ = false;
    pic_.reset();
    img_shape_.reset();
    unit_type_ = -1;
    unit_index_ = -1;
    engine::sprite::on_dispose();
}

} // namespace packbound::stages::game_ui
