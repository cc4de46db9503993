#pragma once

#include "engine/vexel/container.h"

#include <string>
#include <vector>

namespace engine {
class image;
class texture;
class text_field;
} // namespace engine

namespace packbound::stages::prologue {

/// The pages of one scene: it loads their pictures one after another, and shows one of them with its words.
class story_img : public engine::sprite {
public:
    /// The folder is the scene's own under the pictures, ending in "/".
    story_img(int in_story_index, std::string in_temp_path, int in_img_count);

    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};

    /// False when there is no such page.
    bool set_page(int in_index);
    /// False on the first page.
    bool prev_page();
    bool next_page();
    bool is_first_page() const { return current_index_ == 0; }
    bool is_last_page() const { return current_index_ + 1 == img_vec_.size(); }
    unsigned current_index() const { return current_index_; }
    /// The page's size, whatever has arrived yet.
    double width() const override;
    double height() const override;

protected:
    /// It starts loading when it first joins the screen.
    void made() override;
    void init() override;
    void on_dispose() override;

private:
    void load_next();
    void on_loaded(const std::string& in_path, engine::texture* in_picture);
    void set_text(int in_page);

    int story_index_ = -1;
    std::string temp_path_;
    std::string path_;
    int img_count_ = 0;
    /// The last name is taken first.
    std::vector<std::string> loading_vec_;
    std::vector<engine::ref<engine::image>> img_vec_;
    unsigned current_index_ = 0;
    std::vector<engine::ref<engine::text_field>> txt_vec_;
};

} // namespace packbound::stages::prologue
