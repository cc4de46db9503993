#include "server/game_server.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "engine/runtime/crypto.h"
#include "server/handlers.h"

namespace server {
namespace {

constexpr std::size_t THREAD_COUNT = 4;
constexpr std::size_t MAX_BODY_SIZE = 8192;
constexpr time_t READ_TIMEOUT_SEC = 2;
constexpr int STATUS_BAD_REQUEST = 400;
constexpr int STATUS_NOT_FOUND = 404;
constexpr int STATUS_SERVER_ERROR = 500;
constexpr const char* CONTENT_TYPE = "text/plain";

double system_clock_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
}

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
    httplib::Server http;
    std::string address;
    std::atomic<bool> did_end = false;
    std::thread thread;
};

void game_server::implementation::add_routes() {
    const auto state_check = [](const httplib::Request&, httplib::Response& out_response) {
        out_response.set_content("state_check|ok", CONTENT_TYPE);
    };
    http.Get("/vr_global/state_check.php", state_check);
    http.Post("/vr_global/state_check.php", state_check);
    http.Post("/vr_global/server_ip_get_req.php",
              [this](const httplib::Request& in_request, httplib::Response& out_response) {
                  // The name under which the client reached us is one that works for it, whatever we are bound to.
                  const std::string host = in_request.get_header_value("Host");
                  send(out_response, "server_ip_get_req", {"ok", "1", host.empty() ? address : host});
              });
    http.Post(R"(/vr_global/handler/(\w{1,64})\.php)",
              [this](const httplib::Request& in_request, httplib::Response& out_response) {
                  answer(in_request, out_response);
              });
}

void game_server::implementation::listen() {
    http.new_task_queue = [] { return new httplib::ThreadPool(THREAD_COUNT); };
    http.set_payload_max_length(MAX_BODY_SIZE);
    http.set_read_timeout(READ_TIMEOUT_SEC);
    http.set_keep_alive_timeout(READ_TIMEOUT_SEC);
    http.set_keep_alive_max_count(1);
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
    address = options.host + ":" + std::to_string(port);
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
    implementation_->add_routes();
    implementation_->listen();
}

game_server::~game_server() {
    implementation_->http.stop();
    implementation_->thread.join();
}

const std::string& game_server::address() const { return implementation_->address; }

} // namespace server
