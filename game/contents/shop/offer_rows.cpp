/*
 * Decides which rows each shop tab lists, and builds what those rows show and do when touched. A
 * tab's constructor describes its sub-tabs and list type to the base; the list gathers the records
 * of a sub-tab through its offers function, to_offer turns a record into an offer, and
 * make_contents picks the class that draws it. The contents read the game tables by the offer's
 * index, fill the row in init and look the index up again when the buy button is pressed. Battle
 * items are bought at once; skills, gold packs, armours and buff dolls wait for a confirmation.
 */
#include <algorithm>

#include "game/contents/shop/goods/list/btn_ad.h"
#include "game/contents/shop/pick_rows.h"
#include "game/contents/shop/shop_part.h"
#include "game/logic/ad/ad_enum.h"
#include "game/logic/ad/ad_manager.h"
#include "game/logic/equipment/base_data/local_data.h"
#include "game/logic/equipment/data/local_data.h"
#include "game/logic/equipment/equipment_card/equipment_card_enum.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/equipment/equipment_manager.h"
#include "game/logic/equipment/info/equipment_info_manager.h"
#include "game/logic/event/event_manager.h"
#include "game/logic/save_data/save_data_manager.h"
#include "game/logic/shop/shop_connect_manager.h"
#include "game/logic/shop/shop_enum.h"
#include "game/logic/shop/shop_item_data/local_data.h"
#include "game/logic/shop/shop_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_manager.h"
#include "game/logic/stat_obj/stat_obj_manager.h"
#include "game/logic/util/util_lang.h"
#include "game/obj/item/logic/data/local_data.h"
#include "game/obj/item/logic/item_enum.h"
#include "game/obj/item/logic/item_manager.h"
#include "game/obj/reward/logic/reward_enum.h"
#include "game/obj/reward/logic/reward_manager.h"
#include "game/ui/common/reward_obj/reward_obj_armor.h"
#include "game/ui/popup/args/buff_doll_buy_confirm_arg.h"
#include "game/ui/screen.h"
#include "game/ui/util/vexel/text_align_enum.h"
#include "game/ui/widgets/touch_area.h"

namespace packbound::contents::shop {
namespace {

namespace kind = offer_kind;
using ee = logic::equipment::equipment_enum;
namespace card_enum = logic::equipment::equipment_card::equipment_card_enum;
namespace goods_enum = logic::shop::shop_enum;
using logic::shop::shop_manager;
using obj::item_manager;

constexpr theme::color NAME_COLOR = theme::LIGHT_GOLD;
constexpr theme::color NOTE_COLOR = 0x07D48E;
constexpr double NOTE_HEIGHT = 26;
constexpr double NOTE_SIZE = 19;
constexpr double VALUE_SIZE = 35;
constexpr double BONUS_SIZE = 20;
constexpr double SKILL_DESC_SIZE = 18;
/// An item row's touch area over its picture and texts, left of its price.
constexpr double TOUCH_WIDTH = 440;
// Negative, so the lines of a skill's description move closer together and leave room for the note
// under them.
constexpr double SKILL_DESC_LEADING = -4;

// The note takes a strip of NOTE_HEIGHT from the bottom of the text area that init_texts returned.
// The rectangle comes by non-const reference, so callers pass a local copy of their own, and they
// add the note after the texts are laid out.
engine::text_field* add_note(engine::container* in_parent, engine::rect& out_text, std::string_view in_text) {
    return kit::add_text(in_parent, kit::take_bottom(out_text, NOTE_HEIGHT, 0), in_text,
                         theme::BODY_LIGHT.sized(NOTE_SIZE).colored(NOTE_COLOR), text_align_enum::LEFT);
}

// The returned pointer owns nothing; the row that the picture was added to is its parent, so a
// caller that keeps it must drop it when the row's children are removed.
user_pic* add_picture(engine::container* in_parent, const engine::rect& in_box, const std::string& in_path) {
    user_pic* const pic = kit::add_pic(in_parent, in_box);
    pic->set_pic_using_url("shop", in_path);
    return pic;
}

} // namespace

// Skills: bought once, then gone from the list.

namespace skill::list {

/// What a skill's row shows: its picture, name, description, condition line and price.
class item_contents : public contents_abstract {
public:
    using contents_abstract::contents_abstract;

private:
    // Looked up at each use instead of being stored, so each caller has to handle null for an
    // index that the skill table lacks.
    const logic::skill::data::skill_data* skill() const {
        return logic::skill::data::local_data::getInstance().get_data_using_index(shown().index);
    }

    // Without a skill the row stays wholly empty, without even its ground. The order of the steps
    // matters: init_ground gives the left edge for the texts, init_texts makes txt_desc_, which is
    // then restyled, and the rectangle it returns is where the note finds its place.
    void init() override {
        const auto* row = skill();
        if (!row) return;
        const std::string desc =
            fill_text(row->desc(), row->duration(),
                      logic::skill::skill_manager::getInstance().str_ratio(row->index(), row->ratio()));
        const double left = init_ground("list_type1", ROW_HEIGHT, ground::none);
        // The picture keeps a fixed size and is centred in the picture box instead of filling it.
        // With a box centre at x 80, its left edge is 80 - 117 / 2 = 21.5.
        const engine::point middle = picture_box().center();
        add_picture(this,
                    {middle.x - PICTURE_SIZE.x / 2, middle.y - PICTURE_SIZE.y / 2, PICTURE_SIZE.x, PICTURE_SIZE.y},
                    row->icon_file_path());
        engine::rect text = init_texts(left, row->name(), desc, NAME_COLOR, ROW_HEIGHT, theme::LIGHT_MUTED);
        // A skill tells what it does in up to three lines above its conditions.
        txt_desc_->set_font_size(SKILL_DESC_SIZE);
        txt_desc_->set_leading(SKILL_DESC_LEADING);
        add_note(this, text, lang_text(lang_enum::SKILL_DESC, row->enable_level(), row->need_mp(), row->cooltime()));
        const auto price = shop_manager::getInstance().calc_product_cost_info2(row->cost_type(), row->cost_value());
        add_buy_btn({this, &item_contents::ask})->set_info(price.pay_type, price.cost);
    }

