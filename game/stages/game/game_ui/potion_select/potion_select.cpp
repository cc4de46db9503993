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
constexpr double BACKDROP_ALPHA = 0.01;

} // namespace

void potion_select::init() {
    const engine::rect field{0, 0, enums::WIDTH(), enums::HEIGHT() * BACKDROP_HEIGHT_FACTOR};
    const auto cancel = [this] {
        hide();
        game_manager::getInstance().dispatch_event(game_enum::EVENT_INGAME_TOUCH_RESET);
    };
    ui_util::on_tap(ui_util::init_rect(this, field, theme::BLACK, BACKDROP_ALPHA), {this, cancel});
    // Made shown and empty; the HUD's first reset hides it.
    items_ = ui_util::init_sprite(this, COLUMN_X, enums::HEIGHT() - FIRST_ABOVE_BOTTOM);
}

bool potion_select::refresh() {
    const game_manager& game = game_manager::getInstance();
    items_->remove_children(true);
    if (game.hero && !game.hero->is_dead()) add_item({obj::unit_enum::UNIT_TYPE_HERO, game.hero->index()});
    for (const obj::pet::pet* pet : game.pet_list ? game.pet_list->snapshot() : std::vector<obj::pet::pet*>()) {
        if (!pet->is_dead()) add_item({obj::unit_enum::UNIT_TYPE_PET, pet->index()});
    }
    engine::sprite::set_visible(true);
    return true;
}

void potion_select::add_item(unit_id in_unit) {
    auto item = engine::make<potion_select_item>(in_unit.unit_type, in_unit.unit_index);
    item->set_position(0, STEP * items_->num_children());
    items_->add_child(item);
}

void potion_select_item::init() {
    namespace full_set = logic::dress::full_set;
    std::string picture;
    if (unit_type_ == obj::unit_enum::UNIT_TYPE_HERO) {
        const int set = full_set::full_set_manager::getInstance().current_full_set_index();
        if (const auto* row = full_set::data::local_data::getInstance().get_data_using_index(set))
            picture = row->file_path();
    } else if (unit_type_ == obj::unit_enum::UNIT_TYPE_PET) {
        if (const auto* row = obj::pet_table::getInstance().get_data_using_index(unit_index_))
            picture = row->file_path();
    }
    kit::add_pic(this, PORTRAIT_BOX, picture);
    const unit_id unit{unit_type_, unit_index_};
    const auto choose = [unit] { game_manager::getInstance().dispatch_event(game_enum::EVENT_POTION_USE, unit); };
    ui_util::on_tap(add_frame(this, frames::potion_shape), {this, choose});
}

void potion_select_item::on_dispose() {
    unit_type_ = -1;
    unit_index_ = -1;
    engine::sprite::on_dispose();
}

} // namespace packbound::stages::game_ui
