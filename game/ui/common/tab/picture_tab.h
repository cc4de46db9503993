#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "game/ui/common/tab/tab_list.h"

namespace packbound {

/// A tab whose picture is its button: the caption stands under it, and the mark "check" over its top right corner
/// while it is selected. Only the picture takes a touch, and the selected tab's none.
class picture_tab : public tab_btn_abstract {
public:
    struct look {
        /// The caption's box is this wide, centred under the picture.
        double caption_width;
        double caption_size = 18;
        double caption_height = 26;
        theme::color selected;
        theme::color normal;
    };

    /// A tab of a bar's table: its type, its picture and the text id of its caption.
    struct entry {
        int type;
        const char* icon;
        int caption;
    };

    /// Makes the tabs of a table in its order and adds them to the bar. The answer holds one place per entry, null
    /// where the atlas lacks the entry's picture or the mark, so that the tab is left out.
    static std::vector<picture_tab*> add_all(tab_list_abstract* in_bar, const engine::texture_atlas* in_atlas,
                                             std::initializer_list<entry> in_entries, const look& in_look);

    /// Answers null, making nothing, when the atlas lacks the picture or the mark.
    static picture_tab* make(int in_type, const engine::texture_atlas* in_atlas, std::string_view in_icon,
                             std::string_view in_caption, const look& in_look);

    picture_tab(int in_type, const engine::texture_atlas* in_atlas, std::string_view in_icon,
                std::string_view in_caption, const look& in_look);

protected:
    void init_img_check(const engine::texture_atlas* in_atlas) override;
};

} // namespace packbound
