#pragma once

#include <string_view>

#include "game/ui/common/tab/tab_list.h"

namespace packbound {

namespace contents::shop::sub_tab {

/// A tab of a sub-tab bar: a face picture that darkens while pressed and looks the same while selected, when only its
/// caption, teal against white, tells it from the others.
class sub_tab_item : public tab_btn_abstract {
public:
    static constexpr theme::color COLOR_SELECT = 0x00CCCC;
    static constexpr theme::color COLOR_NORMAL = 0xFFFFFF;

    /// The type is the user's own, which the bar's selection sends.
    sub_tab_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption, const tab_label& in_label,
                 theme::color in_color_select = COLOR_SELECT, theme::color in_color_normal = COLOR_NORMAL);
    /// A tab of its bar from its making: its caption in that size of type, `in_text_y` down the face.
    sub_tab_item(unsigned in_type, tab_list_abstract* in_owner, engine::texture* in_face, std::string_view in_caption,
                 double in_font_size, double in_text_y, theme::color in_color_select = COLOR_SELECT,
                 theme::color in_color_normal = COLOR_NORMAL);

protected:
    void init_text(std::string_view in_caption) override;

private:
    /// Its box already taken from the face when none was given.
    tab_label label_;
};

/// A tab of a sub-tab bar whose caption takes the two colours given.
template <theme::color Select, theme::color Normal> class sub_tab_item_coloured : public sub_tab_item {
public:
    static constexpr theme::color TXT_COLOR_SELECT = Select;
    static constexpr theme::color TXT_COLOR_NORMAL = Normal;

    sub_tab_item_coloured(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                          const tab_label& in_label)
        : sub_tab_item(in_type, in_face, in_caption, in_label, Select, Normal) {}
};

/// A row of sub-tabs inside a screen's part, each `offset_x` to the right of the one before, in the order added. A
/// screen whose faces are light gives its captions darker colours.
class sub_tab_list : public tab_list_abstract {
public:
    explicit sub_tab_list(double in_offset_x = 182, theme::color in_color_select = sub_tab_item::COLOR_SELECT,
                          theme::color in_color_normal = sub_tab_item::COLOR_NORMAL)
        : tab_list_abstract(nullptr), offset_x_(in_offset_x), color_select_(in_color_select),
          color_normal_(in_color_normal) {}

    /// The caption in that size of type, `in_text_y` down the face. False, adding nothing, without a face.
    bool init_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption, double in_font_size = 24,
                   double in_text_y = 14);

protected:
    /// The same for a screen whose tabs set their captions in a box of their own.
    bool init_item_labelled(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                            const tab_label& in_label);
    /// A bar whose tabs are of a class of their own makes them here.
    virtual engine::ref<sub_tab_item> make_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                                                const tab_label& in_label) const;

private:
    /// Each tab `offset_x_` to the right of the one before.
    void place_item(sub_tab_item* in_tab);

    double offset_x_;
    theme::color color_select_;
    theme::color color_normal_;
};

/// A sub-tab bar whose tabs are all of the class `Item`, captioned in that class's two colours.
template <class Item> class sub_tab_list_of : public sub_tab_list {
public:
    explicit sub_tab_list_of(double in_offset_x)
        : sub_tab_list(in_offset_x, Item::TXT_COLOR_SELECT, Item::TXT_COLOR_NORMAL) {}

    /// Every tab of the class `Item`, its caption where the label puts it.
    bool init_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                   const tab_label& in_label = {}) {
        return init_item_labelled(in_type, in_face, in_caption, in_label);
    }

protected:
    engine::ref<sub_tab_item> make_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                                        const tab_label& in_label) const override {
        return engine::make<Item>(in_type, in_face, in_caption, in_label);
    }
};

} // namespace contents::shop::sub_tab

using contents::shop::sub_tab::sub_tab_item;
using contents::shop::sub_tab::sub_tab_list;
template <theme::color Select, theme::color Normal>
using sub_tab_item_coloured = contents::shop::sub_tab::sub_tab_item_coloured<Select, Normal>;
template <class Item> using sub_tab_list_of = contents::shop::sub_tab::sub_tab_list_of<Item>;

} // namespace packbound