    static constexpr engine::point PICTURE_SIZE{117, 111};

    // Nothing is bought here; the press only asks. The confirmation looks the skill up again when
    // it runs, so a row that no longer leads to a skill by then buys nothing.
    void ask() {
        const auto* row = skill();
        if (!enable_click() || !row) return;
        confirm(lang_text(lang_enum::SKILL_BUY_CONFIRM, row->name()),
                {this, [this] {
                     if (const auto* bought = skill()) logic::skill::skill_manager::getInstance().buy(bought);
                 }});
    }
};

} // namespace skill::list

// Battle items and buff dolls.

namespace item::list::contents {

/// The three kinds of row, told apart by their offer.
class contents_abstract : public equipment::list::contents::contents_abstract {
public:
    using equipment::list::contents::contents_abstract::contents_abstract;

    /// The item shown, or -1 without one; an advert row shows the doll of its advert type.
    int item_index() const {
        // For an item row the index is the item itself. For an advert row it is an advert type,
        // which must be turned into an item before the item table can be asked: the gold buff
        // advert gives the gold doll, the experience buff advert the experience doll, any other
        // type -1.
        int index = shown().index;
        if (shown().kind == kind::ITEM_AD) {
            index = shown().index == logic::ad::ad_enum::AD_TYPE_GOLD_BUFF  ? obj::item_enum::TYPE_GOLD_DOLL_10M
                    : shown().index == logic::ad::ad_enum::AD_TYPE_EXP_BUFF ? obj::item_enum::TYPE_EXP_DOLL_10M
                                                                            : -1;
        }
        // An index that the item table lacks also comes out as -1, so callers need one test for an
        // unknown advert type and for an unknown item.
        return obj::item_table::getInstance().get_data_using_index(index) ? index : -1;
    }
    /// An advert row's advert type; -1 on the others.
    int ad_type() const { return shown().kind == kind::ITEM_AD ? shown().index : -1; }

    /// Shows another item, or another advert type on an advert row: what the row showed goes, and the row is filled
    /// again. False, the row then empty, without an item.
    bool set_data(int in_index) override {
        // The references must go along with the children. refresh decides by txt_count_ and
        // btn_ad_ what to update, so one left over would be written to although it is no longer
        // part of the row. The new index is stored before set_info because item() reads it from
        // the offer. The kind stays as it was, so this can't turn an item row into an advert row.
        remove_children(true);
        txt_name_.reset();
        txt_desc_.reset();
        txt_count_.reset();
        btn_ad_.reset();
        set_shown_index(in_index);
        return set_info();
    }

    /// Fills the row: its picture, texts and price, or the advert's button. False without an item.
    bool set_info() {
        const obj::item_data* row = item();
        if (!row) return false;
        // A battle item's description has a place for its strength as a whole percentage: a ratio
        // of 0.25 is filled in as 25. The dolls' descriptions are shown as the table has them.
        const std::string desc = is_normal() ? fill_text(row->desc(), engine::round(row->ratio * 100)) : row->desc();
        // Battle items stand on the common slot; the dolls on the row itself.
        const double left = init_ground("list_type1", ROW_HEIGHT, is_normal() ? ground::common_slot : ground::none);
        // The negative growth shrinks the box, which leaves a margin between the picture and the
        // edge of its slot.
        add_picture(this, picture_box().grown(-8), row->icon_file_path);
        engine::rect text = init_texts(left, row->name(), desc, NAME_COLOR, ROW_HEIGHT, theme::LIGHT_MUTED);
        // Left empty here, as the refresh at the end of this method writes the owned count. The
        // dolls and adverts get no count, and the null reference is how refresh knows that.
        if (is_normal()) txt_count_ = add_note(this, text, "");
        add_touch_area(this, {0, 0, TOUCH_WIDTH, ROW_HEIGHT}, {this, &contents_abstract::show_detail});
        // The advert's button stands where the other kinds have their price, so an advert row gets
        // no buy button and its presses never reach buy().
        if (shown().kind == kind::ITEM_AD) {
            btn_ad_ = add_child(engine::make<btn_ad>(button_box(), button_face(), false));
            btn_ad_->show(shown().index);
        } else {
            const auto price = shop_manager::getInstance().calc_product_cost_info3(
                goods_enum::CATEGORY_ITEM, row->cost_type, row->cost_min, row->cost_add);
            add_buy_btn({this, &contents_abstract::buy})->set_info(price.pay_type, price.cost);
        }
        // Has to come after the note and the advert's button are made, since it fills in whichever
        // of the two exists.
        refresh();
        return true;
    }

private:
    const obj::item_data* item() const { return obj::item_table::getInstance().get_data_using_index(item_index()); }
    bool is_normal() const { return shown().kind == kind::ITEM_NORMAL; }

    void init() override { set_info(); }

    // Rewrites just the parts that can change while the same item stays in the row: the owned
    // count and the advert's button. Each is tested for null, so one method serves the three
    // kinds. Picture, texts and price need set_data to change.
    bool refresh() override {
        if (txt_count_)
            txt_count_->set_text(lang_text(lang_enum::ITEM_HAVE, item_manager::getInstance().get_count(item_index())));
        if (btn_ad_) btn_ad_->refresh();
        return true;
    }

