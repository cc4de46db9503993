#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A loopback TCP server that answers each connection with whatever bytes a test chooses, however wrong.
class scripted_server {
public:
    // Gets the whole HTTP request, on the server's thread. An empty answer leaves the connection open and silent.
    using script = std::function<std::string(const std::string&)>;

    explicit scripted_server(script in_script);
    ~scripted_server();

    int port() const { return port_; }
    std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
    std::vector<std::string> requests() const;

    // A well-formed HTTP response.
    static std::string response(const std::string& in_body, int in_status = 200);

private:
    void serve();

    script script_;
    int listener_;
    int port_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
