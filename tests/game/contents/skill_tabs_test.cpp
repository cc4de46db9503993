#include <functional>

#include "engine/vexel/image.h"
#include "game/common_lib/image/image_manager.h"
#include "game/common_lib/image/texture_atlas_loader.h"
#include "game/contents/character_detail/skill/skill_manage.h"
#include "game/contents/character_manage/skill/skill_manage.h"
#include "game/contents/character_manage/skill/skill_slot.h"
#include "game/contents/character_manage_pvp/skill/skill_manage.h"
#include "game/logic/dress/full_set/full_set_info_manager.h"
#include "game/logic/game/game_manager.h"
#include "game/logic/skill/data/local_data.h"
#include "game/logic/skill/info/skill_info_manager.h"
#include "game/logic/skill/skill_enum.h"
#include "game/logic/skill/skill_manager.h"
#include "game/obj/hero/outfit.h"
#include "game/sound/sound_manager.h"
#include "game/ui/user_pic/user_pic.h"
#include "game/ui/util/vexel/text_button.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"
#include "tools/drive/slot_lookup.h"

namespace packbound::contents::character_manage {
namespace {

class skill_tabs : public game_test {
protected:
    // The character screen's own pictures.
    engine::ref<engine::texture_atlas> load_atlas() { return loaded_atlas("popups/character_manage/character_manage"); }
};

// The type tabs have the list of their type built before the click sounds, in the hero's skill part and the duel's.
TEST_F(skill_tabs, a_tab_is_chosen_before_its_click_sounds) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    auto bar = game_manager::getInstance().vexel_root()->add_child(
        engine::make<skill::tab::tab_list>(atlas.get(), std::vector<tab_entry>{{-1, "Tab"}, {0, "Tab"}, {1, "Tab"}}));
    // Its tabs are its children, in bar order.
    std::vector<skill::tab::tab_btn*> tabs;
    for (const auto& child : bar->children())
        if (auto* const tab = dynamic_cast<skill::tab::tab_btn*>(child.get())) tabs.push_back(tab);
    ASSERT_EQ(tabs.size(), 3u);
    bar->select_using_type(-1);

    int sounds_when_chosen = -1;
    int chosen = -2;
    bar->add_event_listener(tab_enum::EVENT_SELECT, screen, [&](int in_type) {
        chosen = in_type;
        sounds_when_chosen = effects_started();
    });
    const int before = effects_started();
    tap_middle(*tabs[1]);
    run(0.1);
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(sounds_when_chosen, before) << "the tab is chosen first";
    EXPECT_EQ(effects_started(), before + 1) << "then the click sounds, once";
}

// Each bar paints its selected tab's label in its own colour and the others black; the selected tab takes no touch,
// so a second touch on it neither announces nor sounds.
TEST_F(skill_tabs, a_selected_tab_reads_in_its_bar_s_colour_and_takes_no_second_touch) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    const std::vector<tab_entry> entries{{-1, "Tab"}, {0, "Tab"}, {1, "Tab"}};
    const auto check = [&]<class Bar, class Tab>(theme::color in_selected) {
        SCOPED_TRACE(in_selected);
        auto bar = game_manager::getInstance().vexel_root()->add_child(engine::make<Bar>(atlas.get(), entries));
        std::vector<Tab*> tabs;
        for (const auto& child : bar->children())
            if (auto* const tab = dynamic_cast<Tab*>(child.get())) tabs.push_back(tab);
        ASSERT_EQ(tabs.size(), 3u);
        const auto label_of = [](Tab* in_tab) -> const engine::text_field* {
            const engine::text_field* found = nullptr;
            const std::function<void(const engine::container&)> walk = [&](const engine::container& in_parent) {
                for (const auto& child : in_parent.children()) {
                    if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get())) found = text;
                    if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
                }
            };
            walk(*in_tab);
            return found;
        };
        std::vector<int> told;
        bar->add_event_listener(tab_enum::EVENT_SELECT, screen, [&](int in_type) { told.push_back(in_type); });
        ASSERT_TRUE(bar->select_using_type(-1));
        for (std::size_t at = 0; at < tabs.size(); ++at)
            EXPECT_EQ(label_of(tabs[at])->format().color, at == 0 ? in_selected : theme::BLACK) << at;
        const int before = effects_started();
        tap_middle(*tabs[0]);
        run(0.1);
        EXPECT_EQ(told, std::vector<int>{-1}) << "the selected tab is not chosen again";
        EXPECT_EQ(effects_started(), before);
        tap_middle(*tabs[2]);
        run(0.1);
        EXPECT_EQ(told, (std::vector<int>{-1, 1}));
        EXPECT_EQ(label_of(tabs[0])->format().color, theme::BLACK);
        EXPECT_EQ(label_of(tabs[2])->format().color, in_selected);
        bar->dispose();
    };
    check.template operator()<skill::tab::tab_list, skill::tab::tab_btn>(0x07DEE6);
    check.template operator()<character_manage_pvp::skill::tab::tab_list, character_manage_pvp::skill::tab::tab_btn>(
        0xFF0000);
}

