#pragma once

#include "game/ui/popups/pet_detail/pet_detail.h"

namespace packbound::ui::popups::monster_pet_detail {

/// The stats of the pet behind a monster, at the monster's level: its picture, name line and six stat lines.
class monster_pet_stat : public contents::character_manage::pet_stat {
public:
    /// Its lines are white over the stage's picture.
    explicit monster_pet_stat(const engine::texture_atlas* in_atlas);

    /// Emptied first; false, and left empty, for a pet without a record.
    bool set_info(int in_pet_index, int in_level);
};

/// What the equipment part keeps after its base's fields: its panels, its slots, the atlas, then its pet and slot kind.
struct monster_pet_inventory_fields : contents::character_manage::manage_part_fields {
    using manage_part_fields::manage_part_fields;
    /// Made for the slots' pieces and kept hidden: a touched slot is only remembered.
    engine::ref<contents::character_manage::inventory::info::info_equipment> info_;
    engine::ref<contents::character_manage::pet_inventory::info::info_cube> cube_info_;
    engine::ref<contents::character_manage::pet_inventory::slot::slot_list> slot_;
    engine::ref<engine::texture_atlas> atlas_;
    int pet_index_ = -1;
    /// The slot kind last touched; -1 when none.
    int select_type_ = -1;
};

/// What the player's own pet of the monster's kind wears: the cube and the two accessories, to look at. A second touch
/// on a slot takes its piece off that pet.
class monster_pet_inventory : public contents::character_manage::manage_part_abstract_of<monster_pet_inventory_fields> {
public:
    explicit monster_pet_inventory(engine::texture_atlas* in_atlas);

    /// The slots of the player's own pet of that kind, with no slot selected; without one they keep what they showed.
    /// True.
    bool set_info(int in_pet_index);

protected:
    bool add_event() override;
    /// Deaf, with no picture of its own still queued; the piece panel and the slots go, then what the base holds.
    void on_dispose() override;
};

/// The monster and the pet behind it, held ahead of the frame's pictures and parts.
struct monster_pet_detail_fields {
    /// -1 before the first show and after disposal.
    int monster_pet_index_ = -1;
    int monster_lv_ = -1;
    int pet_index_ = -1;
};

/// The pet behind a monster that fights as one, at the monster's level.
class monster_pet_detail : private monster_pet_detail_fields,
                           public popup_taking<monster_pet_detail_arg, pet_panels_view<monster_pet_stat>> {
protected:
    /// Kept as the monster's index and level; a show without an argument keeps them.
    void set_arg(const monster_pet_detail_arg& in_arg) override;

private:
    void onHide() override;
    /// The pet behind the monster, found again at every fill.
    void begin_fill() override;
    int pet_index() const override;
    bool has_subject() const override;
    engine::ref<monster_pet_stat> make_stat() override;
    void build_parts(const engine::rect& in_room) override;
    void fill_panels() override;
    void show_stat() override;
    void show_skill() override;
    void show_gear() override;
    /// The frame's parts, then the equipment part; then the indices are forgotten.
    void free_parts() override;

    engine::ref<monster_pet_inventory> inventory_;
};

} // namespace packbound::ui::popups::monster_pet_detail
