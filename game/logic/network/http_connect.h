#pragma once

#include "engine/runtime/singleton.h"
#include "engine/runtime/timer.h"
#include "engine/runtime/url_variables.h"
#include "game/logic/network/PacketIDManager.h"
#include "game/logic/network/reply.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class http_request;
struct http_result;
} // namespace engine

namespace packbound::logic::network {

using reply_callback = engine::callback<const reply&>;

/// One queued request.
struct packet_data {
    std::string url;
    /// Made with the request, for it alone; it sets off when the request is sent.
    engine::ref<engine::http_request> loader;
    /// The form-encoded body that is posted to the URL.
    std::string request;
    /// The caller's own variables, for the debug trace.
    engine::url_variables origin_data;
    reply_callback callback;
    /// False until it has been handed to its loader.
    bool did_send = false;
    /// Its place among the requests and the reports: the queue sends them in that order.
    std::uint64_t order = 0;
};

/// A request that changes what the server counts, kept in the saves until its answer is in.
struct outbox_entry {
    std::string name;
    /// The caller's variables, with the uid and the request's own id.
    engine::url_variables data;
    /// False until the commit that wrote it: nothing goes out before the change that it reports is on the disk.
    bool is_on_disk = false;
    /// Only for the run that made the request; a game started again reads the counters anew.
    reply_callback callback;
    /// False until a cloud copy that holds the change has been written: till then another device's copy may take the
    /// change back, and the report with it. Stored as `"c": false` in its row; a row without the mark is in the cloud.
    bool is_in_cloud = true;
    /// In the cloud copy that is being written.
    bool is_in_copy = false;
    /// Set while it is on its way.
    engine::ref<engine::http_request> loader;
};

/// The queue through which every request reaches the game server, one at a time, in the order they were made. A
/// request that fails, or is not answered within a minute, takes the session offline, which drops it together with all
/// that wait behind it.
///
/// Requests that change a count on the server go through `post` instead, into an outbox that lives in the saves, one
/// row for each report: it is written in the commit of the change it reports, sent after that commit, and sent again
/// after a restart or a reconnect until it is answered, when its row goes. The server counts each request id once.
/// While the player is logged in, the reports take their places in the queue among the other requests, so that what a
/// request reads holds exactly the reports made before it. A report not yet on the disk, or one that waits for a cloud
/// copy that holds its change, holds back everything behind it.
class http_connect : public engine::object, public engine::singleton<http_connect> {
public:
    /// Every report stays until its answer is in, however long the player stays offline: a report dropped would be a
    /// count the server never learns, and a report takes some hundred bytes.
    static constexpr const char* OUTBOX_STORE = "server_outbox";

    /// Queues a request to a handler. False when the game is offline. The callback runs only with a reply: never for
    /// a request that fails or that a reset drops.
    bool send(std::string_view in_packet_name, const engine::url_variables& in_data, reply_callback in_callback,
              bool in_need_encrypt = false);
    bool send_with_url(std::string in_url, const engine::url_variables& in_data, reply_callback in_callback,
                       bool in_need_encrypt);
    /// Drops every request but those of the outbox, which wait for the next connection. The one on its way still
    /// arrives, unread, and its minute keeps running.
    bool reset();
    /// Trims one line end from either side, and one closing bar.
    static std::string_view retrieve_exception(std::string_view in_str);

    /// Puts a request to a handler in the outbox, with the player's uid and an id of its own. Its answer, if it comes
    /// in this run, goes to the callback in the turn that removes it from the outbox.
    void post(std::string_view in_packet_name, engine::url_variables in_data, reply_callback in_callback = {});
    /// The reports still waiting for their answer, oldest first.
    const std::map<std::uint64_t, outbox_entry>& outbox() const { return outbox_; }
    /// How many of them go to that handler. Inside the answer of a read, these are reports that the server had not yet
    /// counted when it answered.
    int waiting(std::string_view in_packet_name) const;

    /// While the saves follow a cloud copy that another device may replace, the reports made since the copy was last
    /// written wait for the next one. False lets every report go.
    void hold_reports_for_cloud(bool in_is_held);
    /// Whether a report waits for a cloud copy.
    bool holds_reports() const;
    /// A cloud copy has been built that holds every change reported so far.
    void note_cloud_copy_built();
    /// The copy noted last has been written: its reports go.
    void release_reports_in_cloud();
    /// Another device's copy has replaced the saves: the reports of the changes it took back are dropped, their rows in
    /// the commit of the copy.
    void drop_reports_not_in_cloud();

protected:
    void init() override;

private:
    friend struct http_connect_probe;
    /// Decrypts a response body if need be, and splits it.
    static reply read_reply(std::string_view in_body);
    void send_head();
    bool is_in_flight() const;
    /// A loader of its own for a request, which waits to be sent.
    engine::ref<engine::http_request> make_loader(const std::string& in_url, const std::string& in_body,
                                                  std::uint64_t in_order);
    void load(packet_data& in_packet);
    void send_report(std::uint64_t in_order, outbox_entry& in_entry);
    void on_complete(std::uint64_t in_order, const engine::http_result& in_result);
    void on_outbox_complete(std::uint64_t in_order, const engine::http_result& in_result);
    /// What a failed or unanswered request leads to: the session goes offline, which drops it with every request
    /// behind it, so the routine that would load it again is handed over and left unused.
    void show_error_popup(engine::callback<> in_resend);
    /// Loads the request on its way again, with a loader of its own.
    void resend_error_loader();
    void on_error();
    /// The minute of the queue's request ran out.
    void on_timeout();
    void on_committed();
    void load_outbox();
    void add_entry(std::uint64_t in_order, outbox_entry in_entry);
    void write_entry(std::uint64_t in_order, const outbox_entry& in_entry);
    /// Takes a report out of the outbox and its row out of the saves.
    void remove_entry(std::uint64_t in_order, bool in_is_answered = false);

    std::deque<packet_data> packet_vec_;
    /// Runs while a request is on its way: a minute without its reply takes the session offline.
    engine::timer_id connection_check_timer_ = 0;
    /// The loads of requests that a reset dropped while they were on their way, by their order.
    std::map<std::uint64_t, engine::ref<engine::http_request>> dropped_loaders_;
    std::map<std::uint64_t, outbox_entry> outbox_;
    /// The report on its way, 0 for none.
    std::uint64_t report_sent_ = 0;
    /// The reports written in this turn, which go out once the commit has them on the disk.
    std::vector<std::uint64_t> unwritten_;
    std::uint64_t next_order_ = 1;
    bool holds_for_cloud_ = false;
    /// The queue stopped while the game was offline: the requests left in it go behind the next one queued.
    bool waits_for_next_request_ = false;
};

/// Sends an encrypted request that carries the player's `uid` and `db_idx` besides the given variables.
bool send_for_player(std::string_view in_packet_name, engine::url_variables in_data = {},
                     reply_callback in_callback = {});

} // namespace packbound::logic::network
