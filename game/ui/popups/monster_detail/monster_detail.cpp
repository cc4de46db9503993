#include "game/ui/popups/monster_detail/monster_detail.h"

#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster.h"
#include "game/obj/monster/ui/monster_factory.h"
#include "game/ui/widgets/unit_stats.h"

namespace packbound::ui::popups {
namespace {

constexpr double STRIP_HEIGHT = 650;
constexpr double ROW_WIDTH = 264;
constexpr double ROW_HEIGHT = 261;
// The rows stand at the foot of the strip, so that each monster has the room above its row.
constexpr double ROW_TOP = STRIP_HEIGHT - ROW_HEIGHT - 20;
constexpr double ROW_GAP = 110;
constexpr int POOL_ROWS = 4;
// The small close button's box ends 10 from the right edge and begins 15 from the top.
constexpr double CLOSE_RIGHT_GAP = 10;
constexpr double CLOSE_TOP = 15;

// A row: the monster stands on the top of its plinth, whose face carries the texts.
constexpr position FEET{ROW_WIDTH / 2, 22};
constexpr position CHAIN_POS{ROW_WIDTH - 8, 6};
constexpr engine::rect NAME_BOX{16, 54, ROW_WIDTH - 32, 38};
constexpr engine::rect STATS_BOX{28, 94, ROW_WIDTH - 56, 156};

/// One monster of the strip: its plinth, its model, its name with its level, its stats, and the chain to the next.
class item : public list_row<obj::unit_index_lv_data> {
public:
    static constexpr double WIDTH = ROW_WIDTH;
    static constexpr double HEIGHT = ROW_HEIGHT;

    explicit item(engine::texture_atlas* in_atlas) : atlas_(in_atlas) {}

private:
    void init() override {
        // The monster stands just above the plinth, under the texts and the chain.
        img_bg_ = ui_util::init_img(this, atlas_, "btm_monster1");
        contents_ = ui_util::init_sprite(this);
        img_chain_ = ui_util::init_img(this, atlas_, "chain", CHAIN_POS.x, CHAIN_POS.y);
    }

    void reset() override { contents_->remove_children(true); }

    void refresh() override {
        // A hard fling leaves the rows as they are; they are drawn again when it ends.
        if (is_strong_auto_move()) return;
        reset();
        refresh_chain();
        // A monster the table does not know keeps the first plinth and shows nothing on it.
        const obj::monster_data* const row = obj::monster_table::getInstance().get_data_using_index(info().index());
        img_bg_->set_texture(atlas_->get_texture(row && index() % 2 == 1 ? "btm_monster2" : "btm_monster1"));
        if (!row) return;
        add_model();
        kit::add_text(contents_, NAME_BOX, fill_text("{0} Lv.{1}", row->name(), info().lv()),
                      theme::HEADING_LIGHT.sized(theme::SIZE_TAB));
        add_unit_stats(contents_, STATS_BOX, row->base_stat(), info().lv(), obj::unit_enum::UNIT_TYPE_MONSTER, 1,
                       theme::BODY_LIGHT.sized(theme::SIZE_SMALL));
    }

    /// The chain joins every monster to the next one.
    void refresh_chain() {
        img_chain_->set_visible(index() + 1 < std::ssize(static_cast<list_view<record_type>*>(owner())->records()));
    }

    void add_model() {
        engine::sprite* const stand = ui_util::init_sprite(contents_, FEET.x, FEET.y);
        stand->set_touchable(false);
        obj::monster* const model = stand->add_child(obj::monster_factory::make({.index = info().index()}));
        model->remove_touch_event();
        model->hide_hp_gauge();
        model->show();
    }

    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::image> img_chain_;
    engine::ref<engine::sprite> contents_;
};

} // namespace

void monster_detail::init_contents() {
    init_group();
    group_width_ = enums::WIDTH();
    group_height_ = enums::HEIGHT();
    // The close button hides the screen without a sound.
    close_clicks_ = false;
    engine::button* const close = add_close_button(embed_image_common_name::btn_close2, {0, CLOSE_TOP});
    if (close) close->set_x(group_width_ - CLOSE_RIGHT_GAP - close->width());
    complete_init();
    // The strip comes after the panel is complete; the screen shows itself a moment later.
    list_ = add_list<item>(group_, {0, (group_height_ - STRIP_HEIGHT) / 2, group_width_, STRIP_HEIGHT},
                           {.axis = list_axis::horizontal,
                            .item_width = item::WIDTH,
                            .item_height = item::HEIGHT,
                            .gap_h = ROW_GAP,
                            .start_x = (enums::WIDTH() - item::WIDTH) / 2,
                            .start_y = ROW_TOP,
                            .pool_lines = POOL_ROWS},
                           atlas_.get());
}

} // namespace packbound::ui::popups
