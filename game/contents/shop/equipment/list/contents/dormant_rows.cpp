// The rows that the equipment list knows but never places: nothing fills the random shop, so these stay unseen.
#include <algorithm>

#include "game/contents/shop/shop_row.h"
#include "game/logic/dress/full_set/full_set_manager.h"
#include "game/logic/enums.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/equipment_shop_info/equipment_shop_info_manager.h"
#include "game/logic/equipment/info/equipment_info.h"
#include "game/logic/game/game_etc_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/obj/unit/stat/stat_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "game/sound/sound_manager.h"
#include "game/ui/common/pic/stat_obj_pic.h"
#include "game/ui/screen.h"
#include "game/ui/util/kinemo/util.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/stat_lines.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound::contents::shop {
namespace {

namespace kind = offer_kind;
using ee = logic::equipment::equipment_enum;
using logic::equipment::equipment_shop_info_manager;
using logic::shop::shop_manager;

/// The random offer's touch area over its picture and texts.
constexpr double TOUCH_WIDTH = 430;

/// A piece with more than two lines of stats and options writes its grade beside its name, to leave them room.
bool is_long_offer(const logic::equipment::info::equipment_info& in_piece) {
    return in_piece.stat_size() + in_piece.ability_size() > 2;
}

} // namespace

namespace equipment::list::contents {

/// What a random offer keeps after the piece it was made with: its picture, the light over it, its grade and name,
/// its first stat and what that gains, the time to the renewal, its touch area and its price button.
struct random_offer_fields {
    engine::ref<equipment_pic> pic_;
    engine::ref<decoration> light_;
    engine::ref<engine::text_field> txt_grade_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_stat_;
    engine::ref<engine::text_field> txt_stat_diff_;
    engine::ref<engine::text_field> txt_time_;
    engine::ref<engine::button> btn_touch_;
    engine::ref<buy_btn> btn_buy_;
};

/// One piece of the random shop, sold at the price that it carries. The row holds the piece it was made with; once
/// the shop lets it go (bought, or renewed) the row buys nothing.
class random_contents : public contents_abstract_of<random_offer_fields> {
public:
    using row_contents_of::row_contents_of;

    /// Fills the row with the piece; false, the row left blank, for a null piece or one whose rows are missing. The
    /// equipment type is not used.
    bool set_info(int /*in_equipment_type*/, const logic::equipment::info::equipment_info* in_record) {
        return fill(in_record);
    }

private:
    void init() override { set_info(shown().index, piece()); }
    /// The price button stays silent once the shop has let the piece go.
    bool is_filled() const override { return piece() != nullptr; }

    const logic::equipment::info::equipment_info* piece() const {
        const auto* offered = shown().piece.get();
        auto* shop =
            offered ? equipment_shop_info_manager::getInstance().get_info_using_type(offered->type()) : nullptr;
        if (!shop) return nullptr;
        const auto& slots = shop->info_vec();
        return std::find(slots.begin(), slots.end(), offered) != slots.end() ? offered : nullptr;
    }

    bool fill(const logic::equipment::info::equipment_info* in_record) {
        const auto* offered = in_record;
        const auto* base = offered && offered->data() ? offered->base_data() : nullptr;
        if (!base) {
            ui_util::init_img(this, atlas_, "list_type1");
            return false;
        }
        const bool is_long = is_long_offer(*offered);
        const std::string grade = fill_text("<{0}>", ee::str_grade(offered->data()->grade(), true));
        const theme::color color = ee::get_grade_color(offered->data()->grade(), true);
        // The name, under the grade or beside it on its line, takes the grade's colour.
        const double size = is_long ? LONG_NAME_SIZE : SHORT_NAME_SIZE;
        engine::rect text = row_contents::init_texts(
            txt_grade_, txt_name_, init_ground("list_type1", ROW_HEIGHT, ground::picture_frame), grade, base->name(),
            color, ROW_HEIGHT, color,
            text_face{.title_size = size, .is_title_font = false, .desc_size = size, .desc_beside_title = is_long});
        // The piece's own price, before its stats and its picture; the button stands clear of the touch area.
        btn_buy_ = add_buy_btn({this, &random_contents::ask});
        refresh_cost_internal(btn_buy_.get(), offered->pay_type(), offered->cost());
        add_stat_line(*offered, base->type(),
                      kit::take_bottom(text, ui::popups::reward_detail_equipment::stat_obj::HEIGHT, 0));
        const engine::rect picture = picture_box();
        light_ = deco_util::init_deco(this, "kinemo/reward/equipment_light", "equipment_light",
                                      picture.x + picture.width / 2 - LIGHT_MIDDLE,
                                      picture.y + picture.height / 2 - LIGHT_MIDDLE, false);
        pic_ = add_child(engine::make<equipment_pic>(""));
        kit::fit(pic_.get(), picture);
        pic_->set_info(offered->equipment_index(), is_long);
        // Under the picture: when the shop renews its offers.
        txt_time_ = kit::add_text(this, {picture.x, picture.bottom() - TIME_HEIGHT, picture.width, TIME_HEIGHT}, "",
                                  theme::BODY_LIGHT.sized(18));
        btn_touch_ = add_touch_area(this, {0, 0, TOUCH_WIDTH, ROW_HEIGHT}, {this, &random_contents::show_detail});
        return true;
    }

    bool set_remain_time(std::string_view in_text) override {
        if (txt_time_) txt_time_->set_text(in_text);
        return true;
    }

    /// The first stat, and on its line what it gains or loses against the piece that the hero wears in that slot.
    void add_stat_line(const logic::equipment::info::equipment_info& in_offered, int in_type,
                       const engine::rect& in_box) {
        const auto stats = in_offered.stat_include_reinforcement_vec().value_or(std::vector<obj::stat_data>());
        if (stats.empty()) return;
        // Against the piece the hero wears in that slot on the current costume set.
        const auto* const worn = logic::equipment::equipment_manager::getInstance().get_equipped_info(
            in_type, obj::unit_enum::UNIT_TYPE_HERO,
            logic::dress::full_set::full_set_manager::getInstance().current_full_set_index());
        const obj::stat_manager& format = obj::stat_manager::getInstance();
        const std::string stat = format.str_stat(stats.front().index(), stats.front().value(), true);
        txt_stat_ = kit::add_text(this, in_box, stat, STAT_STYLE, text_align_enum::LEFT);
        const double difference = format.diff_stat(stats.front(), worn, -1);
        // The difference starts as many steps right of the stat as the stat has characters.
        const double after =
            DIFF_STEP *
            static_cast<double>(std::ranges::count_if(stat, [](char in_byte) { return (in_byte & 0xC0) != 0x80; }));
        txt_stat_diff_ =
            kit::add_text(this, {in_box.x + after, in_box.y, std::max(0.0, in_box.width - after), in_box.height},
                          format.str_diff_stat_using_value(stats.front().index(), difference),
                          STAT_STYLE.colored(ee::get_diff_stat_color(difference)), text_align_enum::LEFT);
        txt_stat_diff_->set_word_wrap(false);
    }

    void show_detail() {
        const auto* offered = piece();
        // The row's area opens the piece without a sound; only its price button clicks.
        if (!enable_click() || !offered) return;
        obj::reward_manager::getInstance().show_detail_popup_equipment(
            offered->equipment_index(), const_cast<logic::equipment::info::equipment_info*>(offered), false, false,
            false, logic::equipment::equipment_kind::NONE, logic::equipment::equipment_kind::NONE);
    }

    void ask() {
        const auto* offered = piece();
        const auto* base = offered ? offered->base_data() : nullptr;
        if (!enable_click() || !base) return;
        confirm(lang_text(lang_enum::BUY_CONFIRM2, base->name(), util_lang::str_name_sub_type3(base->name_sub_type())),
                {this, [this] {
                     if (logic::stat_obj::stat_obj_manager::getInstance().check_inventory_max(true)) return;
                     if (const auto* offered = piece()) logic::equipment::equipment_manager::getInstance().buy(offered);
                 }});
    }

