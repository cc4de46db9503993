#pragma once

#include "engine/runtime/event.h"
#include "engine/runtime/json.h"
#include "engine/runtime/singleton.h"

#include <string>

namespace packbound::logic::user {

/// The player's record: account, save version and the three currencies. Every change is saved at once.
class user_data : public engine::event_dispatcher, public engine::singleton<user_data> {
public:
    // The gold and ruby ones are the hub's EventIDManager::REFRESH_GOLD and REFRESH_RUBY under their own names here.
    static constexpr engine::event<> EVENT_REFRESH_GOLD{"refresh_gold"};
    static constexpr engine::event<> EVENT_REFRESH_RUBY{"refresh_ruby"};
    static constexpr engine::event<> EVENT_REFRESH_KEY{"refresh_key"};
    static constexpr engine::event<> EVENT_REFRESH_ALL{"refresh_all"};

    bool reset();
    void save_data();
    bool load(const engine::json& in_record);
    engine::json save() const;

    /// Whether the gold or ruby covers the cost (the shop's pay types); shows the shortage popup when it does not.
    bool check_enough_cost(int in_kind, double in_cost) const;
    /// Checks the cost, then pays it.
    bool sub_cost(int in_kind, double in_cost, const std::string& in_reason);

    // An amount of 0 or less is refused, and so is taking more than there is. An empty reason sends no analytics.
    bool gold_add(double in_amount, const std::string& in_reason);
    bool ruby_add(double in_amount, const std::string& in_reason);
    bool key_add(double in_amount, const std::string& in_reason);
    bool gold_sub(double in_amount, const std::string& in_reason);
    bool ruby_sub(double in_amount, const std::string& in_reason);
    bool key_sub(double in_amount, const std::string& in_reason);

    /// Makes and saves an offline uid when there is none.
    bool check_make_account();
    bool make_random_uid();

    /// Begins an offline period. When it counts, the save version rises, so that the next login keeps this device's
    /// saves.
    bool login_offline(bool in_count);
    /// Ends an offline period within the run in which it began, taking back the rise if there was one.
    void reconnect();

    const std::string& uid() const { return record_.uid; }
    void uid(std::string in_uid);
    int save_version() const { return record_.save_version; }
    /// Takes a version that the cloud shares. That uses up the rise of an offline period, which so ends with this run.
    void save_version(int in_version);

    double gold() const { return record_.gold; }
    double ruby() const { return record_.ruby; }
    double key() const { return record_.key; }

    bool is_recent_login_offline() const { return record_.is_recent_login_offline; }
    void is_recent_login_offline(bool in_is_offline);

    /// The game-service account under which the game was last entered. Setting it does not save.
    const std::string& prev_platform_user_uid() const { return record_.prev_platform_user_uid; }
    void prev_platform_user_uid(std::string in_uid) { record_.prev_platform_user_uid = std::move(in_uid); }
    // The game-service account that is signed in; never saved.
    const std::string& platform_user_uid() const { return platform_user_uid_; }
    void platform_user_uid(std::string in_uid) { platform_user_uid_ = std::move(in_uid); }
    const std::string& platform_user_name() const { return platform_user_name_; }
    void platform_user_name(std::string in_name) { platform_user_name_ = std::move(in_name); }

    bool has_account() const { return !uid().empty(); }
    bool is_online_uid() const;
    /// The uid in groups, for showing.
    std::string uid_seperate() const;

private:
    struct record {
        std::string uid;
        int save_version = 0;
        double gold = 0;
        double ruby = 0;
        double key = 0;
        bool is_recent_login_offline = false;
        std::string prev_platform_user_uid;
        bool is_offline_settled = false;
    };

    /// Adds the amount times the sign to a balance and tells everyone.
    bool change(double& out_balance, int in_sign, double in_amount, const engine::event<>& in_event,
                const char* in_category, const std::string& in_reason);

    record record_;
    bool did_raise_version_ = false;
    std::string platform_user_uid_;
    std::string platform_user_name_ = "Varid";
};

} // namespace packbound::logic::user
