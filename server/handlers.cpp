#include "server/handlers.h"

#include <algorithm>
#include <charconv>
#include <climits>

namespace server {
namespace {

using std::to_string;

constexpr std::int64_t DAY_SEC = 86400;
constexpr std::size_t OFFERED_UID_LENGTH = 16;
constexpr std::size_t MAX_UID_LENGTH = 32;
/// The game's one-time texts have 40 characters.
constexpr std::size_t MAX_UNIQUE_LENGTH = 64;
constexpr std::int64_t AD_TYPE_ROULETTE = 4;
constexpr std::int64_t CUBE_DUNGEON_COUNT = 6;
constexpr std::int64_t MAX_TOKENS = 4;
constexpr std::int64_t TOKEN_REFILL_SEC = 21600;

constexpr std::string_view TOKENS = "dungeon_tokens";
constexpr std::string_view BOSS_CLEARS = player_records::RANKED_COUNTER;
constexpr std::string_view ADVERT_SPINS = "roulette_advert_spins";
constexpr std::string_view NEW_ADVERT_SPINS = "roulette_new_spins";
/// The last advert that counted, since the moment it was reported, in milliseconds: the rule for the next one is
/// finer than a counter's seconds.
constexpr std::string_view LAST_ADVERT_MS = "last_counted_advert_ms";
/// The shortest advert, the desktop's placard, plays 4 s; a second of that is left for a report that waited behind
/// another on its way.
constexpr std::int64_t SHORTEST_ADVERT_MS = 3000;

/// Free entries that are renewed at midnight UTC.
struct daily_allowance {
    std::string_view name;
    std::int64_t count;
};
constexpr daily_allowance DUNGEON_ENTRIES{"dungeon_free", 3};
constexpr daily_allowance CUBE_DUNGEON_ENTRIES{"day_dungeon_free", 3};

// Reading variables

std::string uid_of(const request& in_request) {
    std::string uid = in_request.variables.get("uid");
    if (uid.empty() || uid.size() > MAX_UID_LENGTH ||
        uid.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
        throw bad_request{};
    }
    return uid;
}

std::int64_t number_of(const request& in_request, std::string_view in_name, std::int64_t in_max = INT_MAX) {
    const std::string text = in_request.variables.get(in_name);
    std::int64_t value = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, value).ptr != end || value < 0 || value > in_max) {
        throw bad_request{};
    }
    return value;
}

/// Counters follow the uid: after a cloud copy is loaded, the game still sends the db_idx of the uid it logged in with.
template <reply (*Handle)(const request&, std::int64_t)> reply for_player(const request& in_request) {
    const auto player = in_request.players.find_player(uid_of(in_request));
    return player ? Handle(in_request, *player) : reply{"-1"};
}

/// A request that changes a count carries an id of its own, and the game sends it again until it is answered: the
/// same id is answered as it was the first time and counts nothing more. One without an id counts each time.
template <reply (*Handle)(const request&, std::int64_t)> reply once(const request& in_request, std::int64_t in_player) {
    const std::string id = in_request.variables.get("request_id");
    if (id.empty()) {
        return Handle(in_request, in_player);
    }
    if (id.size() > MAX_UNIQUE_LENGTH) {
        throw bad_request{};
    }
    const std::string uid = uid_of(in_request);
    if (const auto kept = in_request.players.find_reply(uid, in_request.name, id)) {
        reply fields;
        for (std::size_t start = 0;;) {
            const std::size_t bar = kept->find('|', start);
            fields.push_back(kept->substr(start, bar - start));
            if (bar == std::string::npos) {
                return fields;
            }
            start = bar + 1;
        }
    }
    reply fields = Handle(in_request, in_player);
    std::string text;
    for (std::size_t field = 0; field < fields.size(); ++field) {
        text += (field == 0 ? "" : "|") + fields[field];
    }
    in_request.players.keep_reply(uid, in_request.name, id, text);
    return fields;
}

// Counters

std::int64_t value_of(const request& in_request, std::int64_t in_player, std::string_view in_name) {
    return in_request.players.get_counter(in_player, in_name).value_or(counter{}).value;
}

