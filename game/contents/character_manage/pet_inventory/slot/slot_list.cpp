#include "game/contents/character_manage/pet_inventory/slot/slot_list.h"

#include "game/logic/cube/cube_manager.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/pet/logic/info/pet_info.h"
#include "game/obj/pet/logic/pet_enum.h"
#include "game/obj/unit/unit_enum.h"

namespace packbound::contents::character_manage::pet_inventory::slot {
namespace {

using obj::pet_enum::ACCESSORY2_EQIUP_ENABLE_LV;

/// The slot's size where the atlas lacks its ground.
constexpr double SLOT_SIZE = 112;
constexpr double LEVEL_CAPTION_HEIGHT = 26;
constexpr double LEVEL_CAPTION_RISE = 9;

} // namespace

/// Takes touches also while empty.
class slot_cube : public inventory::slot::slot_abstract {
public:
    slot_cube() : slot_abstract(slot_list::TYPE_CUBE) {}

    /// Only a cube fills it; anything else empties it and answers false.
    bool set_info(stat_obj_info* in_item) override {
        if (!dynamic_cast<const cube_info*>(in_item)) {
            reset();
            return false;
        }
        inventory_index_ = in_item->inventory_index();
        item_pic_->set_item(in_item);
        return true;
    }

protected:
    /// The cube's picture, centred on the ground, drawn from its row by its grade, with the level's badge.
    void init_pic() override {
        item_pic_ = add_child(
            engine::make<item_icon>(inventory::slot::slot_face(img_bg_), "", nullptr, item_icon::CELL_PICTURE));
        item_pic_->set_touchable(false);
        item_pic_->marks_cube_by_grade = true;
        // The pet bag's cubes carry their level-51 mark over the picture's corner.
        item_pic_->cube_grade_lv_pos = engine::point{-6, -6};
    }
};

/// The hero's slot, taking touches also while empty.
class slot_acc : public character_manage::inventory::slot::slot {
public:
    explicit slot_acc(int in_type = slot_list::TYPE_ACC) : character_manage::inventory::slot::slot(in_type) {}
    bool is_enable_touch() const override { return true; }
};

class slot_acc2 : public slot_acc {
public:
    slot_acc2() : slot_acc(slot_list::TYPE_ACC2) {}

    /// The level at which it opens stands over the slot.
    void init(const engine::texture_atlas* in_atlas, std::string_view in_icon, double in_icon_x,
              double in_icon_y) override {
        slot_acc::init(in_atlas, in_icon, in_icon_x, in_icon_y);
        txt_lv_ = kit::add_text(
            this, {0, -LEVEL_CAPTION_RISE, inventory::slot::slot_face(img_bg_).width, LEVEL_CAPTION_HEIGHT},
            fill_text("{0}LV", ACCESSORY2_EQIUP_ENABLE_LV), theme::LABEL.sized(theme::SIZE_CAPTION));
    }

    /// Its level rule takes the place of the touch handling: below the level at which it opens, a touch that ends on
    /// its ground only tells the player why, without a sound.
    void onTouch(const engine::touch_event& in_touch) override {
        if (!ui_util::is_touch_end(in_touch, img_bg_) || !owner_) return;
        if (unit_lv < ACCESSORY2_EQIUP_ENABLE_LV) {
            notice_manager::getInstance().show_notice(lang_text(lang_enum::UNABLE_LV, ACCESSORY2_EQIUP_ENABLE_LV));
            return;
        }
        owner_->select(this);
        play_click();
    }

