#include "game/ui/popups/revival_stone_use_confirm/revival_stone_use_confirm.h"

#include "game/logic/game/game_etc_manager.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"

namespace packbound::ui::popups {

namespace {

constexpr double PANEL_WIDTH = 600;
constexpr double PANEL_HEIGHT = 456;
constexpr double PICTURE_SIZE = 103;
constexpr double NOTE_HEIGHT = 52;
constexpr double NOTE_SIZE = 16;
constexpr double CAPTION_SIZE = 30;
constexpr double BUTTON_WIDTH = 280;

} // namespace

void revival_stone_use_confirm::init_contents() {
    const obj::item_data* const stone =
        obj::item_table::getInstance().get_data_using_index(obj::item_enum::TYPE_REVIVAL_STONE);
    engine::rect room = init_panel(PANEL_WIDTH, PANEL_HEIGHT, stone ? stone->name() : std::string());

    const engine::rect picture = kit::take_top(room, PICTURE_SIZE, theme::GRID);
    if (stone) kit::add_pic(group_, kit::centered(picture, PICTURE_SIZE, PICTURE_SIZE), stone->icon_file_path);

    const engine::rect button = kit::take_bottom(room, kit::BUTTON_HEIGHT, theme::GRID);
    kit::add_button(group_, kit::centered(button, BUTTON_WIDTH, button.height), kit::hue::green,
                    lang_text(lang_enum::TXT_CONFIRM), {this, [this] { choose(true); }})
        ->text_field()
        ->set_font_size(CAPTION_SIZE);
    kit::add_text(group_, kit::take_bottom(room, NOTE_HEIGHT, 0), lang_text(lang_enum::REVIVAL_STONE_WARNING),
                  theme::CAPTION.sized(NOTE_SIZE));
    kit::add_text(group_, room, lang_text(lang_enum::REVIVAL_STONE_USE_CONFIRM));
    complete_init();
}

bool revival_stone_use_confirm::hide(bool in_use_tween) {
    popup_base::hide(in_use_tween);
    game_etc_manager::getInstance().dispatch_resume();
    return true;
}

void revival_stone_use_confirm::choose(bool in_use_stone) {
    if (!claim_click()) return;
    hide();
    const bool did_use = in_use_stone && game_etc_manager::getInstance().can_revive_team() &&
                         obj::item_manager::getInstance().use_item(obj::item_enum::TYPE_REVIVAL_STONE);
    game_manager::getInstance().dispatch_event(did_use ? game_enum::EVENT_REVIVAL
                                                       : game_enum::EVENT_REVIVAL_SCENE_SHOW);
}

} // namespace packbound::ui::popups
