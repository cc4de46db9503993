#include "game/contents/blacksmith/blacksmith.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>
#include <utility>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/font/font_finder.h"
#include "game/contents/blacksmith/btn/btn.h"
#include "game/contents/blacksmith/counters.h"
#include "game/contents/blacksmith/ingredient/list.h"
#include "game/contents/blacksmith/reinforcement_stone/list.h"
#include "game/logic/blacksmith/reinforcement/reinforcement_info_manager.h"
#include "game/logic/ingredient/ingredient_info_manager.h"
#include "game/obj/hero/hero.h"
#include "game/obj/pet/ui/pet.h"
#include "game/obj/pet/ui/pet_list.h"
#include "game/stages/game/character/character_layer.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::contents::blacksmith {
namespace {

using logic::ingredient::ingredient_info_manager;

// From the top of the hall. The title stands under the currency bar's line, which the reinforcement, stat reset and
// shop screens show over the hall, and above the counters.
engine::point TITLE_CENTER() { return {enums::WIDTH() / 2, 88}; }
constexpr double TITLE_WIDTH = 420;
constexpr double TITLE_HEIGHT = 40;
constexpr double TITLE_SIZE = 20;
engine::point CLOSE_CENTER() { return {enums::WIDTH() - 52, 52}; }
/// The frame "btn/btn_close2" of the common atlas.
constexpr double CLOSE_SIZE = 64;
/// The counters' bar: the four ingredients' cells from its left, then the two items'.
constexpr engine::rect COUNTER_BAR{24, 112, 720, 120};
constexpr double ITEM_COUNTERS_X = 500;
constexpr engine::point POINT_PANEL{24, 248};
// From the bottom of the hall.
constexpr double BUTTON_BOTTOM = 40;
constexpr double BUTTON_SIZE = 168;
/// The frame "btn_question".
constexpr double HELP_SIZE = 72;

// On the hall's picture, which is the group.
constexpr engine::point HERO_PLACE{345, 475};
/// By the pet's place in the team; the later ones stand further back.
constexpr engine::point PET_PLACES[] = {{415, 420}, {375, 350}, {415, 280}};
/// The team stands a little smaller by the anvil than in battle.
constexpr double FIGURE_SCALE = 0.8;

struct deco_place {
    const char* name;
    engine::point place;
};
constexpr deco_place DECOS[] = {
    {"bs_croong", {715, 520}},    {"bs_poroong", {150, 620}},    {"bs_crystal", {660, 640}},
    {"bs_stone_red1", {90, 730}}, {"bs_stone_red2", {690, 760}}, {"bs_stone_red3", {560, 700}},
    {"bs_doll", {215, 570}},
};

constexpr const char* BACKDROP_PATH = "full_img/character_manage/bg.jpg";
constexpr const char* PICTURE_PATH = "full_img/blacksmith/bg.jpg";

enum door_position { DOOR_DISASSEMBLE, DOOR_MAKE, DOOR_REINFORCEMENT, DOOR_STAT_RESET, DOOR_COUNT };

void dress_backdrop(engine::image* in_backdrop, engine::texture* in_picture) {
    // Screens taller than the forge's picture see the house's room around it, not black bands.
    if (!in_picture || !in_backdrop || in_picture->width() <= 0 || in_picture->height() <= 0) return;
    // Covers the whole screen at the picture's own proportions, centred.
    const double scale = std::max(enums::WIDTH() / in_picture->width(), enums::HEIGHT() / in_picture->height());
    in_backdrop->set_texture(in_picture);
    in_backdrop->set_color(theme::WHITE);
    in_backdrop->set_scale(scale);
    in_backdrop->set_position(std::round((enums::WIDTH() - in_picture->width() * scale) / 2),
                              std::round((enums::HEIGHT() - in_picture->height() * scale) / 2));
}

} // namespace

blacksmith::blacksmith() : popup_base(true, true, 1) {}
blacksmith::~blacksmith() = default;

void blacksmith::init() {
    show_loading_circle(*this);
    // The forge goes on without a picture that cannot be read rather than leave the player waiting.
    file_loader::getInstance().load_img(img_path(BACKDROP_PATH), {this, &blacksmith::load_picture},
                                        {this, [this](const std::string& in_path) { load_picture(in_path, nullptr); }},
                                        true);
}

void blacksmith::load_picture(const std::string&, engine::texture* in_backdrop) {
    dress_backdrop(img_dark_.get(), in_backdrop);
    file_loader::getInstance().load_img(img_path(PICTURE_PATH), {this, &blacksmith::load_atlas},
                                        {this, [this](const std::string& in_path) { load_atlas(in_path, nullptr); }},
                                        true);
}

