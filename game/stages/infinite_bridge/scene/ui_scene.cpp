#include "game/stages/infinite_bridge/scene/ui_scene.h"

#include "engine/tween/tween.h"
#include "engine/vexel/texture_atlas.h"
#include "game/logic/enums.h"
#include "game/logic/infinite_bridge/infinite_bridge_info_manager.h"
#include "game/logic/lang/lang_manager.h"
#include "game/stages/game/game_ui/hud/hud_btm.h"
#include "game/stages/game/game_ui/potion/potion.h"
#include "game/stages/game/game_ui/skill/skill.h"
#include "game/ui/kit.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/util.h"

namespace packbound::stages::infinite_bridge {
namespace {

// Right under the floor's name, as wide as it.
constexpr engine::rect FLOOR_BOX = stages::game_ui::hud_btm::STAGE_BOX;
constexpr engine::rect RESERVED_BOX{FLOOR_BOX.x, FLOOR_BOX.y + FLOOR_BOX.height, FLOOR_BOX.width, 26};
constexpr theme::color RESERVED_COLOR = 0x07D48E;
constexpr double RESERVED_SIZE = 18;
constexpr engine::point REBIRTH_ICON_PLACE{60, 70};

} // namespace

ui_scene::ui_scene(const engine::texture_atlas* in_atlas)
    : stages::ui_scene({.has_repeat_btn = false}), atlas_(in_atlas) {}

void ui_scene::add_own_parts(build_step in_step) {
    switch (in_step) {
    case build_step::after_bottom_bar: {
        using logic::infinite_bridge::infinite_bridge_info_manager;
        const int reserved = infinite_bridge_info_manager::getInstance().reserve_stage();
        txt_reserved_ = kit::add_text(this, RESERVED_BOX,
                                      reserved == infinite_bridge_info_manager::NO_RESERVE
                                          ? std::string()
                                          : lang_text(lang_enum::IB_RESERVED, reserved),
                                      theme::LABEL.sized(RESERVED_SIZE).colored(RESERVED_COLOR));
        txt_reserved_->set_visible(false);
        break;
    }
    case build_step::after_minimap:
        rebirth_icon_ = add_child(engine::make<infinite_bridge::rebirth_icon>().get());
        rebirth_icon_->set_position(REBIRTH_ICON_PLACE.x, REBIRTH_ICON_PLACE.y);
        rebirth_icon_->set_visible(false);
        break;
    case build_step::before_words: title_ = add_child(engine::make<infinite_bridge::title>(atlas_).get()); break;
    }
}

// The stage frees the atlas; the HUD only lets go of it.
void ui_scene::on_dispose() {
    if (txt_reserved_) txt_reserved_->set_text("");
    atlas_ = nullptr;
    stages::ui_scene::on_dispose();
}

void ui_scene::set_visible_ui(bool in_visible) {
    if (!txt_reserved_) return;
    stages::ui_scene::set_visible_ui(in_visible);
    txt_reserved_->set_visible(in_visible);
    if (!in_visible) title_->set_visible(false);
}

bool ui_scene::reset() {
    if (!stages::ui_scene::reset()) return false;
    rebirth_icon_->hide();
    title_->hide(0, 0);
    txt_reserved_->set_visible(false);
    // Last, so that nothing of the campaign's reset offers the repeat again.
    hud_btm()->repeat_hide();
    return true;
}

bool ui_scene::show_ui_when_rebirth_battle() {
    if (!rebirth_icon_) return false;
    for (ui_sprite* const panel : std::initializer_list<ui_sprite*>{hud_btm(), skill(), potion()}) panel->show();
    rebirth_icon_->show();
    return true;
}

} // namespace packbound::stages::infinite_bridge
