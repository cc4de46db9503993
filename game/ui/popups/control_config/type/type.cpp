/*
 * Draws one row of the control mode list: an icon, a name, a description, and a frame with a check
 * mark for the chosen mode. The base class builds the shared parts and stores the mode when
 * pressed, while each subclass supplies its number, icon and texts. A press does not change the
 * row's own look; that happens when the owner calls enabled after the saved mode has changed.
 */
#include "game/ui/popups/control_config/type/type.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/game/save_data.h"
#include "game/ui/kit.h"

namespace packbound::ui::popups::control_config::type {

namespace {

constexpr engine::point ICON_PLACE{11, 13};
constexpr engine::point ENTRY_SIZE{444, 104};
/// The touch area's frame is there only to take touches.
constexpr double TOUCH_ALPHA = 0.01;
constexpr engine::point CHECK_PLACE{384, 22};
constexpr double CHOICE_CORNER = 24;
// Ends at x 353 (119 + 234), short of the check mark at 384.
constexpr engine::rect NAME_BOX{119, 10, 234, 35};
constexpr engine::rect DESC_BOX{119, 35, 312, 60};
constexpr double NAME_SIZE = 18;
constexpr double DESC_SIZE = 16;

logic::game::save_data& settings() { return logic::game::save_data::getInstance(); }

} // namespace

void type_abstract::init(const engine::texture_atlas* in_atlas) {
    const auto choose = [this] {
        // The type is -1 once the entry is disposed, and a press that still arrives then must not
        // be saved as a mode.
        if (type_ == -1) return;
        play_click();
        settings().control_type(type_);
    };
    btn_ = ui_util::init_btn(this, in_atlas, "choice", "", {this, choose}, 0, 0, true);
    // The frame's picture is stretched over the whole row here, so a touch anywhere on the row
    // counts, not just one on the visible parts.
    btn_->set_width(ENTRY_SIZE.x);
    btn_->set_height(ENTRY_SIZE.y);
    btn_->set_alpha(TOUCH_ALPHA);
    txt_name_ = kit::add_text(this, NAME_BOX, "", theme::text_style{NAME_SIZE, TXT_COLOR_NORMAL}.titled(),
                              text_align_enum::LEFT);
    txt_desc_ = kit::add_text(this, DESC_BOX, "", theme::text_style{DESC_SIZE, TXT_COLOR_NORMAL}.titled(),
                              text_align_enum::LEFT);
    // Calls the subclass's version. The icon is added before the frame and the check mark, so both
    // are drawn over it.
    init_icon();
    // The frame is drawn as it is, at its own size; its middle is empty, which the layout check is told, so the
    // words show through it.
    engine::texture* const choice = in_atlas->get_texture("choice");
    const engine::point own_size{choice->width(), choice->height()};
    // The inner rectangle leaves a 24 border on every side: a picture of 100 by 80 would give a
    // middle of 52 by 32 starting at (24, 24). The picture must therefore be more than 48 wide and
    // high.
    kit::part* const frame = kit::add_face(
        this, {choice, {CHOICE_CORNER, CHOICE_CORNER, own_size.x - 2 * CHOICE_CORNER, own_size.y - 2 * CHOICE_CORNER}},
        {0, 0, own_size.x, own_size.y});
    frame->set_hollow(true);
    img_choice_ = frame;
    img_check_ = ui_util::init_img(this, in_atlas, "check", CHECK_PLACE.x, CHECK_PLACE.y);
}

void type_abstract::init_icon_internal(engine::texture* in_texture) {
    img_icon_ = ui_util::init_img_using_texture(this, in_texture, ICON_PLACE.x, ICON_PLACE.y);
}

void type_abstract::on_dispose() {
    // Makes the press handler ignore whatever comes after this.
    type_ = -1;
    sprite::on_dispose();
}

// Disabled means chosen: the row takes no more presses, shows its frame and check mark, and writes
// its texts in the selected colour. It uses parts made in init, so it must come after that.
void type_abstract::enabled(bool in_enabled) {
    btn_->set_enabled(in_enabled);
    img_check_->set_visible(!in_enabled);
    img_choice_->set_visible(!in_enabled);
    txt_name_->set_color(in_enabled ? TXT_COLOR_NORMAL : TXT_COLOR_SELECT);
    txt_desc_->set_color(in_enabled ? TXT_COLOR_NORMAL : TXT_COLOR_SELECT);
}

type_auto::type_auto(const engine::texture_atlas* in_atlas) : type_abstract(in_atlas, 0) {}

void type_auto::init(const engine::texture_atlas* in_atlas) {
    // The base goes first because it makes the two text fields filled in below.
    type_abstract::init(in_atlas);
    txt_name_->set_text(lang_text(lang_enum::CONTROL_TYPE_AUTO));
    txt_desc_->set_text(lang_text(lang_enum::CONTROL_TYPE_AUTO_DESC));
}

void type_auto::init_icon() { init_icon_internal(ingame_texture(embed_image_ingame_name::control_auto)); }

type_semi_auto::type_semi_auto(const engine::texture_atlas* in_atlas) : type_abstract(in_atlas, 1) {}

void type_semi_auto::init(const engine::texture_atlas* in_atlas) {
    type_abstract::init(in_atlas);
    txt_name_->set_text(lang_text(lang_enum::CONTROL_TYPE_SEMI));
    txt_desc_->set_text(lang_text(lang_enum::CONTROL_TYPE_SEMI_DESC));
}

void type_semi_auto::init_icon() { init_icon_internal(ingame_texture(embed_image_ingame_name::control_semi_auto)); }

// The popup compares this number with the saved mode to find the chosen row, so it must stay the
// same as the one in the save data.
type_manual::type_manual(const engine::texture_atlas* in_atlas) : type_abstract(in_atlas, 2) {}

void type_manual::init(const engine::texture_atlas* in_atlas) {
    type_abstract::init(in_atlas);
    txt_name_->set_text(lang_text(lang_enum::CONTROL_TYPE_MANUAL));
    txt_desc_->set_text(lang_text(lang_enum::CONTROL_TYPE_MANUAL_DESC));
}

// Called from the base's init, while the row is still being put together, so it can rely on the
// button and the texts but not on the frame or check mark.
void type_manual::init_icon() { init_icon_internal(ingame_texture(embed_image_ingame_name::control_manual)); }

} // namespace packbound::ui::popups::control_config::type