void blacksmith::load_atlas(const std::string&, engine::texture* in_picture) {
    init_group();
    // The hall's picture at its own size is the group, which the base centres on the screen; without it the group
    // keeps the shortest screen's size.
    group_width_ = enums::WIDTH();
    group_height_ = theme::MIN_SCREEN_HEIGHT;
    if (in_picture) img_bg_ = ui_util::init_img_using_texture(group_, in_picture, 0, 0);
    make_named_atlas(*this, "popups/blacksmith/blacksmith");
}

void blacksmith::init_contents() {
    for (const deco_place& deco : DECOS)
        deco_vec_.emplace_back(deco_util::init_deco(group_, std::string("kinemo/blacksmith/") + deco.name, deco.name,
                                                    deco.place.x, deco.place.y, true));
    character_layer_ = group_->add_child(engine::make<stages::character_layer>());
    unit_ = character_layer_->add_child(engine::make<obj::hero::hero>(false));
    unit_->remove_touch_event();
    unit_->hide_hp_gauge();
    unit_->hide_mp_gauge();
    unit_->show_front();
    unit_->set_position(HERO_PLACE.x, HERO_PLACE.y);
    unit_->set_scale(FIGURE_SCALE);
    pet_list_ = engine::make<obj::pet_list>(character_layer_, false);
    // Over the scene: the title, the counters and the point panel, then the close button, the two helps and the
    // doors.
    txt_title_ = ui_util::init_text(group_, TITLE_CENTER().x - TITLE_WIDTH / 2, TITLE_CENTER().y - TITLE_HEIGHT / 2,
                                    TITLE_WIDTH, TITLE_HEIGHT, TITLE_SIZE, theme::LIGHT,
                                    font_finder::title_font_vexel(), text_align_enum::CENTER, text_align_enum::CENTER);
    txt_title_->set_text(lang_text(lang_enum::TXT_BLACKSMITH_TITLE));
    ingredient_ = group_->add_child(engine::make<ingredient::list>());
    ingredient_->set_position(COUNTER_BAR.x, COUNTER_BAR.y + 12);
    reinforcement_stone_ = group_->add_child(engine::make<reinforcement_stone::list>(atlas_.get()));
    reinforcement_stone_->set_position(COUNTER_BAR.x + ITEM_COUNTERS_X, COUNTER_BAR.y + 12);
    reinforcement_point_stat_ = group_->add_child(engine::make<reinforcement_point_stat>());
    reinforcement_point_stat_->set_position(POINT_PANEL.x, POINT_PANEL.y);
    btn_close_ = ui_util::init_btn(group_, common_atlas(), embed_image_common_name::btn_close2, "",
                                   {this,
                                    [this] {
                                        if (!claim_click(*this)) return;
                                        play_click();
                                        hide();
                                    }},
                                   CLOSE_CENTER().x - CLOSE_SIZE / 2, CLOSE_CENTER().y - CLOSE_SIZE / 2, true);
    const double top = group_height_ - BUTTON_BOTTOM - BUTTON_SIZE;
    const engine::rect row{theme::MARGIN, top, enums::WIDTH() - 2 * theme::MARGIN, BUTTON_SIZE};
    // The doors stand side by side: disassembly, crafting, reinforcement, stat reset.
    const auto door_x = [&](int in_position) {
        const engine::rect cell = kit::column(row, in_position, DOOR_COUNT);
        return cell.x + (cell.width - BUTTON_SIZE) / 2;
    };
    // The helps of the reinforcement and the stat reset stand over their doors' corners, above the doors' tops.
    // They open without a click, as the question marks of the other screens do.
    const auto add_help = [&](int in_position, unsigned in_popup_id) {
        return ui_util::init_btn(group_, atlas_, "btn_question", "",
                                 {this, [in_popup_id] { popup_manager::getInstance().show(in_popup_id); }},
                                 door_x(in_position) + BUTTON_SIZE - HELP_SIZE, top - HELP_SIZE, true);
    };
    btn_reinforcement_help_ = add_help(DOOR_REINFORCEMENT, popup_enums::POPUP_BLACKSMITH_REINFORCEMENT_HELP);
    btn_stat_reset_help_ = add_help(DOOR_STAT_RESET, popup_enums::POPUP_BLACKSMITH_STAT_RESET_HELP);
    // A door whose picture the atlas lacks is left out.
    const auto add_door = [&]<class Door>(engine::ref<Door>& out_door, int in_position, std::string_view in_texture) {
        if (!atlas_ || !atlas_->find_texture(in_texture)) return;
        out_door = group_->add_child(engine::make<Door>(atlas_.get()));
        out_door->set_position(door_x(in_position), top);
    };
    add_door(btn_disassemble_, DOOR_DISASSEMBLE, "btn_disassemble");
    add_door(btn_make_, DOOR_MAKE, "btn_make");
    add_door(btn_reinforcement_, DOOR_REINFORCEMENT, "btn_reinforcement");
    add_door(btn_stat_reset_, DOOR_STAT_RESET, "btn_stat_reset");
    complete_init();
}

