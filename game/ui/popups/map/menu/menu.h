#pragma once

#include "game/ui/screen.h"

namespace packbound::ui::popups::map {
namespace menu {

/// The kinds of the map's menu, in the order of the row.
namespace menu_enum {
inline constexpr int TYPE_ITEM = 0;
inline constexpr int TYPE_DIFFICULTY = 1;
inline constexpr int TYPE_LAST_FLOOR = 2;
inline constexpr int TYPE_SELECT = 3;
} // namespace menu_enum

/// One of the map's menus: a button and its name beneath it.
class menu_abstract : public engine::sprite {
public:
    menu_abstract(engine::texture* in_face, int in_name_id, theme::color in_color, engine::callback<> in_on_touch);
    engine::button* btn() const { return btn_; }

protected:
    engine::ref<engine::button> btn_;
};

/// Opens what drops on the floor in view.
class menu_item : public menu_abstract {
public:
    menu_item(const engine::texture_atlas* in_atlas, engine::callback<> in_on_touch);
};

/// Opens the choice of difficulty.
class menu_difficulty : public menu_abstract {
public:
    menu_difficulty(const engine::texture_atlas* in_atlas, engine::callback<> in_on_touch);
};

/// Goes to the stage still to be won.
class menu_last_floor : public menu_abstract {
public:
    menu_last_floor(const engine::texture_atlas* in_atlas, engine::callback<> in_on_touch);
};

/// Takes the chosen stage; its face carries a large "OK".
class menu_select : public menu_abstract {
public:
    explicit menu_select(engine::callback<> in_on_touch);
};

} // namespace menu

/// A label on the map's "tab" frame.
class tab_info : public engine::sprite {
public:
    explicit tab_info(const engine::texture_atlas* in_atlas);
    void set_text(const std::string& in_text);

private:
    engine::ref<engine::text_field> txt_;
};

} // namespace packbound::ui::popups::map
