/*
 * Builds the upper half of the duel loadout editor: a grey hero on a grey ground, with three
 * places around it of which one can be lit. A tap on an emblem runs a callback of `land_obj_hero`,
 * and the chosen menu id leaves the land as its `EVENT_SELECT_MENU`, which `character_view` sends
 * on as its own. A touch on the hero takes another path and is told through `game_manager`. Each
 * showing makes a new hero first, then announces it, then resets the places. On the way down,
 * listeners go before the objects they listen to.
 */
#include "game/contents/character_manage_pvp/view/view.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/font/font_finder.h"
#include "game/contents/character_manage/view/menu_icon.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/unit/unit_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"

namespace packbound::contents::character_manage_pvp::view {
namespace {

constexpr const char* SKELETON_FOLDER = "kinemo/inventory/";
// Set on the ground and on the character, and taken off both again in their `on_dispose`.
constexpr engine::color_filter GRAY{.gray = true};
// Where the hero's feet stand from the view's top left, which leaves room for the duel slots above, under the longest
// piece's set bonuses, and the tabs below.
constexpr engine::point FEET{248, 150};
constexpr engine::point GROUND_CORNER{-320, -56};
// Counted from the feet to either side. With the feet at x 248 the skill's ring has its middle at
// 248 - 222 = 26 in the view, the equipment's at 248 + 222 = 470.
constexpr double ICON_DISTANCE = 222;
// Centred under the ring.
constexpr engine::rect CAPTION_BOX{-76, 66, 152, 32};
constexpr double CAPTION_SIZE = 24;
constexpr theme::color CAPTION_COLOR = 0xFF0000;
constexpr const char* CAPTION_SKILL = "스킬";
constexpr const char* CAPTION_EQUIPMENT = "장비";
// The emblems stand where the hero screen's do, on the same pictures.
using shared_icon = character_manage::view::land_obj::menu_icon::menu_icon;

bool is_menu(int in_menu) {
    // Relies on the ids being consecutive: 0, 1 and 2 pass, while -1 and 3 do not. An id added
    // after the inventory needs the upper bound moved.
    return in_menu >= land_obj::menu_icon::MENU_ICON_HERO_STAT && in_menu <= land_obj::menu_icon::MENU_ICON_INVENTORY;
}

} // namespace

namespace land_obj::menu_icon {

// The ring is made here for every kind, so `select`, `unselect` and `hide` use it untested. The
// emblem exists only after `init_icon`, which the hero's place does not call, hence the null tests
// on `deco_icon_`.
menu_icon::menu_icon(engine::callback<> in_callback) : callback_(std::move(in_callback)) {
    deco_select_ = deco_util::init_deco(this, std::string(SKELETON_FOLDER) + "inventory_select_btm",
                                        "inventory_select_btm", 0, 0, false);
}

void menu_icon::init_icon(const char* in_skeleton, engine::point in_place, std::string_view in_caption) {
    // One name serves twice, as the file in the folder and as the skeleton in it:
    // "inventory_icon_skill" is loaded from "kinemo/inventory/inventory_icon_skill".
    deco_icon_ = deco_util::init_deco(this, std::string(SKELETON_FOLDER) + in_skeleton, in_skeleton, in_place.x,
                                      in_place.y, false);
    // The box starts 76 left of the ring's middle and is 152 wide, so its own middle falls on the
    // ring's; a new width needs an x of minus its half.
    txt_caption_ =
        ui_util::init_text(this, character_manage::view::land_obj::menu_icon::RING_MIDDLE.x + CAPTION_BOX.x,
                           CAPTION_BOX.y, CAPTION_BOX.width, CAPTION_BOX.height, CAPTION_SIZE, CAPTION_COLOR,
                           font_finder::title_font_vexel(), text_align_enum::CENTER, text_align_enum::CENTER);
    txt_caption_->set_text(in_caption);
    // The emblem takes touches once the caption stands under it.
    kit::on_tap(deco_icon_, {this, [this] { callback_(); }});
}

bool menu_icon::select() {
    // A selected emblem is made deaf, so a second tap on it does not run the callback again;
    // `unselect` gives the touch back.
    if (deco_icon_) deco_icon_->set_touchable(false);
    deco_select_->set_visible(true);
    return true;
}

bool menu_icon::unselect() {
    if (deco_icon_) deco_icon_->set_touchable(true);
    deco_select_->set_visible(false);
    return true;
}

void menu_icon::show() {
    if (deco_icon_) deco_icon_->set_visible(true);
    set_visible(true);
}

// Puts the ring out as well, and `show` does not light it again: a place that comes back needs
// `select` to be lit.
void menu_icon::hide() {
    if (deco_icon_) deco_icon_->set_visible(false);
    deco_select_->set_visible(false);
    set_visible(false);
}

void menu_icon::on_dispose() {
    // Done while the emblem is still at hand, before `clear_deco` takes it. The hero's place has
    // no emblem to stop hearing.
    if (deco_icon_) deco_icon_->remove_event_listener(engine::TOUCH, deco_icon_.get());
    txt_caption_ = ui_util::clear_text(txt_caption_);
    deco_icon_ = deco_util::clear_deco(deco_icon_);
    deco_select_ = deco_util::clear_deco(deco_select_);
    sprite::on_dispose();
}

// The hero's place has no callback: the hero itself is touched.
menu_icon_hero::menu_icon_hero() : menu_icon({}) {}

menu_icon_skill::menu_icon_skill(engine::callback<> in_callback) : menu_icon(std::move(in_callback)) {
    // The base constructor has stored the callback by now, so it is in place before the emblem can
    // take a touch.
    init_icon("inventory_icon_skill", character_manage::view::land_obj::menu_icon::SKILL_EMBLEM_PLACE, CAPTION_SKILL);
}

menu_icon_inventory::menu_icon_inventory(engine::callback<> in_callback) : menu_icon(std::move(in_callback)) {
    init_icon("inventory_icon_equipment", character_manage::view::land_obj::menu_icon::EQUIPMENT_EMBLEM_PLACE,
              CAPTION_EQUIPMENT);
}

} // namespace land_obj::menu_icon

namespace land_obj {

land_obj_hero::land_obj_hero(const engine::texture_atlas* /*in_atlas*/, layer_land* in_owner) : hero_marks(in_owner) {
    // `hero_marks` counts in its own mark ids, while menu ids are what this editor passes around.
    // The check lets one stand for the other: renumbering either side stops the build instead of
    // lighting the wrong place.
    static_assert(MARK_HERO == menu_icon::MENU_ICON_HERO_STAT && MARK_SKILL == menu_icon::MENU_ICON_SKILL &&
                  MARK_INVENTORY == menu_icon::MENU_ICON_INVENTORY);
    // Each ring's middle at its place on the land: the hero's feet, and left and right of them.
    using character_manage::view::land_obj::menu_icon::stand_at;
    icon_hero_ = add_child(engine::make<menu_icon::menu_icon_hero>());
    stand_at(icon_hero_, 0);
    icon_skill_ =
        add_child(engine::make<menu_icon::menu_icon_skill>(engine::callback<>{this, &land_obj_hero::onTouchSkill}));
    stand_at(icon_skill_, -ICON_DISTANCE);
    icon_inventory_ = add_child(
        engine::make<menu_icon::menu_icon_inventory>(engine::callback<>{this, &land_obj_hero::onTouchInventory}));
    stand_at(icon_inventory_, ICON_DISTANCE);
}

void land_obj_hero::onTouchInventory() {
    // The touch is passed on before the tutorial advances. The skill's handler has no such
    // tutorial step.
    touched(menu_icon::MENU_ICON_INVENTORY);
    tutorial::advance_tutorial(tutorial::tutorial_enum::TYPE_EQUIPMENT_TAKE);
}

} // namespace land_obj

// The filter sits on the holder, not on the hero, so it outlasts each hero that `refresh`
// replaces.
character::character() { set_filter(GRAY); }

bool character::refresh(int /*in_unit_type*/, int /*in_index*/) {
    // The hero shown before goes before the new one is made.
    unit_.dispose_and_reset();
    stand_figure(*this, unit_, engine::make<obj::hero::hero>(true));
    return true;
}

void character::init() {
    fitting_figure::init();
    // Answers as soon as the touch begins, where the emblems wait for it to end on them. The
    // lambda captures nothing, so it does not depend on this object or on the hero of the moment.
    hear_touch_began(*this, [] {
        play_click();
        game_manager::getInstance().dispatch_event(game_enum::EVENT_TOUCH_CHARACTER_MANAGE_UNIT, std::nullopt);
    });
}

layer_land::layer_land(const engine::texture_atlas* in_atlas) {
    img_ = ui_util::init_img(this, in_atlas, "layer_btm", GROUND_CORNER.x, GROUND_CORNER.y);
    // Only the ground is greyed here. The character greys itself, and the places get no filter, so
    // their captions keep the red.
    if (img_) img_->set_filter(GRAY);
    // The places hold a plain pointer back to this land as their owner, and `on_dispose` clears
    // them before the land itself is done.
    land_obj_hero_ = add_child(engine::make<land_obj::land_obj_hero>(in_atlas, this));
    // The hero stands at its own size.
    character_ = add_child(engine::make<character>());
}

void character::on_dispose() {
    // Deaf to touches and to the pieces first, then the hero goes, then the grey.
    remove_event_listener(engine::TOUCH, this);
    stop_following_pieces(this);
    unit_.dispose_and_reset();
    set_filter(std::nullopt);
    // The pieces are let go above already.
    figure_holder::on_dispose();
}

void layer_land::on_dispose() {
    if (img_) img_->set_filter(std::nullopt);
    img_ = kit::clear(img_);
    character_ = kit::clear(character_);
    land_obj_hero_ = kit::clear(land_obj_hero_);
    sprite::on_dispose();
}

void layer_land::refresh_character_hero() {
    character_->refresh(obj::unit_enum::UNIT_TYPE_HERO,
                        logic::dress::full_set::full_set_manager::getInstance().current_full_set_index());
    land_obj_hero_->show();
}

void layer_land::refresh() {
    character_->show();
    land_obj_hero_->reset();
}

character_view::character_view(const engine::texture_atlas* in_atlas) {
    layer_land_ = add_child(engine::make<layer_land>(in_atlas));
    // The land's origin becomes the hero's feet, and all on it is placed from there: the ground's
    // corner at -320, -56 comes to -72, 94 in the view.
    layer_land_->set_position(FEET.x, FEET.y);
    layer_land_->add_event_listener(layer_land::EVENT_SELECT_MENU, this, &character_view::onSelectMenu);
}

bool character_view::refresh() {
    layer_land_->refresh_character_hero();
    // Sent between the two steps: the new hero is already made, but its place is selected only by
    // the call after this.
    dispatch_event(EVENT_SHOW_HERO_INFO);
    layer_land_->refresh();
    return true;
}

bool character_view::select_menu(int in_menu) {
    if (is_menu(in_menu)) layer_land_->select_icon_using_type(in_menu);
    return true;
}

void character_view::on_dispose() {
    // Comes before the clearing, so that no menu event can reach this view while the land is taken
    // down.
    if (layer_land_) layer_land_->remove_event_listener(layer_land::EVENT_SELECT_MENU, this);
    layer_land_ = kit::clear(layer_land_);
    sprite::on_dispose();
}

void character_view::onSelectMenu(int in_menu) { dispatch_event(EVENT_SELECT_MENU, in_menu); }

} // namespace packbound::contents::character_manage_pvp::view
