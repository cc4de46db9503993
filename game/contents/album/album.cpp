#include "game/contents/album/album.h"

#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include <algorithm>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/font/font_finder.h"
#include "game/conf.h"
#include "game/logic/ability/ability_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_enum.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/deck/info/deck_info_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/stage_data/stage_data_enum.h"
#include "game/logic/story/story_data_manager.h"
#include "game/logic/story/story_manager.h"
#include "game/logic/story_note/story_note_data_manager.h"
#include "game/logic/story_note/story_note_manager.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/obj/pet/logic/data/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/model/unit_model.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/common/reward_slot/reward_slot.h"
#include "game/ui/common/tab/picture_tab.h"
#include "game/ui/popup/args/story_arg.h"
#include "game/ui/popups/deck_home/noel.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/vexel/decoration.h"
#include "game/ui/widgets/deck_brief.h"
#include "game/ui/widgets/touch_area.h"

#include "game/contents/album/deck/album_deck.h"
#include "game/contents/album/equipment/album_equipment.h"
#include "game/contents/album/monster/album_monster.h"
#include "game/contents/album/pet/album_pet.h"
#include "game/contents/album/story/album_story.h"

namespace packbound::contents::album {
namespace {

// The album's area is 768 x 1024, centred on the screen over the character screen's picture: the room with the guide
// and the talk panel above the ledge, the tabs' lists on the panelled wall, the desk with the five tabs at the foot.
constexpr double ALBUM_HEIGHT = 1024;
constexpr double BASE_ALPHA = 0.01;
constexpr engine::rect TALK_BOX{0, 0, 768, 262};
constexpr double LEDGE_Y = 246;
constexpr double DESK_Y = 848;
constexpr engine::point NOEL_FEET{130, 250};
constexpr engine::point CLOSE_PLACE{682, 14};
/// The main tabs stand on the desk.
constexpr double TAB_Y = DESK_Y + 14;
// A tab's part: its sub-tabs at the top, its list under them, its panel picture behind both.
constexpr double PART_Y = 292;
constexpr engine::point SUB_TAB_PLACE{24, 0};
constexpr double LIST_Y = 66;
constexpr double PET_LIST_Y = 24;
constexpr double LAYER_Y = 16;
} // namespace

noel_talk::noel_talk(const engine::texture_atlas* /*in_atlas*/) {
    img_bg_ = kit::init_rect(this, TALK_BOX, theme::BLACK, 0.5, true);
}

engine::ref<engine::image> add_layer(engine::container* in_part, const engine::texture_atlas* in_atlas) {
    return ui_util::init_img(in_part, in_atlas, "layer", 0, LAYER_Y);
}

void album_part_abstract::init_tab() {
    tab_ = add_child(engine::make<sub_tab_list>());
    tab_->set_position(SUB_TAB_PLACE.x, SUB_TAB_PLACE.y);
    init_tab_item();
}

void add_sub_tab(sub_tab_list* in_bar, const engine::texture_atlas* in_atlas, int in_type, int in_caption_id,
                 double in_font_size, double in_caption_y) {
    add_sub_tab(in_bar, in_atlas, in_type, lang_text(in_caption_id), in_font_size, in_caption_y);
}

void add_sub_tab(sub_tab_list* in_bar, const engine::texture_atlas* in_atlas, int in_type,
                 const std::string& in_caption, double in_font_size, double in_caption_y) {
    // Without its face picture the bar stands empty, and so does the list.
    engine::texture* const face = in_atlas ? in_atlas->get_texture("btn_tab") : nullptr;
    if (!face || !in_bar) return;
    in_bar->init_item(in_type, face, in_caption, in_font_size, in_caption_y);
}

bool album_part_abstract::add_event() {
    if (!list_obj_ || !list_part::add_event()) return false;
    if (tab_) tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &album_part_abstract::on_select_tab);
    return true;
}

bool album_part_abstract::remove_event() {
    if (!list_part::remove_event()) return false;
    if (tab_) tab_->remove_event_listener(tab_enum::EVENT_SELECT, this, &album_part_abstract::on_select_tab);
    return true;
}

engine::rect list_room(const sub_tab_list* in_bar, double in_height) {
    return {0, in_bar ? LIST_Y : PET_LIST_Y, enums::WIDTH(), in_height};
}

void album_part_abstract::show(int in_tab) {
    add_event();
    reset(in_tab);
    set_visible(true);
}

bool album_part_abstract::hide() {
    remove_event();
    set_visible(false);
    return true;
}

void album_part_abstract::on_dispose() {
    remove_event();
    // The sub-tab bar, then the list with its entries.
    tab_.dispose_and_reset();
    list_part::on_dispose();
}

bool reset_to(sub_tab_list* in_bar, int in_tab, int in_default_type) {
    const int type = in_tab == -1 ? in_default_type : in_tab;
    return in_bar && in_bar->reset(type);
}

// The backdrop's picture first, straight from its file, then the album's atlas.
void album::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    file_loader::getInstance().load_img(
        img_path("full_img/character_manage/bg.jpg"), {this, &album::on_backdrop_loaded},
        {this, [this](const std::string& in_url) { on_backdrop_loaded(in_url, nullptr); }}, true);
}

