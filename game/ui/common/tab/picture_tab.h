#pragma once

#include <string_view>

#include "game/ui/common/tab/tab_list.h"

namespace packbound {

/// How a picture tab draws its caption.
struct picture_tab_look {
    /// The caption's box is this wide, centred under the picture.
    double caption_width;
    double caption_size = 18;
    double caption_height = 26;
};

/// A tab of a picture tab bar's table: its type, its picture and the text id of its caption.
struct picture_tab_entry {
    int type;
    const char* icon;
    int caption;
};

/// A tab whose picture is its button: the caption stands under it, and the mark "check" over its top right corner
/// while it is selected. Only the picture takes a touch, and the selected tab's none. `Tab` gives the caption's two
/// colours as `TXT_COLOR_NORMAL` and `TXT_COLOR_SELECT`, and sets its caption before its mark when its
/// `CAPTION_BEFORE_CHECK` is true.
template <class Tab> class picture_tab_of : public tab_btn_base {
public:
    using look = picture_tab_look;
    using entry = picture_tab_entry;

    /// Its number, its picture, its mark (none: no mark), its caption and the bar that it asks to select it: the
    /// picture, the caption under it and the mark over both, not selected.
    picture_tab_of(int in_type, engine::texture* in_icon, engine::texture* in_check, std::string_view in_caption,
                   tab_list_abstract* in_owner, const look& in_look);

    /// Both answer true.
    bool select() override {
        enabled(false);
        return true;
    }
    bool unselect() override {
        enabled(true);
        return true;
    }
    bool enabled() const override { return btn_ && btn_->enabled(); }
    /// Enabled: the button takes touches, the mark hides and the caption is in the normal colour; disabled: the
    /// button takes none, the mark shows and the caption is in the selected colour.
    void enabled(bool in_enabled);
    int type() const override { return type_; }

protected:
    /// Clears its button, caption and mark, and has no number and no bar.
    void on_dispose() override;

private:
    void onClick();
    void set_owner(tab_list_abstract* in_bar) override { owner_ = in_bar; }

    int type_;
    engine::weak<tab_list_abstract> owner_;
    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_;
    engine::ref<engine::image> img_check_;
};

} // namespace packbound
