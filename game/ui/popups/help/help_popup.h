#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/obj/unit/data/unit_index_lv_data.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/common/tab/tab_list.h"
#include "game/ui/theme.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound::obj {
class monster_data;
}

namespace packbound::ui::popups {

/// The help screens' type: headings, subheadings and light text on the night-blue inset.
namespace help_style {
inline constexpr theme::color HEADING_COLOR = 0xFF6600;
inline constexpr theme::color BODY_COLOR = 0x00CCCC;
inline constexpr theme::text_style HEADING = theme::HEADING_LIGHT.sized(26).colored(HEADING_COLOR);
inline constexpr theme::text_style SUBHEADING = theme::BODY_LIGHT.sized(22).colored(HEADING_COLOR);
inline constexpr theme::text_style BODY = theme::BODY_LIGHT.sized(20).colored(BODY_COLOR);
} // namespace help_style

/// A line of text cut off the top of a room.
engine::text_field* add_line(engine::container* in_parent, engine::rect& out_room, double in_height,
                             std::string_view in_text, const theme::text_style& in_style);

inline constexpr double MONSTER_NAME_SIZE = 22;

/// A row of a help's monster list: the picture, which opens the details of every monster of the list, and the name.
class monster_item : public list_row<obj::unit_index_lv_data> {
public:
    /// A row `in_width` wide, the name at `in_name_size` in the help's body colour unless a help gives its own.
    monster_item(double in_width, double in_name_size, theme::color in_name_color = help_style::BODY_COLOR);

protected:
    void refresh() override;

private:
    engine::ref<user_pic> pic_;
    engine::ref<engine::text_field> name_;
};

/// A help's list of monsters, each row the monster's picture and its name.
class monster_list : public list_view<obj::unit_index_lv_data> {
public:
    monster_list(const engine::rect& in_area, double in_name_size);

    /// Opens the monster details with the records of all rows, in list order; false, and nothing, without rows.
    bool show_detail_popup() const;

protected:
    /// Rows `in_row_width` wide, whatever the area's width; 0 for the area's. Given its parent, it joins it before its
    /// scrolling is made.
    monster_list(const engine::rect& in_area, row_factory in_make_row, double in_row_width = 0,
                 engine::container* in_parent = nullptr);
};

/// A help's own monster list, whose rows are its own `Item`s, as wide as the area or `in_row_width`.
template <class Item> class monster_list_of : public monster_list {
public:
    monster_list_of(const engine::rect& in_area, double in_name_size, double in_row_width = 0,
                    engine::container* in_parent = nullptr)
        : monster_list(
              in_area,
              [width = in_row_width > 0 ? in_row_width : in_area.width, in_name_size]() -> engine::ref<row_layer> {
                  return engine::make<Item>(width, in_name_size);
              },
              in_row_width, in_parent) {}
};

/// The same list in an area of its own, without records yet.
monster_list* add_monster_list(engine::container* in_parent, const engine::rect& in_area,
                               double in_name_size = MONSTER_NAME_SIZE);

/// A bar whose `reset` marks a tab without the bar's event, its selection and sight asked by the names its screens
/// use.
template <class Bar> class quiet_tab_list : public Bar {
public:
    template <class... Args> explicit quiet_tab_list(Args&&... in_args) : Bar(std::forward<Args>(in_args)...) {}

    int select_tab() const { return this->select_type(); }
    void show() { this->set_visible(true); }
    void hide() { this->set_visible(false); }

protected:
    bool reset_dispatches() const override { return false; }
};

/// A tab of a help's bar: one text button on its face, the caption 0x07DEE6 while chosen (when it is disabled) and
/// black otherwise.
class help_tab_btn : public tab_btn_abstract {
public:
    static constexpr theme::color TXT_COLOR_SELECT = 0x07DEE6;
    static constexpr theme::color TXT_COLOR_NORMAL = 0x000000;