void set_value(const request& in_request, std::int64_t in_player, std::string_view in_name, std::int64_t in_value) {
    in_request.players.set_counter(in_player, in_name, {in_value, in_request.now});
}

void add_one(const request& in_request, std::int64_t in_player, std::string_view in_name) {
    set_value(in_request, in_player, in_name, value_of(in_request, in_player, in_name) + 1);
}

/// The time as a counter sees it: a clock set back behind the counter's last change counts as that moment, so that
/// turning the clock back and forth gives nothing back.
std::int64_t now_for(const request& in_request, const std::optional<counter>& in_kept) {
    return in_kept ? std::max(in_request.now, in_kept->since) : in_request.now;
}

/// The entries left today, and the moment their day is counted from.
counter allowance_of(const request& in_request, std::int64_t in_player, const daily_allowance& in_allowance) {
    const auto kept = in_request.players.get_counter(in_player, in_allowance.name);
    const std::int64_t now = now_for(in_request, kept);
    return {kept && kept->since / DAY_SEC == now / DAY_SEC ? kept->value : in_allowance.count, now};
}

std::int64_t entries_left(const request& in_request, std::int64_t in_player, const daily_allowance& in_allowance) {
    return allowance_of(in_request, in_player, in_allowance).value;
}

bool use_entry(const request& in_request, std::int64_t in_player, const daily_allowance& in_allowance) {
    counter entries = allowance_of(in_request, in_player, in_allowance);
    if (entries.value <= 0) {
        return false;
    }
    --entries.value;
    in_request.players.set_counter(in_player, in_allowance.name, entries);
    return true;
}

/// The special dungeons' tokens after their refills, when the running refill period began, and the time they were
/// counted at.
struct token_count {
    counter tokens;
    std::int64_t now = 0;
};

token_count tokens_of(const request& in_request, std::int64_t in_player) {
    const auto kept = in_request.players.get_counter(in_player, TOKENS);
    const std::int64_t now = now_for(in_request, kept);
    const counter tokens = kept.value_or(counter{MAX_TOKENS, now});
    const std::int64_t refills = (now - tokens.since) / TOKEN_REFILL_SEC;
    if (tokens.value + refills >= MAX_TOKENS) {
        return {{MAX_TOKENS, now}, now};
    }
    return {{tokens.value + refills, tokens.since + refills * TOKEN_REFILL_SEC}, now};
}

std::string play_count_name(std::int64_t in_index) { return "day_dungeon_plays_" + to_string(in_index); }

std::string requested_play_count(const request& in_request) {
    return play_count_name(number_of(in_request, "index", CUBE_DUNGEON_COUNT - 1));
}

// Accounts

reply current_version_get(const request& in_request) {
    number_of(in_request, "is_android", 1);
    return {std::string(in_request.version)};
}

/// Takes one of the address's allowance of new accounts and players, or refuses the request.
void admit_newcomer(const request& in_request) {
    if (!in_request.newcomers.take(in_request.address, in_request.now_ms)) {
        throw too_many_newcomers{};
    }
}

reply account_register(const request& in_request) {
    const std::string uid = uid_of(in_request);
    if (uid.size() != OFFERED_UID_LENGTH || uid.find_first_not_of("0123456789") != std::string::npos) {
        return {"0"};
    }
    if (in_request.players.has_account(uid)) {
        return {"2"};
    }
    admit_newcomer(in_request);
    in_request.players.register_account(uid);
    return {"1", uid};
}

reply login(const request& in_request) {
    const auto player = in_request.players.find_player(uid_of(in_request));
    return player ? reply{"ok", to_string(*player)} : reply{"fail", "notexist"};
}

reply login_first_time(const request& in_request) {
    const std::string uid = uid_of(in_request);
    if (const auto player = in_request.players.find_player(uid)) {
        return {"ok", to_string(*player)};
    }
    // The game logs in with the uid it registered, whose account has already counted: its first login never waits.
    if (!in_request.players.has_account(uid)) {
        admit_newcomer(in_request);
    }
    return {"ok", to_string(in_request.players.add_player(uid))};
}

