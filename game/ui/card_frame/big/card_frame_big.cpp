/*
 * Draws the two sides of a large card: a front with picture, grade mark and text lines, and a back
 * made of one picture. Either side dispatches EVENT_LOADED when it has been built, and the front's
 * set_info refuses cards until then. The front leaves its picture to card_pic, which remembers the
 * address it last asked for and drops answers to an older one. Clearing the picture or the back
 * also withdraws its load callbacks, so a late answer does not reach a cleared object.
 */
#include "game/ui/card_frame/big/card_frame_big.h"

#include <algorithm>

#include "game/common_lib/file_loader/file_loader.h"
#include "game/common_lib/file_loader/file_loader_one_by_one.h"
#include "game/common_lib/font/font_finder.h"
#include "game/conf.h"
#include "game/logic/card/card_enum.h"
#include "game/logic/card/data/local_data.h"
#include "game/logic/card/info/card_info_manager.h"
#include "game/logic/deck/data/local_data.h"
#include "game/logic/deck/deck_manager.h"
#include "game/logic/stage_data/data/stage_data.h"
#include "game/logic/stage_data/stage_data_manager.h"
#include "game/logic/stage_reward/local_data.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"

namespace packbound {
namespace {

using logic::card::data::card_data;
using logic::card::info::card_info_manager;

constexpr engine::rect FACE{0, 0, card_frame_front::WIDTH, card_frame_front::HEIGHT};
constexpr position GRADE_BACK_POS{-18, 215};
constexpr position GRADE_POS{1, 226};
// The y here and in DECK_BOX is only a start; set_info moves both lines to the y of the card's
// look.
constexpr engine::rect TITLE_BOX{56, card_frame_front::TITLE_POS_Y_NORMAL, 267, 29};
constexpr engine::rect DECK_BOX{27, card_frame_front::DECK_PATH_POS_Y_NORMAL, 328, 80};
constexpr engine::rect TAKE_PATH_BOX{37, 450, 308, 44};
constexpr theme::text_style TITLE_STYLE{22, theme::BLACK};
constexpr theme::text_style TAKE_PATH_STYLE{16, theme::BLACK};
constexpr double DECK_TEXT_SIZE = 18;

// What differs between a normal and a boss face. The title format takes the card's name at {0}, so
// a boss called Ogre reads "-Ogre-".
struct face_look {
    const char* title_format;
    double title_y;
    double deck_y;
    theme::color deck_color;
};
constexpr face_look NORMAL_FACE{"{0}", card_frame_front::TITLE_POS_Y_NORMAL, card_frame_front::DECK_PATH_POS_Y_NORMAL,
                                card_frame_front::DECK_PATH_COLOR_NORMAL};
constexpr face_look BOSS_FACE{"-{0}-", card_frame_front::TITLE_POS_Y_BOSS, card_frame_front::DECK_PATH_POS_Y_BOSS,
                              card_frame_front::DECK_PATH_COLOR_BOSS};

const card_data* find_card(int in_index) {
    return logic::card::data::local_data::getInstance().get_data_using_index(in_index);
}

// A missing card counts as normal, so a back whose index finds no card gets the normal picture.
bool is_boss(const card_data* in_card) { return in_card && in_card->type == logic::card::card_enum::TYPE_BOSS; }

/// Empty when no deck holds the card.
std::string str_deck_place(int in_card_index) {
    const auto* const deck = logic::deck::data::local_data::getInstance().get_data_include_card(in_card_index);
    // No deck and a deck that does not know the card's place both end as -1, and so as an empty
    // line.
    const int order = deck ? deck->get_card_order(in_card_index) : -1;
    if (order == -1) return {};
    return lang_text(lang_enum::CARD_POS, deck->name(), order,
                     logic::deck::deck_manager::getInstance().str_progress(deck->index()));
}

/// The first floor that still gives the card; empty when the player holds one or none gives it.
std::string str_take_path(int in_card_index) {
    const auto* const record = card_info_manager::getInstance().get_item(in_card_index);
    if (record && record->count() > 0) return {};
    const auto& stages = logic::stage_data::stage_data_manager::getInstance();
    // The search only yields a place; the stage and its reward row are looked up again below, and
    // the path is given only if that row really lists this card.
    const auto place = stages.get_min_stage_level_data_include_reward(obj::reward_enum::TYPE_CARD, in_card_index, true);
    if (!place) return {};
    const auto* const stage = stages.get_data_using_level(place->level, place->stage_level);
    const auto* const rewards =
        stage ? logic::stage_reward::local_data::getInstance().get_data_using_index(stage->reward_index()) : nullptr;
    if (!rewards || !rewards->get_reward_data_using_type(obj::reward_enum::TYPE_CARD, in_card_index)) return {};
    return stages.str_take_path(place->level, place->stage_level);
}

/// The atlas that screens showing many faces load once and hand to each.
atlas_paths big_card_atlas() { return atlas_paths::of("popups/card_big/card_big"); }

/// An empty value only hides the line; its last text stays under it.
void show_text(engine::text_field* in_text, const std::string& in_value) {
    if (in_value.empty()) return in_text->set_visible(false);
    in_text->set_text(in_value);
    in_text->set_visible(true);
}

} // namespace

// Loads the picture through the one-by-one queue or directly; both answer in on_loaded. An empty
// address asks for nothing and leaves the picture hidden.
void card_pic::set_pic_using_url(const std::string& in_category, const std::string& in_url, bool in_is_one_by_one) {
    // The picture shown so far lets its texture go before the next is asked for.
    if (img_) {
        img_->set_visible(false);
        img_->set_texture(nullptr);
    }
    if (in_url.empty()) return;
    // Must be set before the request goes out, because on_loaded accepts only a texture whose
    // address equals it.
    url_ = in_url;
    if (in_is_one_by_one)
        file_loader_one_by_one::getInstance().add_load_img(in_category, in_url, {this, &card_pic::on_loaded}, true);
    else
        file_loader::getInstance().load_img(in_url, {this, &card_pic::on_loaded}, nullptr, true);
}

void card_pic::on_loaded(const std::string& in_url, engine::texture* in_texture) {
    // A direct load overtaken by a later address would show the older card.
    if (in_texture && in_url == url_) set_pic_using_texture(in_texture);
}

bool card_pic::set_pic_using_bitmap(int in_width, int in_height, std::span<const std::uint8_t> in_rgba) {
    return set_pic_using_texture(engine::texture::from_pixels(in_width, in_height, in_rgba));
}

// The image is made with the first texture and reused for later ones. Null gives false and leaves
// what is shown unchanged.
bool card_pic::set_pic_using_texture(engine::texture* in_texture) {
    if (!in_texture) return false;
    if (img_) {
        img_->set_texture(in_texture);
        img_->set_visible(true);
    } else {
        img_ = ui_util::init_img_using_texture(this, in_texture, 0, 0);
        img_->set_touchable(false);
    }
    return true;
}

void card_pic::hide() {
    if (img_) {
        img_->set_visible(false);
        img_->set_texture(nullptr);
    }
    // This hides the whole sprite, not just its image, so a new texture alone does not bring it
    // back; set_info calls show on the picture for that.
    set_visible(false);
}

bool card_pic::clear() {
    // Both loaders are told to forget this object, since either may hold a request. The queue is
    // asked by address, so this has to come before url_ is emptied.
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &card_pic::on_loaded});
    if (!url_.empty()) file_loader_one_by_one::getInstance().remove_item(url_, {this, &card_pic::on_loaded});
    url_.clear();
    if (img_) ui_util::clear_img(img_.get());
    img_.reset();
    return true;
}