// A slot redrawn with the skill it holds keeps its picture, so it never blinks nor misses a touch meanwhile; an
// emptied slot shows none.
TEST_F(skill_tabs, a_redrawn_slot_keeps_its_picture_until_it_is_emptied) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(0);
    ASSERT_TRUE(skill);
    auto slot =
        game_manager::getInstance().vexel_root()->add_child(engine::make<skill::slot::slot>(0, atlas.get(), nullptr));
    slot->set_info(static_cast<int>(skill->index()));
    run(1);
    auto* const pic = dynamic_cast<user_pic*>(drive::slot_lookup::touch_target(*slot));
    ASSERT_TRUE(pic);
    ASSERT_TRUE(shown_texture(pic)) << "the skill's picture came";
    slot->set_info(static_cast<int>(skill->index()));
    EXPECT_TRUE(shown_texture(pic)) << "redrawn, the picture stays";
    run(1);
    EXPECT_TRUE(shown_texture(pic));
    EXPECT_FALSE(slot->set_info(-1));
    EXPECT_FALSE(shown_texture(pic)) << "emptied, it shows none";
}

// A touch that selects a skill slot tells the host which slot and which skill; a second touch on it sounds the equip,
// takes the skill off the current set and tells nothing. Selecting by kind tells nothing either.
TEST_F(skill_tabs, a_selected_slot_says_which_and_what_it_holds) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    const auto* const skill = logic::skill::data::local_data::getInstance().get_data_using_index(0);
    ASSERT_TRUE(skill);
    const int skill_index = static_cast<int>(skill->index());
    logic::skill::skill_manager& skills = logic::skill::skill_manager::getInstance();
    logic::dress::full_set::full_set_info_manager& sets = logic::dress::full_set::full_set_info_manager::getInstance();
    sets.add_item(0);
    sets.get_item(0)->exp(1e12);
    const int set = obj::outfit::full_set_manager::getInstance().current_full_set_index();
    ASSERT_TRUE(skills.set_equip(1, set, skill_index, false, false, false));
    auto bar = game_manager::getInstance().vexel_root()->add_child(
        engine::make<skill::slot::slot_list>(atlas.get(), [](int in_at) {
            return engine::point{in_at * 120.0, 0};
        }));
    const auto slot_at = [&](int in_at) { return drive::slot_lookup::slot_at(*bar, in_at); };
    bar->refresh();
    run(1);
    ASSERT_TRUE(slot_at(1));
    EXPECT_EQ(slot_at(1)->x(), 120);

    std::vector<skill::slot::select_data> told;
    bar->add_event_listener(skill::slot::slot_list::EVENT_SELECT, screen,
                            [&](const skill::slot::select_data& in_data) { told.push_back(in_data); });
    tap_middle(*drive::slot_lookup::touch_target(*slot_at(1)));
    run(0.1);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].type, 1);
    EXPECT_EQ(told[0].skill_index, skill_index);
    EXPECT_EQ(drive::slot_lookup::selected_type(*bar), 1);

    const int sounds_before = effects_started();
    tap_middle(*drive::slot_lookup::touch_target(*slot_at(1)));
    run(0.1);
    EXPECT_EQ(told.size(), 1u) << "the second touch takes off, unannounced";
    EXPECT_EQ(skills.get_equip_index(1, set), -1);
    EXPECT_EQ(effects_started(), sounds_before + 2) << "the equip sound, then the click";

    // Chosen by its kind, a slot is selected unannounced, and the selected one is emptied as a touch empties it.
    ASSERT_TRUE(skills.set_equip(0, set, skill_index, false, false, false));
    EXPECT_FALSE(bar->select_using_slot_index(3));
    EXPECT_TRUE(bar->select_using_slot_index(0));
    EXPECT_EQ(drive::slot_lookup::selected_type(*bar), 0);
    EXPECT_TRUE(bar->select_using_slot_index(0));
    EXPECT_EQ(skills.get_equip_index(0, set), -1);
    EXPECT_EQ(told.size(), 1u);

    // Asked to tell, a selection is announced as a touch's is; no slot selects nothing.
    EXPECT_FALSE(bar->select(nullptr));
    EXPECT_TRUE(bar->select(slot_at(1)));
    EXPECT_EQ(drive::slot_lookup::selected_type(*bar), 1);
    EXPECT_EQ(told.size(), 2u);
}