reply ban_get(const request& in_request) { return {in_request.players.is_banned(uid_of(in_request)) ? "1" : "0"}; }

reply get_my_info(const request& in_request) {
    uid_of(in_request);
    return {to_string(in_request.now)};
}

// Adverts and goods

reply ad_complete(const request& in_request, std::int64_t in_player) {
    const std::int64_t type = number_of(in_request, "type");
    const std::string unique = in_request.variables.get("unique_str");
    if (unique.empty() || unique.size() > MAX_UNIQUE_LENGTH) {
        throw bad_request{};
    }
    // A report sent again, or copied, answers as the first did and counts no second time.
    const std::string uid = uid_of(in_request);
    if (const auto first_type = in_request.players.find_advert(uid, unique)) {
        return {"1", to_string(*first_type)};
    }
    // No advert ends sooner after another than it plays: such a report is answered as the last one was, and neither
    // counts nor is kept.
    const auto last = in_request.players.get_counter(in_player, LAST_ADVERT_MS);
    const std::int64_t now_ms = last ? std::max(in_request.now_ms, last->since) : in_request.now_ms;
    if (last && now_ms - last->since < SHORTEST_ADVERT_MS) {
        return {"1", to_string(last->value)};
    }
    in_request.players.record_advert(uid, unique, type);
    in_request.players.set_counter(in_player, LAST_ADVERT_MS, {type, now_ms});
    if (type == AD_TYPE_ROULETTE) {
        add_one(in_request, in_player, ADVERT_SPINS);
        add_one(in_request, in_player, NEW_ADVERT_SPINS);
    }
    return {"1", to_string(type)};
}

reply roulette_free_refresh(const request& in_request, std::int64_t in_player) {
    const bool has_new_spin = value_of(in_request, in_player, NEW_ADVERT_SPINS) > 0;
    set_value(in_request, in_player, NEW_ADVERT_SPINS, 0);
    return {has_new_spin ? "1" : "0", to_string(value_of(in_request, in_player, ADVERT_SPINS))};
}

/// Balances live in the player's saves, so a purchase only needs acknowledging.
reply acknowledge(const request&, std::int64_t) { return {"1"}; }

// Dungeons

reply boss_clear_user_get(const request& in_request) {
    // A player with N clears is facing level N + 1, and is told how many have beaten it.
    return {to_string(in_request.players.count_players_above(number_of(in_request, "clear_count")))};
}

reply boss_clear_set(const request& in_request, std::int64_t in_player) {
    set_value(in_request, in_player, BOSS_CLEARS, number_of(in_request, "count"));
    return {"1"};
}

reply dungeon_free_refresh(const request& in_request, std::int64_t in_player) {
    return {"0", to_string(entries_left(in_request, in_player, DUNGEON_ENTRIES))};
}

reply dungeon_free_sub(const request& in_request, std::int64_t in_player) {
    const bool did_use = use_entry(in_request, in_player, DUNGEON_ENTRIES);
    return {did_use ? "0" : "1", to_string(entries_left(in_request, in_player, DUNGEON_ENTRIES))};
}

reply dungeon_cooltime_refresh(const request& in_request, std::int64_t in_player) {
    const auto [tokens, now] = tokens_of(in_request, in_player);
    return {to_string(tokens.value), to_string(MAX_TOKENS), to_string(now - tokens.since)};
}

reply dungeon_cooltime_sub(const request& in_request, std::int64_t in_player) {
    counter tokens = tokens_of(in_request, in_player).tokens;
    tokens.value = std::max<std::int64_t>(0, tokens.value - 1);
    in_request.players.set_counter(in_player, TOKENS, tokens);
    return {to_string(tokens.value)};
}

reply day_dungeon_free_refresh(const request& in_request, std::int64_t in_player) {
    constexpr std::int64_t THURSDAY = 4; // 1 January 1970, counted from Sunday
    const std::int64_t weekday = (in_request.now / DAY_SEC + THURSDAY) % 7 + 1;
    return {to_string(entries_left(in_request, in_player, CUBE_DUNGEON_ENTRIES)), to_string(weekday)};
}

