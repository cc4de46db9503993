#include "game/contents/character_manage/view/layer_land.h"

#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/unit/unit_enum.h"
#include "game/tutorial/tutorial_manager.h"

namespace packbound::contents::character_manage {
namespace {

constexpr engine::point GROUND_CORNER{-320, -56};
constexpr double ICON_DISTANCE = 222;
constexpr double LEFT = -1;
constexpr double MIDDLE = 0;
constexpr double RIGHT = 1;
constexpr double UNIT_RING_SCALE = 1.5;
// The duel editor's captions: its own red words in a box below each emblem's ring.
constexpr theme::color DUEL_CAPTION_COLOR = 0xFF0000;
constexpr const char* DUEL_SKILL_CAPTION = "스킬";
constexpr const char* DUEL_EQUIPMENT_CAPTION = "장비";
constexpr engine::rect DUEL_CAPTION_BOX{-76, 66, 152, 32};
constexpr double DUEL_CAPTION_SIZE = 24;
// Where each emblem stands from its ring's middle; its picture is drawn to stand on the ring from there.
constexpr engine::point SKILL_EMBLEM_PLACE{10, -60};
constexpr engine::point EQUIPMENT_EMBLEM_PLACE{12, -78};

} // namespace

layer_land::layer_land(const engine::texture_atlas* in_atlas, double in_figure_scale, bool in_is_pvp_mode,
                       bool in_is_duel_editor) {
    engine::image* const ground = ui_util::init_img(this, in_atlas, "layer_btm", GROUND_CORNER.x, GROUND_CORNER.y);
    // The duel's ground is grey; its captions keep their red.
    if (ground && in_is_pvp_mode) ground->set_filter(engine::color_filter{.gray = true});
    land_obj_hero_ = ui_util::init_sprite(this);
    land_obj_pet_ = ui_util::init_sprite(this);
    // One set of icons at a time: the hero's until a pet is shown.
    land_obj_pet_->set_visible(false);

    using enum menu_icon::menu_id;
    add_icon(land_obj_hero_, MENU_ICON_HERO_STAT, engine::make<menu_icon_hero>(UNIT_RING_SCALE), MIDDLE);
    const auto skill = engine::make<menu_icon_skill>(toucher(MENU_ICON_SKILL));
    skill->set_emblem_place(SKILL_EMBLEM_PLACE);
    add_icon(land_obj_hero_, MENU_ICON_SKILL, skill, LEFT);
    add_icon(land_obj_pet_, MENU_ICON_PET, engine::make<menu_icon_pet>(UNIT_RING_SCALE), MIDDLE);
    pet_skill_icon_ = engine::make<menu_icon_pet_skill>(toucher(MENU_ICON_PET_SKILL));
    add_icon(land_obj_pet_, MENU_ICON_PET_SKILL, pet_skill_icon_, LEFT);
    engine::ref<menu_icon_emblem> equipment;
    for (const int menu : {MENU_ICON_INVENTORY, MENU_ICON_PET_INVENTORY}) {
        const auto icon = engine::make<menu_icon_inventory>(toucher(menu));
        icon->set_emblem_place(EQUIPMENT_EMBLEM_PLACE);
        if (menu == MENU_ICON_INVENTORY) equipment = icon;
        add_icon(menu == MENU_ICON_INVENTORY ? land_obj_hero_ : land_obj_pet_, menu, icon, RIGHT);
    }

    if (in_is_pvp_mode && !in_is_duel_editor)
        for (const int menu : {MENU_ICON_SKILL, MENU_ICON_INVENTORY})
            icons_[menu]->fix_caption_color(DUEL_CAPTION_COLOR);
    if (in_is_duel_editor) {
        set_menu_captions(DUEL_SKILL_CAPTION, DUEL_EQUIPMENT_CAPTION, DUEL_CAPTION_COLOR);
        for (menu_icon* const icon : {static_cast<menu_icon*>(skill.get()), static_cast<menu_icon*>(equipment.get())})
            icon->set_caption_box(DUEL_CAPTION_BOX, DUEL_CAPTION_SIZE);
    }
    character_ = add_child(engine::make<character>(in_is_pvp_mode));
    character_->set_scale(in_figure_scale);
}

void layer_land::add_icon(engine::sprite* in_set, int in_menu, menu_icon* in_icon, double in_side) {
    icons_[in_menu] = in_set->add_child(in_icon);
    in_icon->set_x(in_side * ICON_DISTANCE);
}

engine::callback<> layer_land::toucher(int in_menu) {
    return {this, [this, in_menu] { on_touch_icon(in_menu); }};
}

void layer_land::on_touch_icon(int in_menu) {
    select_icon_using_type(in_menu);
    dispatch_event(EVENT_SELECT_MENU, in_menu);
    play_click();
    auto& guide = tutorial::tutorial_manager::getInstance();
    if (in_menu == menu_icon::MENU_ICON_INVENTORY) guide.advance(tutorial::tutorial_enum::TYPE_EQUIPMENT_TAKE);
    if (in_menu == menu_icon::MENU_ICON_PET_INVENTORY) guide.advance();
}

void layer_land::set_menu_captions(std::string_view in_skill, std::string_view in_equipment, theme::color in_color) {
    for (const auto& [menu, caption] :
         {std::pair{menu_icon::MENU_ICON_SKILL, in_skill}, std::pair{menu_icon::MENU_ICON_INVENTORY, in_equipment}}) {
        icons_[menu]->set_text(caption);
        icons_[menu]->fix_caption_color(in_color);
    }
}

bool layer_land::select_icon_using_type(int in_menu) {
    // Each set of icons keeps its own selection: an id of the other set leaves it as it is.
    const auto set_of = [](int in_id) { return in_id < menu_icon::MENU_ICON_PET_SKILL; };
    for (int menu = 0; menu < std::ssize(icons_); ++menu)
        if (set_of(menu) == set_of(in_menu)) icons_[menu]->set_selected(menu == in_menu);
    return true;
}

bool layer_land::refresh() {
    if (!character_) return false;
    character_->set_visible(true);
    select_icon_using_type(menu_icon::MENU_ICON_HERO_STAT);
    return true;
}

bool layer_land::tuto_icon_find(int in_menu, const engine::rect& in_adjust) const {
    const engine::display_object* const icon = icons_[in_menu]->touch_area();
    if (!icon || !icons_[in_menu]->parent()->visible()) return false;
    const position root = ui_util::get_root_pos(icon);
    tutorial::tutorial_manager::getInstance().next_step(0, engine::rect{root.x + in_adjust.x, root.y + in_adjust.y,
                                                                        icon->width() + in_adjust.width,
                                                                        icon->height() + in_adjust.height});
    return true;
}

bool layer_land::tuto_equipment_btn_find() const {
    return tuto_icon_find(menu_icon::MENU_ICON_INVENTORY, {0, -80, -50, -40});
}

bool layer_land::tuto_pet_accessory_btn_find() const {
    return tuto_icon_find(menu_icon::MENU_ICON_PET_INVENTORY, {0, -70, -35, -70});
}

void layer_land::show_icons_of_hero(bool in_is_hero) {
    land_obj_hero_->set_visible(in_is_hero);
    land_obj_pet_->set_visible(!in_is_hero);
    select_icon_using_type(in_is_hero ? menu_icon::MENU_ICON_HERO_STAT : menu_icon::MENU_ICON_PET);
}

bool layer_land::refresh_character_hero(int in_full_set_index) {
    if (!character_->refresh({obj::unit_enum::UNIT_TYPE_HERO, in_full_set_index})) return false;
    show_icons_of_hero(true);
    return true;
}

bool layer_land::refresh_character_pet(int in_pet_index) {
    const obj::pet_data* const pet = obj::pet_table::getInstance().get_data_using_index(in_pet_index);
    if (!pet || !character_->refresh({obj::unit_enum::UNIT_TYPE_PET, in_pet_index})) return false;
    show_icons_of_hero(false);
    icons_[menu_icon::MENU_ICON_PET]->set_text(pet->job());
    pet_skill_icon_->set_info(pet->base_stat.skill_index);
    return true;
}

void layer_land::show_no_pet() {
    character_->clear();
    show_icons_of_hero(false);
}

} // namespace packbound::contents::character_manage
