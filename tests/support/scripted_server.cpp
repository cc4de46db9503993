/*
 * Listens on a loopback port and handles connections one after another on its own thread: read a
 * request, record it, ask the script for an answer, send it. The recorded requests are shared with
 * the test's thread under a mutex.
 */
#include "tests/support/scripted_server.h"

#include <cstdlib>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Anything that is no HTTP counts as complete with its first bytes.
bool is_complete(const std::string& in_request) {
    if (!in_request.starts_with("POST") && !in_request.starts_with("GET")) return !in_request.empty();
    const std::string length_header = "Content-Length: ";
    const std::size_t head_end = in_request.find("\r\n\r\n");
    const std::size_t length_at = in_request.find(length_header);
    if (head_end == std::string::npos) return false;
    // Without a length the request ends with its head. Otherwise the body must be there too: a
    // head ending at 60 with a length of 5 needs 60 + 4 + 5 = 69 bytes.
    return length_at == std::string::npos ||
           in_request.size() >= head_end + 4 + std::strtoul(&in_request[length_at + length_header.size()], nullptr, 10);
}

std::string read_request(int in_connection) {
    std::string request;
    char bytes[4096];
    // Also stops when the peer closes or the receive fails or times out, and then returns whatever
    // has arrived.
    for (ssize_t count; !is_complete(request) && (count = recv(in_connection, bytes, sizeof bytes, 0)) > 0;)
        request.append(bytes, static_cast<std::size_t>(count));
    return request;
}

} // namespace

scripted_server::scripted_server(script in_script)
    : script_(std::move(in_script)), listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in place{};
    place.sin_family = AF_INET;
    place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof place;
    auto* const generic = reinterpret_cast<sockaddr*>(&place);
    // The port is still zero here, so the system picks a free one, and getsockname reads it back.
    if (bind(listener_, generic, size) != 0 || listen(listener_, SOMAXCONN) != 0 ||
        getsockname(listener_, generic, &size) != 0)
        throw std::runtime_error("cannot listen on loopback");
    port_ = ntohs(place.sin_port);
    // Started last, once the listener is ready and the port is known.
    thread_ = std::thread(&scripted_server::serve, this);
}

scripted_server::~scripted_server() {
    // Wakes the thread from accept, whose failure ends its loop. The descriptor is closed only
    // after the join, when the thread no longer uses it.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

std::vector<std::string> scripted_server::requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

std::string scripted_server::response(const std::string& in_body, int in_status) {
    return "HTTP/1.1 " + std::to_string(in_status) + " X\r\nContent-Length: " + std::to_string(in_body.size()) +
           "\r\n\r\n" + in_body;
}

void scripted_server::serve() {
    std::vector<int> silent;
    for (int connection; (connection = accept(listener_, nullptr, nullptr)) >= 0;) {
        // A client that stops sending holds up the single thread for at most five seconds per
        // receive.
        const timeval limit{5, 0};
        setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const std::string request = read_request(connection);
        {
            // Recorded before the script runs, so a client that has its answer can already find
            // its request in the list. The lock is released before the script is called.
            const std::lock_guard lock(mutex_);
            requests_.push_back(request);
        }
        const std::string answer = script_(request);
        if (answer.empty()) {
            // Kept open until the server shuts down, because closing it would tell the client that
            // no answer is coming.
            silent.push_back(connection);
            continue;
        }
        // If the client has already gone, the flag makes this an error result instead of a SIGPIPE
        // that would end the process.
        send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
        close(connection);
    }
    for (const int connection : silent) close(connection);
}
