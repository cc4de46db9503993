#pragma once

#include <vector>

#include "game/ui/card_frame/card_frame.h"
#include "game/ui/popups/card_manage/btn_pick.h"
#include "game/ui/popups/card_pick/turning_card.h"

namespace packbound::ui::popups::card_manage {

/// The back of a card on the shop's counter: a question mark.
class pick_card_back : public engine::sprite {
public:
    explicit pick_card_back(const engine::texture_atlas* in_atlas);
};

/// A small card that lies face down on the shop's counter until it is picked.
class pick_card : public turning_card {
public:
    /// Sent on the card when a turn is over.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};
    /// Each half of a turn.
    static constexpr double CARD_ANI_DURATION = 0.2;

    explicit pick_card(const engine::texture_atlas* in_atlas);

    /// Puts the card on the face and, after the delay, turns it over.
    void set_ani(int in_card_index, double in_delay);
    /// The back shown and the face hidden.
    void reset();

private:
    pick_card(const engine::ref<card_frame>& in_face, const engine::texture_atlas* in_atlas);
};

/// One offer of the card shop: a dark plate with a title and a description, above its cards and buttons.
class pick_panel : public engine::sprite {
public:
    pick_panel(const engine::texture_atlas* in_atlas, const engine::rect& in_box) : atlas_(in_atlas), box_(in_box) {}

    /// Every card face down again; false when the panel has none.
    bool card_reset();

protected:
    /// Answers the row that is left for cards and buttons.
    /// Lays the ground picture of the shop's atlas, stretched over the panel or as it is drawn, or the kit's night
    /// plate without that atlas.
    engine::rect init_plate(std::string_view in_ground, std::string_view in_title, std::string_view in_subtitle,
                            std::string_view in_desc, bool in_stretches_ground = true,
                            const theme::text_style& in_desc_style = theme::CAPTION_LIGHT,
                            engine::weak<engine::text_field>* out_subtitle = nullptr);
    /// The ground and the title alone, for a panel that adds its description later; the room left answers the
    /// description's box, taken from its top, and then the row for cards and buttons.
    engine::rect init_ground_and_title(std::string_view in_ground, std::string_view in_title,
                                       std::string_view in_subtitle, bool in_stretches_ground,
                                       engine::weak<engine::text_field>* out_subtitle = nullptr);
    /// Takes the description's box from the top of the room.
    static engine::rect take_desc_box(engine::rect& out_room);
    void add_desc(const engine::rect& in_box, std::string_view in_desc, const theme::text_style& in_style);
    const engine::texture_atlas* atlas() const { return atlas_; }
    /// Takes its place from the left of the row.
    void add_card(engine::rect& out_row);
    /// A price button of the shop, of the kind each panel names.
    template <class Button> Button* add_buy_btn(const engine::rect& in_box, engine::callback<> in_on_click);

private:
    const engine::texture_atlas* atlas_;
    engine::rect box_;
    engine::weak<engine::display_object> img_bg_;
    engine::weak<engine::text_field> txt_title_;
    engine::weak<engine::text_field> txt_desc_;

protected:
    std::vector<engine::ref<pick_card>> card_vec_;
};

/// One card, or ten, for gold.
class pick_normal : public pick_panel {
public:
    /// At its ground's size, from its own origin: the shop places it.
    explicit pick_normal(const engine::texture_atlas* in_atlas);

private:
    void init() override;
    void pick_one();
    void pick_ten();
    void on_card_turned();

    engine::ref<btn_pick> btn_pick_ten_;
    engine::ref<btn_pick> btn_pick_one_;
    /// The card of the last single pick.
    int pick_index_ = -1;
};

/// Three different cards for rubies, of which the player keeps one.
class pick_3 : public pick_panel {
public:
    static constexpr int CARD_COUNT = 3;

    /// At its ground's size, from its own origin: the shop places it.
    explicit pick_3(const engine::texture_atlas* in_atlas);

private:
    // The shop hands a paid pick over to the choice when the screen closes while its cards still turn.
    friend class card_shop;

    void init() override;
    void pick();
    void on_card_turned();
    /// Hands the drawn cards over to the choice, if there are any.
    void open_choice();

    engine::weak<engine::text_field> txt_subtitle_;
    engine::ref<buy_btn> btn_buy_;
    std::vector<int> pick_index_vec_;
    /// The cards of this pick that have finished their turn.
    int turned_count_ = 0;
};

} // namespace packbound::ui::popups::card_manage
