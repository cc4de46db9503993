#pragma once

#include <optional>

#include "game/ui/screen.h"

namespace packbound {

class user_pic;

/// An amount with its currency's icon before it, the two standing together in the middle of a line; without an
/// icon (a free entry) the words stand alone.
class price_line : public engine::sprite {
public:
    /// The line's box in its parent, the amount's style and the icon's side.
    price_line(const engine::rect& in_box, const theme::text_style& in_style, double in_icon_size)
        : box_(in_box), style_(in_style), icon_size_(in_icon_size) {}

    void set(engine::texture* in_icon, std::string_view in_text, theme::color in_color);
    engine::text_field* text() const { return txt_; }
    engine::image* icon() const { return img_; }

protected:
    void init() override;

private:
    engine::rect box_;
    theme::text_style style_;
    double icon_size_;
    engine::ref<engine::image> img_;
    engine::ref<engine::text_field> txt_;
};

/// Writes an amount and sets its icon (none for words alone), and centres the two together in the box, which is in
/// their parent's units: for an icon and an amount built apart, with other things between them.
void set_price(engine::image* in_img, engine::text_field* in_txt, const engine::rect& in_box, double in_icon_size,
               engine::texture* in_icon, std::string_view in_text, theme::color in_color);
/// The same with the icon in a picture holder, which takes its picture first, fitted to the icon's square. Without a
/// colour the amount keeps the one it was made in.
void set_price(user_pic* in_pic, engine::text_field* in_txt, const engine::rect& in_box, double in_icon_size,
               engine::texture* in_icon, std::string_view in_text, std::optional<theme::color> in_color);

/// Adds one to the parent.
price_line* add_price_line(engine::container* in_parent, const engine::rect& in_box, const theme::text_style& in_style,
                           double in_icon_size);

} // namespace packbound
