#pragma once

#include <optional>

#include "game/contents/character_detail/hero_stat/hero_stat.h"
#include "game/contents/character_detail/inventory/inventory.h"
#include "game/contents/character_detail/skill/skill_manage.h"
#include "game/logic/game/game_event_data.h"
#include "game/obj/unit/stat/unit_stat.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/character_detail_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
#include "game/ui/screen.h"

namespace packbound::contents::character_detail::view {
class character_view;
}
namespace packbound::obj {
namespace unit {
class unit;
}
} // namespace packbound::obj

namespace packbound::ui::popups {

/// A fighter in a loadout, on the character screen's stage, with its stats, skill or gear beneath; it only looks. The
/// frame of the duel fighters' and the bridge keeper's views.
class loadout_detail : public panel_popup {
public:
    loadout_detail() : panel_popup(true, true, 1, BACKDROP) {}

protected:
    static constexpr theme::color BACKDROP = 0x1C190F;

    /// The background picture's grey, held by a view that draws grey; none for one in its own colours.
    virtual std::optional<engine::color_filter>* background_filter() { return nullptr; }
    virtual bool is_own_hero() const { return false; }
    /// Makes the fighter's stage, which the popup adds to its group: the figure on its land with the marks. It sends
    /// "event_select_menu" and "event_show_hero_info".
    virtual engine::ref<engine::sprite> make_view() const = 0;
    /// The figure anew, which asks for the stats on the way.
    virtual void refresh_view() = 0;
    /// Lights the mark of a part.
    virtual void select_menu(int in_menu) = 0;
    /// The stats part, which reads its fighter each time it is shown.
    virtual engine::ref<contents::character_detail::detail_part> make_stat_part() const;
    /// The equipment and skill parts, the duel's in the base.
    virtual engine::ref<contents::character_detail::detail_part> make_gear_part() const;
    virtual engine::ref<contents::character_detail::detail_part> make_skill_part() const;
    /// The room that the lower parts leave, for what a view adds below them.
    virtual void build_extra(const engine::rect& /*in_room*/) {}
    virtual void refresh_extra() {}
    /// Forgets whose view it was, with what the view holds beside its parts, once the parts and the stage are gone;
    /// nothing in the base.
    virtual void forget_fighter() {}
    /// The share of the sheet that the lower parts take.
    virtual double parts_share() const { return 1; }
    /// The stage that `make_view` made; none before the build.
    engine::sprite* view_node() const { return view_.get(); }
    bool claims_close_before_sound() const override { return true; }

private:
    void init() override;
    void init_contents() override;
    void build(const std::string& in_path, engine::texture* in_background);

protected:
    /// The base's completion, then the lower parts in the room that `build` kept for them.
    void complete_init() override;

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    /// Invisible, and deaf to the figure, the marks and the touch on a fighter until the next show.
    void onHide() override;
    /// A picture still on its way is no longer wanted; the close button, the picture, the parts and the stage go
    /// before the base's backdrop, backing and group.
    void on_dispose() override;

private:
    /// The part of that type, as its base numbers them.
    void select(int in_type);
    void on_select_menu(int in_menu);
    void on_touch_unit(const std::optional<character_id>& in_unit);
    void on_show_hero_info();

    engine::ref<engine::button> btn_close_;
    /// The background picture.
    engine::ref<engine::image> img_bg_layer_;
    /// The stage, whose events the popup hears.
    engine::ref<engine::sprite> view_;
    std::vector<engine::ref<contents::character_detail::detail_part>> parts_;
    /// The part shown, one at a time; none at first.
    engine::weak<contents::character_detail::detail_part> selected_part_;
};

} // namespace packbound::ui::popups

namespace packbound::contents::character_detail {

/// The player's own hero in its duel loadout, or the duel opponent.
class character_detail : public popup_taking<character_detail_arg, ui::popups::loadout_detail> {
public:
    static constexpr int TYPE_STAT = manage_part_abstract::TYPE_STAT;
    static constexpr int TYPE_INVENTORY = manage_part_abstract::TYPE_INVENTORY;
    static constexpr int TYPE_SKILL_MANAGE = manage_part_abstract::TYPE_SKILL_MANAGE;

protected:
    /// Kept as `is_hero_` when shown; a show without an argument keeps it.
    void set_arg(const character_detail_arg& in_arg) override;

public:
    /// Closing over the hub brings the currency bar back, whether or not the popup was shown.
    bool hide(bool in_use_tween = true) override;

private:
    std::optional<engine::color_filter>* background_filter() override { return &gray_filter_; }
    bool is_own_hero() const override { return is_hero_; }
    void onHide() override;
    void forget_fighter() override { is_hero_ = false; }
    engine::ref<engine::sprite> make_view() const override;
    void refresh_view() override;
    void select_menu(int in_menu) override;

    /// The background picture's grey.
    std::optional<engine::color_filter> gray_filter_;
    bool is_hero_ = false;
};

} // namespace packbound::contents::character_detail
