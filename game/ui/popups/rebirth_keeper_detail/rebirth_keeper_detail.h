#pragma once

#include "game/contents/character_detail/character_detail.h"
#include "game/ui/popup/args/rebirth_keeper_detail_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/popups/rebirth_keeper_detail/rebirth_piece/rebirth_piece.h"
#include "game/ui/popups/rebirth_keeper_detail/view/keeper_view.h"

/// The bridge keeper's view, whose parts are twins of the duel's, reading the keeper the bridge has set.
namespace packbound::ui::popups::rebirth_keeper_detail {

/// The keeper's texts about a piece are all in this red.
inline constexpr theme::color PIECE_COLOR = 0xCC0000;

/// The keeper's parts: the same kinds as the duel's, shown without an argument.
class manage_part_abstract : public contents::character_detail::detail_part {
public:
    static constexpr int TYPE_HERO_STAT = 0;
    static constexpr int TYPE_INVENTORY = 1;
    static constexpr int TYPE_SKILL_MANAGE = 2;

protected:
    manage_part_abstract(int in_type, engine::texture_atlas* in_atlas) : detail_part(in_type, in_atlas) {}
};

/// The keeper's parts take the upper half of the sheet; the pieces it may drop stand below them.
inline constexpr double PARTS_SHARE = 0.52;

} // namespace packbound::ui::popups::rebirth_keeper_detail

template <>
inline constexpr double packbound::contents::character_detail::sheet_share_v<
    packbound::ui::popups::rebirth_keeper_detail::manage_part_abstract> =
    packbound::ui::popups::rebirth_keeper_detail::PARTS_SHARE;

namespace packbound::ui::popups::rebirth_keeper_detail {

namespace hero_stat {

/// The keeper's stat lines: its name, level, HP, attack and defence, critical ratio and attack speed; no MP.
class stat : public contents::character_detail::hero_stat::stat_lines {
public:
    stat() : stat_lines(false) {}
    /// The keeper of the floor the bridge has set. True.
    bool refresh();
};

/// The keeper's stats part.
class hero_stat : public rebirth_keeper_detail::manage_part_abstract {
public:
    explicit hero_stat(engine::texture_atlas* in_atlas) : manage_part_abstract(TYPE_HERO_STAT, in_atlas) {}
    /// Shown, then the panel read anew.
    void show() override;

protected:
    void init(engine::texture_atlas* in_atlas) override;
    /// Frees the panel, then what the base holds.
    void on_dispose() override;

private:
    engine::ref<stat> stat_;
};

} // namespace hero_stat

namespace skill {

namespace info {

/// The keeper's skill panel.
class info_skill : public contents::character_detail::skill::info::info_panel {
public:
    using info_panel::info_panel;
};

} // namespace info

namespace slot {

/// One of the keeper's skill slots.
class slot : public contents::character_detail::skill::slot::detail_slot {
public:
    using detail_slot::detail_slot;
};

/// The keeper's three slots, all at full strength.
class slot_list : public contents::character_detail::skill::slot::slot_strip {
public:
    slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip)
        : slot_strip(in_atlas, in_strip, std::nullopt, &contents::character_detail::skill::slot::make_slot<slot>) {}

    /// The keeper's skill; true.
    bool refresh();
};

} // namespace slot

/// The keeper's skill part, shown without an argument.
class skill_manage : public contents::character_detail::skill::skill_part<rebirth_keeper_detail::manage_part_abstract,
                                                                          slot::slot_list, info::info_skill> {
public:
    explicit skill_manage(engine::texture_atlas* in_atlas) : skill_part(in_atlas) {}

    /// Shown, the slots read anew and the first selected.
    void show() override {
        manage_part_abstract::show();
        refresh_shown();
    }
};

} // namespace skill

