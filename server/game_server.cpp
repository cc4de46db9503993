#include "server/game_server.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <microhttpd.h>

#include "engine/runtime/crypto.h"
#include "server/handlers.h"

namespace server {
namespace {

using steady = std::chrono::steady_clock;

// Each worker runs an event loop over many connections and takes a request only once it has arrived whole, so an idle
// connection costs a socket and nobody's time. Requests that only read run on the workers, each on a view of the
// records of its own; those that change them wait, without holding their worker, for the one writer.
constexpr unsigned WORKER_COUNT = 4;
/// The most requests that the writer commits together. A group's requests are answered once its commit is done, so
/// this bounds how long the first of them waits for the last.
constexpr std::size_t MOST_IN_GROUP = 256;
constexpr std::size_t MAX_BODY_SIZE = 8192;
/// How long a connection has, from its acceptance, to send the whole of its request. The game sends one at once.
constexpr std::chrono::milliseconds REQUEST_BOUND{5000};
/// How long it has once the server is nearly full; none is hung up sooner, whoever else comes.
constexpr std::chrono::milliseconds REQUEST_GRACE{1000};
/// How long a connection may stay silent, which also bounds a client that will not read its answer.
constexpr unsigned IDLE_BOUND_SEC = 5;
/// The headers and the read buffer of one connection; the game's requests need a tenth of it.
constexpr std::size_t CONNECTION_MEMORY = 16384;
/// One address holds this fraction of the connections at most, so that one client cannot crowd out the others.
constexpr unsigned ADDRESS_SHARE = 16;
constexpr unsigned MIN_CONNECTIONS = 16;
constexpr unsigned STATUS_OK = 200;
constexpr unsigned STATUS_BAD_REQUEST = 400;
constexpr unsigned STATUS_NOT_FOUND = 404;
constexpr unsigned STATUS_TOO_LARGE = 413;
constexpr unsigned STATUS_TOO_MANY_REQUESTS = 429;
constexpr unsigned STATUS_SERVER_ERROR = 500;
constexpr const char* CONTENT_TYPE = "text/plain";
constexpr std::string_view HANDLER_FOLDER = "/vr_global/handler/";
constexpr std::string_view HANDLER_SUFFIX = ".php";
constexpr std::size_t MAX_HANDLER_NAME = 64;

double system_clock_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// As many connections as the open files allow, leaving the rest of the process (the game's, when it runs inside
/// one) an eighth and at least 64.
unsigned connection_room() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    const rlim_t spare = std::max<rlim_t>(64, files.rlim_cur / 8);
    const rlim_t room = files.rlim_cur > spare + MIN_CONNECTIONS ? files.rlim_cur - spare : MIN_CONNECTIONS;
    return static_cast<unsigned>(std::min<rlim_t>(room, 1U << 20U));
}

/// A bound, listening socket for the host and port, port 0 taking any free one; -1 when there is none.
int listen_on(const std::string& in_host, int in_port, int& out_port) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (getaddrinfo(in_host.c_str(), std::to_string(in_port).c_str(), &hints, &found) != 0) {
        return -1;
    }
    int listener = -1;
    for (const addrinfo* address = found; address && listener < 0; address = address->ai_next) {
        listener = socket(address->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (listener < 0) {
            continue;
        }
        // Lets a restarted server take its port while old connections linger; a second server still cannot.
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (bind(listener, address->ai_addr, address->ai_addrlen) != 0 || ::listen(listener, SOMAXCONN) != 0) {
            close(listener);
            listener = -1;
        }
    }
    freeaddrinfo(found);
    if (listener >= 0) {
        sockaddr_storage bound{};
        socklen_t length = sizeof bound;
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length);
        out_port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(bound).sin6_port
                                                     : reinterpret_cast<const sockaddr_in&>(bound).sin_port);
    }
    return listener;
}

/// The address of a peer, as bytes: the same for all its connections, whatever their ports.
std::string address_of(const sockaddr* in_peer) {
    if (!in_peer) {
        return {};
    }
    if (in_peer->sa_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6*>(in_peer)->sin6_addr;
        return {reinterpret_cast<const char*>(&address), sizeof address};
    }
    if (in_peer->sa_family == AF_INET) {
        const auto& address = reinterpret_cast<const sockaddr_in*>(in_peer)->sin_addr;
        return {reinterpret_cast<const char*>(&address), sizeof address};
    }
    return {};
}

/// A connection from its acceptance to its close.
struct connection {
    int socket = -1;
    steady::time_point accepted;
    std::string address;
    std::string body;
    /// The status and text of the answer to a request that changed the records, once the writer has committed it.
    std::optional<std::pair<unsigned, std::string>> answer = {};
};