// In the read-only views the selected slot's icon takes no touch until another slot is chosen; choosing by kind, the
// same slot again included, is announced each time.
TEST_F(skill_tabs, a_detail_views_selected_slot_takes_no_touch) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    auto row = game_manager::getInstance().vexel_root()->add_child(
        engine::make<contents::character_detail::skill::slot::slot_list>(atlas.get(), engine::rect{0, 0, 600, 124}));
    std::vector<int> told;
    row->add_event_listener(skill::slot::skill_slot_row::EVENT_SELECT, screen,
                            [&](const skill::slot::select_data& in_data) { told.push_back(in_data.type); });
    const auto icon_takes_touch = [&](int in_at) {
        return drive::slot_lookup::touch_target(*drive::slot_lookup::slot_at(*row, in_at))->touchable();
    };
    for (const int kind : {0, 1, 1}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(row->select_using_slot_index(kind));
        for (int at = 0; at < 3; ++at) EXPECT_EQ(icon_takes_touch(at), at != kind) << at;
    }
    EXPECT_EQ(told, (std::vector<int>{0, 1, 1}));
    EXPECT_FALSE(row->select_using_slot_index(3));
}

// A slot emptied while it is the bar's choice, by an equip elsewhere, drops its mark; the bar still holds it chosen.
TEST_F(skill_tabs, an_emptied_slot_drops_its_mark_but_stays_chosen) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    auto bar = game_manager::getInstance().vexel_root()->add_child(
        engine::make<skill::slot::slot_list>(atlas.get(), [](int) { return engine::point{}; }));
    auto* const slot = static_cast<skill::slot::slot*>(drive::slot_lookup::slot_at(*bar, 0));
    ASSERT_TRUE(slot);
    slot->set_info(0);
    run(1);
    const auto mark_shows = [&] {
        for (const auto& child : slot->children())
            if (const auto* const mark = dynamic_cast<const select_mark*>(child.get()))
                for (const auto& deco : mark->children())
                    if (deco->visible()) return true;
        return false;
    };
    ASSERT_TRUE(bar->select_using_type(0));
    ASSERT_TRUE(mark_shows());
    EXPECT_FALSE(slot->set_info(-1));
    EXPECT_FALSE(mark_shows());
    EXPECT_EQ(drive::slot_lookup::selected_type(*bar), 0);
}

// The third slot's lock stands over it and over its selection mark, at the lock's own size, centred on the slot.
TEST_F(skill_tabs, the_third_slots_lock_stands_unscaled_in_its_middle_over_the_mark) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    auto slot = game_manager::getInstance().vexel_root()->add_child(
        engine::make<skill::slot::slot>(logic::skill::skill_enum::SLOT_3, atlas.get(), nullptr));
    run(0.1);
    const engine::image* lock = nullptr;
    const std::function<void(const engine::container&)> walk = [&](const engine::container& in_parent) {
        for (const auto& child : in_parent.children()) {
            if (const auto* const image = dynamic_cast<const engine::image*>(child.get());
                image && image->get_texture() == common_texture("lock"))
                lock = image;
            if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
        }
    };
    walk(*slot);
    ASSERT_TRUE(lock);
    EXPECT_DOUBLE_EQ(lock->scale_x(), 1);
    EXPECT_DOUBLE_EQ(lock->scale_y(), 1);
    EXPECT_NEAR(lock->x() + lock->width() / 2, 117.0 / 2, 0.5);
    EXPECT_NEAR(lock->y() + lock->height() / 2, 111.0 / 2, 0.5);
    std::ptrdiff_t mark_at = -1, lock_at = -1;
    for (std::size_t at = 0; at < slot->children().size(); ++at) {
        if (dynamic_cast<const select_mark*>(slot->children()[at].get())) mark_at = static_cast<std::ptrdiff_t>(at);
        if (slot->children()[at].get() == lock) lock_at = static_cast<std::ptrdiff_t>(at);
    }
    ASSERT_GE(mark_at, 0);
    EXPECT_GT(lock_at, mark_at);
}