    static constexpr double LIGHT_MIDDLE = 90;
    static constexpr theme::text_style STAT_STYLE{20, theme::LIGHT};
    static constexpr double DIFF_STEP = 12;
    static constexpr double LONG_NAME_SIZE = 18;
    static constexpr double SHORT_NAME_SIZE = 20;
    static constexpr double TIME_HEIGHT = 24;
};

/// A piece whose stats and options make more than two lines: its grade and name share one line.
class contents_random_long : public random_contents {
public:
    using random_contents::random_contents;
};
/// A piece of two lines or fewer: its grade and name stand on two lines.
class contents_random_short : public random_contents {
public:
    using random_contents::random_contents;
};

/// One part of the slot row: its name, its description and its price button at its right end.
class slot_part_abstract : public engine::sprite {
public:
    slot_part_abstract(const engine::rect& in_box, int in_name, int in_desc, const kit::face& in_face,
                       engine::callback<> in_on_click) {
        const engine::rect room = in_box.grown(-12);
        // The price button at its own size at the part's right end; the texts beside it.
        const engine::rect button_place{in_box.right() - OFFER_WIDTH - 6, (ROW_HEIGHT - OFFER_HEIGHT) / 2, OFFER_WIDTH,
                                        OFFER_HEIGHT};
        const double text_width = button_place.x - room.x - 4;
        kit::add_text(this, {room.x, room.y, text_width, 40}, lang_text(in_name), theme::BODY_LIGHT.sized(22),
                      text_align_enum::LEFT);
        kit::add_text(this, {room.x, room.y + 44, text_width, room.height - 44}, lang_text(in_desc),
                      theme::BODY_LIGHT.sized(18), text_align_enum::LEFT, text_align_enum::TOP);
        btn_buy_ = add_child(engine::make<buy_btn>(in_face.texture, std::move(in_on_click)));
        btn_buy_->set_position(button_place.x, button_place.y);
    }

    /// Prices the button from the price table; false for goods without a price.
    bool set_info(int in_goods_type) {
        const auto price = shop_manager::getInstance().calc_product_cost_info(in_goods_type);
        return price && price->cost >= 0 && btn_buy_->set_info(price->pay_type, price->cost);
    }

private:
    engine::ref<buy_btn> btn_buy_;
};

/// One more place in the random shop; hidden once the shop has all its places.
class slot_add : public slot_part_abstract {
public:
    slot_add(const engine::rect& in_box, const kit::face& in_face, engine::callback<> in_on_click)
        : slot_part_abstract(in_box, lang_enum::TXT_EQUIPMENT_SLOT_ADD, lang_enum::TXT_EQUIPMENT_SLOT_ADD_DESC, in_face,
                             std::move(in_on_click)) {}
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
};

/// The random shop's renewal at once.
class slot_reset : public slot_part_abstract {
public:
    slot_reset(const engine::rect& in_box, const kit::face& in_face, engine::callback<> in_on_click)
        : slot_part_abstract(in_box, lang_enum::TXT_EQUIPMENT_SLOT_RESET, lang_enum::TXT_EQUIPMENT_SLOT_RESET_DESC,
                             in_face, std::move(in_on_click)) {}
};

/// One more place in the random shop, and its immediate renewal, both for ruby.
class contents_etc : public contents_abstract_of<no_text_fields> {
public:
    using row_contents_of::row_contents_of;

private:
    int slot_add_goods() const { return shop::slot_add_goods(shown().index); }
    int reset_goods() const { return slot_reset_goods(shown().index); }

    void init() override {
        ui_util::init_img(this, atlas_, "equipment/slot_add_bg");
        const engine::rect whole{0, 0, ROW_WIDTH, ROW_HEIGHT};
        slot_add_ = add_child(engine::make<slot_add>(kit::column(whole, 0, 2, 0), button_face(),
                                                     engine::callback<>{this, [this] { ask(true); }}));
        if (slot_add_goods() >= 0) {
            slot_add_->show();
            slot_add_->set_info(slot_add_goods());
        } else {
            slot_add_->hide();
        }
        slot_reset_ = add_child(engine::make<slot_reset>(kit::column(whole, 1, 2, 0), button_face(),
                                                         engine::callback<>{this, [this] { ask(false); }}));
        slot_reset_->set_info(reset_goods());
    }

    void ask(bool in_is_add) {
        if (!enable_click()) return;
        play_click();
        const int goods_type = in_is_add ? slot_add_goods() : reset_goods();
        const auto price = shop_manager::getInstance().calc_product_cost_info(goods_type);
        if (!price) return;
        const int text = in_is_add ? lang_enum::SLOT_ADD : lang_enum::REFRESH;
        confirm(lang_text(text, std::to_string(engine::to_int(price->cost))),
                {this, [type = shown().index, in_is_add] { buy_slot_goods(type, in_is_add); }});
    }