/// A request taken whole, with its decrypted variables and the moment of its arrival.
struct taken_request {
    std::string name;
    handler handle = nullptr;
    engine::url_variables variables;
    std::int64_t now_ms = 0;
    connection* from = nullptr;
    MHD_Connection* waiting = nullptr;
};

/// Connections to the records that only read, one for each worker that reads at the moment.
class reader_pool {
public:
    explicit reader_pool(std::string in_path) : path_(std::move(in_path)) {}

    std::unique_ptr<player_records> take() {
        {
            const std::lock_guard lock(mutex_);
            if (!idle_.empty()) {
                std::unique_ptr<player_records> reader = std::move(idle_.back());
                idle_.pop_back();
                return reader;
            }
        }
        return std::make_unique<player_records>(path_, player_records::for_reading{});
    }

    void give_back(std::unique_ptr<player_records> in_reader) {
        const std::lock_guard lock(mutex_);
        idle_.push_back(std::move(in_reader));
    }

private:
    const std::string path_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<player_records>> idle_;
};

/// Thrown inside a group's transaction that a failure of the database has ended.
struct broken_group {};

/// Hangs up on the connections whose request has not arrived whole in time: within the bound of a request while the
/// server has room, and within the grace once it holds all but a sixteenth of its connections. A connection is never
/// hung up before its grace, for anybody, so that a flood of connections, from one address or from thousands, makes
/// newcomers wait their turn in the system's queue (the server takes none past its limit) but pushes out no client that
/// sends its request at once; and it counts connections, never addresses, so that a shared address is not the first
/// to lose.
class deadline_keeper {
public:
    explicit deadline_keeper(unsigned in_crowd) : crowd_(in_crowd), thread_([this] { run(); }) {}

    ~deadline_keeper() {
        {
            const std::lock_guard lock(mutex_);
            is_ending_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }

    void accept(connection* in_connection) {
        bool is_due_sooner = false;
        {
            const std::lock_guard lock(mutex_);
            const auto added = waiting_.emplace(in_connection->accepted, in_connection).first;
            // Crowding brings every deadline forward, so the keeper looks again.
            is_due_sooner = ++open_ == crowd_ || added == waiting_.begin();
        }
        if (is_due_sooner) {
            wake_.notify_one();
        }
    }

    /// Its request is whole. Once this returns, the keeper no longer touches the connection's socket.
    void answer(connection* in_connection) {
        const std::lock_guard lock(mutex_);
        waiting_.erase({in_connection->accepted, in_connection});
    }

    void close(connection* in_connection) {
        const std::lock_guard lock(mutex_);
        waiting_.erase({in_connection->accepted, in_connection});
        --open_;
    }

private:
    void run() {
        std::unique_lock lock(mutex_);
        while (!is_ending_) {
            if (waiting_.empty()) {
                wake_.wait(lock);
                continue;
            }
            const auto [accepted, oldest] = *waiting_.begin();
            const steady::time_point deadline = accepted + (open_ >= crowd_ ? REQUEST_GRACE : REQUEST_BOUND);
            if (steady::now() < deadline) {
                wake_.wait_until(lock, deadline);
            } else {
                // The server notices the hang-up and closes the connection itself; until it has said so, which needs
                // the lock, the socket is still the connection's.
                shutdown(oldest->socket, SHUT_RDWR);
                waiting_.erase(waiting_.begin());
            }
        }
    }

    const unsigned crowd_;
    std::mutex mutex_;
    std::condition_variable wake_;
    /// The connections whose request has not arrived whole, oldest first.
    std::set<std::pair<steady::time_point, connection*>> waiting_;
    unsigned open_ = 0;
    bool is_ending_ = false;
    std::thread thread_;
};

MHD_Result respond(MHD_Connection* in_connection, unsigned in_status, const std::string& in_text = {}) {
    MHD_Response* response =
        MHD_create_response_from_buffer(in_text.size(), const_cast<char*>(in_text.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) {
        return MHD_NO;
    }
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONTENT_TYPE, CONTENT_TYPE);
    // Each connection carries one request.
    MHD_add_response_header(response, MHD_HTTP_HEADER_CONNECTION, "close");
    const MHD_Result result = MHD_queue_response(in_connection, in_status, response);
    MHD_destroy_response(response);
    return result;
}

/// The NAME of /vr_global/handler/NAME.php, or nothing when the path is another.
std::string_view handler_name(std::string_view in_path) {
    if (!in_path.starts_with(HANDLER_FOLDER) || !in_path.ends_with(HANDLER_SUFFIX)) {
        return {};
    }
    const std::string_view name =
        in_path.substr(HANDLER_FOLDER.size(), in_path.size() - HANDLER_FOLDER.size() - HANDLER_SUFFIX.size());
    const bool is_word = std::all_of(name.begin(), name.end(), [](char in_char) {
        return (in_char >= 'a' && in_char <= 'z') || (in_char >= 'A' && in_char <= 'Z') ||
               (in_char >= '0' && in_char <= '9') || in_char == '_';
    });
    return is_word && name.size() <= MAX_HANDLER_NAME ? name : std::string_view{};
}

} // namespace

struct game_server::implementation {
    explicit implementation(server_options in_options)
        : options(std::move(in_options)), players(options.database_path), readers(options.database_path),
          writer([this] { write_in_turn(); }) {}

    ~implementation() { stop_writing(); }

    void listen();
    MHD_Result take(MHD_Connection* in_connection, std::string_view in_path, std::string_view in_method,
                    const char* in_bytes, std::size_t* in_size, void** in_out_started);
    taken_request take_request(std::string_view in_name, const handler_entry& in_entry, connection& in_from,
                               MHD_Connection* in_connection) const;
    template <class Frame>
    std::pair<unsigned, std::string> run(const taken_request& in_request, player_records& in_records,
                                         const Frame& in_frame);
    std::pair<unsigned, std::string> read(const taken_request& in_request);
    bool write_later(taken_request& in_request);
    void write_group(std::vector<taken_request>& in_group);
    void write_in_turn();
    void stop_writing();
    std::string encrypt_reply(std::string_view in_name, const reply& in_fields) const;

    static MHD_Result on_request(void* in_self, MHD_Connection* in_connection, const char* in_path,
                                 const char* in_method, const char*, const char* in_bytes, std::size_t* in_size,
                                 void** in_out_started) {
        return static_cast<implementation*>(in_self)->take(in_connection, in_path, in_method, in_bytes, in_size,
                                                           in_out_started);
    }

    static void on_connection(void* in_self, MHD_Connection* in_connection, void** in_out_state,
                              MHD_ConnectionNotificationCode in_code) {
        auto& self = *static_cast<implementation*>(in_self);
        if (in_code == MHD_CONNECTION_NOTIFY_STARTED) {
            const MHD_ConnectionInfo* info = MHD_get_connection_info(in_connection, MHD_CONNECTION_INFO_CONNECTION_FD);
            const MHD_ConnectionInfo* peer = MHD_get_connection_info(in_connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS);
            auto* accepted = new connection{
                info ? info->connect_fd : -1, steady::now(), address_of(peer ? peer->client_addr : nullptr), {}};
            *in_out_state = accepted;
            self.deadlines->accept(accepted);
        } else if (auto* closed = static_cast<connection*>(*in_out_state)) {
            self.deadlines->close(closed);
            delete closed;
            *in_out_state = nullptr;
        }
    }

    server_options options;
    /// The writer's connection, and what it alone may touch; a request runs on them outside the writer's thread
    /// only once the writer has stopped, while the server ends.
    player_records players;
    newcomer_allowance newcomers;
    std::mutex players_mutex;
    reader_pool readers;
    std::mutex writes_mutex;
    std::condition_variable writes_wake;
    std::deque<taken_request> writes;
    bool is_ending = false;
    std::thread writer;
    std::optional<deadline_keeper> deadlines;
    MHD_Daemon* daemon = nullptr;
    std::string address;
    std::string public_address;
};

void game_server::implementation::listen() {
    int port = options.port;
    const int listener = listen_on(options.host, options.port, port);
    if (listener < 0) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    const unsigned limit =
        std::max(options.max_connections > 0 ? options.max_connections : connection_room(), MIN_CONNECTIONS);
    const unsigned share = limit / ADDRESS_SHARE;
    deadlines.emplace(limit - share);
    daemon = MHD_start_daemon(MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME, 0, nullptr,
                              nullptr, &implementation::on_request, this, MHD_OPTION_LISTEN_SOCKET, listener,
                              MHD_OPTION_THREAD_POOL_SIZE, WORKER_COUNT, MHD_OPTION_CONNECTION_LIMIT, limit,
                              MHD_OPTION_PER_IP_CONNECTION_LIMIT, share, MHD_OPTION_CONNECTION_TIMEOUT, IDLE_BOUND_SEC,
                              MHD_OPTION_CONNECTION_MEMORY_LIMIT, CONNECTION_MEMORY, MHD_OPTION_NOTIFY_CONNECTION,
                              &implementation::on_connection, this, MHD_OPTION_END);
    if (!daemon) {
        close(listener);
        throw std::runtime_error("cannot serve on " + options.host + ":" + std::to_string(port));
    }
    address = options.host + ":" + std::to_string(port);
    public_address = options.public_address.empty() ? address : options.public_address;
}

