#include <benchmark/benchmark.h>

#include "bench/frame_counters.h"
#include "bench/scratch_game.h"
#include "game/logic/equipment/equipment_card/equipment_card_info_manager.h"
#include "game/logic/shop/shop_manager.h"

namespace {

using namespace packbound;

// The longest list of each tab of the shop: the weapon picks with a card of every kind, the attack skills of a new
// player, the buff dolls, the gold packs and the special armours.
struct shop_list {
    int tab;
    int sub_tab;
};
constexpr shop_list LISTS[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}};

// The frames of flings down and up one shop list. They may cost 1 ms on average and 4 ms at the 99th percentile.
void shop_list_flings(benchmark::State& in_state) {
    const shop_list& list = LISTS[in_state.range(0)];
    scratch_game game("early");
    for (int card = 0; card <= 24; ++card)
        logic::equipment::equipment_card::equipment_card_info_manager::getInstance().take_card(card, 1);
    logic::shop::shop_manager::getInstance().show_shop(list.tab, list.sub_tab);
    game.run(2);
    game.measure(0.5);

    const double middle = game.screen_size().y / 2;
    const engine::point from{300, middle + 200}, to{300, middle - 200};
    measure_flings(in_state, game, from, to);
}
BENCHMARK(shop_list_flings)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace
