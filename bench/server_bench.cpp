#include "bench/scratch_game.h"
#include "engine/runtime/crypto.h"
#include "engine/runtime/database.h"
#include "engine/runtime/url_variables.h"
#include "server/game_server.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <netinet/in.h>
#include <optional>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

constexpr const char* KEY = "0123456789abcdef";
constexpr const char* IV = "fedcba9876543210";
constexpr int TRICKLERS = 16;

/// A connection to the server on loopback, from 127.0.0.N.
int connect_to(int in_port, int in_host = 1) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK - 1 + static_cast<std::uint32_t>(in_host));
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot take a loopback address");
    address.sin_port = htons(static_cast<std::uint16_t>(in_port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot reach the server");
    return socket;
}

/// A request to a handler as the game sends it.
std::string request_to(const std::string& in_name, const std::string& in_body) {
    return "POST /vr_global/handler/" + in_name +
           ".php HTTP/1.1\r\nHost: 127.0.0.1\r\n"
           "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
           std::to_string(in_body.size()) + "\r\n\r\n" + in_body;
}

/// A login as the game sends it, and its whole answer.
std::string log_in(int in_port, const std::string& in_body) {
    const int socket = connect_to(in_port);
    const std::string request = request_to("login_req", in_body);
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer;
    char bytes[4096];
    ssize_t count = 0;
    while ((count = recv(socket, bytes, sizeof bytes, 0)) > 0) answer.append(bytes, static_cast<std::size_t>(count));
    close(socket);
    return answer;
}

/// Times each of the benchmark's logins, one every `in_pause_ms`, and counts the slowest and how many were answered.
void time_logins(benchmark::State& in_state, int in_port, const std::string& in_body, int in_pause_ms) {
    double slowest_ms = 0;
    int answered = 0;
    for (auto _ : in_state) {
        const auto before = std::chrono::steady_clock::now();
        const std::string answer = log_in(in_port, in_body);
        slowest_ms = std::max(
            slowest_ms, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count());
        answered += answer.starts_with("HTTP/1.1 200");
        in_state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(in_pause_ms));
        in_state.ResumeTiming();
    }
    in_state.counters["slowest_ms"] = slowest_ms;
    in_state.counters["answered"] = answered;
}

bool is_closed(int in_socket) {
    pollfd watched{in_socket, POLLIN, 0};
    return poll(&watched, 1, 0) > 0;
}

// A player's login while sixteen clients send their requests a byte at a time; a client the server cuts off is
// replaced at once, so that sixteen always trickle. The game gives up after 60 s; it must be answered within 1 s.
void login_among_sixteen_trickling_clients(benchmark::State& in_state) {
    scratch_folder folder;
    const server::game_server running(
        {.database_path = folder.path + "/server.db", .crypto_key = KEY, .crypto_iv = IV});
    const int port = std::stoi(running.address().substr(running.address().rfind(':') + 1));
    const std::string body =
        engine::url_variables{{"data", engine::encrypt_text("uid=1234567890123456", KEY, IV)}}.to_string();

    std::vector<int> sockets;
    const auto start_trickle = [port] {
        const int socket = connect_to(port);
        const std::string start = "POST /vr_global/handler/login_req.php HTTP/1.1\r\nX-Slow: ";
        send(socket, start.data(), start.size(), MSG_NOSIGNAL);
        return socket;
    };
    for (int client = 0; client < TRICKLERS; ++client) sockets.push_back(start_trickle());
    std::atomic<bool> is_done = false;
    std::thread trickle([&] {
        while (!is_done) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            for (int& socket : sockets) {
                if (is_closed(socket) || send(socket, "x", 1, MSG_NOSIGNAL) != 1) {
                    close(socket);
                    socket = start_trickle();
                }
            }
        }
    });

    // Spread over more than one bound on a request, so that the trickling clients are cut off and come again.
    time_logins(in_state, port, body, 100);
    is_done = true;
    trickle.join();
    for (const int socket : sockets) close(socket);
}
BENCHMARK(login_among_sixteen_trickling_clients)->Unit(benchmark::kMillisecond)->Iterations(80)->UseRealTime();

// A player's login while other connections, spread over a few addresses, stay open and send nothing; those the server
// hangs up on are opened again at once, so that the count holds. The game gives up after 60 s; it must be answered
// within 1 s.
void login_behind_idle_connections(benchmark::State& in_state) {
    constexpr int PER_ADDRESS = 50;
    server::raise_open_file_limit();
    scratch_folder folder;
    const server::game_server running(
        {.database_path = folder.path + "/server.db", .crypto_key = KEY, .crypto_iv = IV});
    const int port = std::stoi(running.address().substr(running.address().rfind(':') + 1));
    const std::string body =
        engine::url_variables{{"data", engine::encrypt_text("uid=1234567890123456", KEY, IV)}}.to_string();

    const auto idle_count = static_cast<int>(in_state.range(0));
    std::vector<pollfd> idle;
    for (int client = 0; client < idle_count; ++client)
        idle.push_back({connect_to(port, 2 + client / PER_ADDRESS), POLLIN, 0});
    std::atomic<bool> is_done = false;
    std::atomic<int> reopened = 0;
    std::thread keep_open([&] {
        while (!is_done) {
            if (poll(idle.data(), idle.size(), 20) <= 0) continue;
            for (std::size_t client = 0; client < idle.size(); ++client) {
                if (idle[client].revents == 0) continue;
                close(idle[client].fd);
                idle[client] = {connect_to(port, 2 + static_cast<int>(client) / PER_ADDRESS), POLLIN, 0};
                ++reopened;
            }
        }
    });

    // Spread over more than one bound on a request, so that the idle connections are cut off and come again.
    time_logins(in_state, port, body, 100);
    is_done = true;
    keep_open.join();
    for (const pollfd& client : idle) close(client.fd);
    in_state.counters["reopened"] = reopened.load();
}
BENCHMARK(login_behind_idle_connections)
    ->Arg(100)
    ->Arg(400)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(80)
    ->UseRealTime();

// Twenty players behind one shared address log in together, each sending its request in five pieces over 0.4 s,
// while a flood of connections that send nothing, one from each of 2,000 addresses, holds a server of 1,024
// connections; each flooding connection is opened again as soon as it is hung up on. The game gives up after 60 s; all
// twenty must be answered.
void twenty_players_behind_one_address_among_a_flood(benchmark::State& in_state) {
    constexpr int PLAYERS = 20;
    constexpr int FLOODERS = 2000;
    server::raise_open_file_limit();
    scratch_folder folder;
    const server::game_server running(
        {.database_path = folder.path + "/server.db", .crypto_key = KEY, .crypto_iv = IV, .max_connections = 1024});
    const int port = std::stoi(running.address().substr(running.address().rfind(':') + 1));
    const std::string request =
        request_to("login_req",
                   engine::url_variables{{"data", engine::encrypt_text("uid=1234567890123456", KEY, IV)}}.to_string());

    std::vector<pollfd> flood;
    for (int client = 0; client < FLOODERS; ++client) flood.push_back({connect_to(port, 2 + client), POLLIN, 0});
    std::atomic<bool> is_done = false;
    std::atomic<int> reopened = 0;
    std::thread keep_open([&] {
        while (!is_done) {
            if (poll(flood.data(), flood.size(), 20) <= 0) continue;
            for (std::size_t client = 0; client < flood.size(); ++client) {
                if (flood[client].revents == 0) continue;
                close(flood[client].fd);
                flood[client] = {connect_to(port, 2 + static_cast<int>(client)), POLLIN, 0};
                ++reopened;
            }
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    double slowest_ms = 0;
    double total_ms = 0;
    int answered = 0;
    for (auto _ : in_state) {
        std::vector<std::thread> players;
        std::vector<double> took_ms(PLAYERS);
        std::atomic<int> answered_now = 0;
        for (int player = 0; player < PLAYERS; ++player) {
            players.emplace_back([&, player] {
                const auto before = std::chrono::steady_clock::now();
                const int socket = connect_to(port);
                const std::size_t piece = request.size() / 5 + 1;
                for (std::size_t start = 0; start < request.size(); start += piece) {
                    if (start > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    send(socket, request.data() + start, std::min(piece, request.size() - start), MSG_NOSIGNAL);
                }
                std::string answer;
                char bytes[4096];
                ssize_t count = 0;
                while ((count = recv(socket, bytes, sizeof bytes, 0)) > 0)
                    answer.append(bytes, static_cast<std::size_t>(count));
                close(socket);
                took_ms[player] =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - before).count();
                answered_now += answer.starts_with("HTTP/1.1 200");
            });
        }
        for (std::thread& player : players) player.join();
        answered += answered_now;
        for (const double ms : took_ms) {
            slowest_ms = std::max(slowest_ms, ms);
            total_ms += ms;
        }
    }
    in_state.counters["answered_of_20"] = static_cast<double>(answered) / static_cast<double>(in_state.iterations());
    in_state.counters["mean_ms"] = total_ms / static_cast<double>(PLAYERS * in_state.iterations());
    in_state.counters["slowest_ms"] = slowest_ms;
    is_done = true;
    keep_open.join();
    for (const pollfd& client : flood) close(client.fd);
    in_state.counters["reopened"] = reopened.load();
}
BENCHMARK(twenty_players_behind_one_address_among_a_flood)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

constexpr int MILLION = 1000000;
constexpr int LEVELS = 1000;

/// A million players with their boss dungeon clears, as a server from before the tally left them, so that this one's
/// own upgrade tallies their clears.
void write_million_players(const std::string& in_path) {
    engine::database older(in_path);
    older.transaction([&] {
        older.run("CREATE TABLE player (db_idx INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE)");
        older.run("CREATE TABLE counter (db_idx INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, "
                  "since INTEGER NOT NULL, PRIMARY KEY (db_idx, name))");
        older.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                  "INSERT INTO player SELECT i, 'p' || i FROM n",
                  {MILLION});
        older.run("INSERT INTO counter SELECT db_idx, 'boss_dungeon_clears', db_idx * 7919 % ?, 0 FROM player",
                  {LEVELS});
    });
}

std::string encrypted(const std::string& in_name, const std::string& in_form) {
    return request_to(in_name, engine::url_variables{{"data", engine::encrypt_text(in_form, KEY, IV)}}.to_string());
}

/// Connections that each send a request and, as soon as its answer is in, the next on a new connection, 50 from each
/// address, over four threads; `in_request` makes the `in_sent`th request of connection `in_which`.
class askers {
public:
    askers(int in_port, int in_count, std::function<std::string(int in_which, long in_sent)> in_request) {
        constexpr int PER_ADDRESS = 50;
        constexpr int THREADS = 4;
        for (int thread = 0; thread < THREADS; ++thread) {
            threads_.emplace_back([this, thread, in_port, in_count, in_request] {
                std::vector<pollfd> sockets;
                std::vector<int> whom;
                std::vector<long> sent;
                std::vector<std::chrono::steady_clock::time_point> asked;
                const auto ask = [&](std::size_t in_slot) {
                    const std::string request = in_request(whom[in_slot], sent[in_slot]++);
                    asked[in_slot] = std::chrono::steady_clock::now();
                    sockets[in_slot] = {connect_to(in_port, 2 + whom[in_slot] / PER_ADDRESS), POLLIN, 0};
                    send(sockets[in_slot].fd, request.data(), request.size(), MSG_NOSIGNAL);
                };
                for (int which = thread; which < in_count; which += THREADS) {
                    whom.push_back(which);
                    sent.push_back(0);
                    asked.emplace_back();
                    sockets.emplace_back();
                    ask(sockets.size() - 1);
                }
                char bytes[4096];
                while (!is_done_) {
                    if (poll(sockets.data(), sockets.size(), 20) <= 0) continue;
                    for (std::size_t slot = 0; slot < sockets.size(); ++slot) {
                        if (sockets[slot].revents == 0) continue;
                        // The server closes each connection once it has answered; the status line is in the first
                        // read.
                        ssize_t count = recv(sockets[slot].fd, bytes, sizeof bytes, 0);
                        const bool is_answer =
                            count > 0 &&
                            std::string_view(bytes, static_cast<std::size_t>(count)).starts_with("HTTP/1.1 200");
                        ++(is_answer ? answered : refused);
                        const double took_ms =
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked[slot])
                                .count();
                        if (is_measuring) {
                            for (double slowest = slowest_ms; took_ms > slowest;) {
                                if (slowest_ms.compare_exchange_weak(slowest, took_ms)) break;
                            }
                        }
                        while (count > 0) count = recv(sockets[slot].fd, bytes, sizeof bytes, 0);
                        close(sockets[slot].fd);
                        ask(slot);
                    }
                }
                for (const pollfd& socket : sockets) close(socket.fd);
            });
        }
    }

    ~askers() {
        is_done_ = true;
        for (std::thread& thread : threads_) thread.join();
    }

    std::atomic<long> answered = 0;
    std::atomic<long> refused = 0;
    /// The longest wait for an answer while `is_measuring`.
    std::atomic<bool> is_measuring = false;
    std::atomic<double> slowest_ms = 0;

private:
    std::atomic<bool> is_done_ = false;
    std::vector<std::thread> threads_;
};

/// Times 80 logins among the askers, one every 50 ms, and counts the askers' answers a second meanwhile.
void time_logins_among(benchmark::State& in_state, int in_port, askers& in_askers, const std::string& in_per_second) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string login = engine::url_variables{{"data", engine::encrypt_text("uid=p1", KEY, IV)}}.to_string();
    const long answered_before = in_askers.answered;
    const auto began = std::chrono::steady_clock::now();
    in_askers.is_measuring = true;
    time_logins(in_state, in_port, login, 50);
    in_askers.is_measuring = false;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    in_state.counters[in_per_second] = static_cast<double>(in_askers.answered - answered_before) / seconds;
    in_state.counters["their_slowest_ms"] = in_askers.slowest_ms.load();
    in_state.counters["refused"] = static_cast<double>(in_askers.refused.load());
}