MHD_Result game_server::implementation::take(MHD_Connection* in_connection, std::string_view in_path,
                                             std::string_view in_method, const char* in_bytes, std::size_t* in_size,
                                             void** in_out_started) {
    const MHD_ConnectionInfo* info = MHD_get_connection_info(in_connection, MHD_CONNECTION_INFO_SOCKET_CONTEXT);
    auto* from = info ? static_cast<connection*>(info->socket_context) : nullptr;
    if (!from) {
        return MHD_NO;
    }
    if (!*in_out_started) {
        // The headers are in.
        *in_out_started = from;
        const char* length =
            MHD_lookup_connection_value(in_connection, MHD_HEADER_KIND, MHD_HTTP_HEADER_CONTENT_LENGTH);
        if (length && std::strtoull(length, nullptr, 10) > MAX_BODY_SIZE) {
            deadlines->answer(from);
            return respond(in_connection, STATUS_TOO_LARGE);
        }
        return MHD_YES;
    }
    if (*in_size > 0) {
        // A body sent in chunks, past the bound, is not worth an answer.
        if (from->body.size() + *in_size > MAX_BODY_SIZE) {
            return MHD_NO;
        }
        from->body.append(in_bytes, *in_size);
        *in_size = 0;
        return MHD_YES;
    }

    // The request is whole: it is answered however long the answer takes.
    deadlines->answer(from);
    if (from->answer) {
        // The writer has committed it and woken the connection.
        const auto [status, text] = *std::exchange(from->answer, std::nullopt);
        return respond(in_connection, status, text);
    }
    const bool is_post = in_method == MHD_HTTP_METHOD_POST;
    if (in_path == "/vr_global/state_check.php" && (is_post || in_method == MHD_HTTP_METHOD_GET)) {
        return respond(in_connection, STATUS_OK, "state_check|ok");
    }
    // Our own address, never a word of the client's: each field of the list is an address the game will use.
    if (in_path == "/vr_global/server_ip_get_req.php" && is_post) {
        return respond(in_connection, STATUS_OK, encrypt_reply("server_ip_get_req", {"ok", "1", public_address}));
    }
    const std::string_view name = handler_name(in_path);
    if (name.empty() || !is_post) {
        return respond(in_connection, STATUS_NOT_FOUND);
    }
    const handler_entry entry = find_handler(name);
    if (!entry.handle) {
        return respond(in_connection, STATUS_NOT_FOUND);
    }
    taken_request incoming = take_request(name, entry, *from, in_connection);
    if (!entry.changes) {
        const auto [status, text] = read(incoming);
        return respond(in_connection, status, text);
    }
    if (write_later(incoming)) {
        return MHD_YES;
    }
    std::vector<taken_request> alone;
    alone.push_back(std::move(incoming));
    write_group(alone);
    const auto [status, text] = *std::exchange(from->answer, std::nullopt);
    return respond(in_connection, status, text);
}

taken_request game_server::implementation::take_request(std::string_view in_name, const handler_entry& in_entry,
                                                        connection& in_from, MHD_Connection* in_connection) const {
    const std::string form = engine::decrypt_text(engine::url_variables::parse(in_from.body).get("data"),
                                                  options.crypto_key, options.crypto_iv);
    return {std::string(in_name),
            in_entry.handle,
            engine::url_variables::parse(form),
            std::llround(options.clock ? options.clock() : system_clock_ms()),
            &in_from,
            in_connection};
}

/// Runs the request's handler on the records within the frame: a snapshot for a request that reads, a savepoint of
/// the writer's transaction for one that changes them.
template <class Frame>
std::pair<unsigned, std::string> game_server::implementation::run(const taken_request& in_request,
                                                                  player_records& in_records, const Frame& in_frame) {
    const request incoming{in_request.variables, in_request.name, in_request.now_ms / 1000,
                           in_request.now_ms,    options.version, in_request.from->address,
                           in_records,           newcomers};
    try {
        reply fields;
        in_frame([&] { fields = in_request.handle(incoming); });
        return {STATUS_OK, encrypt_reply(in_request.name, fields)};
    } catch (const bad_request&) {
        return {STATUS_BAD_REQUEST, {}};
    } catch (const too_many_newcomers&) {
        return {STATUS_TOO_MANY_REQUESTS, {}};
    } catch (const engine::database_error& error) {
        std::fprintf(stderr, "server: %s failed: %s\n", in_request.name.c_str(), error.what());
        return {STATUS_SERVER_ERROR, {}};
    }
}