void card_pic::on_dispose() {
    // A picture that its face cleared first has nothing left to cancel.
    if (!url_.empty() || img_) clear();
    sprite::on_dispose();
}

// Builds the face at once or after a short timer, from the atlas handed in or, if that is null,
// from one it loads itself.
card_frame_front::card_frame_front(engine::texture_atlas* in_atlas, bool in_builds_later) : atlas_(in_atlas) {
    // Bottom to top: the touch ground, the picture, the grade back and mark, the title, the deck line, the take path.
    const auto build = [this](engine::texture_atlas* in_built_from) {
        kit::init_rect(this, FACE, theme::BLACK, 0.01, true);
        pic_ = add_child(engine::make<card_pic>());
        ui_util::init_img(this, in_built_from, "grade_back", GRADE_BACK_POS.x(), GRADE_BACK_POS.y());
        // Both grade textures are kept, so set_info can switch the mark without the atlas, which
        // the face lets go of when it was handed in.
        texture_grade_pink_ = in_built_from->get_texture("grade_pink");
        texture_grade_blue_ = in_built_from->get_texture("grade_blue");
        img_grade_ = ui_util::init_img(this, in_built_from, "grade_blue", GRADE_POS.x(), GRADE_POS.y());
        txt_title_ = kit::add_text(this, TITLE_BOX, "", TITLE_STYLE);
        txt_deck_ = kit::add_text(this, DECK_BOX, "", {DECK_TEXT_SIZE, card_frame_front::DECK_PATH_COLOR_NORMAL});
        txt_take_path_ = kit::add_text(this, TAKE_PATH_BOX, "", TAKE_PATH_STYLE);
        // With an atlas handed in and in_builds_later false, this fires inside the constructor,
        // before a listener can be added; the face is then ready as soon as it is made.
        dispatch_event(EVENT_LOADED);
    };
    const auto start = [this, build] {
        // An atlas handed in stays its owner's: the face keeps only one it loaded itself.
        if (atlas_) return build(std::exchange(atlas_, nullptr).get());
        packbound::load_atlas(big_card_atlas(), {this, [this, build](engine::texture_atlas* in_loaded) {
                                                     // A face without its atlas never gets ready.
                                                     if (!in_loaded) return;
                                                     // Kept so that clear can release it along with the
                                                     // face.
                                                     atlas_ = in_loaded;
                                                     build(in_loaded);
                                                 }});
    };
    // The timer lets the constructor return first, so a listener added right afterwards hears
    // EVENT_LOADED.
    if (in_builds_later)
        building_.set_timeout({this, start}, 1);
    else
        start();
}

