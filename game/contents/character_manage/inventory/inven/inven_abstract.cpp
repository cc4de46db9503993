#include "game/contents/character_manage/inventory/inven/inven_abstract.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/util/util_image.h"

namespace packbound::contents::character_manage::inventory::inven {
namespace {

using logic::equipment::equipment_manager;

constexpr engine::rect BACKGROUND_GRID{24, 24, 16, 16};
constexpr double CHANGE_HEIGHT = 64;
constexpr double COUNT_HEIGHT = 30;
constexpr double CHANGE_WIDTH = 204;
/// The piece's panel, which holds its name, its lines and its column of buttons.
constexpr double INFO_HEIGHT = 236;
constexpr double SLOT_HEIGHT = 112;

/// The change button over the counter, in the middle of the panel's corner.
engine::rect change_corner(const engine::rect& in_change) {
    return kit::centered(in_change, in_change.width, CHANGE_HEIGHT + COUNT_HEIGHT);
}

} // namespace

sheet_places equipment_sheet(const engine::texture_atlas* in_atlas) {
    // The sheet's paper is as tall on every screen, so the parts keep the shortest screen's margins and sizes on all
    // of them: only so do two whole rows of the grid show under the piece, the slots and the tabs.
    const layout::fixed_frame frame;
    engine::rect room = layout::sheet();
    const double gap = theme::GRID;
    sheet_places places;
    places.info = kit::take_top(room, INFO_HEIGHT, gap);
    // The slots and the tabs stand at their pictures' own sizes.
    const engine::texture* const tile = in_atlas->get_texture("btn_type1");
    places.strip = kit::take_top(room, tile ? tile->height() : SLOT_HEIGHT, gap);
    places.panel.change = kit::take_right(places.strip, CHANGE_WIDTH, theme::GRID);
    const engine::texture* const tab = in_atlas->get_texture("tab");
    places.panel.tabs = kit::take_top(room, tab ? tab->height() : layout::TAB_HEIGHT, gap);
    places.panel.grid = room;
    return places;
}

void build_bag_panel(inven_abstract& in_panel, const bag_look& in_look, const inven_layout& in_places) {
    const engine::rect& grid = in_places.grid;
    // The list's ground first, then the counter, the change button and the tabs above it.
    scale9_image* const ground = ui_util::init_scale9_img(
        &in_panel, in_panel.atlas_->get_texture(in_look.background), grid.x, grid.y, grid.width, grid.height,
        BACKGROUND_GRID.x, BACKGROUND_GRID.y, BACKGROUND_GRID.right(), BACKGROUND_GRID.bottom());
    if (in_look.is_gray) ground->set_filter(logic::util::util_image::make_gray_filter_vexel());
    in_panel.img_list_bg_ = ground;
    engine::rect corner = change_corner(in_places.change);
    kit::take_top(corner, CHANGE_HEIGHT, 0);
    kit::take_right(corner, theme::GRID, 0);
    in_panel.txt_count_ =
        kit::add_text(&in_panel, corner, "",
                      (in_look.accent ? theme::CAPTION.colored(*in_look.accent) : theme::CAPTION_LIGHT).titled(),
                      text_align_enum::RIGHT);
    if (in_look.change_frame) in_panel.init_btn_change(in_look.change_frame);
    in_panel.init_tab(in_panel.unit_type_, in_look.accent.value_or(TAB_SELECTED));
}

void inven_abstract::init_btn_change(const char* in_frame) {
    // The button stands right over the counter, in the corner it shares with it.
    btn_change_ = ui_util::init_btn(this, atlas_, in_frame, "",
                                    kit::with_click(this, {this, [this] { dispatch_event(EVENT_CHANGE_MODE); }}),
                                    txt_count_->x(), txt_count_->y() - CHANGE_HEIGHT, true);
}

tab_list_abstract* stand_tab_bar(engine::container* in_panel, engine::ref<type_tab_list> in_bar,
                                 const engine::texture_atlas* in_atlas, const engine::rect& in_box) {
    // The bar's choice is heard from `add_event`, so only while the panel shows.
    const engine::point origin = tab_bar_origin(in_atlas, tab_count(*in_bar), in_box);
    in_bar->set_position(origin.x, origin.y);
    return in_panel->add_child(in_bar);
}

/// The lists scroll only while the panel listens.
static void set_scrolling(item_grid* in_grid, bool in_on) {
    if (!in_grid) return;
    if (in_on)
        in_grid->add_event();
    else
        in_grid->remove_event();
}

bool inven_abstract::add_event() {
    if (!listening_sprite_of::add_event()) return false;
    set_scrolling(grid_, true);
    if (tab_) listen(*tab_, tab_enum::EVENT_SELECT, this, [this](int in_type) { onTabSelect(in_type); });
    equipment_manager& pieces = equipment_manager::getInstance();
    listen(pieces, equipment_manager::EVENT_REFRESH_PICK, this, [this] { refresh(); });
    listen(pieces, equipment_manager::EVENT_REFRESH_SHOP, this, [this] { refresh(); });
    listen(pieces, equipment_manager::EVENT_REFRESH_ITEM, this, &inven_abstract::list_refresh);
    return true;
}

bool inven_abstract::remove_event() {
    if (!listening_sprite_of::remove_event()) return false;
    set_scrolling(grid_, false);
    return true;
}

void inven_abstract::on_dispose() {
    remove_event();
    img_list_bg_.dispose_and_reset();
    txt_count_.dispose_and_reset();
    btn_change_.dispose_and_reset();
    grid_.dispose_and_reset();
    tab_.dispose_and_reset();
    atlas_.reset();
    listening_sprite_of::on_dispose();
}

bool inven_abstract::refresh() {
    refresh_list(true);
    refresh_count();
    return true;
}

} // namespace packbound::contents::character_manage::inventory::inven
