#pragma once

#include "game/contents/shop/sub_tab/sub_tab_list.h"
#include "game/logic/deck/data/deck_data.h"
#include "game/ui/common/list_obj.h"
#include "game/ui/common/part_abstract.h"
#include "game/ui/popups/deck_manage/deck_rows.h"

namespace packbound::ui::popups::deck_manage {

/// A deck part's two texts, held ahead of the atlas, the list and the flag of its panel.
struct deck_part_texts {
    engine::weak<engine::text_field> txt_title_;
    engine::weak<engine::text_field> txt_desc_;
};

/// A list of decks under a title and a line of advice. It is made anew at every show and whenever a deck becomes owned.
class deck_part_abstract : protected deck_part_texts, public ui::common::list_part {
public:
    explicit deck_part_abstract(engine::texture_atlas* in_atlas) : list_part(in_atlas) {}

protected:
    using deck_data = logic::deck::data::deck_data;

    void init_text(int in_title_id, int in_desc_id);

public:
    /// Lists the decks of that type; false without a list.
    virtual bool make_list(int in_type) = 0;
    /// Lists the decks again; the popup also asks for it when a deck becomes owned.
    bool reset() override;

protected:
    /// Stops hearing, then frees the texts and the list.
    void on_dispose() override;

private:
    // The disposal ends with the list: the atlas goes with the part.
    bool drops_atlas_on_dispose() const override { return false; }
    // The lists are made where the part stands, on the panel already placed; a show measures nothing again.
    bool remeasures_on_show() const override { return false; }
};

/// The decks on offer.
class deck_shop : public deck_part_abstract {
public:
    using deck_part_abstract::deck_part_abstract;
    bool init_list() override;
    /// What is on show is not new: showing the part clears the shop's new flag.
    bool show() override;

private:
    void init() override;
    bool make_list(int in_type) override;
};

/// The owned decks whose reward is still to be taken, by type, the fullest first.
class deck_inventory : public deck_part_abstract {
public:
    using deck_part_abstract::deck_part_abstract;

private:
    void init() override;

public:
    bool init_list() override;

private:
    bool make_list(int in_type) override;
    bool add_event() override;
    bool remove_event() override;

public:
    /// Chooses the chosen sub-tab again, or the boss decks' at first, which lists its decks.
    bool reset() override;
    /// What is on show is not new: showing the part clears the owned decks' new flag.
    bool show() override;

private:
    engine::ref<sub_tab_list> sub_tab_list_;
};

} // namespace packbound::ui::popups::deck_manage