    /// The caption where `in_label` puts it on the face; a touch asks `in_owner` to select the tab.
    help_tab_btn(int in_type, engine::texture* in_face, std::string_view in_caption, const tab_label& in_label,
                 tab_list_abstract* in_owner);

protected:
    void init_text(std::string_view in_caption) override;

private:
    tab_label label_;
};

/// A help's bar of `Btn` tabs in type order, 144 apart, on the atlas's "tab_btn"; no tabs without it.
template <class Btn> class help_tab_list : public atlas_tab_list {
public:
    explicit help_tab_list(const engine::texture_atlas* in_atlas) : atlas_tab_list(in_atlas) {}

protected:
    /// One tab for each caption, the caption where `in_label` puts it on the face.
    void make_tabs(const engine::texture_atlas* in_atlas, const std::vector<std::string>& in_captions,
                   const tab_label& in_label) {
        engine::texture* const face = in_atlas ? in_atlas->get_texture("tab_btn") : nullptr;
        if (!face) return;
        for (int at = 0; at < std::ssize(in_captions); ++at) {
            const engine::ref<Btn> made = engine::make<Btn>(at, face, in_captions[at], in_label, this);
            made->set_x(OFFSET_X * at);
            add_tab(this, made.get());
        }
    }

private:
    /// The tabs' pitch.
    static constexpr double OFFSET_X = 144;
};

class help_text_tab_list;

/// A help's tab that is one text button on its face, its caption 0x07DEE6 while chosen (when the button is disabled)
/// and black otherwise. The bar holds its tabs by this base; each help's own tab gives its caption's place.
class help_text_tab_base : public engine::sprite, public tab_btn_interface {
public:
    static constexpr theme::color TXT_COLOR_SELECT = 0x07DEE6;
    static constexpr theme::color TXT_COLOR_NORMAL = 0x000000;
};

/// What a text tab holds: its button, its bar, then its number.
struct help_text_tab_fields {
    help_text_tab_fields(int in_type, help_text_tab_list* in_owner) : owner_(in_owner), type_(in_type) {}

    engine::ref<text_button> btn_;
    engine::weak<help_text_tab_list> owner_;
    int type_;
};

/// The same with its number before its bar, for a help whose tabs hold them so.
struct help_text_tab_fields_type_first {
    help_text_tab_fields_type_first(int in_type, help_text_tab_list* in_owner) : type_(in_type), owner_(in_owner) {}

    engine::ref<text_button> btn_;
    int type_;
    engine::weak<help_text_tab_list> owner_;
};

template <class Fields> class help_text_tab_btn_of : public help_text_tab_base, private Fields {
public:
    /// Both answer true.
    bool select() override;
    bool unselect() override;
    int type() const override { return this->type_; }

protected:
    /// The caption stands where `in_label` puts it, set from its box's top unless centred down it; a touch clicks and
    /// asks `in_owner` to select the tab.
    help_text_tab_btn_of(int in_type, engine::texture* in_texture, std::string_view in_caption,
                         help_text_tab_list* in_owner, kit::text_btn_label in_label, bool in_is_centred_down = false,
                         int in_leading = 0);
    /// A tab taken down has no number and no bar.
    void on_dispose() override;

private:
    void onClick();
};

extern template class help_text_tab_btn_of<help_text_tab_fields>;
extern template class help_text_tab_btn_of<help_text_tab_fields_type_first>;
using help_text_tab_btn = help_text_tab_btn_of<help_text_tab_fields>;

/// A help's text tab that also answers `reset`: a tab has nothing to set back, so it answers true.
template <class Fields> class help_text_reset_tab_btn_of : public help_text_tab_btn_of<Fields> {
public:
    using help_text_tab_btn_of<Fields>::select;
    using help_text_tab_btn_of<Fields>::unselect;
    bool reset() { return true; }
    using help_text_tab_btn_of<Fields>::type;

protected:
    using help_text_tab_btn_of<Fields>::help_text_tab_btn_of;
};
using help_text_reset_tab_btn = help_text_reset_tab_btn_of<help_text_tab_fields>;

/// A help's bar of text button tabs, 144 apart in type order; `reset` marks a tab without the bar's event.
class help_text_tab_list : public engine::sprite, public tab_list_interface {
public:
    /// Unselects the tab chosen before and selects this one, then sends tab_enum::EVENT_SELECT unless told not to;
    /// false for none.
    bool select(tab_btn_interface* in_tab, bool in_need_dispatch = true) override;
    /// False when none is selected.
    bool unselect() override;
    /// The tab of that type, with the event; false when none has it.
    bool select_using_type(int in_type);
    /// The same without the event.
    bool reset(int in_type);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    /// Both -1 while none is selected.
    int select_type() const { return select_item_ ? select_item_->type() : -1; }
    int select_tab() const { return select_type(); }

protected:
    /// One `Btn` for each caption, in type order; none without the face.
    template <class Btn> void make_tabs(engine::texture* in_face, const std::vector<std::string>& in_captions) {
        if (!in_face) return;
        for (int at = 0; at < std::ssize(in_captions); ++at) {
            const engine::ref<Btn> made = engine::make<Btn>(at, in_face, in_captions[at], this);
            made->set_x(OFFSET_X * std::ssize(item_vec_));
            item_vec_.emplace_back(add_child(made.get()));
        }
    }
    /// Takes its tabs down with it and forgets the selection.
    void on_dispose() override;

private:
    /// The tabs' pitch.
    static constexpr double OFFSET_X = 144;

