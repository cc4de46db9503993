/*
 * Checks the tab bars above the hero's and the pets' bags by building them on the game's root with
 * a loaded atlas. The first test reads the types, labels and colours of the tabs as built; the
 * second touches a tab and follows the sound, the selection and the event in their order. Both
 * find the tabs and their labels by walking the node tree, and dispose of a bar before the next is
 * added.
 */
#include <functional>
#include <vector>

#include "game/contents/character_manage/inventory/tab/tab_list.h"
#include "game/contents/character_manage/pet_inventory/tab/tab_list.h"
#include "game/logic/equipment/equipment_enum.h"
#include "game/logic/game/game_manager.h"
#include "game/obj/unit/unit_enum.h"
#include "tests/support/game_test.h"
#include "tests/support/sound_probe.h"

namespace packbound::contents::character_manage {
namespace {

using logic::equipment::equipment_enum;

class bag_tabs : public game_test {
protected:
    engine::ref<engine::texture_atlas> load_atlas() { return loaded_atlas("popups/character_manage/character_manage"); }

    // Looks at the bar's direct children alone and keeps their order, so position 0 is the tab
    // built first. The pointers are borrowed from the bar and end with it.
    template <class Tab> static std::vector<Tab*> tabs_of(const engine::container& in_bar) {
        std::vector<Tab*> tabs;
        for (const auto& child : in_bar.children())
            if (auto* const tab = dynamic_cast<Tab*>(child.get())) tabs.push_back(tab);
        return tabs;
    }

    // Walks the whole tab and keeps the last text field it meets, or null when there is none.
    static const engine::text_field* label_of(const engine::container& in_tab) {
        const engine::text_field* found = nullptr;
        // A std::function rather than a plain lambda, because the walk has to call itself by name.
        const std::function<void(const engine::container&)> walk = [&](const engine::container& in_parent) {
            for (const auto& child : in_parent.children()) {
                if (const auto* const text = dynamic_cast<const engine::text_field*>(child.get())) found = text;
                if (const auto* const inner = dynamic_cast<const engine::container*>(child.get())) walk(*inner);
            }
        };
        walk(in_tab);
        return found;
    }
};

// The hero's bar has the armour tab after the three others; a pet's warehouse bar has none. Each tab stands one
// pitch right of the one before and reads black until it is chosen.
TEST_F(bag_tabs, the_hero_alone_has_an_armour_tab_and_labels_start_black) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    const struct {
        int unit_type;
        std::vector<int> types;
    } cases[] = {
        {obj::unit_enum::UNIT_TYPE_HERO,
         {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY,
          equipment_enum::TYPE_ARMOR}},
        {obj::unit_enum::UNIT_TYPE_PET,
         {equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD, equipment_enum::TYPE_ACCESSORY}},
    };
    for (const auto& [unit_type, types] : cases) {
        // Names the unit type in a failure, since both bars run through the same checks.
        SCOPED_TRACE(unit_type);
        auto bar = game_manager::getInstance().vexel_root()->add_child(
            engine::make<inventory::tab::tab_list>(atlas.get(), unit_type, TAB_SELECTED));
        const auto tabs = tabs_of<inventory::tab::tab_btn>(*bar);
        ASSERT_EQ(tabs.size(), types.size());
        EXPECT_EQ(tab_count(*bar), static_cast<int>(types.size()));
        for (std::size_t at = 0; at < tabs.size(); ++at) {
            EXPECT_EQ(tabs[at]->type(), types[at]);
            EXPECT_EQ(label_of(*tabs[at])->text(), equipment_enum::str_equipment(types[at]));
            EXPECT_EQ(label_of(*tabs[at])->format().color, theme::BLACK);
            EXPECT_TRUE(tabs[at]->enabled());
            if (at > 0) EXPECT_GT(tabs[at]->x(), tabs[at - 1]->x());
        }
        // Taken away before the next unit's bar is put in the same place.
        bar->dispose();
    }
}

// Touching an unselected tab sounds first, then the bar selects it and tells its type; the selected tab reads in the
// bar's colour and takes no second touch. The pet's bag bar behaves the same.
TEST_F(bag_tabs, a_touch_sounds_then_selects_and_the_selected_tab_is_deaf) {
    const engine::ref<engine::texture_atlas> atlas = load_atlas();
    ASSERT_TRUE(atlas);
    // The tab class appears in no argument, so it cannot be deduced and the calls below name it
    // through template operator(). An ASSERT inside leaves this lambda alone, so the second bar is
    // still checked when the first one fails.
    const auto check = [&]<class Tab>(engine::ref<tab_list_abstract> in_bar, int in_first, int in_second) {
        auto bar = game_manager::getInstance().vexel_root()->add_child(in_bar);
        const auto tabs = tabs_of<Tab>(*bar);
        ASSERT_GE(tabs.size(), 2u);
        ASSERT_EQ(tabs[0]->type(), in_first);
        ASSERT_EQ(tabs[1]->type(), in_second);
        std::vector<int> told;
        int sounds_when_told = -1;
        bar->add_event_listener(tab_enum::EVENT_SELECT, screen, [&](int in_type) {
            told.push_back(in_type);
            // The number of sounds is read inside the listener, which is what shows the order: one
            // more than before means that the click had already started when the choice was told.
            sounds_when_told = effects_started();
        });
        const int before = effects_started();
        // The second tab is touched, as the first then serves to show that an unselected label
        // stays black.
        tap_middle(*tabs[1]);
        run(0.1);
        EXPECT_EQ(told, std::vector<int>{in_second});
        EXPECT_EQ(sounds_when_told, before + 1) << "the click sounds before the tab is chosen";
        EXPECT_EQ(label_of(*tabs[1])->format().color, TAB_SELECTED);
        EXPECT_EQ(label_of(*tabs[0])->format().color, theme::BLACK);
        EXPECT_FALSE(tabs[1]->enabled());
        // The same spot again: the selected tab is disabled, so neither a second event nor a
        // second click may follow.
        tap_middle(*tabs[1]);
        run(0.1);
        EXPECT_EQ(told, std::vector<int>{in_second}) << "the selected tab is not chosen again";
        EXPECT_EQ(effects_started(), before + 1);
        bar->dispose();
    };
    check.template operator()<inventory::tab::tab_btn>(
        engine::make<inventory::tab::tab_list>(atlas.get(), obj::unit_enum::UNIT_TYPE_HERO, TAB_SELECTED),
        equipment_enum::TYPE_WEAPON, equipment_enum::TYPE_SHIELD);
    // The pet's bag names its tabs by constants of its own, accessories first and then cubes.
    check.template operator()<pet_inventory::tab::tab_btn>(
        engine::make<pet_inventory::tab::tab_list>(atlas.get(), TAB_SELECTED), pet_inventory::tab::tab_list::TAB_ACC,
        pet_inventory::tab::tab_list::TAB_CUBE);
}

} // namespace
} // namespace packbound::contents::character_manage
