#include "server/game_server.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include <arpa/inet.h>
#include <cerrno>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include "engine/runtime/crypto.h"
#include "server/handlers.h"

namespace server {
namespace {

// Enough that a few clients who trickle their requests, or never finish them, leave workers for everyone else.
constexpr std::size_t THREAD_COUNT = 32;
constexpr std::size_t MAX_BODY_SIZE = 8192;
/// How long a worker waits for the whole of a request, headers and body. The game sends one at once.
constexpr std::chrono::milliseconds REQUEST_BOUND{5000};
/// How long one write of an answer may wait for the client to read.
constexpr int WRITE_WAIT_MS = 5000;
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_NOT_FOUND = 404;
constexpr int STATUS_SERVER_ERROR = 500;
constexpr const char* CONTENT_TYPE = "text/plain";

double system_clock_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void describe(const sockaddr_storage& in_address, std::string& out_ip, int& out_port) {
    char text[INET6_ADDRSTRLEN] = "";
    out_port = 0;
    if (in_address.ss_family == AF_INET) {
        const auto& address = reinterpret_cast<const sockaddr_in&>(in_address);
        inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
        out_port = ntohs(address.sin_port);
    } else if (in_address.ss_family == AF_INET6) {
        const auto& address = reinterpret_cast<const sockaddr_in6&>(in_address);
        inet_ntop(AF_INET6, &address.sin6_addr, text, sizeof text);
        out_port = ntohs(address.sin6_port);
    }
    out_ip = text;
}

/// One connection, whose request must have arrived by a deadline. A read waits only for the time left, so a client
/// that sends a byte now and then cannot keep its worker past the deadline.
class bounded_stream final : public httplib::Stream {
public:
    bounded_stream(socket_t in_socket, std::chrono::steady_clock::time_point in_deadline)
        : socket_(in_socket), deadline_(in_deadline) {}

    bool is_readable() const override {
        if (taken_ < buffered_) {
            return true;
        }
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
        return left.count() > 0 && wait(POLLIN, static_cast<int>(left.count()));
    }
    bool is_writable() const override { return wait(POLLOUT, WRITE_WAIT_MS); }

    // The library reads the headers a byte at a time, so whatever has arrived is taken in one go.
    ssize_t read(char* out_bytes, std::size_t in_size) override {
        if (taken_ == buffered_) {
            if (!is_readable()) {
                return -1;
            }
            ssize_t count = -1;
            do {
                count = recv(socket_, buffer_.data(), buffer_.size(), 0);
            } while (count < 0 && errno == EINTR);
            if (count <= 0) {
                return count;
            }
            buffered_ = static_cast<std::size_t>(count);
            taken_ = 0;
        }
        const std::size_t count = std::min(in_size, buffered_ - taken_);
        std::copy_n(buffer_.data() + taken_, count, out_bytes);
        taken_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* in_bytes, std::size_t in_size) override {
        if (!is_writable()) {
            return -1;
        }
        ssize_t count = -1;
        do {
            count = send(socket_, in_bytes, in_size, MSG_NOSIGNAL);
        } while (count < 0 && errno == EINTR);
        return count;
    }

    void get_remote_ip_and_port(std::string& out_ip, int& out_port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        describe(address, out_ip, out_port);
    }

    void get_local_ip_and_port(std::string& out_ip, int& out_port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        describe(address, out_ip, out_port);
    }

    socket_t socket() const override { return socket_; }

private:
    bool wait(short in_events, int in_ms) const {
        pollfd watched{socket_, in_events, 0};
        int result = -1;
        do {
            result = poll(&watched, 1, in_ms);
        } while (result < 0 && errno == EINTR);
        return result > 0;
    }

    socket_t socket_;
    std::chrono::steady_clock::time_point deadline_;
    std::array<char, 4096> buffer_{};
    std::size_t buffered_ = 0;
    std::size_t taken_ = 0;
};

/// Answers one request on each connection, read against one bound for the whole of it.
class bounded_server final : public httplib::Server {
public:
    /// The library queues only a handful of connections that have not been accepted yet, and refuses a burst beyond.
    void widen_backlog() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t in_socket) override {
        bounded_stream stream(in_socket, std::chrono::steady_clock::now() + REQUEST_BOUND);
        bool did_close = false;
        const bool did_answer = process_request(stream, true, did_close, [](httplib::Request&) {});
        shutdown(in_socket, SHUT_RDWR);
        close(in_socket);
        return did_answer;
    }
};

} // namespace