reply day_dungeon_free_sub(const request& in_request, std::int64_t in_player) {
    use_entry(in_request, in_player, CUBE_DUNGEON_ENTRIES);
    return {to_string(entries_left(in_request, in_player, CUBE_DUNGEON_ENTRIES))};
}

reply day_dungeon_play_count_add(const request& in_request, std::int64_t in_player) {
    add_one(in_request, in_player, requested_play_count(in_request));
    return {"1"};
}

reply day_dungeon_play_count_reset(const request& in_request, std::int64_t in_player) {
    set_value(in_request, in_player, requested_play_count(in_request), 0);
    return {"1"};
}

reply day_dungeon_play_count_get(const request& in_request, std::int64_t in_player) {
    reply fields;
    for (std::int64_t index = 0; index < CUBE_DUNGEON_COUNT; ++index) {
        fields.push_back(to_string(index));
        fields.push_back(to_string(value_of(in_request, in_player, play_count_name(index))));
    }
    return fields;
}

constexpr bool CHANGES = true;
constexpr bool READS = false;

constexpr std::pair<std::string_view, handler_entry> HANDLERS[] = {
    {"current_version_get_req", {current_version_get, READS}},
    {"account_register_req", {account_register, CHANGES}},
    {"login_req", {login, READS}},
    {"login_first_time_req", {login_first_time, CHANGES}},
    {"ban_get_req", {ban_get, READS}},
    {"get_my_info2_req", {get_my_info, READS}},
    {"ad_complete2_req", {for_player<ad_complete>, CHANGES}},
    {"roulette_free_refresh_req", {for_player<roulette_free_refresh>, CHANGES}},
    {"buy_goods_req", {for_player<acknowledge>, READS}},
    {"goods_sub_req", {for_player<acknowledge>, READS}},
    {"boss_dungeon_clear_user_get_req", {boss_clear_user_get, READS}},
    {"boss_dungeon_clear_set_req", {for_player<once<boss_clear_set>>, CHANGES}},
    {"dungeon_free_refresh_req", {for_player<dungeon_free_refresh>, READS}},
    {"dungeon_free_sub_req", {for_player<once<dungeon_free_sub>>, CHANGES}},
    {"dungeon_cooltime_refresh_req", {for_player<dungeon_cooltime_refresh>, READS}},
    {"dungeon_cooltime_sub_req", {for_player<once<dungeon_cooltime_sub>>, CHANGES}},
    {"day_dungeon_free_refresh_req", {for_player<day_dungeon_free_refresh>, READS}},
    {"day_dungeon_free_sub_req", {for_player<once<day_dungeon_free_sub>>, CHANGES}},
    {"day_dungeon_play_count_add_req", {for_player<once<day_dungeon_play_count_add>>, CHANGES}},
    {"day_dungeon_play_count_reset_req", {for_player<once<day_dungeon_play_count_reset>>, CHANGES}},
    {"day_dungeon_play_count_get_req", {for_player<day_dungeon_play_count_get>, READS}},
};

} // namespace

bool newcomer_allowance::take(std::string_view in_address, std::int64_t in_now_ms) {
    if (full_at_.size() >= sweep_at_) {
        std::erase_if(full_at_, [in_now_ms](const auto& in_entry) { return in_entry.second <= in_now_ms; });
        sweep_at_ = std::max<std::size_t>(1024, 2 * full_at_.size());
    }
    // Each newcomer puts the moment of a whole allowance off by one period, up to the bound's worth of periods.
    std::int64_t& full_at = full_at_[std::string(in_address)];
    const std::int64_t after = std::max(full_at, in_now_ms) + NEWCOMER_EVERY_MS;
    if (after - in_now_ms > NEWCOMERS_AT_ONCE * NEWCOMER_EVERY_MS) {
        return false;
    }
    full_at = after;
    return true;
}

handler_entry find_handler(std::string_view in_name) {
    for (const auto& [name, entry] : HANDLERS) {
        if (name == in_name) {
            return entry;
        }
    }
    return {};
}

} // namespace server
