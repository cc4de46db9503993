#include "game/ui/popups/story/story.h"
#include "game/ui/popup/vexel/popup_manager.h"
#include "game/ui/popups/story/story_texts.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/story/story_manager.h"
#include "game/stages/prologue/action_btn.h"
#include "game/stages/prologue/story_img.h"
#include "game/ui/screen.h"

namespace packbound::ui::popups::story {
namespace {

// From the left and the bottom edge of the screen.
constexpr engine::point PREV_PLACE{-3, 96};
constexpr engine::point NEXT_PLACE{634, 91};
constexpr engine::point SKIP_PLACE{630, 210};
constexpr engine::point START_PLACE{578, 93};
constexpr engine::rect PAGE_BOX{360, 80, 45, 74};
constexpr double PAGE_SIZE = 40;

} // namespace

void story::init_contents() {
    init_group();
    group_width_ = enums::WIDTH();
    group_height_ = enums::HEIGHT();
    // Holds the group to the whole screen; the black backdrop shows around the page on other heights.
    add_story_sheet(group_, {0, 0, enums::WIDTH(), enums::HEIGHT()});
    const logic::story::story_data* const scene = logic::story::story_manager::getInstance().get_data(story_index_);
    if (!scene) return complete_init();
    story_ = engine::make<stages::prologue::story_img>(scene->index(), scene->full_img_path(), scene->img_count());
    story_->set_position((enums::WIDTH() - story_->width()) / 2, (enums::HEIGHT() - story_->height()) / 2);
    // Joining the group starts the pictures' loading.
    group_->add_child(story_);
    story_->add_event_listener(stages::prologue::story_img::EVENT_COMPLETE_LOAD, this, [this] {
        is_loaded_story_ = true;
        check_complete_load();
    });
    init_controls();
    is_loaded_normal_ = true;
    check_complete_load();
}

void story::check_complete_load() {
    if (is_loaded_normal_ && is_loaded_story_) complete_init();
}

void story::on_dispose() {
    // Every subscription goes before the pieces it hears: the page view's, then those of the first show.
    if (story_) story_->remove_event_listeners(this);
    if (skip_) skip_->remove_event_listeners(this);
    game_manager::getInstance().remove_event_listeners(this);
    if (start_) start_->remove_event_listeners(this);
    story_.dispose_and_reset();
    skip_.dispose_and_reset();
    start_.dispose_and_reset();
    story_index_ = -1;
    is_loaded_normal_ = false;
    is_loaded_story_ = false;
    popup_with::on_dispose();
}

void story::init_controls() {
    const double bottom = enums::HEIGHT();
    const auto add_arrow = [&](const char* in_frame, engine::point in_place, int in_offset) {
        return ui_util::init_btn(this, atlas_, in_frame, "", {this, [this, in_offset] { turn_page(in_offset); }},
                                 in_place.x, bottom - in_place.y, true);
    };
    const auto add_action = [&](const char* in_frame, engine::point in_place, bool in_need_tween) {
        stages::prologue::action_btn* const made =
            add_child(engine::make<stages::prologue::action_btn>(atlas_->get_texture(in_frame), in_need_tween));
        made->set_position(in_place.x, bottom - in_place.y);
        return made;
    };
    txt_page_ =
        ui_util::init_text(this, PAGE_BOX.x, bottom - PAGE_BOX.y, PAGE_BOX.width, PAGE_BOX.height, PAGE_SIZE,
                           theme::WHITE, font_finder::floor_font(), text_align_enum::CENTER, text_align_enum::CENTER);
    btn_arrow_left_ = add_arrow("prev", PREV_PLACE, -1);
    btn_arrow_right_ = add_arrow("next", NEXT_PLACE, 1);
    skip_ = add_action("skip", SKIP_PLACE, false);
    start_ = add_action("start", START_PLACE, true);
}

bool story::show(popup_arg in_arg) {
    if (!popup_with::show(in_arg)) return false;
    if (!story_) {
        finish();
        return false;
    }
    refresh_buttons();
    if (!std::exchange(did_add_event_, true)) {
        skip_->add_event_listener(stages::prologue::action_btn::EVENT_CLICK, this, &story::ask_to_skip);
        game_manager::getInstance().add_event_listener(game_enum::EVENT_SKIP, this, &story::ask_to_skip);
        start_->add_event_listener(stages::prologue::action_btn::EVENT_CLICK, this, &story::finish);
    }
    remove_click_event();
    return true;
}

void story::refresh_buttons() {
    btn_arrow_left_->set_visible(true);
    btn_arrow_right_->set_visible(true);
    skip_->set_visible(true);
    start_->set_visible(false);
    if (story_->is_first_page()) {
        btn_arrow_left_->set_visible(false);
    } else if (story_->is_last_page()) {
        btn_arrow_right_->set_visible(false);
        start_->set_visible(true);
        skip_->set_visible(false);
    }
    txt_page_->set_text(std::to_string(story_->current_index() + 1));
}

void story::turn_page(int in_offset) {
    in_offset < 0 ? story_->prev_page() : story_->next_page();
    refresh_buttons();
    play_click();
}

void story::ask_to_skip() {
    popup_manager::getInstance().show_common_confirm_popup(lang_text(lang_enum::TXT_CONFIRM),
                                                           lang_text(lang_enum::SKIP), {this, &story::finish});
}

void story::finish() {
    if (claim_click(*this)) hide();
}

bool story::hide(bool) {
    if (!popup::hide()) return false;
    game_manager::getInstance().dispatch_event(game_enum::EVENT_STORY_END);
    return true;
}

void story::onHide() {
    popup::onHide();
    popup_manager::getInstance().remove_item(id_of(*this));
    game_manager::getInstance().dispatch_event(game_enum::EVENT_PLAY_BGM);
}

} // namespace packbound::ui::popups::story
