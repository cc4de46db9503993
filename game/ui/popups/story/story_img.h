#pragma once

#include "engine/vexel/container.h"
#include "game/ui/popups/story/story_texts.h"

#include <vector>

namespace engine {
class image;
class texture;
} // namespace engine

namespace packbound::logic::story {
struct story_data;
}

namespace packbound {

/// Lays one text over a page or a note, in the current language.
void add_story_text(engine::container* in_parent, const story_text& in_text);

/// The pages of one scene: it loads their pictures one after another, and shows one of them with its words.
class story_img : public engine::sprite {
public:
    static constexpr engine::event<> EVENT_COMPLETE_LOAD{"event_complete_load"};
    static constexpr double WIDTH = 768;
    static constexpr double HEIGHT = 1024;

    explicit story_img(const logic::story::story_data& in_scene) : scene_(in_scene) {}

    /// False when there is no such page.
    bool set_page(int in_index);
    int current_index() const { return current_index_; }
    bool is_first_page() const { return current_index_ == 0; }
    bool is_last_page() const { return current_index_ == std::ssize(pictures_) - 1; }

protected:
    void init() override;
    void on_dispose() override;

private:
    void load_next();
    void on_loaded(engine::texture* in_picture);

    const logic::story::story_data& scene_;
    std::vector<engine::ref<engine::texture>> pictures_;
    int current_index_ = 0;
};

} // namespace packbound