    void show_detail() {
        if (enable_click() && item())
            obj::reward_manager::getInstance().show_detail_popup(obj::reward_enum::TYPE_ITEM, item_index(), 1);
    }

    // A battle item is bought at once, and the row's count is written again only if the purchase
    // succeeds. A doll goes through its own confirmation popup first, and its row has no count to
    // update.
    void buy() {
        if (!enable_click() || !item()) return;
        if (is_normal()) {
            if (item_manager::getInstance().buy_item(item_index())) refresh();
            return;
        }
        popup_manager::getInstance().show(
            popup_enums::POPUP_BUFF_DOLL_BUY_CONFIRM,
            {item_index(), {this, [index = item_index()] {
                                // The index was copied when the popup opened, so the purchase and
                                // the detail popup after it concern the doll that was asked about,
                                // even if the row shows another item by then. A failed purchase
                                // opens no detail popup.
                                if (item_manager::getInstance().buy_item(index))
                                    obj::reward_manager::getInstance().show_detail_popup_item(index, 1);
                            }}});
    }

    engine::ref<engine::text_field> txt_count_;
    engine::ref<btn_ad> btn_ad_;
};

// Adds nothing to its base, like the two classes after it: what differs between the kinds is
// decided by the kind in the offer, not by the class.
class contents_normal : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
};
class contents_special : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
};
class contents_ad : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
};

} // namespace item::list::contents

// Gold for ruby, and the advert row that the list never places.

int get_add_percent(int in_goods_type) {
    // The first pack has no bonus and each type number above it adds 5, so a type two above
    // TYPE_GOLD1 gives 2 * 5 = 10. Types outside the gold range give 0, which the caller treats as
    // no bonus line. The percentage is for display: the row's amount comes from the price as it
    // is, without this being added.
    constexpr int STEP = 5;
    return in_goods_type < goods_enum::TYPE_GOLD1 || in_goods_type > goods_enum::TYPE_GOLD6
               ? 0
               : (in_goods_type - goods_enum::TYPE_GOLD1) * STEP;
}

// The name includes its subfolder, as in gold/1.png or ruby/1.png.
std::string goods_picture(const std::string& in_name) { return enums::img_path("overview_img/goods/" + in_name); }

namespace goods::list::contents {

/// The two kinds of row, told apart by their offer.
class contents_abstract : public equipment::list::contents::contents_abstract {
public:
    using equipment::list::contents::contents_abstract::contents_abstract;

    /// Fills a pack row with its goods, or an advert row with its advert type. False for goods or a price that the
    /// price table lacks, nothing then changed.
    bool set_info(int in_type) {
        const engine::rect picture = picture_box();
        // Spans the room between the picture and the button. Its right edge works out at picture.x
        // + button x - 40: with the picture at x 20 and 100 wide and the button at x 500, the box
        // starts at 136, is 500 - 100 - 56 = 344 wide and ends at 480. The text in it is aligned
        // to that right edge.
        const engine::rect value_box{picture.x + picture.width + 16, 16, button_box().x - picture.width - 56, 64};
        if (is_ad()) {
            namespace ad_enum = logic::ad::ad_enum;
            // An advert row takes its amount from the advert constants, so it needs neither the
            // price table nor the checks that a pack row goes through below.
            detail_type_ = in_type;
            const bool is_ruby = in_type == ad_enum::AD_TYPE_RUBY;
            if (is_ruby || in_type == ad_enum::AD_TYPE_GOLD)
                add_picture(this, picture, goods_picture(is_ruby ? "ruby/1.png" : "gold/1.png"));
            add_child(engine::make<btn_ad>(button_box(), button_face(), false))->show(in_type);
            const std::string value =
                UserCurrency::thousandsSeperate(is_ruby ? ad_enum::AD_REWARD_RUBY : ad_enum::AD_REWARD_GOLD);
            // Only the event screen's ruby row sets an x before the amount; on the shop's own
            // advert row the same amount stands alone.
            add_value(value_box, is_ruby && shown().kind == kind::EVENT_GOODS_AD ? fill_text("x {0}", value) : value);
            return true;
        }
        // Both lookups come before the first child is added and before detail_type_ is written.
        // Drawing anything earlier would leave a half-filled row when the goods or the price are
        // missing.
        const auto price = shop_manager::getInstance().calc_product_cost_info(in_type);
        if (!logic::shop::shop_item_data::local_data::getInstance().get_item(in_type) || !price) return false;
        detail_type_ = in_type;
        // The pictures are numbered from 1 in the order of the goods types: TYPE_GOLD1 gives
        // gold/1.png and a type two above it gives gold/3.png. A new pack therefore needs a
        // picture of the matching number.
        add_picture(this, picture,
                    goods_picture("gold/" + std::to_string(in_type - goods_enum::TYPE_GOLD1 + 1) + ".png"));
        // The picture, the price button, then the value with its bonus under it.
        add_buy_btn({this, &contents_abstract::ask})->set_info(price->pay_type, price->cost);
        add_value(value_box, UserCurrency::thousandsSeperate(price->value));
        // The line starts where the value box ends, at y 16 + 64 = 80, and shares its right edge.
        // The first pack's percentage is 0, so it has no such line.
        if (const int bonus = get_add_percent(in_type); bonus > 0)
            kit::add_text(this, {value_box.x, value_box.y + value_box.height, value_box.width, 32},
                          fill_text("(+{0}%)", bonus), theme::BODY_LIGHT.sized(BONUS_SIZE).colored(NOTE_COLOR),
                          text_align_enum::RIGHT);
        return true;
    }
    /// The goods or advert type shown; -1 before the first fill.
    int detail_type() const { return detail_type_; }

private:
    bool is_ad() const { return shown().kind == kind::GOODS_AD || shown().kind == kind::EVENT_GOODS_AD; }

