/*
 * Builds the card library in a chain of loads: init asks for the backdrop, its handler asks for
 * the hub picture, and that handler makes the group and asks for the atlas, on which init_contents
 * then draws. A missing backdrop is tolerated, while a missing hub picture ends the load. At each
 * show the figures start, the pets are placed, the stat popup is hidden and the music is
 * requested; hide undoes the last two and stops the figures. Disposal first withdraws the picture
 * callbacks.
 */
#include "game/ui/popups/deck_home/deck_home.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/log/log.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/deck_home/btn.h"
#include "game/ui/popups/deck_home/noel.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::deck_home {
namespace {

// In the scene, the part of the picture that the shortest screen shows, which stands in the middle of the screen; the
// titles and the close button keep to the screen's top.
constexpr const char* BACKDROP_PICTURE = "full_img/character_manage/bg.jpg";
constexpr const char* HUB_PICTURE = "full_img/deck_home/bg.jpg";
constexpr double SCENE_HEIGHT = theme::MIN_SCREEN_HEIGHT;
// Title and subtitle share the centre line x = 384 with Noel, the hero and the pets: 144 + 480 / 2
// and 184 + 400 / 2.
constexpr engine::rect TITLE{144, 96, 480, 56};
constexpr engine::rect SUBTITLE{184, 154, 400, 36};
constexpr engine::point CLOSE_CENTER{718, 90};
constexpr double CLOSE_SIZE = 64;
constexpr engine::point NOEL_PLACE{384, 420};
constexpr engine::point HELP_PLACE{476, 196};
constexpr engine::point HERO_PLACE{384, 600};
// One place for each position in the pet list, in a column under the hero with steps of 124: 600 +
// 124 = 724, then 848 and 972. Adding a place also raises the limit in place_pets, which takes it
// from this array's size.
constexpr engine::point PET_PLACES[] = {{384, 724}, {384, 848}, {384, 972}};
constexpr engine::point MANAGE_DOOR{32, 408};
constexpr engine::point ALBUM_DOOR{528, 560};
constexpr engine::point SHOP_DOOR{32, 716};

// The id is captured by value, so the callback stays valid after this function has returned.
engine::callback<> opening(engine::object* in_owner, unsigned in_popup_id) {
    return {in_owner, [in_popup_id] {
                play_click();
                popup_manager::getInstance().show(in_popup_id);
            }};
}

} // namespace

deck_home::deck_home() : popup_base(true, true, 1) {}
// The header only forward-declares the figures and doors it holds by reference, so the destructor
// is defined here, where their types are complete.
deck_home::~deck_home() = default;

void deck_home::init() {
    show_loading_circle(*this);
    // Failure goes to the same handler as success, with a null picture, so the chain goes on to
    // the hub picture either way.
    file_loader::getInstance().load_img(
        img_path(BACKDROP_PICTURE), {this, &deck_home::on_backdrop_loaded},
        {this, [this](const std::string& in_url) { on_backdrop_loaded(in_url, nullptr); }}, true);
}

void deck_home::on_backdrop_loaded(const std::string&, engine::texture* in_picture) {
    // Without it the backdrop stays plain dark.
    if (in_picture && img_dark_) {
        // Both sizes are read before the texture is replaced, because the scale must stretch the
        // new picture over the area the dark image covered. An area 1536 wide with a picture 768
        // wide gives a horizontal scale of 2; the two axes are scaled separately, so the
        // proportions may change.
        const double width = img_dark_->width(), height = img_dark_->height();
        img_dark_->set_texture(in_picture);
        img_dark_->set_scale(width / in_picture->width(), height / in_picture->height());
        img_dark_->set_color(theme::WHITE);
    }
    file_loader::getInstance().load_img(
        img_path(HUB_PICTURE), {this, &deck_home::on_picture_loaded},
        {this, [this](const std::string& in_url) { on_picture_loaded(in_url, nullptr); }}, true);
}

void deck_home::on_picture_loaded(const std::string&, engine::texture* in_picture) {
    // Like a missing atlas: the hub is given up and the player told.
    if (!in_picture) return fail_load(*this);
    // The group comes first because the picture is put into it, and the picture must stand before
    // init_contents runs, which measures from its height.
    init_group();
    // The picture is the popup's ground: its size is the popup's area, which the base centres on the screen.
    img_bg_ = ui_util::init_img_using_texture(group_, in_picture);
    make_named_atlas(*this, "popups/deck_home/deck_home");
}

// Half of the picture's surplus height lies above the scene. If the picture were 1600 high and the
// scene 1000, it would begin at 300. Truncation keeps the offset whole.
double deck_home::scene_top() const { return std::trunc((img_bg_->height() - SCENE_HEIGHT) / 2); }

