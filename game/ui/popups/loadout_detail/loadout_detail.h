#pragma once

#include <optional>

#include "game/contents/character_detail/parts.h"
#include "game/logic/game/game_event_data.h"
#include "game/logic/rebirth_piece/rebirth_piece_data.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/ui/popup/args/character_detail_arg.h"
#include "game/ui/popup/args/rebirth_keeper_detail_arg.h"
#include "game/ui/screen.h"

namespace packbound::contents::character_detail {
class hero_stat;
} // namespace packbound::contents::character_detail
namespace packbound::contents::character_detail::view {
class character_view;
}
namespace packbound::contents::character_manage {
class info_skill;
class info_stat;
class skill_slot;
class slot_list;
class slot_row;
} // namespace packbound::contents::character_manage
namespace packbound {
class equipment_pic;
}
namespace packbound::obj {
struct unit_inventory_data;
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

    /// What the parts show.
    struct fighter {
        /// Under the figure.
        std::string figure_name;
        const obj::unit_inventory_data* loadout = nullptr;
    };

    /// Grey for the duel.
    virtual bool is_gray() const = 0;
    virtual bool is_own_hero() const { return false; }
    /// Whether closing over the hub brings the currency bar back.
    virtual bool restores_stat_bar() const { return true; }
    /// Gives the view's menu icons their own captions, where they differ from the duel's.
    virtual void dress_view(contents::character_detail::view::character_view& /*io_view*/) {}
    /// Nothing leaves the stage empty and the parts blank.
    virtual std::optional<fighter> read_fighter() const = 0;
    /// The figure of a fighter that is not the player's hero.
    virtual engine::ref<obj::unit> make_figure() const = 0;
    /// The stats part, which reads its fighter each time it is shown.
    virtual engine::ref<contents::character_detail::manage_part_abstract>
    make_stat_part(const engine::rect& in_room) const;
    /// The room that the lower parts leave, for what a view adds below them.
    virtual void build_extra(const engine::rect& /*in_room*/) {}
    virtual void refresh_extra() {}
    /// Runs last on every showing.
    virtual void on_shown() {}
    /// The share of the sheet that the lower parts take.
    virtual double parts_share() const { return 1; }

    void refresh() override;

private:
    enum part_type { TYPE_STAT, TYPE_INVENTORY, TYPE_SKILL_MANAGE };

    void setup() override;
    void init_contents() override;
    void build(const std::string& in_path, engine::texture* in_background);
    void build_parts(const engine::rect& in_room);
    void select(part_type in_type);
    void on_select_menu(int in_menu);
    void on_touch_unit(const character_id& in_unit);
    void fill(const fighter& in_fighter);
    /// Whether the gear shows the plus badges of the pieces' levels.
    virtual bool shows_piece_level() const { return true; }
    /// The one colour of every text about a piece.
    virtual theme::color piece_color() const = 0;
    void build_skill(const engine::rect& in_room);
    void refresh_skill();
    /// The skill of a slot in the panel above the slots.
    void show_skill(int in_slot);
    void build_gear(const engine::rect& in_room);
    /// The piece of a slot in the panel above the slots; an empty slot leaves the panel hidden.
    void show_piece(int in_slot);

    engine::ref<contents::character_detail::view::character_view> view_;
    std::vector<engine::ref<contents::character_detail::manage_part_abstract>> parts_;
    /// The part shown, one at a time; none at first.
    engine::weak<contents::character_detail::manage_part_abstract> selected_part_;
    engine::ref<contents::character_detail::manage_part_abstract> stats_;
    engine::ref<contents::character_detail::manage_part_abstract> skill_;
    engine::ref<contents::character_manage::info_skill> info_skill_;
    engine::ref<contents::character_manage::slot_row> skill_slots_;
    std::vector<engine::ref<contents::character_manage::skill_slot>> skill_slot_vec_;
    engine::ref<contents::character_detail::manage_part_abstract> gear_;
    engine::ref<contents::character_manage::slot_list> slots_;
    engine::ref<engine::sprite> piece_;
    engine::ref<equipment_pic> piece_pic_;
    engine::ref<engine::text_field> txt_grade_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<contents::character_manage::info_stat> piece_lines_;
    const obj::unit_inventory_data* loadout_ = nullptr;
    /// The top of the piece's panel, from which its name and lines are placed.
    double piece_top_ = 0;
};

