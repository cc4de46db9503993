/*
 * Lays out a reward's page first and builds the panel around it afterwards. `show` starts an empty
 * page, lets `draw` stack strips on it through `next`, and uses the height reached to size the
 * panel and shrink the page if need be. The strips share the running `page_height_`, so their
 * order on the screen is the order of the calls. Handlers made by `closing` claim the click, hide
 * the popup and then act.
 */
#include "game/ui/popups/reward_detail/detail_popup.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/game/game_enum.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/ui/widgets/reward_detail_face.h"

namespace packbound::ui::popups {
namespace {

// What the panel adds around its page.
constexpr double FRAME_WIDTH = 72;
constexpr double FRAME_HEIGHT = 106;
constexpr double MAX_PAGE_HEIGHT = 824;
constexpr double LINE_SPACING = 1.5;
constexpr double BUTTON_WIDTH = 320;
constexpr double RAYS_RADIANS_PER_SECOND = 0.2;

} // namespace

void add_rays(engine::container* in_parent, const engine::rect& in_box) {
    // The glow is round, but its turning square would reach past the stage over the title: it turns within the stage.
    engine::sprite* const stage = kit::init_sprite(in_parent, in_box.x, in_box.y);
    stage->set_mask(engine::rect{0, 0, in_box.width, in_box.height});
    engine::image* const rays = ui_util::init_img(stage, common_atlas(), "reward/rays");
    rays->center_pivot();
    rays->set_scale(std::min(in_box.width, in_box.height) / rays->width());
    rays->set_position(in_box.width / 2, in_box.height / 2);
    // A full turn takes about 31 seconds: 2 * pi / 0.2. The step grows with the time passed in, so
    // the speed does not depend on the frame rate.
    rays->add_event_listener(engine::ENTER_FRAME, rays, [rays](double in_seconds) {
        rays->set_rotation(rays->rotation() + in_seconds * RAYS_RADIANS_PER_SECOND);
    });
}

void detail_popup::init() {
    show_loading_circle(*this);
    ui_util::set_origin_scale3(this);
    make_named_atlas(*this, reward_detail_face::ATLAS);
}

void detail_popup::init_contents() {
    init_group();
    complete_init();
}

bool detail_popup::show(popup_arg in_arg) {
    if (!panel_popup::show(in_arg)) return false;
    // The old timer goes before `draw`, which may set a new one through `close_later`; clearing it
    // afterwards would lose that.
    auto_close_.clear();
    group_->remove_children(true);
    page_ = engine::make<engine::sprite>();
    page_height_ = 0;
    const std::string title = draw();

    // `next` leaves a gap after each strip, so the last one is taken off; an empty page would give
    // a negative height and is held at 0. A page 1030 high is scaled by 824 / 1030 = 0.8, and its
    // panel is 588 * 0.8 + 72 = 542.4 wide and 824 + 106 = 930 high.
    const double height = std::max(page_height_ - theme::GAP, 0.0);
    const double scale = height > MAX_PAGE_HEIGHT ? MAX_PAGE_HEIGHT / height : 1;
    const engine::rect room = init_panel(reward_detail_face::panel(atlas_), reward_detail_face::title(atlas_),
                                         ROOM_WIDTH * scale + FRAME_WIDTH, height * scale + FRAME_HEIGHT, title);
    page_->set_scale(scale);
    group_->add_child(page_)->set_position(room.x, room.y);
    if (closes_on_any_touch()) {
        page_->set_touchable(false);
        kit::on_tap(img_bg_, {this, &detail_popup::onClose});
    }
    refresh_pos();
    return true;
}

void detail_popup::onHide() {
    popup_base::onHide();
    // Another popup still on show, such as one opened on the way out, keeps the game from
    // resuming.
    if (!popup_manager::getInstance().is_show_anyting()) game_etc_manager::getInstance().dispatch_resume();
}

engine::rect detail_popup::next(double in_height) {
    const engine::rect strip{0, page_height_, ROOM_WIDTH, in_height};
    page_height_ += in_height + theme::GAP;
    return strip;
}

engine::rect detail_popup::add_stage(double in_height, double in_picture_size) {
    const engine::rect strip = next(in_height);
    add_showcase(page_, strip);
    add_rays(page_, strip);
    return kit::centered(strip, in_picture_size, in_picture_size);
}

void detail_popup::add_paragraph(std::string_view in_text, const theme::text_style& in_style, int in_lines) {
    if (in_text.empty()) return;
    // The box is only room to lay the text out in; the strip taken is as high as the text turned
    // out. A size of 24 with two lines gets 24 * 1.5 * 2 = 72, and a text that fills one line uses
    // up less.
    engine::text_field* const text =
        kit::add_text(page_, {0, page_height_, ROOM_WIDTH, in_style.size * LINE_SPACING * in_lines}, in_text, in_style,
                      text_align_enum::CENTER, text_align_enum::TOP);
    next(text->text_bounds().height);
}

engine::callback<> detail_popup::closing(engine::callback<> in_action) {
    const auto close_and_act = [this, in_action] {
        if (!claim_click(*this)) return;
        // Hiding comes first, so the action can open another popup while this one is already on
        // its way out.
        hide();
        in_action();
    };
    return {this, close_and_act};
}

kit::button* detail_popup::add_closing_button(int in_text_id, engine::callback<> in_action) {
    return add_button(page_, kit::centered(next(kit::BUTTON_HEIGHT), BUTTON_WIDTH, kit::BUTTON_HEIGHT),
                      lang_text(in_text_id), closing(std::move(in_action)));
}

kit::button* detail_popup::add_button(engine::container* in_parent, const engine::rect& in_box,
                                      std::string_view in_caption, engine::callback<> in_callback,
                                      bool in_is_red) const {
    return kit::add_button(in_parent, in_box,
                           reward_detail_face::button(atlas_, in_is_red ? kit::hue::red : kit::hue::green), in_caption,
                           std::move(in_callback));
}

scale9_image* detail_popup::add_well(const engine::rect& in_box) {
    return kit::add_face(page_, reward_detail_face::well(atlas_), in_box);
}

scale9_image* detail_popup::add_showcase(engine::container* in_parent, const engine::rect& in_box) const {
    return kit::add_face(in_parent, reward_detail_face::showcase(atlas_), in_box);
}

kit::face detail_popup::set_plate() const { return reward_detail_face::plate(atlas_); }

scale9_image* detail_popup::add_slot(engine::container* in_parent, kit::hue in_hue, const engine::rect& in_box) const {
    return kit::add_face(in_parent, reward_detail_face::slot(atlas_, in_hue), in_box);
}

void detail_popup::close_later() {
    // The timeout takes the same way out as the player's closing, `onClose`, so subclasses need no
    // second path.
    auto_close_.set_timeout({this, &detail_popup::onClose}, game_enum::RESULT_REWARD_POPUP_AUTO_HIDE_DELAY);
}

} // namespace packbound::ui::popups
