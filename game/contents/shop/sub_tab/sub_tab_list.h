#pragma once

#include <string_view>

#include "game/ui/common/tab/tab_list.h"

namespace packbound {

namespace contents::shop::sub_tab {

/// A tab of a sub-tab bar: a face picture that darkens while pressed and looks the same while selected, when only its
/// caption, teal against white, tells it from the others.
class sub_tab_item : public tab_btn_abstract {
public:
    /// A tab of its bar from its making: its caption in that size of type, `in_text_y` down the face.
    sub_tab_item(unsigned in_type, tab_list_abstract* in_owner, engine::texture* in_face, std::string_view in_caption,
                 double in_font_size, double in_text_y);

protected:
    void init_text(std::string_view in_caption) override;

private:
    /// Where the caption goes, kept from the making until the tab is made.
    tab_label label_;
};

/// A face tab drawn as the sub-tab bar's are, for a screen's own tab class: the type is the user's own, which the
/// bar's selection sends, and the caption takes the two colours given.
template <theme::color Select, theme::color Normal> class sub_tab_item_coloured : public tab_btn_abstract {
public:
    static constexpr theme::color TXT_COLOR_SELECT = Select;
    static constexpr theme::color TXT_COLOR_NORMAL = Normal;

    sub_tab_item_coloured(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                          const tab_label& in_label)
        : tab_btn_abstract(in_type, nullptr, in_face, in_caption, nullptr, Select, Normal), label_(in_label) {
        if (label_.box.is_empty()) label_.box = sub_tab_caption_box(in_face);
    }

protected:
    void init_text(std::string_view in_caption) override {
        txt_ = add_tab_caption(this, label_, in_caption, theme::BODY_LIGHT);
    }

private:
    /// Its box already taken from the face when none was given.
    tab_label label_;
};

/// A row of sub-tabs inside a screen's part, each `offset_x` to the right of the one before, in the order added.
class sub_tab_list : public tab_list_abstract {
public:
    explicit sub_tab_list(double in_offset_x = 182) : offset_x_(in_offset_x) {}

    /// The caption in that size of type, `in_text_y` down the face. False, adding nothing, without a face.
    bool init_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption, double in_font_size = 24,
                   double in_text_y = 14);

protected:
    /// From the left edge of one tab to that of the next.
    double offset_x_;
};

/// A sub-tab bar whose tabs are all of the class `Item`, captioned in that class's two colours.
template <class Item> class sub_tab_list_of : public sub_tab_list {
public:
    explicit sub_tab_list_of(double in_offset_x) : sub_tab_list(in_offset_x) {}

    /// Every tab of the class `Item`, its caption where the label puts it. False, adding nothing, without a face.
    bool init_item(unsigned in_type, engine::texture* in_face, std::string_view in_caption,
                   const tab_label& in_label = {}) {
        if (!in_face) return false;
        const engine::ref<Item> tab = engine::make<Item>(in_type, in_face, in_caption, in_label);
        tab->set_x(offset_x_ * static_cast<double>(item_vec_.size()));
        add_tab(this, tab);
        return true;
    }
};

} // namespace contents::shop::sub_tab

using contents::shop::sub_tab::sub_tab_item;
using contents::shop::sub_tab::sub_tab_list;
template <theme::color Select, theme::color Normal>
using sub_tab_item_coloured = contents::shop::sub_tab::sub_tab_item_coloured<Select, Normal>;
template <class Item> using sub_tab_list_of = contents::shop::sub_tab::sub_tab_list_of<Item>;

} // namespace packbound
