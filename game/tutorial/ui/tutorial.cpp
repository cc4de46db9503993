#include "game/tutorial/ui/tutorial.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/loading/loading_manager.h"
#include "game/logic/back_btn_manager/back_btn_manager.h"
#include "game/logic/log/log.h"
#include "game/logic/log/log_enum.h"
#include "game/tutorial/logic/tutorial_manager.h"
#include "game/tutorial/ui/vexel_mask.h"
#include "game/ui/screen.h"
#include "game/ui/tween/tween_alpha.h"
#include "game/ui/util/kinemo/util.h"

namespace packbound::tutorial {
namespace {

constexpr engine::point PORTRAIT_PLACE{-36, -4};
constexpr engine::rect TEXT_BOX{58, 0, 575, 111};
constexpr double TEXT_SIZE = 24;
constexpr double MSG_FADE_SEC = 0.5;
/// From the middle of the control's top edge, and from its centre.
constexpr engine::point ARROW_OFFSET{-30, -95};
constexpr engine::point CIRCLE_OFFSET{-60, -60};
constexpr double SKIP_MARGIN = 10;
constexpr double TOUCH_DELAY_MS = 1;

} // namespace

msg::msg(const engine::texture_atlas* in_atlas) {
    set_visible(false);
    set_touchable(false);
    img_bg_ = ui_util::init_img(this, in_atlas, "bg");
    img_noel_ = ui_util::init_img(this, in_atlas, "noel", PORTRAIT_PLACE.x, PORTRAIT_PLACE.y);
    txt_ = ui_util::init_text(this, TEXT_BOX.x, TEXT_BOX.y, TEXT_BOX.width, TEXT_BOX.height, TEXT_SIZE, theme::WHITE,
                              font_finder::title_font_vexel(), text_align_enum::CENTER, text_align_enum::CENTER);
    fade_ = engine::make<tween_alpha>(this, MSG_FADE_SEC);
}

void msg::set_info(std::string_view in_text) {
    txt_->set_text(in_text);
    show();
}

void msg::show() {
    if (visible()) return;
    set_visible(true);
    fade_->start_show();
}

void guide::init() {
    // The decoration starts loading a moment later, so that even cached data answers after the overlay listens.
    deco_ = deco_util::init_deco(this, filename_, armature_name_, 0, 0, false, 1, 1, "", "",
                                 {this, [this](decoration*) {
                                      // A file that cannot be built leaves the guide empty; the overlay goes on without
                                      // its picture.
                                      deco_->hide();
                                      is_loaded_ = true;
                                      dispatch_event(EVENT_LOADED);
                                  }});
}

void guide::show() {
    deco_->show();
    set_visible(true);
}

void guide::hide() {
    deco_->hide();
    set_visible(false);
}

bool tutorial::init_type(int in_type, tutorial_info in_info) {
    if (!type_ || type_->type() != static_cast<unsigned>(in_type)) {
        std::unique_ptr<type_abstract> made = make_type(in_type, this);
        if (!made) return false;
        if (type_) type_->clear();
        type_ = std::move(made);
    }
    type_->set_info(std::move(in_info));
    return true;
}

tutorial::tutorial() : tuto_mgr_(&tutorial_manager::getInstance()) {}

tutorial_manager& tutorial::tuto_mgr() const { return *tuto_mgr_; }

// The overlay begins loading once it stands on its layer.
void tutorial::init() {
    kit::on_first_joining(
        this,
        {this, [this] {
             loading_manager::getInstance().show_circle();
             // When the atlas arrives the guides, the words and the skip button are made.
             load_atlas_required(
                 atlas_paths::of("tutorial/tutorial"),
                 {this, [this](engine::texture_atlas* in_atlas) {
                      atlas_ = in_atlas;
                      // Each guide starts loading its skeleton as it is made, and reports a moment later.
                      for (guide* const made : {static_cast<guide*>(guide_circle_ = engine::make<guide_circle>()),
                                                static_cast<guide*>(guide_arrow_ = engine::make<guide_arrow>())}) {
                          made->add_event_listener(guide::EVENT_LOADED, this, [this] { check_complete_load(); });
                          add_child(made);
                      }
                      msg_ = add_child(engine::make<packbound::tutorial::msg>(in_atlas));
                      msg_->set_position(MESSAGE_BOX.x, MESSAGE_BOX.y);

                      // These devices have no back key with which to skip.
                      if (enums::is_ios()) {
                          // It makes no sound of its own.
                          skip_ = ui_util::init_btn(
                              this, in_atlas, "skip", "",
                              {&back_btn_manager::getInstance(), &back_btn_manager::show_tuto_stop_popup});
                          if (skip_)
                              skip_->set_position((enums::WIDTH() - skip_->width()) / 2,
                                                  enums::HEIGHT() - skip_->height() - SKIP_MARGIN);
                      }
                      check_complete_load();
                  }});
         }});
}

void tutorial::on_dispose() {
    if (!is_complete_load_) loading_manager::getInstance().hide_circle();
    if (type_) type_->clear();
    sprite::on_dispose();
}

bool tutorial::check_complete_load() {
    if (is_complete_load_ || !guide_circle_ || !guide_arrow_ || !guide_circle_->is_loaded() ||
        !guide_arrow_->is_loaded())
        return false;
    is_complete_load_ = true;
    loading_manager::getInstance().hide_circle();
    tuto_mgr().show(static_cast<int>(tuto_mgr().current_step()));
    game_manager::getInstance().dispatch_event(game_enum::EVENT_TOTURIAL_START);
    return true;
}

void tutorial::show_guide(double in_x, double in_y, double in_width, double in_height) {
    const double center_x = in_x + in_width / 2;
    const double center_y = in_y + in_height / 2;
    guide_arrow_->set_position(center_x + ARROW_OFFSET.x, in_y + ARROW_OFFSET.y);
    guide_circle_->set_position(center_x + CIRCLE_OFFSET.x, center_y + CIRCLE_OFFSET.y);
    guide_arrow_->show();
    guide_circle_->show();
}

void tutorial::hide_guide() {
    hide_guide_arrow();
    hide_guide_circle();
}

void tutorial::hide_guide_arrow() { guide_arrow_->hide(); }

void tutorial::hide_guide_circle() { guide_circle_->hide(); }

void tutorial::add_mask_touch_event() {
    tuto_mgr().vexel_mask()->add_event_listener(vexel_mask::EVENT_TOUCH, this, [this] {
        tuto_mgr().vexel_mask()->remove_event_listeners(this);
        tuto_mgr().next_step(TOUCH_DELAY_MS);
    });
}

void tutorial::reset() {
    tuto_mgr().vexel_mask()->reset();
    if (skip_) skip_->set_visible(type_->type() != tutorial_enum::TYPE_INTRO);
    msg_->reset();
    hide_guide();
    tuto_mgr().vexel_mask()->remove_event_listeners(this);
}

void tutorial::show(int in_step, const std::optional<engine::rect>& in_target) {
    if (!is_complete_load_) return;
    reset();
    // The step is carried out first; the overlay shows once the step class took it. A step whose request ended the
    // tutorial leaves nothing to show.
    if (type_->set_step(in_step, in_target) && !disposed()) set_visible(true);
}

} // namespace packbound::tutorial
