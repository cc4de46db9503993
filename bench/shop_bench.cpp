#include <benchmark/benchmark.h>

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
    constexpr double FLING_SECONDS = 0.12;
    const shop_list& list = LISTS[in_state.range(0)];
    scratch_game game("early");
    for (int card = 0; card <= 24; ++card)
        logic::equipment::equipment_card::equipment_card_info_manager::getInstance().take_card(card, 1);
    logic::shop::shop_manager::getInstance().show_shop(list.tab, list.sub_tab);
    game.run(2);
    game.measure(0.5);

    const double middle = game.screen_size().y / 2;
    engine::point from{300, middle + 200}, to{300, middle - 200};
    drive::frame_cost worst;
    for (auto _ : in_state) {
        game.drag(from, to, FLING_SECONDS);
        const drive::frame_cost cost = game.measure(1);
        in_state.SetIterationTime(cost.cpu_ms_mean / 1000);
        worst.cpu_ms_p99 = std::max(worst.cpu_ms_p99, cost.cpu_ms_p99);
        worst.draw_calls_max = std::max(worst.draw_calls_max, cost.draw_calls_max);
        std::swap(from, to);
    }
    in_state.counters["cpu_ms_p99"] = worst.cpu_ms_p99;
    in_state.counters["draw_calls_max"] = worst.draw_calls_max;
}
BENCHMARK(shop_list_flings)->DenseRange(0, 4)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(6);

} // namespace
