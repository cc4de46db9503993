#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound::obj {
namespace hero {
class hero;
}
class pet_list;
} // namespace packbound::obj

namespace packbound::ui::popups {
class noel;
}

namespace packbound::ui::popups::deck_home {

namespace btn {
class btn_manage;
class btn_album;
class btn_card_shop;
} // namespace btn

/// Noel's card library, whose doors lead to the decks, the album and the card shop.
class deck_home : public popup_base {
public:
    deck_home();
    ~deck_home() override;

    bool hide(bool in_use_tween = true) override;
    bool show(popup_arg in_arg = {}) override;

private:
    void init() override;
    void on_backdrop_loaded(const std::string& in_path, engine::texture* in_picture);
    void on_picture_loaded(const std::string& in_path, engine::texture* in_picture);
    void init_contents() override;
    void onHide() override;
    void on_dispose() override;
    /// Where the scene begins in the picture.
    double scene_top() const;
    void init_figures(double in_scene_top);
    /// Null, and the door left out, without its picture.
    template <class Door> Door* add_door(std::string_view in_frame, engine::point in_place);
    void place_pets();

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_sub_title_;
    engine::ref<engine::button> btn_close_;
    engine::ref<engine::button> btn_help_;
    engine::ref<obj::hero::hero> hero_;
    engine::ref<noel> noel_;
    engine::ref<obj::pet_list> pet_list_;
    engine::ref<btn::btn_manage> btn_manage_;
    engine::ref<btn::btn_album> btn_album_;
    engine::ref<btn::btn_card_shop> btn_card_shop_;
};

} // namespace packbound::ui::popups::deck_home
