#pragma once

#include "game/ui/popups/help/help_popup.h"
#include "game/ui/widgets/rebirth_piece_stat_list.h"

namespace packbound::ui::popups {

namespace infinite_bridge_reward {

namespace tab {

/// One tab of the overview, on the atlas's "tab_btn": disabled, with a cyan label, while selected.
class tab_btn : public help_text_tab_btn {
public:
    tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption, help_text_tab_list* in_owner);
};

/// The overview's three tabs, 144 apart; a type is also the index of its page. None without the face picture.
class tab_list : public help_text_tab_list {
public:
    static constexpr int TYPE_DESC = 0;
    static constexpr int TYPE_REBIRTH_PIECE = 1;
    static constexpr int TYPE_REBIRTH_KEEPER = 2;

    explicit tab_list(engine::texture_atlas* in_atlas);
};

} // namespace tab

/// What each of the overview's pages shares: the atlas it was given, and a list made the first time it shows.
class infinite_bridge_reward_part_abstract : public ui::common::list_part {
public:
    explicit infinite_bridge_reward_part_abstract(engine::texture_atlas* in_atlas) : list_part(in_atlas) {}

protected:
    /// Builds the page as it is made, once the atlas is kept; nothing here.
    void init() override {}

public:
    /// Makes the page's list; none here.
    bool init_list() override { return list_part::init_list(); }

protected:
    /// Both answer false for a page without a list, as for one already in that state.
    bool add_event() override { return list_obj_ && list_part::add_event(); }
    bool remove_event() override { return list_obj_ && list_part::remove_event(); }
    /// Fills the page's list; false here.
    bool reset() override { return list_part::reset(); }

public:
    /// Hears the list, fills it the first time, and shows the page.
    bool show() override { return list_part::show(); }
    /// Stops hearing the list and hides the page.
    bool hide() override { return list_part::hide(); }

protected:
    /// Stops hearing the list and lets go of it, forgets that it was made, then lets go of the atlas.
    void on_dispose() override;
    /// The list is made where the page stands, and measured there.
    bool remeasures_on_show() const override { return false; }

    /// Whether the page's list was made.
    bool did_reset_ = false;
};

namespace desc {

/// What the bridge is, in two headed paragraphs.
class desc : public infinite_bridge_reward_part_abstract {
public:
    using infinite_bridge_reward_part_abstract::infinite_bridge_reward_part_abstract;

private:
    void init() override;
};

} // namespace desc

namespace rebirth_piece {

/// A kind of rebirth piece: its picture, its name, and the range of each stat it may carry.
class item : public list_row<int> {
    void init() override;
    void refresh() override;

    engine::ref<engine::image> img_pic_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_help_;
    engine::ref<rebirth_piece_stat_list> stats_;
};

/// The four kinds, two a line.
class list : public list_view<int> {
public:
    /// Joins its page before its cells and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_area, engine::container* in_page);
    /// One row for each kind.
    void make();
};

/// The four kinds of rebirth piece, each with the range of its values.
class rebirth_piece : public infinite_bridge_reward_part_abstract {
public:
    using infinite_bridge_reward_part_abstract::infinite_bridge_reward_part_abstract;
    bool init_list() override;

private:
    void init() override;
    bool reset() override;
};

} // namespace rebirth_piece

namespace rebirth_keeper {

/// A look of the keeper: its picture and its name.
class item : public list_row<int> {
public:
    explicit item(const engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

private:
    void init() override;
    void refresh() override;

    const engine::texture_atlas* atlas_;
    engine::ref<engine::image> img_pic_;
    engine::ref<engine::text_field> txt_name_;
};

/// The four looks, two a line, with the page's atlas.
class list : public list_view<int> {
public:
    /// Joins its page first, as the piece list does.
    list(const engine::rect& in_area, const engine::texture_atlas* in_atlas, engine::container* in_page);
    /// One row for each look; new rows take the atlas.
    void make(const engine::texture_atlas* in_atlas);
};

/// The four looks of the rebirth keeper, by name.
class rebirth_keeper : public infinite_bridge_reward_part_abstract {
public:
    using infinite_bridge_reward_part_abstract::infinite_bridge_reward_part_abstract;
    bool init_list() override;

private:
    void init() override;
    bool reset() override;
};

} // namespace rebirth_keeper

/// What the bridge is, which rebirth pieces a rebirth pays and which keepers guard it, in three tabs of the help
/// screens' frame. It changes nothing of the player's.
class infinite_bridge_reward : public help_popup_abstract {
protected:
    // The loading circle and the atlas alone; the keepers' pictures stand in the boss dungeon's information atlas.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/boss_dungeon_reward/boss_dungeon_reward");
    }
    void init_contents() override;
    void onHide() override;
    void make_parts(const engine::rect& in_room) override;
    engine::ref<engine::sprite> make_own_tabs() override;
    bool opens_silently() const override { return true; }
    bool remeasures_added_part() const override { return false; }
    frame_held held() override {
        return {nullptr, txt_title_, txt_desc_, btn_close_, pic_, tab_, part_vec_, select_part_};
    }

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::sprite> tab_;
    engine::ref<engine::button> btn_close_;
    /// The three pages in tab order.
    std::vector<engine::ref<ui::common::part_base>> part_vec_;
    /// The page shown; the list above owns it.
    engine::weak<ui::common::part_base> select_part_;
};

} // namespace infinite_bridge_reward

} // namespace packbound::ui::popups