    // The frame and its layer go in first so that the picture and texts are added after them. The
    // result of set_info is not needed: for goods that the tables lack, the row simply keeps its
    // bare frame.
    void init() override {
        ui_util::init_img(this, atlas_, "list_type2");
        ui_util::init_img(this, atlas_, "list_type2_layer");
        set_info(shown().index);
    }

    void add_value(const engine::rect& in_box, const std::string& in_text) {
        kit::add_text(this, in_box, in_text, theme::BODY_LIGHT.sized(VALUE_SIZE).colored(theme::LIGHT_GOLD),
                      text_align_enum::RIGHT);
    }

    // The price and the table row are read again at the press, and goods of a category other than
    // gold are turned away. The amount named in the question is the same price value that the row
    // shows, without the bonus percentage.
    void ask() {
        const auto price = shop_manager::getInstance().calc_product_cost_info(shown().index);
        const auto* const row = logic::shop::shop_item_data::local_data::getInstance().get_item(shown().index);
        if (!enable_click() || !price || !row || row->category != goods_enum::CATEGORY_GOLD) return;
        confirm(lang_text(lang_enum::GOLD_BUY_CONFIRM, UserCurrency::thousandsSeperate(price->value)),
                {this, [goods_type = shown().index] {
                     // The goods type was copied when the question was asked, so the answer
                     // applies to that pack whatever the row shows later. The saves are synced
                     // after the purchase call, not before it, so that the sync comes with the
                     // purchase already made or under way.
                     logic::shop::shop_connect_manager::getInstance().buy_goods(goods_type, true, true);
                     sync_saves();
                 }});
    }

    // On a pack row this is written only once the goods and the price are found, so after a failed
    // fill it still holds the earlier value, or -1.
    int detail_type_ = -1;
};

class contents_goods : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
};
class contents_ad : public contents_abstract {
public:
    using contents_abstract::contents_abstract;
};

} // namespace goods::list::contents

// The special armours, each sold while the bag holds none of it.

namespace special::list::contents {

// The name and the buy button are made once in init and then rewritten by set_info, while the
// figure is replaced as a whole for each armour.
class contents_armor : public contents_abstract {
public:
    using contents_abstract::contents_abstract;

    /// Shows one armour: its figure, its name and its price. False, with nothing shown, for a negative index or an
    /// armour missing from the tables.
    bool set_info(int in_index) {
        // The name is reached in two steps: the index leads to the equipment row, whose base_index
        // leads to the base row with the name. A null base therefore covers a negative index, an
        // unknown armour and a missing base row alike, and after that one test row can be used
        // too.
        const auto* row =
            in_index < 0 ? nullptr : logic::equipment::data::local_data::getInstance().get_data_using_index(in_index);
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index())
                : nullptr;
        if (!base) return false;
        constexpr engine::point FIGURE{183, 50};
        // The earlier figure is disposed of before preview_ takes the new one; otherwise both
        // would stand in the row at the same spot.
        if (preview_) preview_->dispose();
        preview_ = add_child(engine::make<reward_obj_armor>(in_index));
        preview_->set_position(FIGURE.x, FIGURE.y);
        set_text(fill_text("- {0}", base->name()));
        set_cost(row->cost_type(), row->cost());
        return true;
    }
    void set_text(std::string_view in_text) { txt_name_->set_text(in_text); }
    /// False for a negative cost, the price then as it was.
    bool set_cost(int in_pay_type, double in_cost) { return refresh_cost_internal(btn_buy_, in_pay_type, in_cost); }

private:
    // The name and the button have to exist before set_info, which writes through both references
    // without testing them. For an armour that can't be shown they would remain as an empty text
    // and a button without a price, so they are hidden.
    void init() override {
        ui_util::init_img(this, atlas_, "list_type3");
        init_text();
        init_buy_btn();
        if (!set_info(shown().index)) {
            txt_name_->set_visible(false);
            btn_buy_->set_visible(false);
        }
    }

    void init_text() {
        // The name is one line under the figure, beside the price.
        constexpr engine::rect NAME{28, 152, 0, 36};
        // The width is worked out from the button, and the 0 in NAME is not used. With the button
        // at x 500 the text is 500 - 28 - 12 = 460 wide and ends at 488, which keeps a gap of 12
        // before the price.
        txt_name_ = kit::add_text(this, {NAME.x, NAME.y, button_box(ARMOR_ROW_HEIGHT).x - NAME.x - 12, NAME.height}, "",
                                  theme::BODY_LIGHT.sized(20).colored(NAME_COLOR), text_align_enum::LEFT);
        txt_name_->set_font(font_finder::title_font_vexel());
        // A long name must not break into a second line, as the box is only one line high.
        txt_name_->set_word_wrap(false);
    }

    // The armour rows have a height of their own, so the button is placed by it. init_text asks
    // button_box for the same height; the two must agree for the name to end beside the button.
    void init_buy_btn() { btn_buy_ = add_buy_btn({this, &contents_armor::ask}, ARMOR_ROW_HEIGHT); }

