#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/ui/kit.h"

namespace packbound {
namespace ui::common::tab {

namespace tab_enum {
/// Sent by a bar with the type of the tab that was selected.
inline constexpr engine::event<int> EVENT_SELECT{"event_select"};
} // namespace tab_enum

/// A tab of a bar: its number within the bar, and the look of being chosen or not.
class tab_btn_interface {
public:
    virtual bool select() = 0;
    virtual bool unselect() = 0;
    virtual int type() const = 0;

protected:
    ~tab_btn_interface() = default;
};

/// A bar of tabs of which at most one is chosen.
class tab_list_interface {
public:
    virtual bool select(tab_btn_interface* in_tab, bool in_need_dispatch = true) = 0;
    virtual bool unselect() = 0;

protected:
    ~tab_list_interface() = default;
};

class tab_list_abstract;
class tab_btn_base;

/// Makes the bar the tab's owner, adds it as the bar's child and appends it to the bar's `item_vec_`.
void add_tab(tab_list_abstract* in_bar, tab_btn_base* in_tab);
/// The first of the bar's `item_vec_` that has that type, or null.
tab_btn_base* get_tab(const tab_list_abstract* in_bar, int in_type);

/// One tab as its bar holds it. The selected one ignores touches, shows its mark and has its label in the selected
/// colour.
class tab_btn_base : public engine::sprite, public tab_btn_interface {
public:
    /// Enabled is not selected: the tab takes touches. False without a button.
    virtual bool enabled() const = 0;

private:
    friend void add_tab(tab_list_abstract* in_bar, tab_btn_base* in_tab);
    virtual void set_owner(tab_list_abstract* in_bar) = 0;
};

template <class Fields> class tab_btn_abstract_of;

/// What a tab holds: its button, caption and mark, then its number and its bar, then its label's two colours. Its
/// number is the tab's own: a concrete tab reads it through `type()`.
struct tab_btn_fields {
    tab_btn_fields(int in_type, tab_list_abstract* in_owner, theme::color in_color_select, theme::color in_color_normal)
        : type_(in_type), owner_(in_owner), txt_color_select_(in_color_select), txt_color_normal_(in_color_normal) {}

    engine::ref<engine::button_base> btn_;
    engine::ref<engine::text_field> txt_;
    engine::ref<engine::image> img_check_;

private:
    template <class> friend class tab_btn_abstract_of;
    int type_;

public:
    engine::weak<tab_list_abstract> owner_;
    theme::color txt_color_select_;
    theme::color txt_color_normal_;
};

/// One tab, holding its fields in the order of `Fields`.
template <class Fields> class tab_btn_abstract_of : public tab_btn_base, protected Fields {
public:
    /// Stores its number, its bar (which it asks to select it; a bar that adds it becomes its owner) and its colours.
    tab_btn_abstract_of(std::uint32_t in_type, const engine::texture_atlas* in_atlas, engine::texture* in_texture,
                        std::string_view in_text, tab_list_abstract* in_owner, theme::color in_color_select,
                        theme::color in_color_normal)
        : Fields(static_cast<int>(in_type), in_owner, in_color_select, in_color_normal), init_atlas_(in_atlas),
          init_texture_(in_texture), init_text_(in_text) {}

protected:
    using engine::sprite::init;
    /// Made, it runs `init(atlas, texture, text)`, its own class's, with what it holds by then.
    void init() override;
    /// Makes the tab: its button of that picture, darkened while pressed and unchanged while selected, then the mark
    /// and the caption above it; not selected. A tab drawn otherwise makes `btn_` (calling `onClick`), `img_check_`
    /// and `txt_` here itself.
    virtual void init(const engine::texture_atlas* in_atlas, engine::texture* in_texture, std::string_view in_text);
    /// Makes the selection mark, after the button and before the caption; a tab without one makes nothing.
    virtual void init_img_check(const engine::texture_atlas* /*in_atlas*/) {}
    /// Makes the caption; a tab without one makes nothing.
    virtual void init_text(std::string_view /*in_caption*/) {}
    virtual void onClick();

public:
    /// Both answer true.
    bool select() override {
        enabled(false);
        return true;
    }
    bool unselect() override {
        enabled(true);
        return true;
    }
    bool enabled() const override { return this->btn_ && this->btn_->enabled(); }
    /// Disabled, it shows its mark and its label in the selected colour; nothing without a button. A tab that sets
    /// them in another order gives its own.
    virtual void enabled(bool in_enabled);
    int type() const override { return this->type_; }

protected:
    /// A tab taken down clears its button, caption and mark, and has no number and no bar.
    void on_dispose() override;

private:
    void set_owner(tab_list_abstract* in_bar) override { this->owner_ = in_bar; }

    /// Lent until `init` has made the tab.
    const engine::texture_atlas* init_atlas_;
    engine::texture* init_texture_;
    std::string init_text_;
};

extern template class tab_btn_abstract_of<tab_btn_fields>;
/// The tab of most bars: its button, caption and mark ahead of its number and its bar.
using tab_btn_abstract = tab_btn_abstract_of<tab_btn_fields>;

/// A bar of tabs of which at most one is selected; none is at first.
class tab_list_abstract : public engine::sprite, public tab_list_interface {
public:
    /// Selects a tab, even the selected one again, and sends tab_enum::EVENT_SELECT unless told not to.
    bool select(tab_btn_interface* in_tab, bool in_need_dispatch = true) override;
    bool unselect() override;
    /// The first tab of that type, selected with the event unless the bar marks its tab on `reset` alone; false when
    /// none has it.
    bool reset(int in_type) { return select(get_tab(this, in_type), reset_dispatches()); }
    bool select_using_type(int in_type) { return select(get_tab(this, in_type)); }
    /// -1 while none is selected.
    int select_type() const { return select_item_ ? select_item_->type() : -1; }

protected:
    /// Whether `reset` sends tab_enum::EVENT_SELECT; a bar whose `reset` only marks its tab answers false.
    virtual bool reset_dispatches() const { return true; }
    /// Takes its tabs down with it and forgets the selection.
    void on_dispose() override;