    engine::ref<slot_add> slot_add_;
    engine::ref<slot_reset> slot_reset_;
};

/// Asks the player to go online.
class contents_offline : public contents_abstract_of<no_text_fields> {
public:
    using row_contents_of::row_contents_of;

private:
    void init() override {
        const engine::rect picture = picture_box();
        ui_util::init_img(this, atlas_, "equipment/offline_pic_bg", picture.x - 4, picture.y - 4);
        kit::add_text(this, {picture.x, picture.y, picture.width, 80}, "?", theme::BODY_LIGHT.sized(56));
        kit::add_text(this, {picture.x, picture.y + 80, picture.width, 36}, "00:00:00", theme::BODY_LIGHT.sized(20));
        const engine::rect button = button_box();
        kit::add_text(this, {picture.x + picture.width + 16, 16, button.x - picture.width - 48, ROW_HEIGHT - 32},
                      lang_text(lang_enum::OFFLINE_UNABLE), theme::BODY_LIGHT.sized(20), text_align_enum::RIGHT);
        kit::add_button(this, button, button_face(), lang_text(lang_enum::ONLINE_CONNECT),
                        {this, [] { game_etc_manager::getInstance().check_show_online_connect_popup(); }});
    }
};

} // namespace equipment::list::contents

int slot_add_goods(int in_equipment_type) {
    const int count = equipment_shop_info_manager::getInstance().get_slot_count(in_equipment_type);
    if (count < ee::SHOP_MIN_COUNT || count >= ee::SHOP_MAX_COUNT) return -1;
    return logic::shop::shop_enum::TYPE_EQUIPMENT_SLOT_ADD + count - ee::SHOP_MIN_COUNT;
}

int slot_reset_goods(int in_equipment_type) {
    namespace goods = logic::shop::shop_enum;
    if (in_equipment_type == ee::TYPE_SHIELD) return goods::TYPE_EQUIPMENT_ARMOR_SLOT_RESET;
    if (in_equipment_type == ee::TYPE_ACCESSORY) return goods::TYPE_EQUIPMENT_ACCESSORY_SLOT_RESET;
    return goods::TYPE_EQUIPMENT_WEAPON_SLOT_RESET;
}

int buy_slot_goods(int in_equipment_type, bool in_is_add) {
    const int goods = in_is_add ? slot_add_goods(in_equipment_type) : slot_reset_goods(in_equipment_type);
    if (goods < 0) return enums::BUY_FAIL_REASON_NOT_EXIST;
    const int paid =
        shop_manager::getInstance().sub_cost(goods, in_is_add ? "equipment slot add" : "equipment slot reset");
    if (paid != enums::BUY_OK) return paid;
    // What was paid for lands before the turn's one commit. The weapons' renewal is also what any other type buys,
    // and it renews the weapons' shop.
    equipment_shop_info_manager& shops = equipment_shop_info_manager::getInstance();
    if (in_is_add)
        shops.slot_add(in_equipment_type);
    else
        shops.refresh(in_equipment_type == ee::TYPE_SHIELD || in_equipment_type == ee::TYPE_ACCESSORY
                          ? in_equipment_type
                          : static_cast<int>(ee::TYPE_WEAPON));
    logic::shop::shop_connect_manager::getInstance().buy_goods(goods, false, false);
    return enums::BUY_OK;
}

bool is_dormant_kind(int in_kind) {
    return in_kind == kind::RANDOM_EQUIPMENT || in_kind == kind::SLOT_ADD || in_kind == kind::OFFLINE;
}

engine::ref<row_contents> make_dormant_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                                const offer& in_offer) {
    namespace rows = equipment::list::contents;
    switch (in_offer.kind) {
    case kind::RANDOM_EQUIPMENT:
        if (in_offer.piece && is_long_offer(*in_offer.piece))
            return engine::make<rows::contents_random_long>(in_owner, in_atlas, in_offer);
        return engine::make<rows::contents_random_short>(in_owner, in_atlas, in_offer);
    case kind::SLOT_ADD: return engine::make<rows::contents_etc>(in_owner, in_atlas, in_offer);
    case kind::OFFLINE: return engine::make<rows::contents_offline>(in_owner, in_atlas, in_offer);
    default: return nullptr;
    }
}

} // namespace packbound::contents::shop
