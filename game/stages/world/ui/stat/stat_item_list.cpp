#include "game/stages/world/ui/stat/stat_item_list.h"
#include "game/common_lib/image/embed_image_names.h"
#include "game/ui/util/vexel/text_align_enum.h"

#include "game/common_lib/file_loader/file_loader.h"
#include "game/logic/shop/shop_manager.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/stages/world/object/scenery.h"
#include "game/ui/screen.h"

namespace packbound::stages::world {
namespace {

using obj::item_manager;

constexpr int ITEM_COUNT = 5;
constexpr int COLUMNS = 3;
constexpr engine::point PITCH{84, 91};
/// A slot's button, sized from the empty frame, which the item's icon replaces once it comes.
constexpr engine::rect FACE_BOX{0, 0, 70, 70};
constexpr engine::rect COUNT_BOX{5, 5, 78, 29};

/// One slot: the item's icon as a button, its count over the icon's corner.
class stat_item_item : public engine::sprite {
public:
    explicit stat_item_item(engine::callback<> in_on_touch) {
        btn_ = ui_util::init_btn_using_texture(this, outgame_texture(embed_image_outgame_name::item_empty), nullptr,
                                               std::move(in_on_touch), 0, 0, true);
        if (btn_) kit::fit(btn_, FACE_BOX);
        txt_count_ =
            ui_util::init_text(this, COUNT_BOX.x, COUNT_BOX.y, COUNT_BOX.width, COUNT_BOX.height, theme::SIZE_SMALL,
                               theme::WHITE, font_finder::title_font_vexel(), text_align_enum::RIGHT);
    }

    bool set_info(int in_item_index, int in_count) {
        item_index_ = in_item_index;
        const obj::item_data* const item = obj::item_table::getInstance().get_data_using_index(in_item_index);
        // The loader keeps the icon, so the next showing answers at once.
        if (item && btn_)
            file_loader::getInstance().load_img(item->icon_file_path, {this, &stat_item_item::on_icon}, nullptr, false);
        set_count(in_count);
        return true;
    }
    /// False, and the text left as it was, for a negative count.
    bool set_count(int in_count) {
        if (in_count < 0) return false;
        txt_count_->set_text("x" + std::to_string(in_count));
        return true;
    }
    int item_index() const { return item_index_; }

protected:
    void on_dispose() override {
        file_loader::getInstance().reset_callback(file_loader::img_callback{this, &stat_item_item::on_icon});
        btn_.dispose_and_reset();
        txt_count_.dispose_and_reset();
        item_index_ = -1;
        sprite::on_dispose();
    }

private:
    // The icon is drawn at the empty frame's size, so the button keeps the size it was given.
    void on_icon(const std::string&, engine::texture* in_icon) {
        if (!in_icon || !btn_) return;
        btn_->set_texture(in_icon);
    }

    engine::ref<engine::button> btn_;
    engine::ref<engine::text_field> txt_count_;
    int item_index_ = -1;
};

} // namespace

void stat_item_list::init() {
    // Touching a slot opens the shop's items, without a click.
    const engine::callback<> open_shop{
        this, [] { logic::shop::shop_manager::getInstance().show_shop(logic::shop::shop_enum::TAB_ITEM, 0); }};
    for (unsigned slot = 0; slot < cells_.size(); ++slot) {
        const int row = slot / COLUMNS;
        auto* const cell = add_child(engine::make<stat_item_item>(open_shop));
        cell->set_position(slot % COLUMNS * PITCH.x, row * PITCH.y);
        cells_[slot] = cell;
    }
}

void stat_item_list::show() {
    item_manager& stock = item_manager::getInstance();
    if (!std::exchange(did_add_event_, true))
        stock.add_event_listener(item_manager::EVENT_REFRESH_COUNT, this, [this](int in_item_index, int in_count) {
            for (const engine::ref<engine::sprite>& cell : cells_) {
                auto* const item = static_cast<stat_item_item*>(cell.get());
                if (item->item_index() == in_item_index) {
                    item->set_count(in_count);
                    return;
                }
            }
        });
    for (int item = 0; item < ITEM_COUNT; ++item) {
        static_cast<stat_item_item*>(cells_[item].get())->set_info(item, stock.get_count(item));
    }
    set_visible(true);
}

void stat_item_list::hide() {
    item_manager::getInstance().remove_event_listeners(this);
    did_add_event_ = false;
    set_visible(false);
}

void stat_item_list::on_dispose() {
    item_manager::getInstance().remove_event_listeners(this);
    did_add_event_ = false;
    for (engine::ref<engine::sprite>& cell : cells_) cell.dispose_and_reset();
    sprite::on_dispose();
}

} // namespace packbound::stages::world
