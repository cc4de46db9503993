#include "bench/scratch_game.h"
#include "engine/runtime/crypto.h"
#include "engine/runtime/database.h"
#include "engine/runtime/url_variables.h"
#include "server/game_server.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <netinet/in.h>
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

// A player's login while other connections ask, as fast as they are answered, how many of a million players have
// cleared more boss dungeon levels than some number: each asks again on a new connection as soon as its answer is in.
// The game gives up after 60 s; the login must be answered within 0.1 s.
void login_behind_ranking_requests(benchmark::State& in_state) {
    constexpr int PLAYERS = 1000000;
    constexpr int PER_ADDRESS = 50;
    constexpr int THREADS = 4;
    constexpr int LEVELS = 1000;
    server::raise_open_file_limit();
    scratch_folder folder;
    const std::string path = folder.path + "/server.db";
    {
        // As an older server left them, so that this one's own upgrade tallies their clears.
        engine::database older(path);
        older.transaction([&] {
            older.run("CREATE TABLE player (db_idx INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE)");
            older.run("CREATE TABLE counter (db_idx INTEGER NOT NULL, name TEXT NOT NULL, value INTEGER NOT NULL, "
                      "since INTEGER NOT NULL, PRIMARY KEY (db_idx, name))");
            older.run("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                      "INSERT INTO player SELECT i, 'p' || i FROM n",
                      {PLAYERS});
            older.run("INSERT INTO counter SELECT db_idx, 'boss_dungeon_clears', db_idx * 7919 % ?, 0 FROM player",
                      {LEVELS});
        });
    }
    const server::game_server running({.database_path = path, .crypto_key = KEY, .crypto_iv = IV});
    const int port = std::stoi(running.address().substr(running.address().rfind(':') + 1));
    const std::string login = engine::url_variables{{"data", engine::encrypt_text("uid=p1", KEY, IV)}}.to_string();
    std::vector<std::string> questions;
    for (int level = 0; level < LEVELS; level += 37) {
        const std::string form = "uid=p1&clear_count=" + std::to_string(level);
        questions.push_back(
            request_to("boss_dungeon_clear_user_get_req",
                       engine::url_variables{{"data", engine::encrypt_text(form, KEY, IV)}}.to_string()));
    }

    const auto askers = static_cast<int>(in_state.range(0));
    std::atomic<bool> is_done = false;
    std::atomic<long> ranked = 0;
    std::atomic<long> refused = 0;
    std::vector<std::thread> asking;
    for (int thread = 0; thread < THREADS; ++thread) {
        asking.emplace_back([&, thread] {
            std::vector<pollfd> sockets;
            std::vector<int> hosts;
            const auto ask = [&](std::size_t in_which) {
                const std::string& question = questions[(in_which + ranked) % questions.size()];
                sockets[in_which] = {connect_to(port, hosts[in_which]), POLLIN, 0};
                send(sockets[in_which].fd, question.data(), question.size(), MSG_NOSIGNAL);
            };
            for (int asker = thread; asker < askers; asker += THREADS) {
                hosts.push_back(2 + asker / PER_ADDRESS);
                sockets.emplace_back();
                ask(sockets.size() - 1);
            }
            char bytes[4096];
            while (!is_done) {
                if (poll(sockets.data(), sockets.size(), 20) <= 0) continue;
                for (std::size_t which = 0; which < sockets.size(); ++which) {
                    if (sockets[which].revents == 0) continue;
                    // The server closes each connection once it has answered; the status line is in the first read.
                    ssize_t count = recv(sockets[which].fd, bytes, sizeof bytes, 0);
                    const bool is_answer =
                        count > 0 &&
                        std::string_view(bytes, static_cast<std::size_t>(count)).starts_with("HTTP/1.1 200");
                    ++(is_answer ? ranked : refused);
                    while (count > 0) count = recv(sockets[which].fd, bytes, sizeof bytes, 0);
                    close(sockets[which].fd);
                    ask(which);
                }
            }
            for (const pollfd& socket : sockets) close(socket.fd);
        });
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));

    const long ranked_before = ranked;
    const auto began = std::chrono::steady_clock::now();
    time_logins(in_state, port, login, 50);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    in_state.counters["rankings_per_s"] = static_cast<double>(ranked - ranked_before) / seconds;
    is_done = true;
    for (std::thread& thread : asking) thread.join();
    in_state.counters["refused"] = refused.load();
}
BENCHMARK(login_behind_ranking_requests)
    ->Arg(64)
    ->Arg(300)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(80)
    ->UseRealTime();

} // namespace