    // The bag is checked before the question is put, so the player isn't asked about an armour
    // that could not be taken in. An armour missing from the tables ends the press silently, as
    // its name can't be given.
    void ask() {
        if (!enable_click()) return;
        if (logic::stat_obj::stat_obj_manager::getInstance().check_inventory_max(true)) return;
        const auto* row = logic::equipment::data::local_data::getInstance().get_data_using_index(shown().index);
        const auto* base =
            row ? logic::equipment::base_data::local_data::getInstance().get_data_using_index(row->base_index())
                : nullptr;
        if (!base) return;
        confirm(lang_text(lang_enum::BUY_CONFIRM2, base->name(), util_lang::str_name_sub_type3(base->name_sub_type())),
                {this, [index = shown().index] {
                     // The piece is made only after the answer, so a declined question creates
                     // nothing. buy is given a plain pointer, and the local piece keeps the object
                     // alive for the length of that call. If no piece can be made, nothing is
                     // bought.
                     const auto piece = logic::equipment::info::equipment_info_manager::getInstance().make_info(index);
                     if (piece) logic::equipment::equipment_manager::getInstance().buy(piece.get());
                 }});
    }

    engine::ref<buy_btn> btn_buy_;
    engine::ref<engine::display_object> preview_;
};

} // namespace special::list::contents

namespace {

// The event screen's rows: the partners' offers, and the gift for visiting the community page.

class event_contents : public contents_abstract {
    using contents_abstract::contents_abstract;

    // This one test settles each difference between the two rows: texts, picture, button label and
    // what a press opens. A kind other than the gift is treated as a partner offer, so a third
    // kind sent to this class would need its own case in init and go.
    bool is_like() const { return shown().kind == kind::EVENT_LIKE; }

    void init() override {
        const std::string desc =
            is_like() ? lang_text(lang_enum::EVENT_HELP,
                                  UserCurrency::thousandsSeperate(logic::event::connect_manager::LIKE_GOLD),
                                  logic::event::connect_manager::LIKE_RUBY)
                      : lang_text(lang_enum::RUBY_FREE_DESC1);
        init_face("list_type2", lang_text(is_like() ? lang_enum::FACEBOOK_EVENT : lang_enum::TNK_AD), desc, NAME_COLOR);
        const engine::rect picture = picture_box().grown(-8);
        // The gift's picture comes from the row's atlas, the ruby picture by its path like the
        // goods pictures.
        if (is_like()) {
            ui_util::init_img(this, atlas_, "event/like", picture.x, picture.y);
        } else {
            add_picture(this, picture, goods_picture("ruby/1.png"));
        }
        // These rows cost nothing, so a plain button with a label stands in the box where the
        // other rows have their price.
        kit::add_button(this, button_box(), kit::hue::green,
                        lang_text(is_like() ? lang_enum::FACEBOOK_GO : lang_enum::AD_GO), {this, &event_contents::go});
    }

