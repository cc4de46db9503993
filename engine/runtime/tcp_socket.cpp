/*
 * Drives a non-blocking socket from the loop's TURN_BEGAN event. `connect` starts the attempt,
 * `poll` then asks each turn whether it is through, and from then on sends what `write` gathered
 * and reads what has come. Errors in `connect`, `flush` and `receive` are only noted in `error_`;
 * the next `poll` hands them to `fail`, which closes the socket and sends the event.
 */
#include "engine/runtime/tcp_socket.h"

#include "engine/runtime/loop.h"

#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {
namespace {

constexpr std::size_t MAX_BYTES_A_TURN = 65536;

bool must_wait() { return errno == EAGAIN || errno == EINTR || errno == EINPROGRESS; }

} // namespace

tcp_socket::~tcp_socket() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

void tcp_socket::connect(const std::string& in_host, int in_port) {
    close();
    // Must follow `close`, which removes this listener.
    loop::getInstance().add_event_listener(loop::TURN_BEGAN, this, &tcp_socket::poll);
    addrinfo wanted{};
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(in_host.c_str(), std::to_string(in_port).c_str(), &wanted, &found) != 0) {
        error_ = EHOSTUNREACH;
        return;
    }
    descriptor_ = socket(found->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ < 0 || (::connect(descriptor_, found->ai_addr, found->ai_addrlen) != 0 && !must_wait()))
        error_ = errno;
    freeaddrinfo(found);
}

void tcp_socket::close() {
    loop::getInstance().remove_event_listeners(this);
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
    error_ = 0;
    is_connected_ = false;
    incoming_.clear();
    outgoing_.clear();
}

bool tcp_socket::flush() {
    if (!is_connected_ || outgoing_.empty()) return true;
    // Without MSG_NOSIGNAL, sending to a closed connection could end the program with SIGPIPE.
    const ssize_t sent = send(descriptor_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    if (sent >= 0) {
        // The system may take only a part: of 100 bytes with 60 sent, 40 stay for the next turn.
        outgoing_.erase(0, static_cast<std::size_t>(sent));
    } else if (!must_wait()) {
        error_ = errno;
        return false;
    }
    return true;
}

void tcp_socket::on_dispose() {
    close();
    event_dispatcher::on_dispose();
}

void tcp_socket::poll() {
    if (error_ != 0) return fail();
    if (!is_connected_) return finish_connecting();
    flush();
    receive();
}

void tcp_socket::finish_connecting() {
    pollfd watched{descriptor_, POLLOUT, 0};
    if (::poll(&watched, 1, 0) <= 0) return;
    socklen_t size = sizeof error_;
    // A socket turns writable after a failed attempt too; SO_ERROR tells the two apart and is 0
    // for success.
    getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error_, &size);
    if (error_ != 0) return fail();
    is_connected_ = true;
    dispatch_event(CONNECT);
}

void tcp_socket::receive() {
    char bytes[MAX_BYTES_A_TURN];
    const ssize_t count = recv(descriptor_, bytes, sizeof bytes, 0);
    if (count > 0) {
        incoming_.append(bytes, static_cast<std::size_t>(count));
        dispatch_event(SOCKET_DATA);
    } else if (count == 0) {
        close();
        dispatch_event(CLOSE);
    } else if (!must_wait()) {
        error_ = errno;
    }
}

void tcp_socket::fail() {
    // `close` sets `error_` to 0, so the reason is saved first.
    const int error = error_;
    close();
    dispatch_event(error == EACCES || error == EPERM ? SECURITY_ERROR : IO_ERROR, std::strerror(error));
}

} // namespace engine