// Built, and after each fill and emptying, the hero's and the duel's slots show the lock on the third slot alone.
TEST_F(skill_tabs, only_the_third_slot_shows_its_lock) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    const auto lock_of = [](const engine::container& in_slot) -> const engine::image* {
        for (const auto& child : in_slot.children())
            if (const auto* const image = dynamic_cast<const engine::image*>(child.get());
                image && image->get_texture() == common_texture("lock"))
                return image;
        return nullptr;
    };
    const auto check = [&]<class Slot>() {
        for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(kind);
            auto slot =
                game_manager::getInstance().vexel_root()->add_child(engine::make<Slot>(kind, atlas.get(), nullptr));
            const engine::image* const lock = lock_of(*slot);
            ASSERT_TRUE(lock);
            EXPECT_EQ(lock->visible(), kind == logic::skill::skill_enum::SLOT_3);
            slot->set_info(0);
            slot->set_info(-1);
            EXPECT_EQ(lock->visible(), kind == logic::skill::skill_enum::SLOT_3);
            slot->dispose();
        }
    };
    check.template operator()<skill::slot::slot>();
    check.template operator()<character_manage_pvp::skill::slot::slot>();
}

// The info panel's equip and unequip buttons sound the equip first, then click as every button does.
TEST_F(skill_tabs, the_info_panels_buttons_click_after_the_equip_sound) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    ASSERT_TRUE(logic::skill::info::skill_info_manager::getInstance().add_item(0, true, -1, 0));
    auto panel =
        game_manager::getInstance().vexel_root()->add_child(engine::make<skill::info::info_skill>(atlas.get()));
    const auto shown_button = [&]() -> const text_button* {
        for (const auto& child : panel->children())
            if (const auto* const button = dynamic_cast<const text_button*>(child.get()); button && button->visible())
                return button;
        return nullptr;
    };
    for (const char* const step : {"equip", "unequip"}) {
        ASSERT_TRUE(panel->set_info(0, 0));
        run(0.1);
        const text_button* const button = shown_button();
        ASSERT_TRUE(button) << step;
        const int before = effects_started();
        tap_middle(*button);
        run(0.1);
        EXPECT_EQ(effects_started(), before + 2) << step << ": the equip sound, then the click";
    }
}

// The list, once cleared, has disposed every card it filled, those in view too, and lists nothing.
TEST_F(skill_tabs, a_cleared_list_disposes_its_cards) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    for (const int index : {0, 1, 2})
        ASSERT_TRUE(logic::skill::info::skill_info_manager::getInstance().add_item(index, true, -1, 0));
    const engine::rect card{0, 0, 212, 300};
    std::vector<engine::weak<skill::list::item>> made;
    auto list = game_manager::getInstance().vexel_root()->add_child(engine::make<skill::list::list>(
        atlas.get(), engine::rect{0, 0, 768, 300},
        list_layout{.axis = list_axis::horizontal, .item_width = 212, .item_height = 300, .pool_lines = 5},
        [&](const engine::texture_atlas* in_atlas) -> engine::ref<skill::list::card> {
            EXPECT_EQ(in_atlas, atlas.get()) << "cards take the list's atlas";
            auto item = engine::make<skill::list::item>(in_atlas, card, false);
            made.emplace_back(item.get());
            return item;
        }));
    ASSERT_TRUE(list->make(nullptr, -1));
    run(1);
    ASSERT_EQ(made.size(), 3u);
    list->clear();
    run(1);
    for (const auto& item : made) EXPECT_TRUE(!item || item->disposed());
    EXPECT_EQ(list->shown_rows().size(), 0u);
}