    /// In the order they were made.
    std::vector<engine::ref<help_text_tab_base>> item_vec_;
    tab_btn_interface* select_item_ = nullptr;
};

/// A header laid out from a table of places on the panel "bg", whose top left corner they count from.
struct header_places {
    engine::point icon;
    engine::rect title;
    double title_size;
    engine::rect desc;
    double desc_size;
    engine::point picture;
    /// The bar's first tab, its label where `tab_label` puts it on the face.
    engine::point tabs;
    ::packbound::tab_label tab_label;
    /// The close button "btn/btn_close3" of the common atlas.
    engine::point close;
    /// The part of the picture that shows at `picture`, from the picture's top left; all of it when empty.
    engine::rect picture_window{};
    /// How the title and the description stand in their boxes.
    text_align_enum line_align = text_align_enum::LEFT;
};

/// The dungeons' help panel "bg", from its top left corner: the two lines right under its top rim and a strip of a
/// picture under them, the tabs under it, and the pages on the lower ground.
inline const header_places DUNGEON_HELP_HEADER{.icon = {},
                                               .title = {30, 18, 562, 32},
                                               .title_size = 24,
                                               .desc = {30, 50, 562, 25},
                                               .desc_size = 18,
                                               .picture = {16, 78},
                                               .tabs = {16, 182},
                                               .tab_label = {.box = {5, 9, 130, 32}, .size = 20},
                                               .close = {580, -26}};
inline constexpr engine::rect DUNGEON_HELP_PAGES{16, 250, 602, 480};

/// Where a dungeon help's monster list stands: the area the dungeons' helps give it, at the top left of its pages.
engine::rect still_monster_list_area();

/// A dungeon help's own monster list at the top left of its pages, made in its part as the part stands. Its scrolling
/// starts off: the part turns it on as it shows.
template <class List> engine::ref<List> add_still_monster_list(engine::container* in_part) {
    engine::ref<List> list(engine::make<List>(still_monster_list_area(), in_part));
    return list;
}

/// A part's pages, in page order, and the two arrows that turn them.
struct help_pages {
    std::vector<engine::ref<page_abstract>> page_vec_;
    engine::ref<engine::button> btn_arrow_left_;
    engine::ref<engine::button> btn_arrow_right_;
};
/// The host's atlas, which a part holds without owning.
struct help_host_atlas {
    explicit help_host_atlas(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}
    engine::ref<engine::texture_atlas> atlas_;
};
/// A part's flags and page counters.
struct help_page_flags {
    bool did_add_event_ = false;
    bool did_reset_ = false;
    int current_page_ = -1;
    int max_page_ = -1;
};

/// What a part of pages holds: its pages, then its arrows, then the host's atlas, then its flags and page counters.
struct help_arrow_fields : help_pages, help_host_atlas, help_page_flags {
    explicit help_arrow_fields(engine::texture_atlas* in_atlas) : help_host_atlas(in_atlas) {}
};

/// The same with the host's atlas first, for a help whose parts hold it before their pages.
struct help_arrow_fields_atlas_first : help_host_atlas, help_pages, help_page_flags {
    explicit help_arrow_fields_atlas_first(engine::texture_atlas* in_atlas) : help_host_atlas(in_atlas) {}
};

/// The base of the tabs of the helps that hold their own pages: pages without a list, which turn with two arrows,
/// without a sound. Each part adds its pages to itself and to `page_vec_` in `init` and, where it turns them, then
/// calls `init_arrow`. `Fields` holds what the part keeps, in its help's order.
template <class Fields> class help_arrow_part_of : public ui::common::part_base, protected Fields {
public:
    explicit help_arrow_part_of(engine::texture_atlas* in_atlas) : Fields(in_atlas) {}

protected:
    using Fields::atlas_;
    using Fields::btn_arrow_left_;
    using Fields::btn_arrow_right_;
    using Fields::current_page_;
    using Fields::did_add_event_;
    using Fields::did_reset_;
    using Fields::max_page_;
    using Fields::page_vec_;

    /// Makes both arrows above the pages: the left one at the page area's left, the right one mirrored at its right.
    virtual void init_arrow();
    /// Both answer false when there is nothing to do; an override calls the base first.
    virtual bool add_event();
    virtual bool remove_event();
    /// The first show opens the first page and sets the arrows; later shows keep the page the player left.
    virtual bool reset();

public:
    bool show() override;
    bool hide() override;

protected:
    /// Frees the arrows and the pages, forgets the page shown and the atlas.
    void on_dispose() override;

private:
    /// Whether disposal also stops hearing, forgets the first show and lets go of the atlas; a help whose parts only
    /// free their arrows and pages and forget their page answers false.
    virtual bool clears_set_up_on_dispose() const { return true; }
    /// Whether disposing first marks the listeners detached, where the help's parts do so.
    virtual bool detaches_on_dispose() const { return true; }
    void refresh_arrow();
    void onClickLeft();
    void onClickRight();
};

extern template class help_arrow_part_of<help_arrow_fields>;
extern template class help_arrow_part_of<help_arrow_fields_atlas_first>;
using help_arrow_part = help_arrow_part_of<help_arrow_fields>;

/// What the help screens share: a header with a picture and an explanation under the title, a bar of tabs and one
/// part for each tab, in which pages may turn. Outside touches close it.
class help_popup_abstract : public panel_popup {
public:
    /// Listens to the bar, then opens on the first tab; a silent opening listens only after it.
    bool show(popup_arg in_arg = {}) override;

protected:
    struct header {
        /// A frame of the screen's own atlas over the picture's corner; null for none.
        const char* icon;
        /// Below "images/".
        std::string picture;
        std::string title;
        std::string desc;
        /// The colour of both lines, which stand on a night ground so that either colour reads.
        theme::color color = help_style::BODY_COLOR;
        /// Title and description across the top, the picture under them; otherwise they stand beside it.
        bool is_text_above_picture = false;
        /// A face of the screen's own atlas for the tabs, which then stand a fixed pitch apart from the left;
        /// otherwise the kit's tabs share the panel's width.
        const char* tab_face = nullptr;
        /// Without places, where the label stands on that face.
        ::packbound::tab_label tab_label{};
        /// The panel is the frame "bg" of the screen's own atlas, with the header's and the pages' grounds drawn on
        /// it; otherwise, or while the atlas lacks it, the kit's panel and insets.
        bool has_own_ground = false;
        /// A frame of the shared atlas for the close button in place of the usual one, of the same size.
        const char* close_face = nullptr;
        /// With own ground: every part of the header at the place the table gives, the picture at its own size.
        const header_places* places = nullptr;
        /// With places: the title, and the description, are set in the title font as they are made.
        bool has_title_font = false;
        bool has_desc_title_font = false;
    };

