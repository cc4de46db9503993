/*
 * Gives the rules tests checks on what the player owns, a login to a scripted server and a test of
 * random odds. whole_state gathers the save objects into one json by key, so that two moments can
 * be compared. find_inconsistency walks the balances, both stores, the worn cubes and pieces and
 * then the duel slots, and stops at the first problem.
 */
#include "tests/support/gear_test.h"

#include <cmath>
#include <set>

#include "game/conf.h"
#include "game/logic/Session.h"
#include "game/logic/network/server_info_manager.h"
#include "game/logic/save_data/save_obj_info_manager.h"

namespace packbound::testing_gear {

engine::json whole_state() {
    engine::json state = engine::json::object();
    for (const auto& item : logic::save_data::save_obj_info_manager::getInstance().items())
        state.set(item.key(), item.instance()->make_info());
    return state;
}

std::string find_inconsistency() {
    if (purse().gold() < 0 || purse().ruby() < 0 || purse().key() < 0) return "a negative balance";
    for (const logic::equipment::info::equipment_store* store :
         std::initializer_list<logic::equipment::info::equipment_store*>{&bag(), &stored()}) {
        // When two pieces of a store share an index, the lookup gives the same answer for both, so
        // at least one of them does not get itself back.
        for (const equipment_info* piece : store->get_item_vec(equipment_enum::TYPE_ALL))
            if (store->get_item_using_inventory_index(piece->inventory_index()) != piece)
                return "two pieces with one index";
    }

    std::vector<const obj::unit_equipment_info*> wearers{&hero().equipment_info()};
    std::set<int> worn_cubes;
    for (const obj::pet_info* pet : pets().data()) {
        wearers.push_back(&pet->equipment_info());
        if (pet->cube_index() == -1) continue;
        if (!obj::worn_cube(*pet)) return "a slot with a missing cube";
        if (!worn_cubes.insert(pet->cube_index()).second) return "a cube worn twice";
    }
    // One set serves the hero and the pets together, so a piece worn by the hero and also by a pet
    // is found.
    std::set<int> worn;
    for (const obj::unit_equipment_info* wearer : wearers) {
        for (unsigned slot = 0; slot < obj::EQUIPMENT_SLOT_COUNT; ++slot) {
            const int index = wearer->get_inventory_index(slot);
            if (index == -1) continue;
            if (!piece_at(index) ||
                piece_at(index)->type() != static_cast<int>(equipment_kind::piece_type_of_slot(slot)))
                return "a slot with a missing or unfit piece";
            if (!worn.insert(index).second) return "a piece worn twice";
        }
    }
    for (const int slot : obj::LOADOUT_SLOTS) {
        // Duel slots do not go into the worn set: a piece may be worn and stand in a duel slot
        // too, but it must be the very object in the bag.
        const equipment_info* piece = hero().pvp_data().get_equipment_info(slot);
        if (piece && piece_at(piece->inventory_index()) != piece) return "a duel slot with a missing piece";
    }
    return {};
}

// hero() dereferences item 0, so it is added before a test body can ask for it.
gear_test::gear_test() { logic::dress::full_set::full_set_info_manager::getInstance().add_item(0); }

void gear_test::log_in(const std::string& in_answer) {
    server = std::make_unique<scripted_server>([in_answer](const std::string& in_request) {
        // The login request gets its own fixed answer, so in_answer shapes only the other requests
        // and cannot make the login fail.
        return scripted_server::response(in_request.find("/login_req") == std::string::npos ? in_answer : "x|ok|7");
    });
    logic::Session& session = logic::Session::getInstance();
    conf::use_server(true);
    session.network_status(1);
    logic::network::server_info_manager::getInstance().reset();
    logic::network::server_info_manager::getInstance().push_ip(server->address());
    session.login_req("1");
    run(0.1);
    // A failed ASSERT leaves only this function; the calling test goes on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(session.did_login());
}

void gear_test::expect_odds(int in_draws, const odds& in_odds, const std::function<int()>& in_draw) {
    std::map<int, int> counts;
    for (int draw = 0; draw < in_draws; ++draw) {
        ++counts[in_draw()];
        if (draw % 500 == 0) turn(); // frees what the draws made
    }
    for (const auto& [result, count] : counts)
        EXPECT_TRUE(in_odds.contains(result)) << result << " came " << count << " times";
    // With 10,000 draws and a share of 0.2, 2,000 are expected and the deviation is 40, so 1,840
    // to 2,160 pass. A share of 1 allows no deviation at all. A result that never came counts as
    // 0, which still passes when its expected count is small, so rare results need many draws.
    for (const auto& [result, share] : in_odds)
        EXPECT_NEAR(counts[result], in_draws * share, 4 * std::sqrt(in_draws * share * (1 - share)))
            << "result " << result;
}

} // namespace packbound::testing_gear