/// The player's own hero in its duel loadout, or the duel opponent.
class character_detail : public popup_with<character_detail_arg, loadout_detail> {
public:
    static character_detail_arg sample_arg();

private:
    bool is_gray() const override { return true; }
    bool is_own_hero() const override { return arg_.is_hero; }
    theme::color piece_color() const override { return 0xFF0000; }
    std::optional<fighter> read_fighter() const override;
    engine::ref<obj::unit> make_figure() const override;
};

/// The keeper of a bridge floor, and the rebirth pieces that it may drop there.
class rebirth_keeper_detail : public popup_with<rebirth_keeper_detail_arg, loadout_detail> {
public:
    /// The help line on how many pieces the keeper of a floor drops, over the kinds of piece that can drop there.
    class rebirth_piece : public engine::sprite {
    public:
        /// The help line across the room's top; the list comes with `init_list`.
        explicit rebirth_piece(const engine::rect& in_room);

        /// Once: the list of 633 across, at most 400 high, below the help line.
        void init_list();
        /// Lists the kinds of that floor and says how many drop; true.
        bool refresh(int in_stage_lv);

    protected:
        void on_dispose() override;
        /// Once each; false without the list or when already so.
        bool add_event();
        bool remove_event();

        bool did_add_event_ = false;

    private:
        engine::rect room_;
        engine::ref<engine::text_field> txt_help_;
        engine::ref<list_view<int>> list_obj_;
        /// What the keeper of the floor may drop; the rows read it.
        std::vector<logic::rebirth_piece::rebirth_piece_overview_info> kinds_;
    };

    /// The keeper's parts: the same kinds as the duel's, shown without an argument.
    class manage_part_abstract : public contents::character_detail::manage_part_abstract {
    public:
        static constexpr int TYPE_HERO_STAT = 0;

        using contents::character_detail::manage_part_abstract::manage_part_abstract;
        void show(bool /*in_is_hero*/) final { show(); }
        virtual void show() { contents::character_detail::manage_part_abstract::show(false); }
    };

    /// The keeper's stat lines: its name, level, HP, attack and defence, critical ratio and attack speed; no MP.
    class stat : public contents::character_detail::stat {
    public:
        using contents::character_detail::stat::stat;
        /// The keeper of the floor the bridge has set. True.
        bool refresh();
    };

    /// The keeper's stats part.
    class hero_stat : public manage_part_abstract {
    public:
        explicit hero_stat(const engine::rect& in_room);
        /// Shown, then the panel read anew.
        void show() override;

    private:
        engine::ref<stat> stat_;
    };

    static rebirth_keeper_detail_arg sample_arg();

private:
    engine::ref<contents::character_detail::manage_part_abstract>
    make_stat_part(const engine::rect& in_room) const override;
    bool is_gray() const override { return false; }
    bool restores_stat_bar() const override { return false; }
    void dress_view(contents::character_detail::view::character_view& io_view) override;
    std::optional<fighter> read_fighter() const override;
    engine::ref<obj::unit> make_figure() const override;
    void build_extra(const engine::rect& in_room) override;
    void refresh_extra() override;
    void on_shown() override;
    double parts_share() const override { return 0.47; }
    bool shows_piece_level() const override { return false; }
    theme::color piece_color() const override { return 0xCC0000; }

    engine::ref<rebirth_piece> rebirth_piece_;
};

} // namespace packbound::ui::popups
