#pragma once

#include <array>

#include "game/ui/common/tab/tab_list.h"
#include "game/ui/util/vexel/text_button.h"

namespace packbound {
struct forge_probe;
}

namespace packbound::contents::blacksmith_shop {

namespace tab {

class tab_list;

/// A tab of the shop: a text button whose label is cyan while chosen, when it takes no touch, and grey otherwise.
class tab_btn : public engine::sprite, public tab_btn_interface {
public:
    static constexpr theme::color TXT_COLOR_SELECT = 0x07DEE6;
    static constexpr theme::color TXT_COLOR_NORMAL = 0x808080;

    tab_btn(tab_list* in_owner, engine::texture* in_face, std::string_view in_caption,
            const kit::text_btn_label& in_label);

    bool select() override;
    bool unselect() override;
    int type() const override { return type_; }
    void set_type(int in_type) { type_ = in_type; }

private:
    void onClick();

    engine::ref<text_button> btn_;
    engine::weak<tab_list> owner_;
    int type_ = -1;
};

/// The shop's two tabs, 144 apart, one for each item, in the order made.
class tab_list : public engine::sprite, public tab_list_interface {
public:
    static constexpr int TYPE_ITEM_SAFE = 0;
    static constexpr int TYPE_ITEM_ADD = 1;

    /// False, adding nothing, without a face.
    bool init_item(int in_type, engine::texture* in_face, std::string_view in_caption,
                   const kit::text_btn_label& in_label);

    /// Selects a tab, even the selected one again, and sends tab_enum::EVENT_SELECT unless told not to.
    bool select(tab_btn_interface* in_tab, bool in_need_dispatch = true) override;
    /// False when none is selected.
    bool unselect() override;

private:
    friend struct ::packbound::forge_probe;

    std::vector<engine::ref<tab_btn>> item_vec_;
    tab_btn_interface* select_item_ = nullptr;
};

} // namespace tab
} // namespace packbound::contents::blacksmith_shop