    void go() {
        if (!enable_click()) return;
        if (is_like()) {
            popup_manager::getInstance().show(popup_enums::POPUP_EVENT_LIKE);
        } else {
            // The offer's index is handed on as it is, so whoever makes a partner offer must put
            // in it the number that this call expects.
            logic::ad::ad_manager::getInstance().ruby_free_show(shown().index);
        }
    }
};

// What each tab lists.

bool holds(int in_card) {
    return logic::equipment::equipment_card::equipment_card_info_manager::getInstance().get_count(in_card) > 0;
}

// The sub-tab is ignored: the same three rows come whichever number is passed. The parameter is
// there because the list calls its offers function with one.
std::vector<int> cube_offers(int) {
    return {kind::CUBE_PICK_NORMAL, kind::CUBE_PICK_NORMAL_51, kind::CUBE_PICK_GRADE_A_51};
}

// Four rows are there without a card: the premium pick of level 61, the premium, the normal and
// the multiple normal pick. The others appear only while a card that pays for them is held, so a
// shield sub-tab has 4 rows without cards and at most 8, the weapon sub-tab at most 12. The order
// of the calls is the order of the rows.
std::vector<equipment::list::row_info> equipment_offers(int in_sub_tab) {
    const int type = in_sub_tab;
    std::vector<equipment::list::row_info> rows;
    // A card row carries the equipment type of its cards: the all-types rows 999, the others the sub-tab's.
    const auto add_if_held = [&](int in_kind, unsigned in_grade_type, int in_type) {
        // A negative answer means that no card pays for this grade and type, so it is sorted out
        // before the number is used to count the cards held.
        const int card = card_enum::get_paying_card(in_grade_type, in_type);
        if (card >= 0 && holds(card)) rows.push_back({in_kind, in_type});
    };
    // The picks over all equipment types belong to no single sub-tab. They are put at the head of
    // the weapon one, which is the tab's default, and not repeated in the others.
    if (type == ee::TYPE_WEAPON) {
        add_if_held(kind::PICK_TOP10, ee::GRADE_TYPE_TOP10, ee::TYPE_ALL);
        add_if_held(kind::PICK_TOP20, ee::GRADE_TYPE_TOP20, ee::TYPE_ALL);
        add_if_held(kind::PICK_GRADE_A_LV61_ALL, ee::GRADE_TYPE_A_61, ee::TYPE_ALL);
        add_if_held(kind::PICK_PREMIUM_LV61_ALL, ee::GRADE_TYPE_PREMIUM_61, ee::TYPE_ALL);
    }
    add_if_held(kind::PICK_GRADE_A_LV61, ee::GRADE_TYPE_A_61, type);
    add_if_held(kind::PICK_GRADE_B_LV61, ee::GRADE_TYPE_B_61, type);
    rows.push_back({kind::PICK_PREMIUM_LV61, type});
    add_if_held(kind::PICK_GRADE_A, ee::GRADE_TYPE_A, type);
    add_if_held(kind::PICK_GRADE_B, ee::GRADE_TYPE_B, type);
    rows.push_back({kind::PICK_PREMIUM, type});
    rows.push_back({kind::PICK_NORMAL, type});
    rows.push_back({kind::PICK_NORMAL_MULTI, type});
    return rows;
}

std::vector<offer> skill_offers(int in_sub_tab) {
    // Holds pointers to the table's own rows, to be sorted without copying them. They are used
    // only until the offers are built below.
    std::vector<const logic::skill::data::skill_data*> sold;
    for (const auto& row : logic::skill::data::local_data::getInstance().data()) {
        // A sub-tab of -1 lets skills of both types through. A cost type of -1 or a negative cost
        // marks a skill that isn't for sale, whereas a cost of 0 is still listed. Skills that the
        // player already has are left out, which is how a bought skill disappears the next time
        // the list is made.
        if ((in_sub_tab == -1 || row.type() == in_sub_tab) && row.cost_type() != -1 && row.cost_value() >= 0 &&
            !logic::skill::info::skill_info_manager::getInstance().get_item(row.index()))
            sold.push_back(&row);
    }
    // Ordered by the level that enables the skill. Being stable, the sort keeps skills of one
    // level in table order: levels 10, 5, 10 become 5, then the first 10, then the second.
    std::ranges::stable_sort(sold, {}, &logic::skill::data::skill_data::enable_level);
    std::vector<offer> rows;
    for (const auto* row : sold) rows.push_back({kind::SKILL, static_cast<int>(row->index())});
    return rows;
}

std::vector<item::list::record> item_offers(int in_sub_tab) {
    using item::list::list;
    std::vector<item::list::record> rows;
    const bool is_special = in_sub_tab == obj::item_enum::ITEM_TYPE_SPECIAL;
    // Assigned before the loop, which puts the two advert rows ahead of the dolls that can be
    // bought. Their second number is an advert type, not an item index.
    if (is_special)
        rows = {{list::GOODS_TYPE_AD, logic::ad::ad_enum::AD_TYPE_GOLD_BUFF},
                {list::GOODS_TYPE_AD, logic::ad::ad_enum::AD_TYPE_EXP_BUFF}};
    for (const obj::item_data& row : obj::item_table::getInstance().data()) {
        // The sub-tab number is compared directly with the item type, so a type that has no items
        // gives an empty list instead of an error. A cost type of -1 keeps an item out of the
        // shop.
        if (static_cast<int>(row.type) == in_sub_tab && row.cost_type != -1)
            rows.push_back(
                {is_special ? list::GOODS_TYPE_SPECIAL : list::GOODS_TYPE_NORMAL, static_cast<int>(row.index)});
    }
    return rows;
}

std::vector<goods::list::record> goods_offers(int in_sub_tab) {
    std::vector<goods::list::record> rows;
    if (in_sub_tab != goods_enum::SUB_TAB_GOLD) return rows;
    // Counts through the type numbers, so the six gold types must stay consecutive and in the
    // order in which the packs are to be listed.
    for (int type = goods_enum::TYPE_GOLD1; type <= goods_enum::TYPE_GOLD6; ++type)
        rows.push_back({goods::list::list::TYPE_GOODS, type});
    return rows;
}

// An armour already owned is skipped, so the list grows shorter as they are bought: with the wood
// armour in the bag, only the blood and the high lava armour remain. With all three owned the list
// is empty. The order of ARMORS is the order of the rows.
std::vector<special::list::record> special_offers(int in_sub_tab) {
    constexpr int ARMORS[] = {ee::INDEX_ARMOR_BLOOD, ee::INDEX_ARMOR_WOOD, ee::INDEX_ARMOR_LAVA_HIGH};
    std::vector<special::list::record> rows;
    if (in_sub_tab != shop_special::TAB_TYPE_EQUIPMENT) return rows;
    for (const int index : ARMORS)
        if (!logic::equipment::info::equipment_info_manager::getInstance().is_exist_equipment(index))
            rows.push_back({special::list::list::GOODS_TYPE_ARMOR, index});
    return rows;
}

} // namespace

namespace equipment::list {
// The item type passes unchanged as the offer's kind, so the rows made by equipment_offers must
// carry offer_kind numbers. This is the one conversion here that also hands on a piece of
// equipment.
offer to_offer(const row_info& in_info) { return {in_info.item_type, in_info.equipment_type, in_info.equipment_info}; }

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row)
    : shop_list_of(in_area, in_layout, std::move(in_make_row), equipment_offers) {}

bool list::make(const engine::texture_atlas*, const data& in_data) {
    // The flags have opposite senses: is_init_pos asks for a start from the beginning, while
    // make_rows is told whether to keep the place.
    make_rows(in_data.equipment_type, !in_data.is_init_pos);
    return true;
}
} // namespace equipment::list

namespace equipment::cube_list {
list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row)
    : shop_list_of(in_area, in_layout, std::move(in_make_row), cube_offers) {}

bool list::make(const engine::texture_atlas*, const bool* in_start_at_top) {
    // A null pointer means that no start was given; the list then stays as it was. Otherwise the
    // flag is negated, as in the equipment list.
    if (!in_start_at_top) return false;
    make_rows(goods_enum::SUB_TAB_CUBE, !*in_start_at_top);
    return true;
}
} // namespace equipment::cube_list

namespace skill::list {
list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), skill_offers) {}

// Passes on the answer of make_rows, unlike the item list, which answers true in any case. The
// place is not kept when the skills are listed again.
bool list::make(const engine::texture_atlas*, int in_type) { return make_rows(in_type, false); }
} // namespace skill::list

