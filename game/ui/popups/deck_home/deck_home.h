#pragma once

#include "game/ui/popup/vexel/popup.h"

namespace packbound::obj {
class pet_list;
}

namespace packbound::ui::popups {

/// Noel's card library, whose doors lead to the decks, the album and the card shop.
class deck_home : public popup_base {
public:
    deck_home();
    ~deck_home() override;

    bool hide(bool in_use_tween = true) override;

private:
    void setup() override { make_atlas("popups/deck_home/deck_home"); }
    void init_contents() override;
    void refresh() override;
    void on_dispose() override;
    /// Its close button steps back while a screen it opened lies over it, whose own close button shows instead.
    std::vector<engine::display_object*> parts_under_windows() const override { return {btn_close_.get()}; }
    void init_figures();
    void add_door(std::string_view in_frame, engine::point in_place, int in_label_id, engine::callback<> in_open);
    void place_pets();

    /// The part of the picture that the shortest screen shows, with everything that stands in it.
    engine::ref<engine::sprite> scene_;
    engine::ref<engine::sprite> party_;
    engine::ref<obj::pet_list> pet_list_;
};

} // namespace packbound::ui::popups
