#include "game/ui/popups/monster_detail/list/item.h"

#include "game/obj/monster/logic/data/local_data.h"
#include "game/obj/monster/ui/monster.h"
#include "game/ui/popups/monster_detail/list/list.h"
#include "game/ui/screen.h"
#include "game/ui/widgets/unit_stats.h"

#include <span>

namespace packbound::ui::popups::monster_detail::list {
namespace {

// The monster stands on the top of its plinth, whose face carries the texts.
constexpr position FEET{item::WIDTH / 2, 22};
constexpr position CHAIN_POS{item::WIDTH - 8, 6};
constexpr engine::rect NAME_BOX{16, 54, item::WIDTH - 32, 38};
constexpr engine::rect STATS_BOX{28, 94, item::WIDTH - 56, 156};

/// The name and the stats go, for those of the next monster.
void remove_texts(engine::ref<engine::text_field>& io_name, std::span<engine::ref<engine::text_field>> io_stats) {
    if (io_name) io_name->remove_from_parent(true);
    io_name = nullptr;
    for (auto& txt : io_stats) {
        if (txt) txt->remove_from_parent(true);
        txt = nullptr;
    }
}

void remove_model(engine::ref<obj::monster::monster>& io_monster) {
    if (io_monster) io_monster->remove_from_parent(true);
    io_monster = nullptr;
}

} // namespace

void item::init() {
    // The monster stands just above the plinth, under the texts and the chain.
    img_bg_ = ui_util::init_img(this, atlas_, "btm_monster1");
    img_chain_ = ui_util::init_img(this, atlas_, "chain", CHAIN_POS.x(), CHAIN_POS.y());
    // A row only shows its monster: a touch on it clicks nothing.
    set_click_area(nullptr);
}

void item::reset() { remove_model(monster_); }

void item::refresh() {
    // A hard fling leaves the rows as they are; they are drawn again when it ends.
    if (is_strong_auto_move()) return;
    // A monster the table does not know keeps the plinth and the chain its row was made with, and nothing on it.
    const obj::monster_data* const row = obj::monster_table::getInstance().get_data_using_index(info().index());
    if (!row) return;
    if (img_bg_) img_bg_->set_texture(atlas_->get_texture(index() % 2 == 1 ? "btm_monster2" : "btm_monster1"));
    remove_texts(txt_name_, txt_stats_);
    txt_name_ = kit::add_text(this, NAME_BOX, fill_text("{0} Lv.{1}", row->name(), info().lv()),
                              theme::HEADING_LIGHT.sized(theme::SIZE_TAB));
    const auto stats = add_unit_stats(this, STATS_BOX, row->base_stat(), info().lv(), obj::unit_enum::UNIT_TYPE_MONSTER,
                                      1, theme::BODY_LIGHT.sized(theme::SIZE_SMALL));
    std::copy(stats.begin(), stats.end(), txt_stats_.begin());
    // The previous monster goes first; the new one stands just above the plinth, beneath the texts and the chain.
    remove_model(monster_);
    if (factory_) {
        monster_ = factory_->make(-1, static_cast<unsigned>(info().index()), 1, obj::monster_enum::TYPE_NORMAL, nullptr,
                                  nullptr);
        monster_->set_position(FEET.x(), FEET.y());
        add_child_at(monster_.get(), 1);
        monster_->remove_touch_event();
        monster_->hide_hp_gauge();
        monster_->show();
    }
    refresh_chain();
}

void item::refresh_chain() {
    if (img_chain_) img_chain_->set_visible(index() + 1 < std::ssize(static_cast<const list*>(owner())->records()));
}

bool item::clear() {
    // Pictures, texts and the atlas, then the monster, the record and the factory.
    if (img_bg_) img_bg_->remove_from_parent(true);
    img_bg_ = nullptr;
    if (img_chain_) img_chain_->remove_from_parent(true);
    img_chain_ = nullptr;
    remove_texts(txt_name_, txt_stats_);
    atlas_ = nullptr;
    remove_model(monster_);
    forget_record();
    factory_.reset();
    remove_children(true);
    return true;
}

void item::on_dispose() {
    clear();
    list_row::on_dispose();
}

} // namespace packbound::ui::popups::monster_detail::list