int port_of(const server::game_server& in_server) {
    return std::stoi(in_server.address().substr(in_server.address().rfind(':') + 1));
}

// A player's login while other connections ask, as fast as they are answered, how many of a million players have
// cleared more boss dungeon levels than some number: each asks again on a new connection as soon as its answer is in.
// The game gives up after 60 s; the login must be answered within 0.1 s.
void login_behind_ranking_requests(benchmark::State& in_state) {
    server::raise_open_file_limit();
    scratch_folder folder;
    const std::string path = folder.path + "/server.db";
    write_million_players(path);
    const server::game_server running({.database_path = path, .crypto_key = KEY, .crypto_iv = IV});
    std::vector<std::string> questions;
    for (int level = 0; level < LEVELS; level += 37) {
        questions.push_back(
            encrypted("boss_dungeon_clear_user_get_req", "uid=p1&clear_count=" + std::to_string(level)));
    }
    askers asking(port_of(running), static_cast<int>(in_state.range(0)), [&questions](int in_which, long in_sent) {
        return questions[(static_cast<std::size_t>(in_which) + static_cast<std::size_t>(in_sent)) % questions.size()];
    });
    time_logins_among(in_state, port_of(running), asking, "rankings_per_s");
}
BENCHMARK(login_behind_ranking_requests)
    ->Arg(64)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(80)
    ->UseRealTime();

// A player's login while other connections, each for a player of its own among a million, report a boss dungeon
// clear as fast as they are answered, each report under an id of its own and on a new connection. The login must be
// answered within 0.1 s.
void login_behind_writes(benchmark::State& in_state) {
    server::raise_open_file_limit();
    scratch_folder folder;
    const std::string path = folder.path + "/server.db";
    write_million_players(path);
    const server::game_server running({.database_path = path, .crypto_key = KEY, .crypto_iv = IV});
    askers writing(port_of(running), static_cast<int>(in_state.range(0)), [](int in_which, long in_sent) {
        return encrypted("boss_dungeon_clear_set_req", "uid=p" + std::to_string(2 + in_which) +
                                                           "&count=" + std::to_string(LEVELS + in_sent) +
                                                           "&request_id=w" + std::to_string(in_sent));
    });
    time_logins_among(in_state, port_of(running), writing, "writes_per_s");
}
BENCHMARK(login_behind_writes)->Arg(300)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(80)->UseRealTime();

// The time from a server's start among a million players to its port's opening: on a file whose tally agrees with
// the clears (0), on one where an older server has since set clears without tallying them (1), and the first start on
// a file from before the tally (2).
void server_start_among_a_million_players(benchmark::State& in_state) {
    scratch_folder folder;
    const std::string older = folder.path + "/older.db";
    write_million_players(older);
    const std::string path = folder.path + "/server.db";
    std::filesystem::copy_file(older, path);
    std::optional<server::game_server> running;
    running.emplace(server::server_options{.database_path = path, .crypto_key = KEY, .crypto_iv = IV});
    for (auto _ : in_state) {
        in_state.PauseTiming();
        running.reset();
        if (in_state.range(0) == 1) {
            engine::database(path).run(
                "UPDATE counter SET value = value + 1 WHERE name = 'boss_dungeon_clears' AND db_idx % 100 = 0");
        } else if (in_state.range(0) == 2) {
            std::filesystem::copy_file(older, path, std::filesystem::copy_options::overwrite_existing);
        }
        in_state.ResumeTiming();
        running.emplace(server::server_options{.database_path = path, .crypto_key = KEY, .crypto_iv = IV});
    }
}
BENCHMARK(server_start_among_a_million_players)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

} // namespace
