#pragma once

#include <optional>

#include "game/contents/character_detail/inventory/inventory.h"
#include "game/contents/character_detail/parts.h"
#include "game/contents/character_detail/skill/skill_manage.h"
#include "game/logic/game/game_event_data.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/ui/popup/args/character_detail_arg.h"
#include "game/ui/popup/args/rebirth_keeper_detail_arg.h"
#include "game/ui/popups/loadout_detail/keeper_view.h"
#include "game/ui/popups/loadout_detail/rebirth_piece.h"
#include "game/ui/screen.h"

namespace packbound::contents::character_detail::view {
class character_view;
}
namespace packbound::obj {
class unit;
} // namespace packbound::obj

namespace packbound::ui::popups {

/// A fighter in a loadout, on the character screen's stage, with its stats, skill or gear beneath; it only looks. The
/// frame of the duel fighters' and the bridge keeper's views.
class loadout_detail : public popup_base {
public:
    loadout_detail() : popup_base(true, true, 1, BACKDROP) {}

    bool hide(bool in_use_tween = true) override;

protected:
    static constexpr theme::color BACKDROP = 0x1C190F;

    /// Grey for the duel.
    virtual bool is_gray() const = 0;
    virtual bool is_own_hero() const { return false; }
    /// Whether closing over the hub brings the currency bar back.
    virtual bool restores_stat_bar() const { return true; }
    /// Adds the fighter's stage to the group: the figure on its land with the marks. It sends "event_select_menu"
    /// and "event_show_hero_info".
    virtual engine::sprite* add_view(engine::sprite* io_group) = 0;
    /// The figure anew, which asks for the stats on the way.
    virtual void refresh_view() = 0;
    /// Lights the mark of a part.
    virtual void select_menu(int in_menu) = 0;
    /// The stats part, which reads its fighter each time it is shown.
    virtual engine::ref<contents::character_detail::manage_part_abstract>
    make_stat_part(const engine::rect& in_room) const;
    /// The equipment and skill parts, the duel's in the base.
    virtual engine::ref<contents::character_detail::manage_part_abstract>
    make_gear_part(const engine::rect& in_room) const;
    virtual engine::ref<contents::character_detail::manage_part_abstract>
    make_skill_part(const engine::rect& in_room) const;
    /// The room that the lower parts leave, for what a view adds below them.
    virtual void build_extra(const engine::rect& /*in_room*/) {}
    /// Runs once the lower parts are made.
    virtual void complete_extra() {}
    virtual void refresh_extra() {}
    /// Runs last on every showing.
    virtual void on_shown() {}
    /// The share of the sheet that the lower parts take.
    virtual double parts_share() const { return 1; }

    void refresh() override;

private:
    void init() override;
    void init_contents() override;
    void build(const std::string& in_path, engine::texture* in_background);
    void build_parts(const engine::rect& in_room);
    /// The part of that type, as its base numbers them.
    void select(int in_type);
    void on_select_menu(int in_menu);
    void on_touch_unit(const std::optional<character_id>& in_unit);
    void on_show_hero_info();

    /// The stage, whose events the popup hears.
    engine::weak<engine::sprite> view_node_;
    std::vector<engine::ref<contents::character_detail::manage_part_abstract>> parts_;
    /// The part shown, one at a time; none at first.
    engine::weak<contents::character_detail::manage_part_abstract> selected_part_;
};

} // namespace packbound::ui::popups

namespace packbound::contents::character_detail {

/// The player's own hero in its duel loadout, or the duel opponent.
class character_detail : public popup_with<character_detail_arg, ui::popups::loadout_detail> {
public:
    static character_detail_arg sample_arg();

private:
    bool is_gray() const override { return true; }
    bool is_own_hero() const override { return arg_.is_hero; }
    engine::sprite* add_view(engine::sprite* io_group) override;
    void refresh_view() override;
    void select_menu(int in_menu) override;
    /// The name under the opponent.
    std::string figure_name() const;
    engine::ref<obj::unit> make_figure() const;

    engine::ref<view::character_view> view_;
};

} // namespace packbound::contents::character_detail

/// The bridge keeper's view, whose parts are twins of the duel's, reading the keeper the bridge has set.
namespace packbound::ui::popups::rebirth_keeper_detail {

/// The keeper's texts about a piece are all in this red.
inline constexpr theme::color PIECE_COLOR = 0xCC0000;

/// The keeper's parts: the same kinds as the duel's, shown without an argument.
class manage_part_abstract : public contents::character_detail::manage_part_abstract {
public:
    static constexpr int TYPE_HERO_STAT = 0;
    static constexpr int TYPE_INVENTORY = 1;
    static constexpr int TYPE_SKILL_MANAGE = 2;