// Two origins are in use: top follows the screen's height, while scene is fixed in the picture.
// With a picture 1600 high, a scaled screen of 1200 and a scene of 1000, top is 200 and scene is
// 300. On a screen taller than the picture, top turns negative and the titles move above the
// picture's edge.
void deck_home::init_contents() {
    // Drawn after the picture, but measured from the top of the screen, where the base will put the centred picture.
    const double top = -std::trunc((enums::HEIGHT() / scale_y() - img_bg_->height()) * 0.5);
    const double scene = scene_top();
    txt_title_ =
        kit::add_text(group_, engine::rect{TITLE.x, top + TITLE.y, TITLE.width, TITLE.height},
                      lang_text(lang_enum::DECK_HOME), theme::text_style{theme::SIZE_TITLE, theme::LIGHT}.titled());
    txt_sub_title_ =
        kit::add_text(group_, engine::rect{SUBTITLE.x, top + SUBTITLE.y, SUBTITLE.width, SUBTITLE.height},
                      lang_text(lang_enum::SOMEWHERE), theme::text_style{theme::SIZE_SMALL, theme::LIGHT}.titled());
    // The figures join the group before the buttons, and place_pets relies on the close button's
    // index to slot the pets in between.
    init_figures(scene);
    const auto close = [this] {
        if (!claim_click(*this)) return;
        play_click();
        hide();
    };
    // The button is placed by its corner, so half its size comes off the centre: x is 718 - 32 =
    // 686.
    btn_close_ = ui_util::init_btn(group_, common_atlas(), embed_image_common_name::btn_close2, "", {this, close},
                                   CLOSE_CENTER.x - CLOSE_SIZE / 2, top + CLOSE_CENTER.y - CLOSE_SIZE / 2, true);
    btn_help_ = ui_util::init_btn(group_, atlas_, "btn_question", "", opening(this, popup_enums::POPUP_DECK_HOME_HELP),
                                  HELP_PLACE.x, scene + HELP_PLACE.y, true);
    btn_manage_ = add_door<btn::btn_manage>("btn_inventory", {MANAGE_DOOR.x, scene + MANAGE_DOOR.y});
    btn_album_ = add_door<btn::btn_album>("btn_album", {ALBUM_DOOR.x, scene + ALBUM_DOOR.y});
    btn_card_shop_ = add_door<btn::btn_card_shop>("btn_card_market", {SHOP_DOOR.x, scene + SHOP_DOOR.y});
    complete_init();
}

void deck_home::init_figures(double in_scene_top) {
    noel_ = group_->add_child(engine::make<noel>());
    noel_->set_position(NOEL_PLACE.x, in_scene_top + NOEL_PLACE.y);
    hero_ = group_->add_child(engine::make<obj::hero::hero>(false));
    hero_->set_position(HERO_PLACE.x, in_scene_top + HERO_PLACE.y);
    hero_->set_touchable(false);
    hero_->hide_hp_gauge();
    hero_->hide_mp_gauge();
    hero_->show_back();
    pet_list_ = engine::make<obj::pet_list>(group_, false);
}

template <class Door> Door* deck_home::add_door(std::string_view in_frame, engine::point in_place) {
    // A missing frame ends here, so this hub has no door that consists of a caption alone.
    engine::texture* const picture = atlas_->get_texture(in_frame);
    if (!picture) return nullptr;
    Door* const door = group_->add_child(engine::make<Door>(picture));
    door->set_position(in_place.x, in_place.y);
    return door;
}

void deck_home::place_pets() {
    pet_list_->refresh(false, false, false);
    const double scene = scene_top();
    for (const engine::ref<obj::pet::pet>& companion : pet_list_->items()) {
        // The place follows the pet's position in the list, not the order of this loop.
        const int position = pet_list_->get_list_index(companion->index());
        // Positions 0 to 2 have a place; a pet at -1 or 3 is skipped, which also keeps the array
        // from being read out of bounds.
        if (position < 0 || position >= static_cast<int>(std::size(PET_PLACES))) continue;
        companion->set_position(PET_PLACES[position].x, scene + PET_PLACES[position].y);
        // Made at each show, so after the buttons: they stand under the hero, below the close button and the doors.
        if (btn_close_) group_->set_child_index(companion.get(), group_->child_index(btn_close_.get()));
        companion->set_touchable(false);
        companion->hide_hp_gauge();
        companion->show_front();
    }
}

bool deck_home::show(popup_arg in_arg) {
    // When the base refuses, nothing below has started, so the stat popup and the music stay as
    // they were.
    if (!popup_base::show(in_arg)) return false;
    remove_click_event();
    noel_->show();
    hero_->show();
    place_pets();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    logic::log::log::getInstance().track_page_view(logic::log::log_enum::PATH_DECK_HOME);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_OUTGAME_BGM);
    return true;
}

bool deck_home::hide(bool in_use_tween) {
    popup_base::hide(in_use_tween);
    // The figures are null until the contents are built, and a hide may come before that.
    if (noel_) noel_->hide();
    if (hero_) hero_->hide();
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_STOP_OUTGAME_BGM);
    return true;
}

void deck_home::onHide() {
    popup_base::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

void deck_home::on_dispose() {
    // A picture still on its way must not build a hub that is gone.
    file_loader& files = file_loader::getInstance();
    // These callbacks are rebuilt from the same object and method pairs that the loads were given,
    // so a change of handler in init or on_backdrop_loaded must be repeated here.
    files.reset_callback(file_loader::img_callback{this, &deck_home::on_backdrop_loaded});
    files.reset_callback(file_loader::img_callback{this, &deck_home::on_picture_loaded});
    txt_title_.dispose_and_reset();
    txt_sub_title_.dispose_and_reset();
    btn_close_.dispose_and_reset();
    btn_help_.dispose_and_reset();
    btn_manage_.dispose_and_reset();
    btn_album_.dispose_and_reset();
    btn_card_shop_.dispose_and_reset();
    noel_.dispose_and_reset();
    hero_.dispose_and_reset();
    pet_list_.dispose_and_reset();
    popup_base::on_dispose();
}

} // namespace packbound::ui::popups::deck_home
