#pragma once

#include <optional>

#include <string>

#include "game/contents/pvp_hero/logic/ranking/ranking_list.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/kit.h"
#include "game/ui/util/vexel/text_button.h"
#include "game/ui/util/vexel/util.h"

namespace packbound {
class txt_multiline;
}

namespace packbound::contents::pvp_hero::ui::pvp_hero_ready {

using logic::ranking::ranking_data;

/// The colours of the duel's words, on the ready and the ranking panels and the entrance's bar.
namespace duel_text {
inline constexpr theme::color RED = 0xCC0033;
inline constexpr theme::color CYAN = 0x00CCCC;
} // namespace duel_text

/// The entrance's plate picture "layer", stretched whole over a box; none without the picture.
inline engine::image* add_layer(engine::container* in_parent, const engine::texture_atlas* in_atlas,
                                const engine::rect& in_box) {
    engine::image* const layer = ui_util::init_img(in_parent, in_atlas, "layer", in_box.x, in_box.y);
    if (layer) {
        layer->set_width(in_box.width);
        layer->set_height(in_box.height);
    }
    return layer;
}

/// The ready tab: the duel record, the mode's rules, the way to the duel loadout and the start of a ranked duel.
class part_ready : public part_abstract {
public:
    explicit part_ready(engine::texture_atlas* in_atlas);

    /// Sets the start label and the record line on its first call only; false afterwards.
    bool reset() override;

protected:
    bool add_event() override;
    bool remove_event() override;
    void on_dispose() override;

private:
    void check_enter_enable();
    bool set_info_record();
    void onClickStart();
    void onClickInventory();
    void onRecordRefresh(const std::string& in_uid);

    engine::ref<engine::image> img_desc_;
    engine::ref<engine::image> img_loadout_;
    engine::ref<engine::text_field> txt_record_;
    engine::ref<engine::text_field> txt_desc_title_;
    engine::ref<txt_multiline> txt_desc_;
    engine::ref<engine::button> btn_inventory_;
    engine::ref<engine::text_field> txt_loadout_title_;
    engine::ref<txt_multiline> txt_loadout_;
    engine::ref<text_button> btn_start_;
    bool did_click_ = false;
};

/// One duel record in a row: rank, name, wins and losses, the share of wins, and a button to see the loadout. The
/// player's own row is blue and opens the editor; another player's is red and may challenge that player.
class ranking_item_abstract : public engine::sprite {
public:
    ranking_item_abstract(engine::texture_atlas* in_atlas, theme::color in_color);

    bool set_info(const ranking_data* in_record);

protected:
    virtual void onClickInventory() {}
    /// Clears its picture, buttons and texts.
    void on_dispose() override;
    /// Clears a button of the kind's own, after the view button and before the texts.
    virtual void clear_own_buttons() {}

private:
    engine::ref<engine::image> img_bg_;
    engine::ref<engine::text_field> txt_rank_;
    engine::ref<engine::text_field> txt_name_;
    engine::ref<engine::text_field> txt_win_;
    engine::ref<engine::text_field> txt_slash_;
    engine::ref<engine::text_field> txt_lose_;
    engine::ref<engine::text_field> txt_ratio_;
    engine::ref<engine::button> btn_inventory_;

protected:
    /// A copy of the record shown, none before the first.
    std::optional<ranking_data> record_;
};

class ranking_item_me : public ranking_item_abstract {
public:
    explicit ranking_item_me(engine::texture_atlas* in_atlas);

protected:
    void onClickInventory() override;
};

class ranking_item_normal : public ranking_item_abstract {
public:
    explicit ranking_item_normal(engine::texture_atlas* in_atlas);

protected:
    void onClickInventory() override;
    void clear_own_buttons() override;

private:
    void onClickBattle();

    /// Made only for a player who could enter duels when the row was built.
    engine::ref<engine::button> btn_battle_;
};

namespace part_ranking::list {

class item;

/// The other players' rows, 4 apart, of which 9 are drawn at a time. They show the ranking's own records, so a
/// names answer needs only a redraw.
class list : public list_view<const ranking_data*> {
public:
    /// Joins its part before its rows and its scrolling are made, so that the scrolling measures it in place.
    list(const engine::rect& in_box, engine::container* in_part);

    /// Shows the records, the player's own left out, where the list stood. False without any record, the list
    /// then left empty.
    bool make(engine::texture_atlas* in_atlas, const std::vector<ranking_data>* in_records);

private:
    engine::ref<engine::texture_atlas> atlas_;
};

/// One row of the list: a layer with another player's look.
class item : public list_row<const ranking_data*> {
public:
    explicit item(engine::texture_atlas* in_atlas);

    /// Keeps the record to show; false for none.
    bool set_info(const ranking_data* in_record);
    /// Fills the look from the record; held back during a fast fling, and nothing without a record.
    void refresh() override;
    /// Takes the row off the list and forgets its look and record.
    void clear();

protected:
    /// Builds its layer and the look on it.
    void init() override;
    void on_dispose() override;

private:
    /// The row's refresh answers as the fill went: false while a fast fling holds it back, or without a record.
    bool refresh_answer() const override { return record_ && look_ && !is_strong_auto_move(); }

    engine::ref<engine::texture_atlas> atlas_;
    engine::ref<engine::sprite> layer_;
    engine::ref<ranking_item_normal> look_;
    const ranking_data* record_ = nullptr;
};

} // namespace part_ranking::list

namespace part_ranking {

/// The ranking tab: the player's own row over the list of the others, which asks for the next page near its end.
class part_ranking : public part_abstract {
public:
    explicit part_ranking(engine::texture_atlas* in_atlas);
    bool init_list() override;

protected:
    bool add_event() override;
    bool remove_event() override;
    bool reset() override;
    /// Frees the layer and the own row and drops the ranking, then what the base holds.
    void on_dispose() override;

private:
    void refresh_me();
    void onRefreshRecord(const std::string& in_uid);
    void onRankingAdd(const std::vector<std::string>& in_array);
    void onRankingUsersNameSet(const std::vector<std::string>& in_array);
    void onEnemySetComplete();
    void onAddBtmItem(int in_current_top_index, int in_item_size);
    void show_records();

    engine::ref<engine::image> img_layer_;
    engine::ref<ranking_item_me> me_;
    logic::ranking::ranking_list ranking_;
};

} // namespace part_ranking

} // namespace packbound::contents::pvp_hero::ui::pvp_hero_ready