    using contents::character_detail::manage_part_abstract::manage_part_abstract;
    void show(bool /*in_is_hero*/) final { show(); }
    virtual void show() { contents::character_detail::manage_part_abstract::show(false); }
};

namespace hero_stat {

/// The keeper's stat lines: its name, level, HP, attack and defence, critical ratio and attack speed; no MP.
class stat : public contents::character_detail::hero_stat::stat {
public:
    explicit stat(const engine::rect& in_room) : contents::character_detail::hero_stat::stat(in_room, false) {}
    /// The keeper of the floor the bridge has set. True.
    bool refresh();
};

/// The keeper's stats part.
class hero_stat : public rebirth_keeper_detail::manage_part_abstract {
public:
    /// The panel stands in the room.
    hero_stat(engine::texture_atlas* in_atlas, const engine::rect& in_room)
        : manage_part_abstract(TYPE_HERO_STAT, in_atlas), room_(in_room) {}
    /// Shown, then the panel read anew.
    void show() override;

protected:
    void init(engine::texture_atlas* in_atlas) override;

private:
    engine::rect room_;
    engine::ref<stat> stat_;
};

} // namespace hero_stat

namespace skill {

namespace info {
using info_skill = contents::character_detail::skill::info::info_skill;
}

namespace slot {
using slot = contents::character_detail::skill::slot::slot;

/// The keeper's three slots, all at full strength.
class slot_list : public contents::character_detail::skill::slot::slot_list {
public:
    slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip)
        : contents::character_detail::skill::slot::slot_list(in_atlas, in_strip, 1) {}

    /// The keeper's skill; true.
    bool refresh();
    bool refresh(bool /*in_is_hero*/) final { return refresh(); }
};

} // namespace slot

/// The keeper's skill part, shown without an argument.
class skill_manage : public contents::character_detail::skill::skill_manage {
public:
    using contents::character_detail::skill::skill_manage::skill_manage;

    void show() override { contents::character_detail::skill::skill_manage::show(false); }
    void show(bool /*in_is_hero*/) final { show(); }

protected:
    engine::ref<contents::character_detail::skill::slot::slot_list>
    make_slot_list(const engine::rect& in_strip) const override;
};

} // namespace skill

namespace inventory {

namespace info {

/// The keeper's piece's lines, in the panel's red.
class info_stat : public contents::character_detail::inventory::info::info_stat {
public:
    using contents::character_detail::inventory::info::info_stat::info_stat;
};

/// The keeper's piece: every text in its red, and no level badge.
class info_equipment : public contents::character_detail::inventory::info::info_equipment {
public:
    info_equipment(const engine::texture_atlas* in_atlas, const engine::rect& in_room)
        : contents::character_detail::inventory::info::info_equipment(in_atlas, in_room, PIECE_COLOR, false) {}

protected:
    engine::ref<contents::character_detail::inventory::info::info_stat> make_stat(double in_width) const override {
        return engine::make<info_stat>(in_width);
    }
};

} // namespace info

namespace slot {
using slot = contents::character_detail::inventory::slot::slot;

/// The keeper's slots, filled once from the keeper's loadout; no slot shows a level badge.
class slot_list : public contents::character_detail::inventory::slot::slot_list {
public:
    slot_list(const engine::texture_atlas* in_atlas, const engine::rect& in_strip, bool in_has_armor)
        : contents::character_detail::inventory::slot::slot_list(in_atlas, in_strip, in_has_armor) {
        set_shows_level(false);
    }

    /// The keeper's loadout; false without it.
    bool refresh();
    bool refresh(bool /*in_is_hero*/) final { return refresh(); }
};

} // namespace slot

/// The keeper's equipment part, shown without an argument.
class inventory : public contents::character_detail::inventory::inventory {
public:
    using contents::character_detail::inventory::inventory::inventory;

    void show() override { contents::character_detail::inventory::inventory::show(false); }
    void show(bool /*in_is_hero*/) final { show(); }

protected:
    engine::ref<contents::character_detail::inventory::info::info_equipment>
    make_info(const engine::rect& in_room) const override;
    engine::ref<contents::character_detail::inventory::slot::slot_list>
    make_slot_list(const engine::rect& in_strip, bool in_has_armor) const override;
};

} // namespace inventory

/// The keeper of a bridge floor, and the rebirth pieces that it may drop there.
class rebirth_keeper_detail : public popup_with<rebirth_keeper_detail_arg, loadout_detail> {
public:
    static rebirth_keeper_detail_arg sample_arg();

private:
    engine::ref<contents::character_detail::manage_part_abstract>
    make_stat_part(const engine::rect& in_room) const override;
    engine::ref<contents::character_detail::manage_part_abstract>
    make_gear_part(const engine::rect& in_room) const override;
    engine::ref<contents::character_detail::manage_part_abstract>
    make_skill_part(const engine::rect& in_room) const override;
    bool is_gray() const override { return false; }
    bool restores_stat_bar() const override { return false; }
    engine::sprite* add_view(engine::sprite* io_group) override;
    void refresh_view() override { view_->refresh(); }
    void select_menu(int in_menu) override { view_->select_menu(in_menu); }
    void build_extra(const engine::rect& in_room) override;
    void complete_extra() override;
    void refresh_extra() override;
    void on_shown() override;
    double parts_share() const override { return 0.52; }

    engine::ref<view::character_view> view_;
    engine::ref<rebirth_piece::rebirth_piece> rebirth_piece_;
};

} // namespace packbound::ui::popups::rebirth_keeper_detail
