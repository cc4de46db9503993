#pragma once

#include "engine/vexel/color_filter.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/pvp_hero_arg.h"
#include "game/ui/screen.h"

#include <optional>

namespace packbound::contents::character_manage {
class manage_part_abstract;
}

namespace packbound::contents::character_manage_pvp {

namespace view {
class character_view;
}

/// The hero's duel loadout, set on the character screen's parts in duel mode: the hero alone, in grey, with one skill
/// slot, and nothing sold, locked or stored. The loadout lives in memory only.
class character_manage_pvp : public popup_with<character_manage_pvp_arg, panel_popup> {
public:
    enum part_type { TYPE_HERO_STAT, TYPE_INVENTORY, TYPE_SKILL_MANAGE };
    /// The atlas it shares with the hero's character screen.
    static constexpr const char* PATH = "popups/character_manage/";

    // An opaque backdrop of its own dark brown.
    character_manage_pvp() : popup_with(true, true, 1, 0x1C190F) {}

    bool show(popup_arg in_arg = {}) override;
    bool hide(bool in_use_tween = true) override;

private:
    void init() override;
    void init_contents() override;
    void build(const std::string& in_path, engine::texture* in_background);
    void onHide() override;
    void on_dispose() override;
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }
    /// Marks the press, then clicks and hides.
    void onClose() override;

    void select_part(part_type in_type);
    void show_hero_info();
    void on_select_menu(int in_menu);

    /// The grey that the background picture wears, made with the atlas.
    std::optional<engine::color_filter> gray_filter_;
    engine::ref<engine::image> img_background_;
    engine::ref<view::character_view> view_;
    engine::ref<engine::button> btn_close_;
    std::vector<engine::ref<character_manage::manage_part_abstract>> part_vec_;
    engine::ref<character_manage::manage_part_abstract> select_part_;
    bool is_listening_ = false;
};

} // namespace packbound::contents::character_manage_pvp
