#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/common/tab/tab_list.h"

namespace packbound {

/// How a picture tab draws its caption.
struct picture_tab_look {
    /// The caption's box is this wide, centred under the picture.
    double caption_width;
    double caption_size = 18;
    double caption_height = 26;
    theme::color selected;
    theme::color normal;
};

/// A tab of a picture tab bar's table: its type, its picture and the text id of its caption.
struct picture_tab_entry {
    int type;
    const char* icon;
    int caption;
};

/// A tab whose picture is its button: the caption stands under it, and the mark "check" over its top right corner
/// while it is selected. Only the picture takes a touch, and the selected tab's none. Its fields are in the order of
/// `Fields`.
template <class Fields> class picture_tab_of : public tab_btn_abstract_of<Fields> {
public:
    using look = picture_tab_look;
    using entry = picture_tab_entry;

    /// Makes the tabs of a table in its order, each of the bar's own tab class, for the bar to add. The answer holds
    /// one place per entry, null where the atlas lacks the entry's picture or the mark, so that the tab is left out.
    template <class Tab = picture_tab_of>
    static std::vector<Tab*> make_all(const engine::texture_atlas* in_atlas, std::initializer_list<entry> in_entries,
                                      const look& in_look, tab_list_abstract* in_owner = nullptr) {
        std::vector<Tab*> made;
        for (const entry& each : in_entries)
            made.push_back(make<Tab>(each.type, in_atlas, each.icon, caption_of(each.caption), in_look, in_owner));
        return made;
    }

    /// Answers null, making nothing, when the atlas lacks the picture or the mark.
    template <class Tab = picture_tab_of>
    static Tab* make(int in_type, const engine::texture_atlas* in_atlas, std::string_view in_icon,
                     std::string_view in_caption, const look& in_look, tab_list_abstract* in_owner = nullptr) {
        if (!has_pictures(in_atlas, in_icon)) return nullptr;
        return engine::make<Tab>(in_type, in_atlas->get_texture(in_icon), in_atlas->get_texture("check"), in_caption,
                                 in_owner, in_look);
    }

    /// The tab's number, its picture, its mark, its caption and the bar that it asks to select it, drawn with the
    /// bar's look.
    picture_tab_of(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
                   tab_list_abstract* in_owner, const look& in_look);

protected:
    /// The picture, the caption under it, then the mark over both.
    void init(const engine::texture_atlas* in_atlas, engine::texture* in_texture, std::string_view in_caption) override;
    void init_img_check(const engine::texture_atlas* in_atlas) override;

private:
    static bool has_pictures(const engine::texture_atlas* in_atlas, std::string_view in_icon);
    static std::string caption_of(int in_caption);

    engine::texture* check_;
    look look_;
};

extern template class picture_tab_of<tab_btn_fields>;
extern template class picture_tab_of<tab_btn_fields_type_first>;
/// The picture tab of most bars.
using picture_tab = picture_tab_of<tab_btn_fields>;

} // namespace packbound