// Fills the face for a card, and may be called again to refresh it. Returns false and changes
// nothing for a null card or before the contents are built.
bool card_frame_front::set_info(const card_data* in_card, bool in_is_one_by_one, int in_count) {
    // The title is there once the contents are.
    if (!in_card || !txt_title_) return false;
    const face_look& look = is_boss(in_card) ? BOSS_FACE : NORMAL_FACE;
    txt_title_->set_text(fill_text(look.title_format, in_card->name()));
    txt_title_->set_y(look.title_y);
    txt_title_->set_visible(true);

    const int index = static_cast<int>(in_card->index);
    // The picture is requested only when the card changes; a repeated call for the same card
    // renews the texts and the grade mark without a reload.
    if (std::exchange(card_index_, index) != index) {
        pic_->set_pic_using_url(category_, conf::cdnurl() + in_card->filename_big, in_is_one_by_one);
        pic_->show();
    }

    // A count of -1 asks the card manager for the player's own; other negatives become 0. So 3
    // stays 3, and -5 is treated as none held.
    const int count = std::max(in_count == -1 ? card_info_manager::getInstance().get_count(index) : in_count, 0);
    // The take path shows only at count 0. str_take_path checks the player's record as well, so a
    // card that is held stays without a path even if the caller passes 0.
    show_text(txt_take_path_.get(), count == 0 ? str_take_path(index) : std::string());

    show_text(txt_deck_.get(), str_deck_place(index));
    txt_deck_->set_color(look.deck_color);
    txt_deck_->set_y(look.deck_y);

    engine::texture* const grade = is_boss(in_card) ? texture_grade_pink_.get() : texture_grade_blue_.get();
    // Without the wanted texture the mark keeps the one it has.
    if (img_grade_ && grade) img_grade_->set_texture(grade);
    return true;
}

bool card_frame_front::reset() {
    if (!txt_title_) return false;
    txt_title_->set_visible(false);
    txt_take_path_->set_visible(false);
    pic_->hide();
    // hide dropped the picture's texture, so the card must count as changed: the next set_info
    // then loads it again, even for the same index.
    card_index_ = -1;
    return true;
}

bool card_frame_front::clear() {
    // Read before txt_title_ is reset below, because it decides at the end what happens to the
    // atlas.
    const bool was_built = txt_title_ != nullptr;
    // Stops a delayed build that has not begun, which would otherwise fill the face after it was
    // cleared.
    building_.clear_timeout();
    // The images and texts go first, then the grade textures, then the picture with its pending request.
    if (pic_) pic_->remove_from_parent();
    // The picture was taken out just above, so this does not reach it and pic_->clear can still
    // cancel its request.
    remove_children(true);
    img_grade_.reset();
    txt_title_.reset();
    txt_deck_.reset();
    txt_take_path_.reset();
    texture_grade_pink_.reset();
    texture_grade_blue_.reset();
    if (pic_) pic_->clear();
    pic_ = kit::clear(pic_);
    // Once built, only an atlas that the face loaded is held here; before that it may still hold the caller's, which
    // stays the caller's.
    if (was_built)
        atlas_ = kit::clear(atlas_);
    else
        atlas_.reset();
    card_index_ = -1;
    category_.clear();
    return true;
}

// Shows the texture handed in, or loads the boss or normal back according to the card's index.
card_frame_back::card_frame_back(engine::texture* in_ready, int in_card_index) {
    set_touchable(true);
    // The timer's callback holds this reference, so the texture stays alive until it runs, even if
    // the caller lets go of it.
    const engine::ref<engine::texture> ready = in_ready;
    // Even a ready texture waits for the timer, so EVENT_LOADED comes after the constructor has
    // returned and the caller can listen for it.
    start_.set_timeout(
        {this,
         [this, ready, in_card_index] {
             if (ready) return on_back_loaded({}, ready.get());
             const std::string path =
                 img_path(is_boss(find_card(in_card_index)) ? "full_img/card_frame/back_bg_boss.png"
                                                            : "full_img/card_frame/back_bg.png");
             file_loader::getInstance().load_img(path, {this, &card_frame_back::on_back_loaded}, nullptr, true);
         }},
        1);
}

// The picture is made only once its texture is there.
void card_frame_back::on_back_loaded(const std::string& /*in_url*/, engine::texture* in_texture) {
    // A failed load makes no picture and sends no event. A second answer is ignored, so the
    // picture is not added twice.
    if (!in_texture || img_bg_) return;
    img_bg_ = ui_util::init_img_using_texture(this, in_texture, 0, 0, -1, true);
    dispatch_event(EVENT_LOADED);
}

// Stops the timer and withdraws the load callback first, so neither can make a new picture after
// the old one is removed. It may be called before anything has loaded, and more than once.
void card_frame_back::clear() {
    start_.clear_timeout();
    file_loader::getInstance().reset_callback(file_loader::img_callback{this, &card_frame_back::on_back_loaded});
    if (!img_bg_) return;
    img_bg_->remove_from_parent(true);
    img_bg_ = nullptr;
}

} // namespace packbound
