#pragma once

#include "game/contents/character_manage/manage_part_abstract.h"
#include "game/contents/character_manage/pet/info_skill.h"
#include "game/contents/character_manage/pet/pet_stat.h"
#include "game/contents/character_manage/view/land_obj.h"
#include "game/contents/character_manage/view/layer_land.h"
#include "game/logic/game/game_event_data.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/panel_popup.h"
#include "game/ui/popup/args/monster_pet_detail_arg.h"
#include "game/ui/popup/args/pet_detail_arg.h"
#include "game/ui/popup/args/pet_select_take_arg.h"
#include "game/ui/popup/vexel/popup_taking.h"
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

/// Where the pet views' panels stand in the frame: their lines above the picture's beam and the ability text just
/// under it, short of the close button.
inline constexpr engine::rect PET_PANEL_ROOM{24, 6, 640, 400};

/// The character screen's stage with one pet on it, and its parts beneath, which only look: the frame of the pet
/// views. A subclass says which pet stands there, what it shows and what the parts show.
class pet_view : public panel_popup {
public:
    pet_view() : panel_popup(true, true, 1, BACKDROP) {}

protected:
    static constexpr theme::color BACKDROP = 0x1C190F;

    /// The first step of each fill, before the subject is looked up: a view that derives what it shows does it here.
    virtual void begin_fill() {}
    /// Without it the view closes at once.
    virtual bool has_subject() const { return true; }
    /// Fills the stage and the parts; the stats are shown.
    virtual void fill() {}
    virtual void show_skill() = 0;
    /// Builds the parts in their room.
    virtual void build_parts(const engine::rect& in_room) = 0;
    /// The height of the unit's feet.
    virtual double feet_y() const = 0;
    /// Adds the stage the pet stands on, at its place.
    virtual void add_view() = 0;
    /// The stage whose menu events reach the view once it shows; none before the build or after the parts are freed.
    virtual engine::sprite* stage() const = 0;
    /// The parts are made after the close button, over all else, once the build is complete.
    virtual bool builds_parts_last() const { return false; }

public:
    bool show(popup_arg in_arg = {}) override;

protected:
    /// Invisible, then deaf to the stage and to touches on pets.
    void onHide() override;
    /// A picture still on its way is no longer wanted; the background picture, the close button and the parts go
    /// before the base's backdrop, backing and group.
    void on_dispose() override;
    /// Frees what `build_parts` and `add_view` made, in the view's own order.
    virtual void free_parts() = 0;
    /// Listens to the stage, and to touches on pets, once until the view hides.
    void start_listening();
    void stop_listening();
    void play_music();
    /// Sent by each view as it closes, after its removal unless its own order says otherwise.
    void stop_music();
    /// A touch on the figure or on a pet's card.
    virtual void on_touch_unit(const std::optional<character_id>& in_unit) = 0;
    /// The equipment icon leads nowhere unless a view says otherwise.
    virtual void show_gear() {}

    /// The background picture.
    engine::ref<engine::image> img_bg_layer_;
    engine::ref<engine::button> btn_close_;

private:
    void init() override;
    void init_contents() override;
    void build(const std::string& in_path, engine::texture* in_background);
    void on_close_click();
    void on_select_menu(int in_menu);
    void keep_close(engine::button* in_close) override { btn_close_ = in_close; }
};

/// A pet's stats, or its skill: one panel at a time in the upper part of the frame, over the character screen's land
/// with the pet, which stands in its lower middle.
template <class Stat> class pet_panels_view : public pet_view {
protected:
    /// The pet on the land.
    virtual int pet_index() const = 0;
    bool has_subject() const override { return pet_row() != nullptr; }
    double feet_y() const override { return 812; }
    void add_view() override {
        layer_land_ = group_->add_child(engine::make<contents::character_manage::view::layer_land>(atlas_));
        layer_land_->set_position(enums::CENTER_X(), feet_y());
    }
    engine::sprite* stage() const override { return layer_land_.get(); }
    void build_parts(const engine::rect& in_room) override {
        stat_ = group_->add_child(make_stat());
        contents::character_manage::place_pet_stat(stat_, in_room);
        // The character screen's skill panel, which stands on the picture without a ground of its own.
        info_skill_ = group_->add_child(engine::make<contents::character_manage::pet::info::info_skill>(atlas_));
        // Each fill hides it until the skill icon asks for it.
        info_skill_->set_position(in_room.center().x, in_room.center().y);
    }
    /// The land shows the pet, whatever it answers; then the parts are filled.
    void fill() override {
        layer_land_->refresh_character_pet(pet_index());
        fill_panels();
    }
    virtual void fill_panels() = 0;
    /// The stat panel comes back, the other parts go.
    virtual void show_stat() = 0;
    void show_skill() override {
        info_skill_->show();
        stat_->hide();
    }
    /// A pet's touch lights the pet icon and brings the stats back, while the shown pet has its row.
    void on_touch_unit(const std::optional<character_id>& in_unit) override {
        if (!in_unit || in_unit->type != obj::unit_enum::UNIT_TYPE_PET || !pet_row()) return;
        layer_land_->select_icon_using_type(
            contents::character_manage::view::land_obj::menu_icon::menu_icon::MENU_ICON_PET);
        show_stat();
    }
    /// The stat panel, built first of the panels.
    virtual engine::ref<Stat> make_stat() = 0;
    /// The land layer, then the stat and skill panels.
    void free_parts() override {
        layer_land_.dispose_and_reset();
        stat_.dispose_and_reset();
        info_skill_.dispose_and_reset();
    }

    /// The character screen's land with the pet, its figure holder and its marks.
    engine::ref<contents::character_manage::view::layer_land> layer_land_;
    engine::ref<Stat> stat_;
    engine::ref<contents::character_manage::pet::info::info_skill> info_skill_;

private:
    const obj::pet_data* pet_row() const { return obj::pet_table::getInstance().get_data_using_index(pet_index()); }
};

} // namespace packbound::ui::popups

namespace packbound::ui::popups::pet_detail {

/// The pet shown, held ahead of the frame's pictures and parts.
struct pet_detail_fields {
    /// -1 before the first and after disposal.
    int pet_index_ = -1;
};

/// Any pet of the table, owned or not, as the player would meet it.
class pet_detail
    : private pet_detail_fields,
      public popup_taking<pet_detail_arg, pet_panels_view<contents::character_manage::pet::stat::stat_not_have>> {
protected:
    /// Kept as `pet_index_`; a show without an argument keeps it.
    void set_arg(const pet_detail_arg& in_arg) override;

private:
    void onHide() override;
    /// The parts go, then the pet is forgotten.
    void free_parts() override;
    int pet_index() const override { return pet_index_; }
    engine::ref<contents::character_manage::pet::stat::stat_not_have> make_stat() override;
    void fill_panels() override;
    void show_stat() override;
};

} // namespace packbound::ui::popups::pet_detail
