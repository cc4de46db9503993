#include "game/stages/world/ui/stat/stat_item_list.h"

#include "game/logic/shop/shop_manager.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/stages/world/object/scenery.h"
#include "game/ui/screen.h"

namespace packbound::stages::world {
namespace {

using obj::item_manager;

constexpr int SLOT_COUNT = 6;
constexpr int COLUMNS = 3;
constexpr engine::point PITCH{84, 91};
/// On a short screen the slots lie over the hub's menu buttons; their ground keeps them apart.
constexpr engine::rect GROUND_BOX{-16, -20, 270, 197};
constexpr engine::rect ICON_BOX{5, 6, 60, 60};
constexpr engine::rect COUNT_BOX{5, 5, 78, 29};

} // namespace

void stat_item_list::init() {
    kit::add_surface(this, kit::surface::inset, GROUND_BOX);
    const engine::callback<> open_shop{
        this, [] { logic::shop::shop_manager::getInstance().show_shop(logic::shop::shop_enum::TAB_ITEM, 0); }};
    for (int slot = 0; slot < SLOT_COUNT; ++slot) {
        const int row = slot / COLUMNS;
        engine::sprite* const cell = ui_util::init_sprite(this, slot % COLUMNS * PITCH.x, row * PITCH.y);
        engine::button* const btn = ui_util::init_btn_using_texture(cell, outgame_texture("item/empty"), open_shop);
        if (slot >= ITEM_COUNT) continue;
        if (const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(slot); item && btn)
            kit::add_pic(btn->contents(), ICON_BOX, item->icon_file_path);
        counts_[slot] = kit::add_text(cell, COUNT_BOX, "", theme::LABEL.sized(theme::SIZE_SMALL), text_align::right);
    }
}

void stat_item_list::show() {
    item_manager& stock = item_manager::getInstance();
    stock.add_event_listener(item_manager::EVENT_REFRESH_COUNT, this, &stat_item_list::set_count);
    for (int item = 0; item < ITEM_COUNT; ++item) set_count(item, stock.get_count(item));
    set_visible(true);
}

void stat_item_list::hide() {
    item_manager::getInstance().remove_event_listeners(this);
    set_visible(false);
}

void stat_item_list::set_count(int in_item_index, int in_count) {
    if (in_item_index < 0 || in_item_index >= ITEM_COUNT || in_count < 0) return;
    counts_[in_item_index]->set_text("x" + std::to_string(in_count));
}

} // namespace packbound::stages::world
