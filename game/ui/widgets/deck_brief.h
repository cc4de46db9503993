#pragma once

#include "game/ui/kit.h"

namespace packbound {

namespace logic::deck::data {
class deck_data;
}

/// The one thing to do next with an owned deck: look at it, place cards, or take its reward.
class deck_action_btn : public engine::sprite {
public:
    static constexpr int TYPE_SHOW_DETAIL = 0;
    static constexpr int TYPE_EQUIP = 1;
    static constexpr int TYPE_REWARD_RECEIVE = 2;

    /// On that button picture at its own size, from the sprite's origin; the owner places it, and its callback plays
    /// the click. Without the picture it is the kit's blue button of that size.
    deck_action_btn(engine::texture* in_texture, engine::callback<> in_callback);
    /// On a drawn face of that size, from the sprite's origin; the button plays the click itself, unless told not to.
    deck_action_btn(const kit::face& in_face, engine::point in_size, engine::callback<> in_callback,
                    bool in_clicks = true);

    void set_info(int in_type);
    /// -1 once disposed.
    int type() const { return type_; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

protected:
    void on_dispose() override {
        type_ = -1;
        engine::sprite::on_dispose();
    }

private:
    int type_ = TYPE_SHOW_DETAIL;
    engine::ref<kit::button> btn_;
};

/// What the button of an owned deck offers: its reward once every card is placed, placing the cards at hand, or a
/// look.
int deck_action_type(const logic::deck::data::deck_data& in_deck);
/// Does to a deck what an action button of that type says.
void act_on_deck(int in_type, int in_deck_index);

namespace ui::popups::deck_manage::inventory::list::card {

/// One place of a deck's strip: a picture of its frame.
class card_item_abstract : public engine::sprite {
protected:
    explicit card_item_abstract(engine::texture* in_texture);
    /// Null without its picture.
    engine::image* image() const { return img_.get(); }

private:
    engine::weak<engine::image> img_;
};

/// A card placed in the owned deck.
class card_item_fill final : public card_item_abstract {
public:
    explicit card_item_fill(engine::texture* in_texture) : card_item_abstract(in_texture) {}
};

/// A card neither placed nor at hand.
class card_item_empty final : public card_item_abstract {
public:
    explicit card_item_empty(engine::texture* in_texture) : card_item_abstract(in_texture) {}
};

/// A card of which a copy is at hand: its picture with a gold "!" over it.
class card_item_have final : public card_item_abstract {
public:
    card_item_have(engine::texture* in_texture, double in_mark_size);

private:
    engine::weak<engine::text_field> txt_mark_;
};

/// The room between two places of a strip, and a strip's height.
inline constexpr double SLOT_PITCH = 46;
inline constexpr double STRIP_HEIGHT = 54;

/// The strip of an owned deck's places: filled, marked "!" where a copy is at hand, or empty.
class card_list : public engine::sprite {
public:
    /// How a strip marks its cards, and with which pictures.
    struct look {
        /// Every deck gets a strip, and a card of which a copy is held shows the "!" however its place stands.
        bool marks_every_deck = false;
        const engine::texture_atlas* atlas = nullptr; // the common atlas when null
        std::string_view fill_frame = "card/card_fill";
        std::string_view empty_frame = "card/card_empty";
        double pitch = SLOT_PITCH;
        double mark_size = 32;
    };

    /// The places on the look's frames, of its atlas.
    card_list();
    explicit card_list(const look& in_look);
    /// The places on these three pictures: a card placed, one at hand, one missing.
    card_list(engine::texture* in_fill, engine::texture* in_have, engine::texture* in_empty);

    /// False, leaving it empty, for a deck that is not owned, unless every deck is marked.
    bool refresh(const logic::deck::data::deck_data* in_deck);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }

private:
    engine::texture* fill_ = nullptr;
    engine::texture* have_ = nullptr;
    engine::texture* empty_ = nullptr;
    look look_;
};

} // namespace ui::popups::deck_manage::inventory::list::card

namespace ui::popups {
class deck_reward_detail;
}

/// A deck at a glance: its reward, name and progress, and a button that leads on.
class deck_brief : public engine::sprite {
public:
    /// `in_on_leave` runs just before a touch leads to another screen. It is drawn from the reward detail popups'
    /// atlas.
    deck_brief(const logic::deck::data::deck_data& in_deck, double in_width, engine::callback<> in_on_leave,
               const engine::texture_atlas* in_atlas);

private:
    // The card reward popup stands it in its page and points a player learning to equip at its button.
    friend class ui::popups::deck_reward_detail;
    static constexpr double HEIGHT = 144;
    deck_action_btn* action_btn() const { return btn_action_; }

    void on_action();
    void on_touch();

    int deck_index_;
    bool is_owned_;
    engine::callback<> on_leave_;
    engine::ref<deck_action_btn> btn_action_;
};

} // namespace packbound
