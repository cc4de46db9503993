#pragma once

#include "engine/vexel/button.h"
#include "engine/vexel/text_field.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/deck/data/deck_data.h"
#include "game/ui/common/buy_btn/buy_btn_fwd.h"
#include "game/ui/common/list_obj.h"

namespace packbound {
class deck_action_btn;
} // namespace packbound

namespace packbound::ui::popups::deck_manage::inventory::list::card {
class card_item_abstract;
class card_item_empty;
class card_item_fill;
class card_item_have;
class card_list;
} // namespace packbound::ui::popups::deck_manage::inventory::list::card

namespace packbound::ui::popups::deck_manage {

namespace shop::list {

/// Five rows, with their gaps, cover the shop's list wherever it is scrolled.
inline constexpr double ROW_HEIGHT = 164;

/// A deck on offer: its reward, how near the player is to filling it, and its price.
class item : public list_row<const logic::deck::data::deck_data*>,
             public keeps_record<const logic::deck::data::deck_data*> {
public:
    /// The row's ground and its buy button come from the screen's atlas.
    explicit item(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// False without a deck.
    bool set_info(const logic::deck::data::deck_data* const& in_deck) override;
    void refresh() override;

private:
    void init() override;
    void on_click() override;

    const engine::texture_atlas* atlas_;
    const logic::deck::data::deck_data* deck_data_ = nullptr;
    engine::weak<engine::display_object> img_bg_;
    /// Left of the buttons, it opens the deck's detail.
    engine::weak<engine::button> touch_area_;
    /// Made anew for every deck.
    engine::weak<engine::display_object> slot_;
    engine::weak<engine::text_field> txt_name_;
    engine::weak<engine::text_field> txt_reward_;
    engine::weak<engine::text_field> txt_need_card_;
    engine::weak<engine::text_field> txt_have_card_;
    /// In the held line's place while the deck is locked.
    engine::weak<engine::text_field> txt_unlock_;
    engine::weak<buy_btn> btn_buy_;
    engine::weak<take_btn> btn_take_;
};

/// The decks on offer, one under the other.
class list : public list_view<const logic::deck::data::deck_data*> {
public:
    using list_view::list_view;

    /// Lists the deck shop's decks again, keeping the scroll offset; true. The data is not read.
    bool make(const engine::texture_atlas* in_atlas, const std::any& in_data);
};

} // namespace shop::list

namespace inventory::list {

inline constexpr double ROW_HEIGHT = 152;

class item;

namespace contents {

/// What an owned deck's row shows and takes, made anew at each redraw: its ground, its silent touch area, its action
/// button, reward slot and texts.
class contents_abstract : public engine::sprite {
protected:
    using deck_data = logic::deck::data::deck_data;

    contents_abstract(const engine::texture_atlas* in_atlas, const deck_data& in_deck, item* in_owner)
        : atlas_(in_atlas), deck_(in_deck), owner_(in_owner) {}
    /// The ground of its kind, the touch area over it and the button; the slot and texts follow.
    void init_view(std::string_view in_frame);
    /// Gives the button its type and caption.
    void set_action(int in_type);

    const engine::texture_atlas* atlas_;
    const deck_data& deck_;
    item* owner_;
    engine::weak<engine::display_object> img_bg_;
    /// Left of the button, it opens the deck's detail.
    engine::weak<engine::button> touch_area_;
    engine::weak<deck_action_btn> btn_action_;
    engine::weak<engine::display_object> slot_;
    /// The deck's name, or a boss deck's name with its card's.
    engine::weak<engine::text_field> txt_name_;
};

/// An ordinary deck: its name and progress over its strip of places, or the completion text.
class contents_normal final : public contents_abstract {
public:
    contents_normal(const engine::texture_atlas* in_atlas, const deck_data& in_deck, item* in_owner);

private:
    engine::weak<engine::text_field> txt_complete_;
};

/// A boss deck: its boss card's name and the bounty, with no strip.
class contents_boss final : public contents_abstract {
public:
    contents_boss(const engine::texture_atlas* in_atlas, const deck_data& in_deck, item* in_owner);

private:
    /// The bounty's picture, for gold and rubies only, and its text.
    engine::weak<engine::image> img_reward_;
    engine::weak<engine::text_field> txt_value_;
};

} // namespace contents

/// An owned deck: its places or, for a boss deck, its bounty, and the next thing to do with it.
class item : public list_row<const logic::deck::data::deck_data*>,
             public keeps_record<const logic::deck::data::deck_data*> {
public:
    /// A boss deck's row has a ground of its own; both grounds and the strip's places come from the screen's atlas.
    explicit item(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

    /// False without a deck.
    bool set_info(const logic::deck::data::deck_data* const& in_deck) override;
    void refresh() override;
    /// -1 while the row shows no deck.
    int deck_index() const { return deck_data_ ? deck_data_->index() : -1; }

private:
    // The contents make the row's touch area and button, guarded by the row against drags.
    friend class contents::contents_abstract;

    void init() override;

    const engine::texture_atlas* atlas_;
    const logic::deck::data::deck_data* deck_data_ = nullptr;
    engine::weak<contents::contents_abstract> contents_;
};

/// The owned decks of a type, one under the other.
class list : public list_view<const logic::deck::data::deck_data*> {
public:
    using list_view::list_view;

    /// Lists the owned decks of a sub-tab's types whose reward is still to be taken, the fullest first, keeping the
    /// scroll offset; true.
    bool make(const engine::texture_atlas* in_atlas, int in_type);
    /// Redraws the row of that deck while it is in view; false otherwise.
    bool refresh_using_deck_index(int in_deck_index);
};

} // namespace inventory::list

} // namespace packbound::ui::popups::deck_manage
