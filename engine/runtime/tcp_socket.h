#pragma once

#include "engine/runtime/event.h"

#include <string>
#include <string_view>

namespace engine {

// A TCP connection that is polled once a turn and never blocks, except to look up a host's name.
class tcp_socket : public event_dispatcher {
public:
    static constexpr event<> CONNECT{"connect"};
    // More bytes are `available`.
    static constexpr event<> SOCKET_DATA{"socket_data"};
    // The other side closed the connection.
    static constexpr event<> CLOSE{"close"};
    // Both carry the reason. The second is for a connection that the system forbids.
    static constexpr event<const std::string&> IO_ERROR{"io_error"};
    static constexpr event<const std::string&> SECURITY_ERROR{"security_error"};

    ~tcp_socket() override;

    // Answers on a later turn with CONNECT or an error.
    void connect(const std::string& in_host, int in_port);
    // Ends the connection without an event.
    void close();
    bool connected() const { return is_connected_; }

    // Gathers bytes for `flush`, which sends them as fast as the other side takes them. False when the system refused
    // them; `errno` then says why, and the next turn reports the error.
    void write(std::string_view in_bytes) { outgoing_ += in_bytes; }
    bool flush();

    // What has arrived and is not consumed yet.
    std::string_view available() const { return incoming_; }
    void consume(std::size_t in_count) { incoming_.erase(0, in_count); }

protected:
    void on_dispose() override;

private:
    void poll();
    void finish_connecting();
    void receive();
    void fail();

    int descriptor_ = -1;
    int error_ = 0;
    bool is_connected_ = false;
    std::string incoming_;
    std::string outgoing_;
};

} // namespace engine