namespace item::list {
offer to_offer(const record& in_record) {
    // Kinds outside the list's own make no contents.
    if (in_record.goods_type < list::GOODS_TYPE_NORMAL || in_record.goods_type > list::GOODS_TYPE_AD) return {};
    // The list's kinds and the offer kinds run in the same order, so adding is enough: an advert
    // row is 101 + 2 = 103, which is ITEM_AD. Renumbering either set alone would give rows the
    // wrong contents.
    return {kind::ITEM_NORMAL + in_record.goods_type, in_record.item_index};
}

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), item_offers) {}

bool list::make(const engine::texture_atlas*, int in_sub_tab) {
    make_rows(in_sub_tab, false);
    return true;
}
} // namespace item::list

namespace goods::list {
offer to_offer(const record& in_record) {
    // Mapped case by case, so the list's numbers need not follow those of offer_kind. Another type
    // gives an offer of kind -1, for which make_contents has no case of its own.
    switch (in_record.item_type) {
    case list::TYPE_GOODS: return {kind::GOODS, in_record.shop_item_type};
    case list::TYPE_AD: return {kind::GOODS_AD, in_record.shop_item_type};
    default: return {};
    }
}

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), goods_offers) {}

bool list::make(const engine::texture_atlas*, int in_sub_tab) {
    // The place is kept only when the sub-tab on show is built again, as after a call to remake
    // the list; a change of sub-tab starts afresh. The comparison is evaluated before make_rows
    // runs, so it concerns the sub-tab shown until now. For a sub-tab other than gold the list is
    // made empty and the answer is false.
    make_rows(in_sub_tab, in_sub_tab == shown_sub_tab());
    return in_sub_tab == goods_enum::SUB_TAB_GOLD;
}
} // namespace goods::list

namespace special::list {
offer to_offer(const record& in_record) {
    if (in_record.goods_type != list::GOODS_TYPE_ARMOR) return {};
    return {kind::ARMOR, in_record.item_index};
}

list::list(const engine::rect& in_area, const list_layout& in_layout, row_factory in_make_row)
    : sub_tab_made_list(in_area, in_layout, std::move(in_make_row), special_offers) {}

bool list::make(const engine::texture_atlas*, int in_sub_tab) {
    // Keeps the place under the same condition as the gold list, so the list doesn't jump when it
    // is made again after an armour is bought.
    make_rows(in_sub_tab, in_sub_tab == shown_sub_tab());
    return in_sub_tab == 0;
}
} // namespace special::list

// The offer's kind alone picks the class; the index is left for the class to check in its init.
// Several of the namespaces have a contents_normal of their own, which is why the class names stay
// qualified. A new kind of row needs its case here, or it falls to the default.
engine::ref<contents_abstract> make_contents(shop_row* in_owner, const engine::texture_atlas* in_atlas,
                                             const offer& in_offer) {
    namespace pick = equipment::list::contents;
    namespace cube = equipment::cube_list::contents;
    switch (in_offer.kind) {
    case kind::PICK_PREMIUM: return engine::make<pick::contents_premium>(in_owner, in_atlas, in_offer);
    case kind::PICK_NORMAL: return engine::make<pick::contents_normal>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_A: return engine::make<pick::contents_grade_a>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_B: return engine::make<pick::contents_grade_b>(in_owner, in_atlas, in_offer);
    case kind::PICK_PREMIUM_LV61: return engine::make<pick::contents_premium_lv61>(in_owner, in_atlas, in_offer);
    case kind::PICK_PREMIUM_LV61_ALL:
        return engine::make<pick::contents_premium_lv61_all>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_A_LV61_ALL:
        return engine::make<pick::contents_grade_a_lv61_all>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_B_LV61: return engine::make<pick::contents_grade_b_lv61>(in_owner, in_atlas, in_offer);
    case kind::PICK_NORMAL_MULTI: return engine::make<pick::contents_normal_multi>(in_owner, in_atlas, in_offer);
    case kind::PICK_TOP10: return engine::make<pick::contents_top10>(in_owner, in_atlas, in_offer);
    case kind::PICK_TOP20: return engine::make<pick::contents_top20>(in_owner, in_atlas, in_offer);
    case kind::PICK_GRADE_A_LV61: return engine::make<pick::contents_grade_a_lv61>(in_owner, in_atlas, in_offer);
    case kind::CUBE_PICK_NORMAL: return engine::make<cube::contents_normal>(in_owner, in_atlas, in_offer);
    case kind::CUBE_PICK_NORMAL_51: return engine::make<cube::contents_normal_51>(in_owner, in_atlas, in_offer);
    case kind::CUBE_PICK_GRADE_A_51: return engine::make<cube::contents_grade_a_51>(in_owner, in_atlas, in_offer);
    case kind::CUBE_PICK_GRADE_A_51_SELECT:
        return engine::make<cube::contents_grade_a_51_select>(in_owner, in_atlas, in_offer);
    case kind::SKILL: return engine::make<skill::list::item_contents>(in_owner, in_atlas, in_offer);
    case kind::ITEM_NORMAL: return engine::make<item::list::contents::contents_normal>(in_owner, in_atlas, in_offer);
    case kind::ITEM_SPECIAL: return engine::make<item::list::contents::contents_special>(in_owner, in_atlas, in_offer);
    case kind::ITEM_AD: return engine::make<item::list::contents::contents_ad>(in_owner, in_atlas, in_offer);
    case kind::GOODS: return engine::make<goods::list::contents::contents_goods>(in_owner, in_atlas, in_offer);
    // Both kinds share one class, which reads the kind again from the offer to decide how the ruby
    // amount is written.
    case kind::GOODS_AD:
    case kind::EVENT_GOODS_AD: return engine::make<goods::list::contents::contents_ad>(in_owner, in_atlas, in_offer);
    case kind::ARMOR: return engine::make<special::list::contents::contents_armor>(in_owner, in_atlas, in_offer);
    case kind::OFFERWALL:
    case kind::EVENT_LIKE: return engine::make<event_contents>(in_owner, in_atlas, in_offer);
    // Taken by a piece of the random shop, the added slot, the offline row and the empty offer of
    // kind -1, none of which has a case above.
    default: return make_dormant_contents(in_owner, in_atlas, in_offer);
    }
}

