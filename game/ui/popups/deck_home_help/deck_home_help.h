#pragma once

#include "game/ui/popups/help/help_popup.h"

namespace packbound::ui::popups::deck_home_help {

namespace tab {
/// A tab of the help: one text button on its face, its caption cyan while chosen, black otherwise. It holds its
/// number before its bar.
class tab_btn : public help_text_reset_tab_btn_of<help_text_tab_fields_type_first> {
public:
    tab_btn(int in_type, engine::texture* in_texture, std::string_view in_caption, help_text_tab_list* in_owner);
};

/// The help's three tabs, 144 apart in tab order; `reset` marks a tab without the bar's event.
class tab_list : public help_text_tab_list {
public:
    enum : int { TYPE_DESC, TYPE_DECK, TYPE_CARD };

    /// Its tabs on the atlas's "tab_btn"; none without it.
    explicit tab_list(engine::texture_atlas* in_atlas);
};
} // namespace tab

/// A part of the help: its page, made in `init`. It makes no arrows, as it has one page. It holds the atlas before its
/// pages.
class part_abstract : public help_arrow_part_of<help_arrow_fields_atlas_first> {
public:
    /// Keeps the atlas and builds the part's page.
    using help_arrow_part_of::help_arrow_part_of;
    /// Hears its events, sets its page up the first time, and shows itself.
    bool show() override { return help_arrow_part_of::show(); }
    /// Stops hearing its events and hides itself.
    bool hide() override { return help_arrow_part_of::hide(); }

protected:
    void init_arrow() override { help_arrow_part_of::init_arrow(); }
    /// Both only keep the flag.
    bool add_event() override { return help_arrow_part_of::add_event(); }
    bool remove_event() override { return help_arrow_part_of::remove_event(); }
    /// Once a part.
    bool reset() override { return help_arrow_part_of::reset(); }
    /// Frees the arrows and the pages and sets the page counters back.
    void on_dispose() override { help_arrow_part_of::on_dispose(); }
    /// Disposal frees the arrows and the pages and forgets the page, and nothing more.
    bool clears_set_up_on_dispose() const override { return false; }
};

namespace desc {
/// The card library itself: its title over its text.
class page1 : public page_abstract {
    void init() override;
};
/// The page about the card library itself.
class desc : public part_abstract {
public:
    explicit desc(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;
};
} // namespace desc

namespace deck {
/// Decks: their title with its subtitle after it, over their text.
class page1 : public page_abstract {
    void init() override;
};
/// The page about decks.
class deck : public part_abstract {
public:
    explicit deck(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;
};
} // namespace deck

namespace card {
/// The card shop: its joined title over its two texts.
class page1 : public page_abstract {
    void init() override;
};
/// The page about the card shop.
class card : public part_abstract {
public:
    explicit card(engine::texture_atlas* in_atlas) : part_abstract(in_atlas) {}

private:
    void init() override;
};
} // namespace card

/// Explains the card library, decks and the card shop, on a tab each.
class deck_home_help : public help_popup_abstract {
private:
    // The loading circle and the atlas, which it shares with the forge help, and nothing more.
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/blacksmith_reinforcement_help/blacksmith_reinforcement_help");
    }
    void init_contents() override;
    void onHide() override;
    void make_parts(const engine::rect& in_room) override;
    /// Its parts are pages of texts, with no list to measure.
    bool remeasures_added_part() const override { return false; }
    engine::ref<engine::sprite> make_face_tabs(engine::texture*, const std::vector<std::string>&,
                                               const tab_label&) const override {
        return engine::make<tab::tab_list>(atlas_.get());
    }
    int first_tab() const override { return tab::tab_list::TYPE_DECK; }
    /// It opens on the deck page without announcing the choice, and hears its tabs only after.
    bool opens_silently() const override { return true; }
    frame_held held() override {
        return {nullptr, txt_title_, txt_desc_, btn_close_, pic_, tab_, part_vec_, select_part_};
    }

    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<user_pic> pic_;
    engine::ref<engine::button> btn_close_;
    engine::ref<engine::sprite> tab_;
    /// The three parts in tab order.
    std::vector<engine::ref<ui::common::part_base>> part_vec_;
    /// The part shown; the list above owns it.
    engine::weak<ui::common::part_base> select_part_;
};

} // namespace packbound::ui::popups::deck_home_help