struct game_server::implementation {
    explicit implementation(server_options in_options)
        : options(std::move(in_options)), players(options.database_path) {}

    void add_routes();
    void listen();
    void answer(const httplib::Request& in_request, httplib::Response& out_response);
    void send(httplib::Response& out_response, const std::string& in_name, const reply& in_fields) const;

    server_options options;
    player_records players;
    std::mutex players_mutex;
    bounded_server http;
    std::string address;
    std::string public_address;
    std::atomic<bool> did_end = false;
    std::thread thread;
};

void game_server::implementation::add_routes() {
    const auto state_check = [](const httplib::Request&, httplib::Response& out_response) {
        out_response.set_content("state_check|ok", CONTENT_TYPE);
    };
    http.Get("/vr_global/state_check.php", state_check);
    http.Post("/vr_global/state_check.php", state_check);
    // Our own address, never a word of the client's: each field of the list is an address the game will use.
    http.Post("/vr_global/server_ip_get_req.php", [this](const httplib::Request&, httplib::Response& out_response) {
        send(out_response, "server_ip_get_req", {"ok", "1", public_address});
    });
    http.Post(R"(/vr_global/handler/(\w{1,64})\.php)",
              [this](const httplib::Request& in_request, httplib::Response& out_response) {
                  answer(in_request, out_response);
              });
}

void game_server::implementation::listen() {
    http.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
    http.set_payload_max_length(MAX_BODY_SIZE);
    http.set_tcp_nodelay(true);
    // The library's default would let a second server share the port unnoticed.
    http.set_socket_options([](int in_socket) {
        const int yes = 1;
        setsockopt(in_socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    int port = options.port;
    if (port == 0) {
        port = http.bind_to_any_port(options.host);
    } else if (!http.bind_to_port(options.host, port)) {
        port = -1;
    }
    if (port < 0) {
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port));
    }
    http.widen_backlog();
    address = options.host + ":" + std::to_string(port);
    public_address = options.public_address.empty() ? address : options.public_address;
    thread = std::thread([this] {
        http.listen_after_bind();
        did_end = true;
    });
    // A stop that came before the loop runs would be lost.
    while (!http.is_running() && !did_end) {
        std::this_thread::yield();
    }
}

void game_server::implementation::answer(const httplib::Request& in_request, httplib::Response& out_response) {
    const std::string name = in_request.matches[1];
    const handler handle = find_handler(name);
    if (!handle) {
        out_response.status = STATUS_NOT_FOUND;
        return;
    }
    const std::string form = engine::decrypt_text(engine::url_variables::parse(in_request.body).get("data"),
                                                  options.crypto_key, options.crypto_iv);
    const double now_ms = options.clock ? options.clock() : system_clock_ms();
    const request incoming{engine::url_variables::parse(form), static_cast<std::int64_t>(now_ms / 1000),
                           options.version, players};
    try {
        const std::lock_guard lock(players_mutex);
        reply fields;
        players.transaction([&] { fields = handle(incoming); });
        send(out_response, name, fields);
    } catch (const bad_request&) {
        out_response.status = STATUS_BAD_REQUEST;
    } catch (const engine::database_error& error) {
        std::fprintf(stderr, "server: %s failed: %s\n", name.c_str(), error.what());
        out_response.status = STATUS_SERVER_ERROR;
    }
}

void game_server::implementation::send(httplib::Response& out_response, const std::string& in_name,
                                       const reply& in_fields) const {
    std::string text = in_name;
    for (const std::string& field : in_fields) {
        text += '|' + field;
    }
    out_response.set_content(engine::encrypt_text(text, options.crypto_key, options.crypto_iv), CONTENT_TYPE);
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
    implementation_->add_routes();
    implementation_->listen();
}

game_server::~game_server() {
    implementation_->http.stop();
    implementation_->thread.join();
}

const std::string& game_server::address() const { return implementation_->address; }

} // namespace server