namespace {

// The skill and gold lists set their rows a unit closer than the others.
constexpr double CLOSE_GAP = ROW_GAP - 1;
// The gold packs' touch area reaches further left than the other lists, past the start of their rows.
constexpr double GOODS_LIST_LEAD = 67;
using unknown = part_spec::unknown_sub_tab;
// The three armours never fill more rows than this.
constexpr int SPECIAL_POOL_ROWS = 4;

} // namespace

// The cubes are a sub-tab of this tab but have a list class of their own, hence the second list
// builder. The sub-tab numbers of the other three are equipment types, which equipment_offers uses
// directly to find the matching cards.
shop_equipment::shop_equipment(engine::texture_atlas* in_atlas, const engine::rect& in_list_box)
    : shop_part_abstract(in_atlas, in_list_box,
                         {.sub_tabs = {{ee::TYPE_WEAPON, lang_enum::TXT_WEAPON},
                                       {ee::TYPE_SHIELD, lang_enum::TXT_SHIELD},
                                       {ee::TYPE_ACCESSORY, lang_enum::TXT_RING},
                                       {TAB_TYPE_CUBE, lang_enum::CUBE_PICK2, 22}},
                          .default_sub_tab = ee::TYPE_WEAPON,
                          .row_height = ROW_HEIGHT,
                          .row_gap = ROW_GAP,
                          .add_list = add_shop_list<equipment::list::list, equipment::list::item>,
                          .add_cube_list = add_shop_list<equipment::cube_list::list, equipment::cube_list::item>,
                          .has_random_shop = true,
                          .on_unknown = unknown::first,
                          .listens_to = part_spec::to_picks}) {}

// The sub-tab numbers 0 and 1 are the skill types that skill_offers compares with the table, so
// they can't be renumbered freely.
shop_skill::shop_skill(engine::texture_atlas* in_atlas, const engine::rect& in_list_box)
    : shop_part_abstract(in_atlas, in_list_box,
                         {.sub_tabs = {{0, lang_enum::ATTACK}, {1, lang_enum::SUB}},
                          .default_sub_tab = 0,
                          .row_height = ROW_HEIGHT,
                          .row_gap = CLOSE_GAP,
                          .add_list = add_shop_list<skill::list::list, skill::list::item>,
                          .lists_skills = true,
                          .listens_to = 0}) {}

// A sub-tab that the bar lacks is still passed to the list, which item_offers can answer for any
// type number, if need be with no rows.
shop_item::shop_item(engine::texture_atlas* in_atlas, const engine::rect& in_list_box)
    : shop_part_abstract(in_atlas, in_list_box,
                         {.sub_tabs = {{obj::item_enum::ITEM_TYPE_NORMAL, lang_enum::TXT_ITEM},
                                       {obj::item_enum::ITEM_TYPE_SPECIAL, lang_enum::SPECIAL_ITEM}},
                          .default_sub_tab = obj::item_enum::ITEM_TYPE_NORMAL,
                          .row_height = ROW_HEIGHT,
                          .row_gap = ROW_GAP,
                          .add_list = add_shop_list<item::list::list, item::list::item>,
                          .on_unknown = unknown::list,
                          .listens_to = 0}) {}

// The lead widens only the list's area to the left. The tab listens for the call to remake the
// list, and the list then keeps its place because the sub-tab is the same.
shop_goods::shop_goods(engine::texture_atlas* in_atlas, const engine::rect& in_list_box)
    : shop_part_abstract(in_atlas, in_list_box,
                         {.sub_tabs = {{goods_enum::SUB_TAB_GOLD, lang_enum::TXT_GOLD}},
                          .default_sub_tab = goods_enum::SUB_TAB_GOLD,
                          .row_height = ROW_HEIGHT,
                          .row_gap = CLOSE_GAP,
                          .add_list = add_shop_list<goods::list::list, goods::list::item>,
                          .list_lead = GOODS_LIST_LEAD,
                          .listens_to = part_spec::to_remake}) {}

// The row height is the one that the armour contents use to place their button and name, so the
// two have to change together. Listening for the call to remake the list is what lets an armour
// that has been bought drop out while the tab is open.
shop_special::shop_special(engine::texture_atlas* in_atlas, const engine::rect& in_list_box)
    : shop_part_abstract(in_atlas, in_list_box,
                         {.sub_tabs = {{TAB_TYPE_EQUIPMENT, lang_enum::SPECIAL_EQUIPMENT}},
                          .default_sub_tab = TAB_TYPE_EQUIPMENT,
                          .row_height = ARMOR_ROW_HEIGHT,
                          .row_gap = ROW_GAP,
                          .add_list = add_shop_list<special::list::list, special::list::item>,
                          .pool_rows = SPECIAL_POOL_ROWS,
                          .listens_to = part_spec::to_remake}) {}

} // namespace packbound::contents::shop
