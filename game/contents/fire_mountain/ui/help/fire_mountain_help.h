#pragma once

#include "game/contents/fire_mountain/ui/help/help.h"
#include "game/ui/popups/help/help_popup.h"

namespace packbound::ui::popups {

/// The fire mountain's own account of itself, in its own words whatever the language: the mode, its two armours
/// with their stats, abilities and set, the four stones it drops, and its monsters.
class fire_mountain_help : public help_popup_abstract, protected help_pieces {
protected:
    void init() override {
        show_loading_circle(*this);
        make_named_atlas(*this, "popups/boss_dungeon_reward/boss_dungeon_reward");
    }
    void init_contents() override;
    void onHide() override;
    void make_parts(const engine::rect& /*in_room*/) override { init_part_vec(); }
    bool appends_part_before_list() const override { return true; }
    bool remeasures_added_part() const override { return false; }
    /// The four panels, in tab order.
    void init_part_vec();
    /// The panel of a tab; null for a type without one.
    engine::ref<ui::common::part_abstract> make_part(int in_tab) const;
    engine::ref<engine::sprite> make_face_tabs(engine::texture*, const std::vector<std::string>&,
                                               const tab_label&) const override {
        return engine::make<contents::fire_mountain::ui::help::tab::tab_list>(atlas_.get());
    }
    /// The header has no mark; its pieces are the frame's, in their order.
    frame_held held() override {
        return {nullptr, txt_title_, txt_desc_, btn_close_, pic_, tab_, part_vec_, select_part_};
    }
};

} // namespace packbound::ui::popups