void blacksmith::add_event() {
    if (std::exchange(did_add_event_, true)) return;
    ingredient_info_manager::getInstance().add_event_listener(ingredient_info_manager::EVENT_REFRESH, this,
                                                              &blacksmith::refresh_ingredient_using_type);
    logic::blacksmith::reinforcement::reinforcement_info_manager::getInstance().add_event_listener(
        logic::blacksmith::reinforcement::reinforcement_info_manager::EVENT_REFRESH_POINT, this,
        [this] { reinforcement_point_stat_->refresh(); });
    reinforcement_stone_->add_event();
}

void blacksmith::remove_event() {
    if (std::exchange(did_add_event_, false)) {
        ingredient_info_manager::getInstance().remove_event_listener(ingredient_info_manager::EVENT_REFRESH, this);
        logic::blacksmith::reinforcement::reinforcement_info_manager::getInstance().remove_event_listener(
            logic::blacksmith::reinforcement::reinforcement_info_manager::EVENT_REFRESH_POINT, this);
    }
    if (reinforcement_stone_) reinforcement_stone_->remove_event();
}

bool blacksmith::show(popup_arg in_arg) {
    if (!popup_base::show(in_arg)) return false;
    add_event();
    remove_click_event();
    unit_->show();
    set_info();
    popup_manager::getInstance().hide(popup_enums::POPUP_STAT);
    return true;
}

void blacksmith::set_info() {
    play_bgm();
    ingredient_->refresh();
    reinforcement_stone_->refresh();
    refresh_pet();
    reinforcement_point_stat_->refresh();
    // Those further back stand higher up.
    character_layer_->sort();
}

void blacksmith::play_bgm() { sound_manager::getInstance().play_bgm(sound_enum::BGM_BLACKSMITH1); }

void blacksmith::refresh_pet() {
    pet_list_->refresh(false, false, false);
    for (obj::pet::pet* const companion : pet_list_->items()) {
        const int position = pet_list_->get_list_index(companion->index());
        if (position < 0 || position >= std::ssize(PET_PLACES)) continue;
        const engine::point place = get_pet_pos(position);
        companion->set_position(place.x, place.y);
        companion->set_touchable(false);
        companion->set_scale(FIGURE_SCALE);
        companion->hide_hp_gauge();
        companion->show_front();
    }
}

void blacksmith::refresh_ingredient_using_type(int in_type) { ingredient_->refresh_using_type(in_type); }

engine::point blacksmith::get_pet_pos(int in_list_index) { return PET_PLACES[in_list_index]; }

bool blacksmith::hide(bool in_use_tween) {
    popup_base::hide(in_use_tween);
    popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
    return true;
}

void blacksmith::on_dispose() {
    remove_event();
    // A hub closed while a picture is on its way is not called back.
    file_loader& files = file_loader::getInstance();
    files.reset_callback(file_loader::img_callback{this, &blacksmith::load_picture});
    files.reset_callback(file_loader::img_callback{this, &blacksmith::load_atlas});
    btn_close_ = kit::clear(btn_close_);
    btn_reinforcement_help_ = kit::clear(btn_reinforcement_help_);
    btn_stat_reset_help_ = kit::clear(btn_stat_reset_help_);
    txt_title_ = kit::clear(txt_title_);
    btn_disassemble_ = kit::clear(btn_disassemble_);
    btn_make_ = kit::clear(btn_make_);
    btn_reinforcement_ = kit::clear(btn_reinforcement_);
    btn_stat_reset_ = kit::clear(btn_stat_reset_);
    reinforcement_stone_ = kit::clear(reinforcement_stone_);
    reinforcement_point_stat_ = kit::clear(reinforcement_point_stat_);
    unit_ = kit::clear(unit_);
    if (pet_list_) {
        pet_list_->clear();
        pet_list_.dispose_and_reset();
    }
    character_layer_ = kit::clear(character_layer_);
    ingredient_ = kit::clear(ingredient_);
    for (engine::ref<decoration>& deco : deco_vec_) deco_util::clear_deco(deco.get());
    deco_vec_.clear();
    popup_base::on_dispose();
}

void blacksmith::onHide() {
    popup_base::onHide();
    unit_->hide();
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::contents::blacksmith
