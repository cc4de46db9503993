/*
 * Builds a list of units to choose from beside a column of buttons that play single animations.
 * Choosing a row sends the unit's id out as a game event, while an animation button hands a
 * function from the table to the panel's callback. The panel keeps no unit itself, so the supplier
 * of the callback decides which units the function runs on.
 */
#include "game/stages/test/unit_panel.h"

namespace packbound::stages::test {

namespace {

constexpr engine::rect LIST_BOX{0, 0, 250, 350};
constexpr engine::rect ROW_BOX{0, 0, 250, 100};
constexpr engine::rect NAME_BOX{12, 8, 140, 84};
constexpr engine::point SELECT_PLACE{156, 18};
// The stretching middle of the row's frame.
constexpr engine::rect ROW_GRID{6, 5, 64, 2};
constexpr engine::rect BUTTON_COLUMN{260, 0, 112, 304};

// A captureless lambda converts to the plain function pointer that action is, so an entry here
// cannot capture anything.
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
        ui_util::init_scale9_img(this, ingame_texture("gauge/bg"), ROW_BOX, ROW_GRID);
        txt_name_ = kit::add_text(this, NAME_BOX, {}, theme::CAPTION_LIGHT, text_align::left);
        const auto choose = [this] {
            // The id is read at the click, so a row that was given another unit sends the current
            // one.
            game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SELECT, info().id);
        };
        add_circle_button(this, "선택", unless_dragged({this, choose}), SELECT_PLACE);
    }

private:
    engine::ref<engine::text_field> txt_name_;
};

} // namespace

text_button* add_circle_button(engine::container* in_parent, std::string_view in_caption, engine::callback<> in_action,
                               engine::point in_place) {
    return ui_util::init_text_btn(in_parent, common_texture("character/circle"), std::move(in_action), in_caption,
                                  in_place.x, in_place.y);
}

unit_panel::unit_panel(std::vector<unit_choice> in_choices, const engine::callback<action>& in_on_action) {
    add_list<choice_row>(this, LIST_BOX, {.item_height = ROW_BOX.height})->make_list(std::move(in_choices));
    constexpr int COUNT = std::size(ACTIONS);
    for (int at = 0; at < COUNT; ++at) {
        const engine::rect slot = kit::row(BUTTON_COLUMN, at, COUNT);
        // Callback and index are captured by value because clicks come after the constructor has
        // returned. The ring is centred in its slot: a slot 76 high leaves (76 - 64) / 2 = 6 above
        // it.
        add_circle_button(this, ACTIONS[at].first, {this, [in_on_action, at] { in_on_action(ACTIONS[at].second); }},
                          {slot.x, slot.y + (slot.height - CIRCLE_HEIGHT) / 2});
    }
}

} // namespace packbound::stages::test
