/*
 * Loads the pictures of one scene one at a time, then shows a single page as a picture with its
 * words over it. init posts the first load_next; on_loaded stores what arrived and calls load_next
 * again, until img_count pictures are held. Page 0 is built before EVENT_COMPLETE_LOAD goes out,
 * so a listener finds a page in place.
 */
#include "game/ui/popups/story/story_img.h"

#include "engine/runtime/numbers.h"
#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/story/story_manager.h"
#include "game/ui/screen.h"

namespace packbound {
namespace {

constexpr const char* DOTS = "..........";
/// Stands in for a picture that cannot be read; black and white words both show on it.
constexpr theme::color BLANK_PAGE = 0xA89F91;

} // namespace

void add_story_text(engine::container* in_parent, const story_text& in_text) {
    const story_text::look& style = in_text.style;
    const engine::rect& box = in_text.box;
    engine::text_field* const field =
        ui_util::init_text(in_parent, box.x, box.y, box.width, box.height, in_text.size, style.color,
                           style.is_block_line ? font_finder::title_font_vexel() : font_finder::string_font_vexel(),
                           style.halign, style.valign, style.leading);
    field->set_text(in_text.id == story_text::SILENCE ? DOTS : lang_text(in_text.id));
    field->set_rotation(style.degrees * engine::PI / 180);
    if (style.has_white_outline) field->set_outline(theme::WHITE);
}

void story_img::init() {
    set_touchable(false);
    engine::post({this, &story_img::load_next});
}

void story_img::on_dispose() {
    pictures_.clear();
    sprite::on_dispose();
}

void story_img::load_next() {
    if (std::ssize(pictures_) < scene_.img_count) {
        // File names count from 1: with two pictures held, the next path ends in 3.jpg.
        const std::string path = scene_.full_img_path + std::to_string(pictures_.size() + 1) + ".jpg";
        file_loader::getInstance().load_img(enums::img_path(path), {this, &story_img::on_loaded});
        return;
    }
    set_page(0);
    dispatch_event(EVENT_COMPLETE_LOAD);
}

void story_img::on_loaded(engine::texture* in_picture) {
    // Stored without a check, so the list grows with each callback and an index stays equal to its
    // page number.
    pictures_.emplace_back(in_picture);
    load_next();
}

bool story_img::set_page(int in_index) {
    // Refused before anything changes, so a bad index leaves the current page standing.
    if (in_index < 0 || in_index >= std::ssize(pictures_)) return false;
    current_index_ = in_index;
    remove_children(true);
    if (!ui_util::init_img_using_texture(this, pictures_[in_index]))
        ui_util::init_rect(this, {0, 0, WIDTH, HEIGHT}, BLANK_PAGE);
    for (const story_page_text& row : story_page_texts()) {
        if (row.scene == scene_.index && row.page == in_index) add_story_text(this, row.text);
    }
    return true;
}

} // namespace packbound