    /// The tabs in bar order, which are also its children; they keep the selected one alive.
    std::vector<engine::ref<tab_btn_base>> item_vec_;

private:
    friend void add_tab(tab_list_abstract* in_bar, tab_btn_base* in_tab);
    friend tab_btn_base* get_tab(const tab_list_abstract* in_bar, int in_type);

    tab_btn_interface* select_item_ = nullptr;
};

/// A bar that makes its tabs from the atlas in `init(atlas)` as soon as it is made.
class atlas_tab_list : public tab_list_abstract {
public:
    explicit atlas_tab_list(const engine::texture_atlas* in_atlas) : init_atlas_(in_atlas) {}

protected:
    using engine::sprite::init;
    void init() override { init(std::exchange(init_atlas_, nullptr)); }
    /// A concrete bar makes its tabs here, each with the bar as its owner, places them, adds them and appends them to
    /// `item_vec_`; nothing here.
    virtual void init(const engine::texture_atlas* /*in_atlas*/) {}

private:
    /// Lent until the bar's `init` has made its tabs.
    const engine::texture_atlas* init_atlas_;
};

} // namespace ui::common::tab

namespace tab_enum = ui::common::tab::tab_enum;
using ui::common::tab::tab_btn_abstract;
using ui::common::tab::tab_btn_abstract_of;
using ui::common::tab::tab_btn_base;
using ui::common::tab::tab_btn_fields;
using ui::common::tab::tab_btn_interface;
using ui::common::tab::atlas_tab_list;
using ui::common::tab::tab_list_abstract;
using ui::common::tab::tab_list_interface;

/// The first of a bar's tabs, which are its children, that has that type; null when none has it or without a bar.
tab_btn_base* find_tab(const tab_list_abstract* in_bar, int in_type);

/// A bar of two tabs: a shop's, then an inventory's.
class shop_inventory_tab_list : public atlas_tab_list {
public:
    enum : int { TYPE_SHOP, TYPE_INVENTORY };

    explicit shop_inventory_tab_list(const engine::texture_atlas* in_atlas) : atlas_tab_list(in_atlas) {}
};

/// A tab of two pictures and no caption: its face, darkened while pressed, and the face it shows while selected,
/// when it takes no touches.
class texture_tab : public tab_btn_abstract {
public:
    texture_tab(int in_type, engine::texture* in_normal, engine::texture* in_selected,
                tab_list_abstract* in_owner = nullptr);

protected:
    void init(const engine::texture_atlas* in_atlas, engine::texture* in_texture, std::string_view in_text) override;

private:
    engine::texture* selected_;
};

/// Where a face tab's caption stands: its box from the face's top left corner, in which it is centred, the size of its
/// type and the space added between its lines.
struct tab_label {
    /// Empty: the sub-tab bar's own, `sub_tab_caption_box(face)`.
    engine::rect box{};
    double size = 24;
    double leading = 0;
    /// In the string font rather than the title font.
    bool is_string_font = false;
    /// Set from its box's top, as a text button's label, rather than centred down it.
    bool is_top_aligned = false;
};

/// The sub-tab bar's caption box: 5 in from either side of the face, 32 high, `in_y` down.
engine::rect sub_tab_caption_box(const engine::texture* in_face, double in_y = 14);
/// A face tab's caption where its label puts it, in that style of type; it takes no touch.
engine::text_field* add_tab_caption(engine::container* in_tab, const tab_label& in_label, std::string_view in_caption,
                                    const theme::text_style& in_style);

namespace kit {

/// The colours of a bar's labels, which alone tell the selected tab, and the size of their type. A tab draws a ground
/// on which its label reads.
struct tab_colors {
    theme::color selected = 0x07DEE6;
    theme::color normal = theme::LIGHT;
    double size = theme::SIZE_TAB;
};

/// A bar of equal tabs that fills the box. Their types are 0, 1, 2... unless given.
/// Call `reset(type)` on it to select the first.
tab_list_abstract* add_tabs(engine::container* in_parent, const engine::rect& in_box,
                            const std::vector<std::string>& in_labels, engine::callback<int> in_on_select,
                            const std::vector<int>& in_types = {}, tab_colors in_colors = {});

} // namespace kit
} // namespace packbound
