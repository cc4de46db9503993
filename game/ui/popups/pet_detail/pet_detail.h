#pragma once

#include "game/contents/character_manage/manage_part_abstract.h"
#include "game/contents/character_manage/pet/info_skill.h"
#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/logic/game/game_event_data.h"
#include "game/ui/popup/args/monster_pet_detail_arg.h"
#include "game/ui/popup/args/pet_detail_arg.h"
#include "game/ui/popup/args/pet_select_take_arg.h"
#include "game/ui/screen.h"

namespace packbound::contents::character_manage {
namespace view {
class layer_land;
}
namespace pet_inventory::info {
class info_cube;
}
namespace inventory::info {
class info_equipment;
}
class pet_stat;
namespace pet_inventory::slot {
class slot_list;
}
} // namespace packbound::contents::character_manage

namespace packbound::contents::pet_select::pet_select_take {
namespace pet {
class pet_manage;
}
namespace view {
class character_view;
}
} // namespace packbound::contents::pet_select::pet_select_take

namespace packbound::ui::popups {

/// The character screen's stage with one pet on it, and its parts beneath, which only look: the frame of the pet
/// views. A subclass says which pet stands there and what the parts show.
class pet_view : public popup_base {
public:
    pet_view() : popup_base(true, true, 1, BACKDROP) {}

protected:
    static constexpr theme::color BACKDROP = 0x1C190F;

    /// The pet on the stage.
    virtual int pet_index() const = 0;
    /// Without it the view closes at once.
    virtual bool has_subject() const;
    /// Fills the parts for the pet, and shows its stats.
    virtual void show_stat(int in_pet_index) = 0;
    virtual void show_skill(int in_pet_index) = 0;
    /// Builds the parts in their room.
    virtual void build_parts(const engine::rect& in_room) = 0;
    /// Where the parts stand: the character screen's sheet unless a view says otherwise; and the height of the
    /// unit's feet.
    virtual engine::rect parts_room() const;
    virtual double feet_y() const = 0;
    /// Adds the stage the pet stands on, at its place; its menu events reach the view.
    virtual engine::sprite* add_view();
    /// The parts are made after the close button, over all else, once the build is complete.
    virtual bool builds_parts_last() const { return false; }
    /// Fills what else the view shows, after the stats and before it listens.
    virtual void fill_rest() {}

    void refresh() override;
    void onHide() override;
    /// Listens to the stage, and to touches on pets.
    void start_listening();
    void play_music();
    /// A touch on the figure or on a pet's card brings the stats back.
    virtual void on_touch_unit(const std::optional<character_id>& in_unit);
    /// The equipment icon leads nowhere unless a view says otherwise.
    virtual void show_gear(int /*in_pet_index*/) {}

    /// The character screen's land with the pet, its figure holder and its marks.
    /// The background picture.
    engine::ref<engine::image> img_bg_layer_;
    engine::ref<contents::character_manage::view::layer_land> layer_land_;

private:
    void init() override;
    void init_contents() override;
    void build(const std::string& in_path, engine::texture* in_background);
    void on_select_menu(int in_menu);

    /// The stage whose menu marks the view hears once it shows.
    engine::sprite* stage_ = nullptr;
};

/// A pet's own stats at level 1, or its skill: one panel at a time in the upper part of the frame, over the ground
/// with the pet, which stands in its lower middle.
class pet_panels_view : public pet_view {
public:
    static constexpr engine::rect PANEL_ROOM{24, 112, 720, 400};
    static constexpr double FEET_Y = 812;

protected:
    engine::rect parts_room() const override { return PANEL_ROOM; }
    double feet_y() const override { return FEET_Y; }
    void build_parts(const engine::rect& in_room) override;
    void show_skill(int in_pet_index) override;
    /// The stat panel, built first of the panels.
    virtual engine::ref<contents::character_manage::pet_stat> make_stat(const engine::rect& in_room) = 0;

    engine::ref<contents::character_manage::pet_stat> stat_;
    engine::ref<contents::character_manage::pet::info::info_skill> info_skill_;
};

} // namespace packbound::ui::popups

namespace packbound::ui::popups::pet_detail {

/// Any pet of the table, owned or not, as the player would meet it.
class pet_detail : public popup_with<pet_detail_arg, pet_panels_view> {
public:
    /// The stat panel has no plate of its own, so its lines stand above the picture's beam and its ability text just
    /// under it; the room ends short of the close button.
    static constexpr engine::rect PANEL_ROOM{24, 6, 640, 400};

    static pet_detail_arg sample_arg();

    /// Kept as `pet_index_`; a show without an argument keeps it.
    void set_arg(const pet_detail_arg& in_arg) override;

private:
    void on_dispose() override;
    engine::rect parts_room() const override { return PANEL_ROOM; }
    int pet_index() const override { return pet_index_; }
    engine::ref<contents::character_manage::pet_stat> make_stat(const engine::rect& in_room) override;
    void show_stat(int in_pet_index) override;

    /// The character screen's panel of a pet not owned.
    engine::ref<contents::character_manage::pet::stat::stat_not_have> stat_not_have_;
    /// The pet shown; -1 before the first and after disposal.
    int pet_index_ = -1;
};

} // namespace packbound::ui::popups::pet_detail
