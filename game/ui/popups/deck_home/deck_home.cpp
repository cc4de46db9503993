#include "game/ui/popups/deck_home/deck_home.h"

#include "game/common_lib/image/embed_image_names.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/log/log.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/logic/pet_manager.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/ui/popups/deck_home/noel.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups {
namespace {

// In the scene, which stands in the middle of the screen. The titles stand below the currency bar that the deck
// management brings, and they and the close button lie under that screen's panel, whose own close button covers this
// one, so that one close button shows at a time.
constexpr engine::rect SCENE{0, 0, enums::WIDTH, theme::MIN_SCREEN_HEIGHT};
constexpr engine::rect TITLE{144, 96, 480, 56};
constexpr engine::rect SUBTITLE{184, 154, 400, 36};
constexpr engine::point CLOSE_CENTER{718, 90};
constexpr double CLOSE_SIZE = 64;
constexpr engine::rect PICTURE = kit::centered(SCENE, enums::WIDTH, 1708);
constexpr engine::point NOEL_PLACE{384, 420};
constexpr engine::point HELP_PLACE{476, 196};
constexpr engine::point HERO_PLACE{384, 600};
constexpr engine::point PET_PLACES[] = {{384, 724}, {384, 848}, {384, 972}};
constexpr engine::point MANAGE_DOOR{32, 408};
constexpr engine::point ALBUM_DOOR{528, 560};
constexpr engine::point SHOP_DOOR{32, 716};
constexpr engine::rect DOOR_LABEL{0, 196, 208, 48};
constexpr double DOOR_LABEL_SIZE = 18;
/// The label's lines stand closer than the font's own spacing.
constexpr double DOOR_LABEL_LEADING = -7;

constexpr int TAB_DECK_SHOP = 0;

engine::callback<> opening(engine::object* in_owner, int in_popup_id) {
    return {in_owner, [in_popup_id] {
                play_click();
                popup_manager::getInstance().show(in_popup_id);
            }};
}

void open_deck_manage() {
    play_click();
    logic::deck::deck_manager::getInstance().show_deck_manage(TAB_DECK_SHOP, logic::deck::deck_enum::TYPE_BOSS);
}

} // namespace

deck_home::deck_home() : popup_base(true, true, 1) {}
deck_home::~deck_home() = default;

void deck_home::init_contents() {
    init_group();
    group_width_ = enums::WIDTH;
    group_height_ = enums::HEIGHT();
    scene_ = ui_util::init_sprite(group_, 0, std::trunc((group_height_ - SCENE.height) / 2));
    kit::add_pic(scene_, PICTURE)->set_pic_using_url({}, enums::img_path("full_img/deck_home/bg.jpg"), true);
    init_figures();

    ui_util::init_btn(scene_, atlas_, "btn_question", opening(this, popup_enums::POPUP_DECK_HOME_HELP), HELP_PLACE.x,
                      HELP_PLACE.y);
    add_door("btn_inventory", MANAGE_DOOR, lang_enum::CARD_MANAGE, {this, [] { open_deck_manage(); }});
    add_door("btn_album", ALBUM_DOOR, lang_enum::DECK_ALBUM, opening(this, popup_enums::POPUP_ALBUM));
    add_door("btn_card_market", SHOP_DOOR, lang_enum::CARD_SHOP, opening(this, popup_enums::POPUP_CARD_MANAGE));

    kit::add_text(scene_, TITLE, lang_text(lang_enum::DECK_HOME), theme::TITLE);
    kit::add_text(scene_, SUBTITLE, lang_text(lang_enum::SOMEWHERE), theme::LABEL.sized(theme::SIZE_SMALL));
    const auto close = [this] {
        if (!claim_click()) return;
        play_click();
        hide();
    };
    btn_close_ = ui_util::init_btn(scene_, common_atlas(), embed_image_common_name::btn_close2, {this, close},
                                   CLOSE_CENTER.x - CLOSE_SIZE / 2, CLOSE_CENTER.y - CLOSE_SIZE / 2);
    complete_init();
}

void deck_home::init_figures() {
    scene_->add_child(engine::make<noel>())->set_position(NOEL_PLACE.x, NOEL_PLACE.y);
    party_ = ui_util::init_sprite(scene_);
    party_->set_touchable(false);
    obj::hero* const visitor = party_->add_child(engine::make<obj::hero>(false));
    visitor->set_position(HERO_PLACE.x, HERO_PLACE.y);
    visitor->hide_hp_gauge();
    visitor->hide_mp_gauge();
    visitor->show_back();
    visitor->show();
    pet_list_ = engine::make<obj::pet_list>(party_, false);
    // A full bag leads from here to the character screen, and after a swap the list would line up for a battle.
    obj::pet_manager::getInstance().add_event_listener(obj::pet_manager::EVENT_REFRESH_SLOT, this,
                                                       &deck_home::place_pets);
}

void deck_home::add_door(std::string_view in_frame, engine::point in_place, int in_label_id,
                         engine::callback<> in_open) {
    engine::button* const door =
        ui_util::init_btn(scene_, atlas_, in_frame, std::move(in_open), in_place.x, in_place.y);
    if (door)
        kit::add_text(door->contents(), DOOR_LABEL, lang_text(in_label_id), theme::LABEL.sized(DOOR_LABEL_SIZE))
            ->set_leading(DOOR_LABEL_LEADING);
}

void deck_home::place_pets() {
    pet_list_->refresh(false, false, false);
    for (int position = 0; position < pet_list_->pet_count(); ++position) {
        obj::pet* const companion = pet_list_->get_pet_using_list_index(position);
        companion->set_position(PET_PLACES[position].x, PET_PLACES[position].y);
        companion->hide_hp_gauge();
        companion->show_front();
    }
}

void deck_home::refresh() {
    remove_click_event();
    place_pets();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    logic::log::log::getInstance().track_page_view(logic::log::log_enum::PATH_DECK_HOME);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_OUTGAME_BGM);
}

bool deck_home::hide(bool in_use_tween) {
    if (!popup_base::hide(in_use_tween)) return false;
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_STOP_OUTGAME_BGM);
    return true;
}

void deck_home::on_dispose() {
    pet_list_.dispose_and_reset();
    popup_base::on_dispose();
}

} // namespace packbound::ui::popups