    int unit_lv = -1;

private:
    /// The level at which it opens, shown at every level.
    engine::ref<engine::text_field> txt_lv_;
};

slot_list::slot_list(const engine::texture_atlas* in_atlas) {
    // Choosing the selected slot without a touch selects it again; only a touch empties it.
    takes_off_only_by_touch = true;
    const engine::texture* const ground = in_atlas->get_texture("btn_type1");
    const double size = ground ? ground->height() : SLOT_SIZE;
    constexpr int COUNT = TYPE_ACC2 + 1;
    const double width = COUNT * (size + theme::GAP) - theme::GAP;
    const engine::rect strip{-width / 2, 0, width, size};
    const auto box = [&](int in_type) { return inventory::slot::slot_place(strip, in_type, COUNT, theme::GAP); };
    // Made left to right: cube, accessory, second accessory.
    add_slot(engine::make<slot_cube>(), in_atlas, "icon_equipment/cube", box(TYPE_CUBE));
    add_slot(engine::make<slot_acc>(), in_atlas, "icon_equipment/accessory", box(TYPE_ACC));
    add_slot(engine::make<slot_acc2>(), in_atlas, "icon_equipment/accessory", box(TYPE_ACC2));
}

namespace {

/// The row's slots are the three it made, in their type's place.
inventory::slot::slot_abstract& slot_at(const std::vector<engine::ref<inventory::slot::slot_base>>& in_slots,
                                        int in_type) {
    return static_cast<inventory::slot::slot_abstract&>(*in_slots.at(static_cast<std::size_t>(in_type)));
}

} // namespace

bool slot_list::refresh(const obj::pet_info* in_pet) {
    if (!in_pet) return false;
    pet_index_ = in_pet->index();
    for (int type = TYPE_CUBE; type <= TYPE_ACC2; ++type) refresh_slot(slot_at(slots(), type), *in_pet);
    return true;
}

bool slot_list::refresh_current_item(const obj::pet_info* in_pet) {
    if (!in_pet || !select_item_) return false;
    inventory::slot::slot_abstract& current = slot_at(slots(), select_item_->type());
    refresh_slot(current, *in_pet);
    current.select();
    return true;
}

void slot_list::selected_by_touch(int in_type) {
    game_manager::getInstance().dispatch_event(game_enum::EVENT_SLOT_TOUCH,
                                               {in_type, slot_at(slots(), in_type).inventory_index()});
}

bool slot_list::take_off(int in_type) {
    using logic::equipment::equipment_enum;
    const bool took = in_type == TYPE_CUBE
                          ? logic::cube::cube_manager::getInstance().set_equip(pet_index_, -1, true, true)
                          : logic::equipment::equipment_manager::getInstance().set_equip(
                                in_type == TYPE_ACC ? equipment_enum::TYPE_ACCESSORY : equipment_enum::TYPE_ACCESSORY2,
                                obj::unit_enum::UNIT_TYPE_PET, pet_index_, -1, true, true);
    return took;
}

void slot_list::refresh_slot(inventory::slot::slot_abstract& in_slot, const obj::pet_info& in_pet) {
    using logic::equipment::equipment_enum;
    const obj::unit_equipment_info& worn = in_pet.equipment_info();
    // A slot whose item is not found is reset: mark hidden, nothing shown.
    const auto show = [&in_slot](stat_obj_info* in_item) {
        if (in_item)
            in_slot.set_info(in_item);
        else
            in_slot.reset();
    };
    // The second ring's slot is a kind of the ring's, so it is asked for first.
    if (auto* const acc2 = dynamic_cast<slot_acc2*>(&in_slot)) {
        acc2->unit_lv = in_pet.level();
        show(obj::worn_piece(worn, equipment_enum::TYPE_ACCESSORY2));
    } else if (dynamic_cast<slot_acc*>(&in_slot)) {
        show(obj::worn_piece(worn, equipment_enum::TYPE_ACCESSORY));
    } else if (dynamic_cast<slot_cube*>(&in_slot)) {
        show(obj::worn_cube(in_pet));
    }
}

void slot_list::on_dispose() {
    for (inventory::slot::slot_base* const entry : slots()) entry->dispose();
    // The row forgets its selection, then the pet.
    slot_row::on_dispose();
    pet_index_ = -1;
}

} // namespace packbound::contents::character_manage::pet_inventory::slot