    /// Builds the frame; `make_parts` then adds one part a tab, each filling the room it is given.
    void init_frame(const header& in_header, const std::vector<int>& in_labels);
    /// The same with labels that are no text ids.
    void init_frame(const header& in_header, std::vector<std::string> in_labels);
    virtual void make_parts(const engine::rect& in_room) = 0;
    /// A bar of the screen's own in place of the frame's, placed where the frame's tabs stand; none by default.
    virtual engine::ref<engine::sprite> make_own_tabs() { return {}; }
    /// Places a part at the group's origin on top of what is there, keeps it in tab order, gives it its list and
    /// hides it.
    void add_part(ui::common::part_base* in_part);
    /// Whether a part is hidden before it joins the group, where the screen's parts are so made.
    virtual bool hides_part_before_adding() const { return false; }
    /// Whether a part joins the tab order as soon as it is in the group, before its list; otherwise once hidden.
    virtual bool appends_part_before_list() const { return false; }
    /// Whether a part's lists measure their touch boxes again once it stands in the group; a screen whose parts make
    /// their lists only after being placed answers false.
    virtual bool remeasures_added_part() const { return true; }
    /// Whether the screen completes itself, with `complete_frame`, once what it waits for is in; otherwise a placed
    /// header completes as soon as it is built.
    virtual bool waits_to_complete() const { return false; }
    /// Completes a placed header's screen and makes its parts.
    void complete_frame();
    /// The tab that each showing opens on.
    virtual int first_tab() const { return 0; }
    /// Whether a showing marks its first tab without the bar's event, showing that tab's part itself.
    virtual bool opens_silently() const { return false; }
    /// The bar of face tabs, its captions where `in_label` puts them; a help makes its own tab classes here.
    virtual engine::ref<engine::sprite> make_face_tabs(engine::texture* /*in_face*/,
                                                       const std::vector<std::string>& /*in_labels*/,
                                                       const tab_label& /*in_label*/) const {
        return {};
    }

