#include "game/stages/test/controller/controller_abstract.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/dress/full_set/data/local_data.h"
#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/pet/logic/data/local_data.h"

namespace packbound::stages::test::controller {

namespace {

constexpr engine::rect LIST_BOX{0, 0, 250, 350};
constexpr engine::rect ROW_BOX{0, 0, 250, 100};
constexpr engine::rect NAME_BOX{12, 8, 140, 84};
constexpr engine::point SELECT_PLACE{156, 18};
// The stretching middle of the row's frame.
constexpr engine::rect ROW_GRID{6, 5, 64, 2};
constexpr engine::rect BUTTON_COLUMN{260, 0, 112, 304};

constexpr std::pair<const char*, const engine::event<>*> BUTTONS[] = {
    {"대기", &controller_abstract::EVENT_IDLE},
    {"공격", &controller_abstract::EVENT_ATTACK},
    {"스킬", &controller_abstract::EVENT_SKILL},
    {"맞음", &controller_abstract::EVENT_HURT},
};

/// One unit of a selection list: its name and the button that puts it on the field.
class select_item : public list_row<unit_choice> {
public:
    void refresh() override { txt_name_->set_text(info().name); }

protected:
    void init() override {
        ui_util::init_scale9_img(this, ingame_texture("gauge/bg"), ROW_BOX, ROW_GRID);
        txt_name_ = kit::add_text(this, NAME_BOX, {}, theme::CAPTION_LIGHT, text_align_enum::LEFT);
        const auto choose = [this] {
            game_manager::getInstance().dispatch_event(game_enum::EVENT_CHARACTER_SELECT, info().id);
        };
        add_circle_button(this, "선택", unless_dragged({this, choose}), SELECT_PLACE);
    }

private:
    engine::ref<engine::text_field> txt_name_;
};

template <class Table>
void add_choices(std::vector<unit_choice>& out_choices, int in_type, const std::string& in_prefix) {
    for (const auto& row : Table::getInstance().data()) {
        int index = 0;
        if constexpr (requires { row.index + 0; })
            index = row.index;
        else
            index = row.index();
        out_choices.push_back({{in_type, index}, in_prefix + row.name()});
    }
}

/// A selection list of five rows in view, which fills itself from its tables.
template <class Item> class select_list : public list_view<unit_choice> {
public:
    select_list()
        : list_view(LIST_BOX, {.item_height = ROW_BOX.height},
                    [] { return engine::ref<row_layer>(engine::make<Item>()); }) {}
};

} // namespace

namespace monster_select {

using item = select_item;

/// Every monster of the table, in its order.
class list : public select_list<item> {
protected:
    void init() override {
        select_list::init();
        std::vector<unit_choice> monsters;
        add_choices<obj::monster_table>(monsters, controller_abstract::TYPE_MONSTER, {});
        make_list(std::move(monsters));
    }
};

} // namespace monster_select

namespace character_select {

using item = select_item;

/// Every costume set for the hero, then every pet, each in its table's order.
class list : public select_list<item> {
protected:
    void init() override {
        select_list::init();
        std::vector<unit_choice> team;
        add_choices<logic::dress::full_set::data::local_data>(team, controller_abstract::TYPE_HERO, "영웅 - ");
        add_choices<obj::pet_table>(team, controller_abstract::TYPE_PET, "용병 - ");
        make_list(std::move(team));
    }
};

} // namespace character_select

text_button* add_circle_button(engine::container* in_parent, std::string_view in_caption, engine::callback<> in_action,
                               engine::point in_place) {
    return ui_util::init_text_btn(in_parent, common_texture("character/circle"), std::move(in_action), in_caption,
                                  in_place.x, in_place.y);
}

void controller_abstract::init() {
    init_list();
    constexpr int COUNT = std::size(BUTTONS);
    for (int at = 0; at < COUNT; ++at) {
        const engine::rect slot = kit::row(BUTTON_COLUMN, at, COUNT);
        const engine::event<>& sent = *BUTTONS[at].second;
        add_circle_button(this, BUTTONS[at].first, {this, [this, &sent] { dispatch_event(sent); }},
                          {slot.x, slot.y + (slot.height - CIRCLE_HEIGHT) / 2});
    }
}

void monster_controller::init_list() { add_child(engine::make<monster_select::list>()); }

void character_controller::init_list() { add_child(engine::make<character_select::list>()); }

} // namespace packbound::stages::test::controller
