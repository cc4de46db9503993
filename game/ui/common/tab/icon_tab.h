#pragma once

#include <optional>
#include <string_view>

#include "game/ui/common/tab/tab_list.h"

namespace packbound {

/// A tab of a screen's own bar, drawn from the screen's atlas: a face ("menu/btn" unless the look names another) with a
/// picture over its caption, and the mark "check" in its corner while it is selected. A face that carries its own
/// picture takes no icon.
class icon_tab : public tab_btn_abstract {
public:
    struct look {
        std::string_view face = "menu/btn";
        double icon_size = 52;
        double caption_height = 34;
        double caption_size = 22;
        /// The caption in the title font rather than the body's.
        bool is_title_caption = false;
        theme::color selected = 0x00CCCC;
        theme::color normal = theme::LIGHT;
        /// Room between the caption and either side of the face, whose rim would otherwise touch the letters.
        double caption_margin = 4;
        /// A light card behind the caption, for a dark caption colour that would not read on the face.
        bool has_caption_card = false;
        /// Where the icon's top left corner stands on the face; none centres it across the face's top.
        std::optional<engine::point> icon_place;
    };

    icon_tab(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box, std::string_view in_icon,
             std::string_view in_caption, const look& in_look);

    /// Where a caption stands on a face of that size: across its foot, inside the look's margins.
    static engine::rect caption_box(double in_face_width, double in_face_height, const look& in_look);
    /// The caption of a tab whose face has that size, untouchable, in the look's size.
    static engine::text_field* add_caption(engine::container* in_tab, double in_face_width, double in_face_height,
                                           std::string_view in_caption, const look& in_look);
    /// Stands a tab's selection mark in the top right corner of a face that wide; it takes no touch.
    static void place_check(engine::image& in_check, double in_face_width);
    /// The same with the icon's picture itself; none draws no icon.
    icon_tab(int in_type, const engine::texture_atlas* in_atlas, const engine::rect& in_box, engine::texture* in_icon,
             std::string_view in_caption, const look& in_look);

protected:
    /// The face, the icon over it, the mark, then the caption.
    void init(const engine::texture_atlas* in_atlas, engine::texture* in_texture, std::string_view in_caption) override;
    void init_img_check(const engine::texture_atlas* in_atlas) override;

private:
    engine::rect box_;
    std::string icon_;
    /// The icon's picture when it was given as one.
    engine::texture* icon_texture_ = nullptr;
    look look_;
    /// The face's frame, which `look_` names.
    std::string face_;
};

} // namespace packbound