    /// Once a popup, listens to the bar's choice; false when it already does.
    bool add_event();
    bool remove_event();
    void onSelectTab(int in_tab);
    /// Shows the part of that tab after hiding the one shown; false without it or when it already shows.
    bool select(int in_tab);
    /// Hides and forgets the part shown; false without one.
    bool unselect();
    /// Asks the bar to choose that tab, which then tells its choice.
    bool reset(int in_tab);
    /// Null for a tab without a part.
    ui::common::part_base* get_part(int in_tab);
    /// What a showing draws: the first tab.
    virtual void set_info();
    /// Its close button: once a showing, hides the screen with its fade.
    void onClickClose();
    void keep_close(engine::button* in_close) override { held().close = in_close; }
    void on_dispose() override;
    /// Disposes every part and forgets the one shown.
    void clear_part_vec();

    /// The frame's pieces, which each screen holds in its own order.
    struct frame_held {
        /// The header's mark; null for a screen that has none.
        engine::ref<engine::image>* icon;
        engine::ref<engine::text_field>& title;
        engine::ref<engine::text_field>& desc;
        engine::ref<engine::button>& close;
        engine::ref<user_pic>& pic;
        /// A bar of the toolkit's tab bases, or of text button tabs.
        engine::ref<engine::sprite>& tab;
        /// In tab order.
        std::vector<engine::ref<ui::common::part_base>>& parts;
        /// The part shown; the list above owns it.
        engine::weak<ui::common::part_base>& shown;
    };
    virtual frame_held held() = 0;

private:
    /// Adds the bar of `make_face_tabs` at that place; empty without the face.
    engine::sprite* add_face_tabs(engine::texture* in_face, engine::point in_place, const tab_label& in_label,
                                  const std::vector<std::string>& in_labels);
    /// The header of `init_frame` at the places of its table.
    void init_placed_header(const header& in_header, std::vector<std::string> in_labels);
};

/// The header's mark, for a frame that has one; it comes before the other pieces.
struct help_mark {
    engine::ref<engine::image> img_icon_;
};

/// The frame's pieces after the mark, in the frame's order.
struct help_pieces {
    engine::ref<engine::text_field> txt_title_;
    engine::ref<engine::text_field> txt_desc_;
    engine::ref<engine::button> btn_close_;
    engine::ref<user_pic> pic_;
    /// A bar of the toolkit's tab bases, or of text button tabs.
    engine::ref<engine::sprite> tab_;
    /// In tab order.
    std::vector<engine::ref<ui::common::part_base>> part_vec_;
    /// The part shown; the list above owns it.
    engine::weak<ui::common::part_base> select_part_;
};

/// The help frame with its mark and its pieces in the frame's order.
class help_popup : public help_popup_abstract, protected help_mark, protected help_pieces {
protected:
    frame_held held() override {
        return {&img_icon_, txt_title_, txt_desc_, btn_close_, pic_, tab_, part_vec_, select_part_};
    }
};

} // namespace packbound::ui::popups
