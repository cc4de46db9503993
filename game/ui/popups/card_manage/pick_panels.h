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
class pick_card : public engine::sprite {
public:
    /// Sent on the card when a turn is over.
    static constexpr engine::event<> EVENT_ANI_COMPLETE{"event_ani_complete"};
    /// Each half of a turn.
    static constexpr double CARD_ANI_DURATION = 0.2;

    explicit pick_card(const engine::texture_atlas* in_atlas);
    ~pick_card() override;

    /// Puts the card on the face and, after the delay, turns it over.
    void set_ani(int in_card_index, double in_delay);
    /// The back shown and the face hidden.
    void reset();

protected:
    void on_dispose() override;

private:
    engine::ref<card_frame> face_;
    engine::ref<pick_card_back> back_;
    /// Made on the first turn and kept for the next ones.
    engine::ref<tween_scale> tween_;
};

/// What the offers of the card shop share: a board with a title and a description, above its cards and buttons.
/// Each offer holds its own parts.
namespace pick_board {

/// Lays the ground picture of the shop's atlas, stretched over the board or as it is drawn (the kit's night plate
/// without that atlas), then the title and, at its right, the subtitle when there is one. Answers the room left for
/// the description and the row of cards and buttons.
engine::rect add_ground_and_title(engine::sprite* in_panel, const engine::texture_atlas* in_atlas,
                                  std::string_view in_ground, std::string_view in_title, std::string_view in_subtitle,
                                  bool in_stretches_ground, engine::weak<engine::display_object>& out_ground,
                                  engine::weak<engine::text_field>& out_title,
                                  engine::weak<engine::text_field>* out_subtitle = nullptr);
/// Takes the description's box from the top of the room; what is left is the row of cards and buttons.
engine::rect take_desc_box(engine::rect& out_room);
engine::text_field* add_desc(engine::sprite* in_panel, const engine::rect& in_box, std::string_view in_desc,
                             const theme::text_style& in_style = theme::CAPTION_LIGHT);
/// A face-down card, taking its place from the left of the row.
engine::ref<pick_card> add_card(engine::sprite* in_panel, const engine::texture_atlas* in_atlas, engine::rect& out_row);
/// A price button of the shop, of the kind each offer names, at the middle of the room it is given.
template <class Button>
engine::ref<Button> add_buy_btn(engine::sprite* in_panel, const engine::texture_atlas* in_atlas,
                                const engine::rect& in_box, engine::callback<> in_on_click);

} // namespace pick_board

/// One card, or ten, for gold. At its ground's size, from its own origin: the shop places it.
class pick_normal : public engine::sprite {
public:
    explicit pick_normal(const engine::texture_atlas* in_atlas);

    /// The card face down again; false when there is none.
    bool card_reset();

private:
    engine::weak<engine::display_object> img_bg_;
    engine::weak<engine::text_field> txt_title_;
    engine::weak<engine::text_field> txt_desc_;
    engine::ref<pick_card> card_;
    engine::ref<btn_pick> btn_pick_ten_;
    engine::ref<btn_pick> btn_pick_one_;
    /// The card of the last single pick.
    int pick_index_ = -1;
};

/// Three different cards for rubies, of which the player keeps one. At its ground's size, from its own origin: the
/// shop places it.
class pick_3 : public engine::sprite {
public:
    static constexpr int CARD_COUNT = 3;

    explicit pick_3(const engine::texture_atlas* in_atlas);

    /// Every card face down again; false when there are none.
    bool card_reset();

private:
    // The shop hands a paid pick over to the choice when the screen closes while its cards still turn.
    friend class card_shop;

    /// Hands the drawn cards over to the choice, if there are any.
    void open_choice();

    engine::weak<engine::display_object> img_bg_;
    engine::weak<engine::text_field> txt_title_;
    engine::weak<engine::text_field> txt_subtitle_;
    engine::weak<engine::text_field> txt_desc_;
    std::vector<engine::ref<pick_card>> card_vec_;
    engine::ref<buy_btn> btn_buy_;
    std::vector<int> pick_index_vec_;
    /// The cards of this pick that have finished their turn.
    int turned_count_ = 0;
};

} // namespace packbound::ui::popups::card_manage