namespace inventory {

namespace info {

/// The keeper's piece's lines, in the panel's red.
class info_stat : public contents::character_detail::inventory::info::piece_lines {
public:
    using piece_lines::piece_lines;
};

/// The keeper's piece: every text in its red, and no level badge.
class info_equipment : public contents::character_detail::inventory::info::piece_panel {
public:
    explicit info_equipment(const engine::texture_atlas* in_atlas) : piece_panel(in_atlas, PIECE_COLOR, false) {}

protected:
    engine::ref<contents::character_detail::inventory::info::piece_lines>
    make_stat(theme::color in_color) const override {
        return engine::make<info_stat>(in_color);
    }
};

} // namespace info

namespace slot {
/// One of the keeper's slots: its picture never shows the piece's level.
class slot : public contents::character_manage::gear_slot_of<contents::character_manage::gear_slot_fields> {
public:
    slot(int in_type, const engine::texture_atlas* in_atlas, contents::character_manage::gear_slot_row* in_owner,
         engine::texture* in_icon, double in_icon_x, double in_icon_y)
        : gear_slot_of(in_type, in_atlas, in_owner, in_icon, in_icon_x, in_icon_y) {
        set_shows_level(false);
    }
};

/// The keeper's slots, filled once from the keeper's loadout.
class slot_list : public contents::character_detail::inventory::slot::slot_strip {
public:
    explicit slot_list(const engine::texture_atlas* in_atlas)
        : slot_strip(in_atlas, [this, in_atlas](int in_type, std::string_view in_icon, engine::point in_at) {
              return engine::ref<contents::character_manage::gear_slot>(
                  engine::make<slot>(in_type, in_atlas, this, in_atlas->get_texture(in_icon), in_at.x, in_at.y));
          }) {}

    /// The keeper's loadout; false without it.
    bool refresh();
};

} // namespace slot

/// The keeper's equipment part, shown without an argument.
class inventory
    : public contents::character_detail::inventory::inventory_part<rebirth_keeper_detail::manage_part_abstract,
                                                                   info::info_equipment, slot::slot_list> {
public:
    explicit inventory(engine::texture_atlas* in_atlas) : inventory_part(in_atlas) {}

    /// Shown; the first time, the slots filled from the keeper's loadout and the weapon selected.
    void show() override {
        manage_part_abstract::show();
        reset();
    }

protected:
    engine::ref<info::info_equipment> make_info(engine::texture_atlas* in_atlas) const override;
};

} // namespace inventory

/// The keeper of a bridge floor, and the rebirth pieces that it may drop there.
class rebirth_keeper_detail : public popup_taking<rebirth_keeper_detail_arg, loadout_detail> {
    /// The duel's completion with the lower parts, then the pieces' list.
    void complete_init() override;

public:
    /// The keeper's view as the duel's shows it, then the page view.
    bool show(popup_arg in_arg = {}) override;

protected:
    /// Kept as `stage_lv_`; a show without an argument keeps it.
    void set_arg(const rebirth_keeper_detail_arg& in_arg) override;

private:
    void onHide() override;
    engine::ref<contents::character_detail::detail_part> make_stat_part() const override;
    engine::ref<contents::character_detail::detail_part> make_gear_part() const override;
    engine::ref<contents::character_detail::detail_part> make_skill_part() const override;
    engine::ref<engine::sprite> make_view() const override;
    void refresh_view() override { view()->refresh(); }
    void select_menu(int in_menu) override { view()->select_menu(in_menu); }
    /// The stage the base holds, which is always the keeper's.
    view::character_view* view() const { return static_cast<view::character_view*>(view_node()); }
    void build_extra(const engine::rect& in_room) override;
    void refresh_extra() override;
    /// Once the parts and the stage are gone, the pieces go and the floor is forgotten.
    void forget_fighter() override;
    double parts_share() const override;

    engine::ref<rebirth_piece::rebirth_piece> rebirth_piece_;
    /// The floor shown; -1 before the first and after disposal.
    int stage_lv_ = -1;
};

} // namespace packbound::ui::popups::rebirth_keeper_detail
