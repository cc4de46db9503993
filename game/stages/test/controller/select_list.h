#pragma once

#include "game/common_lib/image/embed_image_names.h"
#include "game/stages/test/controller/controller_abstract.h"
#include "game/ui/util/vexel/text_align_enum.h"

// What the two selection lists share: rows of a name and a select button, filled from the game's tables.
namespace packbound::stages::test::controller::select {

inline constexpr engine::rect LIST_BOX{0, 0, 250, 350};
inline constexpr engine::rect ROW_BOX{0, 0, 250, 100};
inline constexpr engine::rect NAME_BOX{12, 8, 140, 84};
inline constexpr engine::point SELECT_PLACE{156, 18};
// The stretching middle of the row's frame.
inline constexpr engine::rect ROW_GRID{6, 5, 64, 2};

/// One unit of a selection list: its name and the button that puts it on the field.
class select_item : public list_row<unit_choice> {
public:
    void refresh() override { txt_name_->set_text(info().name); }

protected:
    void init() override {
        ui_util::init_scale9_img(this, ingame_texture(embed_image_ingame_name::gauge_bg), ROW_BOX.x, ROW_BOX.y,
                                 ROW_BOX.width, ROW_BOX.height, ROW_GRID.x, ROW_GRID.y, ROW_GRID.right(),
                                 ROW_GRID.bottom());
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

/// A selection list of five rows in view, which fills itself from its tables once it is made. It is made in its
/// panel, so that its scrolling is measured where it stands.
template <void (*Fill)(std::vector<unit_choice>&)> class select_list : public list_view<unit_choice> {
public:
    explicit select_list(engine::container* in_panel)
        : list_view(
              LIST_BOX, {.item_height = ROW_BOX.height, .starts_scrolling = false},
              [] { return engine::ref<row_layer>(engine::make<select_item>()); }, in_panel) {}

protected:
    void init() override {
        list_view::init();
        std::vector<unit_choice> choices;
        Fill(choices);
        make_list(std::move(choices));
        // The list follows drags once it is filled.
        add_event();
    }
};

} // namespace packbound::stages::test::controller::select
