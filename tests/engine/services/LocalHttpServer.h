/*
 * Gives the client tests a real HTTP peer on the loopback interface. The constructor opens the
 * socket and starts one background thread, which takes connections one at a time, records each
 * request and then answers it or holds it open. The test thread sets the reply and reads the
 * records under a mutex, while the two flags are atomic. Destroying the object stops and joins the
 * thread.
 */
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace eng::test {

// A tiny HTTP/1.1 server on 127.0.0.1 and an ephemeral port, answering every request
// with the status and body it was given, and keeping what it was sent.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string headers;
        std::string body;
    };

    LocalHttpServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (listener_ < 0) throw std::runtime_error("socket failed");
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port; getsockname reads back which one it was.
        address.sin_port = 0;
        if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 8) != 0)
            throw std::runtime_error("bind or listen failed");
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Started last, because serve() uses the listening socket at once.
        thread_ = std::thread([this] { serve(); });
    }

    // The thread must have ended before the listener is closed, since it polls that descriptor.
    ~LocalHttpServer() {
        stopping_ = true;
        thread_.join();
        ::close(listener_);
    }

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

    void respondWith(int status, std::string body) {
        std::lock_guard lock(mutex_);
        status_ = status;
        body_ = std::move(body);
    }
    // Accepts requests but never answers them while set.
    void stall(bool stall) { stalling_ = stall; }

    // Returns a copy, so the caller can read it while the server thread adds more.
    std::vector<Request> requests() const {
        std::lock_guard lock(mutex_);
        return requests_;
    }

private:
    void serve() {
        // Held connections stay open so that the client meets silence and not a closed connection.
        std::vector<int> stalled;
        while (!stopping_) {
            pollfd poller{listener_, POLLIN, 0};
            // The wait of 5 milliseconds is what lets the loop notice stopping_ when no one
            // connects.
            if (::poll(&poller, 1, 5) <= 0) continue;
            int connection = ::accept(listener_, nullptr, nullptr);
            if (connection < 0) continue;
            Request request = readRequest(connection);
            {
                // Recorded before answering, so a client that has its reply will find its request
                // in the list.
                std::lock_guard lock(mutex_);
                requests_.push_back(request);
            }
            if (stalling_) {
                stalled.push_back(connection);
                continue;
            }
            answer(connection);
            ::close(connection);
        }
        for (int connection : stalled) ::close(connection);
    }

    static Request readRequest(int connection) {
        std::string data;
        char buffer[4096];
        std::size_t headerEnd = std::string::npos;
        // The blank line may be split between two reads, so the search covers all the data
        // collected so far.
        while (headerEnd == std::string::npos) {
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) return {};
            data.append(buffer, static_cast<std::size_t>(n));
            headerEnd = data.find("\r\n\r\n");
        }
        Request request;
        request.headers = data.substr(0, headerEnd);
        // In "POST /translate HTTP/1.1" the spaces are at 4 and 15, so the path starts at 5 and is
        // 10 characters long.
        std::size_t firstSpace = request.headers.find(' ');
        std::size_t secondSpace = request.headers.find(' ', firstSpace + 1);
        request.method = request.headers.substr(0, firstSpace);
        request.path = request.headers.substr(firstSpace + 1, secondSpace - firstSpace - 1);
        std::size_t contentLength = 0;
        // Lowercasing keeps the length, so the position found also fits the original text. The 15
        // skipped characters are "content-length:".
        if (auto at = lowercase(request.headers).find("content-length:"); at != std::string::npos)
            contentLength = std::stoul(request.headers.substr(at + 15));
        // The reads above may already have brought part of the body; the loop fetches only the
        // rest.
        request.body = data.substr(headerEnd + 4);
        while (request.body.size() < contentLength) {
            ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.body.append(buffer, static_cast<std::size_t>(n));
        }
        return request;
    }

    void answer(int connection) {
        std::string response;
        {
            std::lock_guard lock(mutex_);
            response = "HTTP/1.1 " + std::to_string(status_) + " Answer\r\nContent-Type: application/json\r\n" +
                       "Content-Length: " + std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
        }
        std::size_t sent = 0;
        while (sent < response.size()) {
            // MSG_NOSIGNAL turns a vanished client into an error return, where SIGPIPE would end
            // the test process. A send may also take only part of the data, hence the loop.
            ssize_t n = ::send(connection, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
    }

    static std::string lowercase(std::string text) {
        // std::tolower is undefined for negative values, which a plain char may hold.
        for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return text;
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<bool> stalling_{false};
    mutable std::mutex mutex_;
    // The mutex guards status_, body_ and requests_.
    int status_ = 200;
    std::string body_ = "{}";
    std::vector<Request> requests_;
    std::thread thread_;
};

} // namespace eng::test
