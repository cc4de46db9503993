#include "game/stages/test/unit_panel.h"

namespace packbound::stages::test {

namespace {

constexpr engine::rect LIST_BOX{0, 0, 250, 350};
constexpr engine::rect ROW_BOX{0, 0, 250, 100};
constexpr engine::rect NAME_BOX{12, 8, 140, 84};
constexpr engine::rect SELECT_BOX{156, 18, 84, 64};
constexpr engine::rect BUTTON_COLUMN{260, 0, 112, 304};

constexpr std::pair<const char*, unit_panel::action> ACTIONS[] = {
    {"대기", [](obj::unit& in_unit) { in_unit.ani_idle(); }},
    {"공격", [](obj::unit& in_unit) { in_unit.ani_attack_start(); }},
    {"스킬", [](obj::unit& in_unit) { in_unit.set_skill_state(); }},
    {"맞음", [](obj::unit& in_unit) { in_unit.ani_hurt(false, obj::unit_enum::DAMAGE_TYPE_CRITICAL); }},
};

class choice_row : public list_row<unit_choice> {
public:
    void refresh() override { txt_name_->set_text(info().name); }

protected:
    void init() override {
        kit::add_surface(this, kit::surface::inset, ROW_BOX);
        txt_name_ = kit::add_text(this, NAME_BOX, {}, theme::CAPTION_LIGHT, text_align::left);
        const auto choose = [this] {
            game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SELECT, info().id);
        };
        kit::add_button(this, SELECT_BOX, kit::hue::green, "선택", unless_dragged({this, choose}));
    }

private:
    engine::ref<engine::text_field> txt_name_;
};

} // namespace

unit_panel::unit_panel(std::vector<unit_choice> in_choices, const engine::callback<action>& in_on_action) {
    add_list<choice_row>(this, LIST_BOX, {.item_height = ROW_BOX.height})->make_list(std::move(in_choices));
    constexpr int COUNT = std::size(ACTIONS);
    for (int at = 0; at < COUNT; ++at) {
        kit::add_button(this, kit::row(BUTTON_COLUMN, at, COUNT), kit::hue::slate, ACTIONS[at].first,
                        {this, [in_on_action, at] { in_on_action(ACTIONS[at].second); }});
    }
}

} // namespace packbound::stages::test