std::pair<unsigned, std::string> game_server::implementation::read(const taken_request& in_request) {
    std::unique_ptr<player_records> reader;
    try {
        reader = readers.take();
    } catch (const engine::database_error& error) {
        std::fprintf(stderr, "server: %s failed: %s\n", in_request.name.c_str(), error.what());
        return {STATUS_SERVER_ERROR, {}};
    }
    const auto answer =
        run(in_request, *reader, [&](const std::function<void()>& in_work) { reader->snapshot(in_work); });
    readers.give_back(std::move(reader));
    return answer;
}

/// Hands the request to the writer and puts its connection to sleep until the answer is committed; false once the
/// writer has stopped.
bool game_server::implementation::write_later(taken_request& in_request) {
    {
        const std::lock_guard lock(writes_mutex);
        if (is_ending) {
            return false;
        }
        MHD_suspend_connection(in_request.waiting);
        writes.push_back(std::move(in_request));
    }
    writes_wake.notify_one();
    return true;
}

/// Runs the requests in one transaction, each all or nothing within it, and leaves each one's answer with its
/// connection. None is answered as done before the commit that keeps it.
void game_server::implementation::write_group(std::vector<taken_request>& in_group) {
    const std::lock_guard lock(players_mutex);
    const auto fail_all = [&in_group] {
        for (taken_request& each : in_group) {
            each.from->answer.emplace(STATUS_SERVER_ERROR, std::string());
        }
    };
    try {
        players.transaction([&] {
            for (taken_request& each : in_group) {
                each.from->answer =
                    run(each, players, [this](const std::function<void()>& in_work) { players.savepoint(in_work); });
                if (each.from->answer->first == STATUS_SERVER_ERROR && !players.is_in_transaction()) {
                    throw broken_group{};
                }
            }
        });
    } catch (const broken_group&) {
        fail_all();
    } catch (const engine::database_error& error) {
        std::fprintf(stderr, "server: a commit of %zu requests failed: %s\n", in_group.size(), error.what());
        fail_all();
    }
}

/// The writer: takes the requests that wait, as many as came while the last group ran, commits them together and
/// wakes their connections.
void game_server::implementation::write_in_turn() {
    std::unique_lock lock(writes_mutex);
    for (;;) {
        writes_wake.wait(lock, [this] { return !writes.empty() || is_ending; });
        if (writes.empty()) {
            return;
        }
        std::vector<taken_request> group;
        while (!writes.empty() && group.size() < MOST_IN_GROUP) {
            group.push_back(std::move(writes.front()));
            writes.pop_front();
        }
        lock.unlock();
        write_group(group);
        for (const taken_request& each : group) {
            MHD_resume_connection(each.waiting);
        }
        lock.lock();
    }
}

/// Answers what waits for the writer and ends it; requests that come after run on the worker that takes them.
void game_server::implementation::stop_writing() {
    {
        const std::lock_guard lock(writes_mutex);
        is_ending = true;
    }
    writes_wake.notify_one();
    if (writer.joinable()) {
        writer.join();
    }
}

std::string game_server::implementation::encrypt_reply(std::string_view in_name, const reply& in_fields) const {
    std::string text(in_name);
    for (const std::string& field : in_fields) {
        text += '|' + field;
    }
    return engine::encrypt_text(text, options.crypto_key, options.crypto_iv);
}

game_server::game_server(server_options in_options)
    : implementation_(std::make_unique<implementation>(std::move(in_options))) {
    const server_options& options = implementation_->options;
    if (options.crypto_key.size() != engine::AES_BLOCK_SIZE || options.crypto_iv.size() != engine::AES_BLOCK_SIZE) {
        throw std::runtime_error("the cipher's key and IV must be 16 characters each");
    }
    if (options.public_address.find_first_of("| \t\r\n") != std::string::npos) {
        throw std::runtime_error("the public address must be one host:port");
    }
    implementation_->listen();
}

game_server::~game_server() {
    // No connection may sleep while the daemon stops.
    implementation_->stop_writing();
    MHD_stop_daemon(implementation_->daemon);
}

const std::string& game_server::address() const { return implementation_->address; }

void raise_open_file_limit() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        setrlimit(RLIMIT_NOFILE, &files);
    }
}

} // namespace server
