/*
 * Builds the sandbox's two unit panels, each a selection list beside the same four animation
 * buttons. A press makes the panel itself send an event, so whoever listens to the panel decides
 * which units react. Each panel makes its own list first and then calls the shared init for the
 * buttons.
 */
#include "game/stages/test/controller/controller_abstract.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/stages/test/controller/character_select/list.h"
#include "game/stages/test/controller/monster_select/list.h"

namespace packbound::stages::test::controller {

namespace {

constexpr engine::rect BUTTON_COLUMN{260, 0, 112, 304};
constexpr double TEAM_PANEL_ABOVE_BOTTOM = 400;
/// The height of the common atlas's ring under each caption.
constexpr double CIRCLE_HEIGHT = 64;

// The order must match the member array in init, which is paired with this table by position.
constexpr std::pair<const char*, const engine::event<>*> BUTTONS[] = {
    {"대기", &controller_abstract::EVENT_IDLE},
    {"공격", &controller_abstract::EVENT_ATTACK},
    {"스킬", &controller_abstract::EVENT_SKILL},
    {"맞음", &controller_abstract::EVENT_HURT},
};

} // namespace

text_button* add_circle_button(engine::container* in_parent, std::string_view in_caption, engine::callback<> in_action,
                               engine::point in_place) {
    return kit::init_text_btn(in_parent, common_texture(embed_image_common_name::select_character_circle),
                              std::move(in_action), in_caption, in_place.x, in_place.y);
}

void controller_abstract::init() {
    engine::ref<text_button>* const buttons[] = {&btn_idle_, &btn_attack_, &btn_skill_, &btn_hurt_};
    constexpr int COUNT = std::size(BUTTONS);
    for (int at = 0; at < COUNT; ++at) {
        // The ring is centred in its slot: in a slot 76 high it starts (76 - 64) / 2 = 6 below the
        // slot's top.
        const engine::rect slot = kit::row(BUTTON_COLUMN, at, COUNT);
        // The reference outlives the loop because the table points at static events.
        const engine::event<>& sent = *BUTTONS[at].second;
        *buttons[at] = add_circle_button(this, BUTTONS[at].first, {this, [this, &sent] { dispatch_event(sent); }},
                                         {slot.x, slot.y + (slot.height - CIRCLE_HEIGHT) / 2});
    }
}

// The list at the panel's left, then the buttons.
void monster_controller::init() {
    list_ = engine::make<monster_select::list>(this);
    controller_abstract::init();
}

// Counted from the screen's foot: on a screen 1000 high the panel stands at y 600.
character_controller::character_controller() { set_y(enums::HEIGHT() - TEAM_PANEL_ABOVE_BOTTOM); }

void character_controller::init() {
    list_ = engine::make<character_select::list>(this);
    controller_abstract::init();
}

} // namespace packbound::stages::test::controller
