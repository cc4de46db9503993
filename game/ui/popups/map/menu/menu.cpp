/*
 * Builds the map's menu buttons and its framed labels. Each kind of menu only picks a face, a name
 * and a colour; the shared base makes the button and its caption, and a press runs the callback
 * handed in by the map.
 */
#include "game/ui/popups/map/menu/menu.h"

#include "game/common_lib/image/embed_image_names.h"

namespace packbound::ui::popups::map {
namespace menu {
namespace {

// Just under the 119 between two menus of the map, so names under equally wide faces stay 3 apart.
constexpr double MENU_NAME_WIDTH = 116;
constexpr double MENU_NAME_HEIGHT = 36;
constexpr double MENU_NAME_GAP = 4;
/// The confirm menu's own word on its face.
constexpr theme::text_style OK_STYLE{38, 0xFFCC00};

} // namespace

menu_abstract::menu_abstract(engine::texture* in_face, int in_name_id, theme::color in_color,
                             engine::callback<> in_on_touch) {
    btn_ = ui_util::init_btn_using_texture(this, in_face, nullptr, std::move(in_on_touch), 0, 0, true);
    // Without a button there is no size to place the name by, so the menu stays empty and btn()
    // gives null.
    if (!btn_) return;
    // Centred on the face and free to overhang it: a face 100 wide puts the name at x = -8.
    const engine::rect name{(btn_->width() - MENU_NAME_WIDTH) / 2, btn_->height() + MENU_NAME_GAP, MENU_NAME_WIDTH,
                            MENU_NAME_HEIGHT};
    kit::add_text(this, name, lang_text(in_name_id), {theme::SIZE_CAPTION, in_color});
}

menu_item::menu_item(const engine::texture_atlas* in_atlas, engine::callback<> in_on_touch)
    : menu_abstract(in_atlas->get_texture("menu_item"), lang_enum::APPEAR_INFO, game_enum::TXT_COLOR_RUBY,
                    std::move(in_on_touch)) {}

menu_difficulty::menu_difficulty(const engine::texture_atlas* in_atlas, engine::callback<> in_on_touch)
    : menu_abstract(in_atlas->get_texture("menu_level"), lang_enum::LEVEL_SELECT, theme::LIGHT,
                    std::move(in_on_touch)) {}

menu_last_floor::menu_last_floor(const engine::texture_atlas* in_atlas, engine::callback<> in_on_touch)
    : menu_abstract(in_atlas->get_texture("menu_last_floor"), lang_enum::LAST_FLOOR, theme::LIGHT,
                    std::move(in_on_touch)) {}

menu_select::menu_select(engine::callback<> in_on_touch)
    : menu_abstract(common_texture(embed_image_common_name::slot_bg), lang_enum::SELECT_OK, theme::LIGHT,
                    std::move(in_on_touch)) {
    // The word is a child of the button, not of the menu, so it belongs to the face and moves with
    // it.
    if (btn_) kit::add_text(btn_, {0, 0, btn_->width(), btn_->height()}, "OK", OK_STYLE);
}

} // namespace menu

tab_info::tab_info(const engine::texture_atlas* in_atlas) {
    const engine::image* const face = ui_util::init_img(this, in_atlas, "tab");
    // Without the frame's image the box starts from zero size instead of reading a null face.
    const engine::rect box{0, 0, face ? face->width() : 0, face ? face->height() : 0};
    txt_ = kit::add_text(this, box.grown(-theme::GRID), {}, {theme::SIZE_TAB, game_enum::TXT_COLOR_RUBY});
}

void tab_info::set_text(const std::string& in_text) { txt_->set_text(in_text); }

} // namespace packbound::ui::popups::map