// A list that goes with its part runs its own clear: the selection goes and so do the cards, the selected one too.
TEST_F(skill_tabs, a_disposed_list_clears_itself) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    for (const int index : {0, 1})
        ASSERT_TRUE(logic::skill::info::skill_info_manager::getInstance().add_item(index, true, -1, 0));
    std::vector<engine::weak<skill::list::item>> made;
    auto list = game_manager::getInstance().vexel_root()->add_child(engine::make<skill::list::list>(
        atlas.get(), engine::rect{0, 0, 768, 300},
        list_layout{.axis = list_axis::horizontal, .item_width = 212, .item_height = 300, .pool_lines = 5},
        [&](const engine::texture_atlas* in_atlas) -> engine::ref<skill::list::card> {
            auto item = engine::make<skill::list::item>(in_atlas, engine::rect{0, 0, 212, 300}, false);
            made.emplace_back(item.get());
            return item;
        }));
    ASSERT_TRUE(list->make(nullptr, -1));
    run(1);
    ASSERT_TRUE(list->select(dynamic_cast<skill::list::card*>(list->row_at(1)), false));
    const engine::ref<skill::list::list> kept = list;
    list->dispose();
    run(1);
    EXPECT_FALSE(kept->unselect()) << "the selection went with the list";
    ASSERT_EQ(made.size(), 2u);
    for (const auto& item : made) EXPECT_TRUE(!item || item->disposed());
}

// A card answers a touch on its picture itself: the first selects it and tells the game, the second puts the skill on
// with the equip sound before the click. A card scrolled out of its cell still names its skill, at its fixed size.
TEST_F(skill_tabs, a_card_selects_then_wears_its_skill_and_keeps_it_out_of_view) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    logic::dress::full_set::full_set_info_manager::getInstance().add_item(0);
    // The first card's skill takes any level.
    for (const int index : {1, 0, 2, 3, 4, 5, 6})
        ASSERT_TRUE(logic::skill::info::skill_info_manager::getInstance().add_item(index, true, -1, 0));
    auto list = game_manager::getInstance().vexel_root()->add_child(engine::make<skill::list::list>(
        atlas.get(), engine::rect{0, 0, 768, 300},
        list_layout{.axis = list_axis::horizontal, .item_width = 212, .item_height = 300, .pool_lines = 5},
        [](const engine::texture_atlas* in_atlas) -> engine::ref<skill::list::card> {
            return engine::make<skill::list::item>(in_atlas, engine::rect{0, 0, 212, 300}, false);
        }));
    ASSERT_TRUE(list->make(nullptr, -1));
    run(1);
    auto* const first = dynamic_cast<skill::list::item*>(list->row_at(0));
    ASSERT_TRUE(first && first->pic_);
    std::vector<int> heard;
    game_manager::getInstance().add_event_listener(game_enum::EVENT_SELECT_SKILL, list,
                                                   [&](int in_skill) { heard.push_back(in_skill); });

    int before = effects_started();
    tap_middle(*first->pic_);
    run(0.1);
    EXPECT_EQ(heard, std::vector<int>{first->skill_index()});
    EXPECT_EQ(effects_started(), before + 1) << "the click alone";
    EXPECT_TRUE(first->img_check_->visible());
    before = effects_started();
    tap_middle(*first->pic_);
    run(0.1);
    EXPECT_TRUE(logic::skill::skill_manager::getInstance().is_equipped(first->skill_index(), 0));
    EXPECT_EQ(effects_started(), before + 2) << "the equip sound, then the click";
    EXPECT_EQ(heard.size(), 1u) << "the second touch selects nothing new";

    const int shown = first->skill_index();
    list->set_offset(-1e9);
    run(0.1);
    ASSERT_LT(first->index(), 0) << "scrolled out of its cell";
    EXPECT_EQ(first->skill_index(), shown);
    EXPECT_EQ(first->width(), 212);
    EXPECT_EQ(first->height(), 300);
}

} // namespace
} // namespace packbound::contents::character_manage