// The picture goes on the popup's own backdrop, tinted white so that it shows as it is; without it the album stands
// on black.
void album::on_backdrop_loaded(const std::string&, engine::texture* in_picture) {
    if (in_picture && img_dark_) {
        // The backdrop keeps its place and size, the picture filling it.
        const double width = img_dark_->width(), height = img_dark_->height();
        img_dark_->set_texture(in_picture);
        img_dark_->set_scale(width / in_picture->width(), height / in_picture->height());
        img_dark_->set_color(theme::WHITE);
    }
    make_named_atlas(*this, "popups/album/album");
}

void album::set_arg(const album_arg& in_arg) {
    show_info_tab_ = in_arg.tab;
    show_info_sub_tab_ = in_arg.sub_tab;
}

void album::on_dispose() {
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &album::on_backdrop_loaded});
    if (tab_) tab_->remove_event_listener(tab_enum::EVENT_SELECT, this, &album::on_select_tab);
    for (engine::ref<engine::image>* picture : {&img_bg_top_, &img_bg_mid_, &img_bg_btm_}) picture->dispose_and_reset();
    btn_close_.dispose_and_reset();
    book_.dispose_and_reset();
    noel_.dispose_and_reset();
    talk_.dispose_and_reset();
    for (engine::ref<album_part_abstract>& part : part_vec_) part.dispose_and_reset();
    part_vec_.clear();
    select_part_.reset();
    tab_.dispose_and_reset();
    show_info_tab_ = -1;
    show_info_sub_tab_ = -1;
    popup_with::on_dispose();
}

void album::init_contents() {
    init_group();
    // Nearly clear, it sizes the album and catches touches.
    img_bg_ = kit::init_rect(group_, {0, 0, enums::WIDTH(), ALBUM_HEIGHT}, theme::BLACK, BASE_ALPHA, true);
    img_bg_mid_ = ui_util::init_img(group_, atlas_, "bg_mid");
    noel_ = group_->add_child(engine::make<ui::popups::noel>());
    noel_->set_position(NOEL_FEET.x, NOEL_FEET.y);
    talk_ = group_->add_child(engine::make<noel_talk>(atlas_.get()));
    talk_->hide();
    img_bg_top_ = ui_util::init_img(group_, atlas_, "bg_top", 0, LEDGE_Y);
    img_bg_btm_ = ui_util::init_img(group_, atlas_, "bg_btm", 0, DESK_Y);
    book_ = deco_util::init_deco(group_, "kinemo/deck_home/noel_book", "noel_book", 0, LEDGE_Y, false, 1, 1, "", "", {},
                                 -1, false);
    tab_ = group_->add_child(engine::make<tab::tab_list>(atlas_.get()));
    tab_->set_y(TAB_Y);
    if (engine::texture* const close = atlas_->get_texture("btn_close"))
        btn_close_ = kit::init_text_btn(group_, close,
                                        {this,
                                         [this] {
                                             if (!claim_click(*this)) return;
                                             play_click();
                                             hide();
                                         }},
                                        "", CLOSE_PLACE.x, CLOSE_PLACE.y);

    complete_init();
    // Once the frame is complete, each tab's part is made, placed in the lower area in front of everything, given its
    // list and hidden, in tab order.
    const auto add = [this](engine::ref<album_part_abstract> in_part) {
        in_part->set_y(PART_Y);
        group_->add_child(in_part.get());
        part_vec_.emplace_back(in_part);
        in_part->init_list();
        in_part->hide();
    };
    add(engine::make<album_equipment>(atlas_.get()));
    add(engine::make<album_deck>(atlas_.get()));
    add(engine::make<album_pet>(atlas_.get()));
    add(engine::make<album_monster>(atlas_.get()));
    add(engine::make<album_story>(atlas_.get()));
}

bool album::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    remove_click_event();
    tab_->add_event_listener(tab_enum::EVENT_SELECT, this, &album::on_select_tab);
    book_->show();
    noel_->show();
    // -1 asks for the first; any other id without a tab or sub-tab shows none.
    reset(show_info_tab_ == -1 ? 0 : show_info_tab_, show_info_sub_tab_ == -1 ? 0 : show_info_sub_tab_);
    return true;
}

bool album::reset(int in_tab, int in_sub_tab) {
    tab_->reset(in_tab);
    return select(in_tab, in_sub_tab);
}

bool album::select(int in_tab, int in_sub_tab) {
    if (in_tab < 0 || in_tab >= std::ssize(part_vec_) || select_part_ == part_vec_[in_tab]) return false;
    unselect();
    part_vec_[in_tab]->show(in_sub_tab);
    select_part_ = part_vec_[in_tab];
    talk_->show();
    return true;
}

void album::unselect() {
    if (select_part_) select_part_->hide();
}

void album::onHide() {
    // The fade has ended: the album goes invisible, its figures stop, and it leaves for good.
    popup_with::onHide();
    book_->hide();
    noel_->hide();
    tab_->remove_event_listener(tab_enum::EVENT_SELECT, this, &album::on_select_tab);
    popup_manager::getInstance().remove_item(id_of(*this));
}

} // namespace packbound::contents::album
