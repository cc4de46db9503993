/*
 * Loads the numbered pictures of a scene strictly one after another and shows one page at a time
 * with its words. Loading starts when the view first joins the screen: load_next takes a name,
 * on_loaded stores the picture and calls load_next again, and once no names are left page 0 is
 * shown and EVENT_COMPLETE_LOAD is sent.
 */
#include "game/stages/prologue/story_img.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/ui/popups/story/story_texts.h"
#include "game/ui/screen.h"

namespace packbound::stages::prologue {
namespace {

/// Stands in for a picture that cannot be read; black and white words both show on it.
constexpr theme::color BLANK_PAGE = 0xA89F91;
constexpr double WIDTH = 768;
constexpr double HEIGHT = 1024;

} // namespace

story_img::story_img(int in_story_index, std::string in_temp_path, int in_img_count)
    : story_index_(in_story_index), temp_path_(std::move(in_temp_path)), img_count_(in_img_count) {}

void story_img::made() {
    kit::on_first_joining(this, {this, [this] { init(); }});
}

// A picture is read on a later turn, so the owner, which listens once it has added the view, hears the end.
void story_img::init() {
    path_ = img_path(temp_path_);
    // Pushed in falling order because load_next takes from the back: a count of 3 gives "3", "2",
    // "1", and "1.jpg" is loaded first.
    for (int name = img_count_; name >= 1; --name) loading_vec_.push_back(std::to_string(name));
    load_next();
}

void story_img::on_dispose() {
    for (engine::image* picture : img_vec_) ui_util::clear_img(picture);
    for (engine::text_field* text : txt_vec_) ui_util::clear_text(text);
    loading_vec_.clear();
    img_vec_.clear();
    txt_vec_.clear();
    story_index_ = -1;
    temp_path_.clear();
    path_.clear();
    img_count_ = 0;
    current_index_ = 0;
    sprite::on_dispose();
}

void story_img::load_next() {
    if (!loading_vec_.empty()) {
        const std::string name = std::move(loading_vec_.back());
        loading_vec_.pop_back();
        // A failed load also ends in on_loaded, with a null picture, so one unreadable file does
        // not stop the chain.
        file_loader::getInstance().load_img(path_ + name + ".jpg", {this, &story_img::on_loaded},
                                            {this, [this](const std::string& in_url) { on_loaded(in_url, nullptr); }},
                                            true);
        return;
    }
    set_page(0);
    dispatch_event(EVENT_COMPLETE_LOAD);
}

void story_img::on_loaded(const std::string&, engine::texture* in_picture) {
    engine::image* picture = ui_util::init_img_using_texture(this, in_picture);
    // The blank page keeps the numbering whole: if "2.jpg" fails, index 1 is still the second page
    // and "3.jpg" still lands at index 2.
    if (!picture) picture = kit::init_rect(this, {0, 0, WIDTH, HEIGHT}, BLANK_PAGE);
    picture->set_visible(false);
    img_vec_.emplace_back(picture);
    load_next();
}

double story_img::width() const { return WIDTH; }

double story_img::height() const { return HEIGHT; }

bool story_img::set_page(int in_index) {
    for (engine::image* picture : img_vec_) picture->set_visible(false);
    // With 3 pictures the valid indexes are 0 to 2; any other leaves current_index_ as it was.
    if (in_index < 0 || in_index >= std::ssize(img_vec_)) return false;
    img_vec_[in_index]->set_visible(true);
    set_text(in_index);
    current_index_ = static_cast<unsigned>(in_index);
    return true;
}

// The check comes before set_page because set_page hides every picture before it refuses an index,
// and a call with -1 would blank the first page.
bool story_img::prev_page() { return current_index_ > 0 && set_page(static_cast<int>(current_index_) - 1); }

bool story_img::next_page() { return set_page(static_cast<int>(current_index_) + 1); }

// The old words are disposed before new ones are made, or they would pile up over the picture. A
// page may match several rows, each with its own text field, or none.
void story_img::set_text(int in_page) {
    for (engine::text_field* text : txt_vec_) text->dispose();
    txt_vec_.clear();
    for (const story_page_text& row : story_page_texts()) {
        if (row.scene == story_index_ && row.page == in_page) txt_vec_.emplace_back(add_story_text(this, row.text));
    }
}

} // namespace packbound::stages::prologue
