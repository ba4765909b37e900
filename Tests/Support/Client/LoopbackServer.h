#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "apiframework/Value.h"

namespace httplib {
class Server;
}

/// A scripted HTTP server on a free loopback port. It records every request, and answers 404 to the unscripted.
class LoopbackServer {
public:
    struct Received {
        std::string method;
        /// The path and the query, as sent.
        std::string target;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        std::string body;

        /// The compact body as `Show` writes it.
        std::string ShowBody() const;
    };

    struct Reply {
        int status = 200;
        std::string body = {};
        std::string contentType = "application/x-zq-binary";
        std::map<std::string, std::string> headers = {};
        /// The reply waits for `ReleaseStalled`.
        bool stalls = false;
        /// The connection is closed halfway through the body.
        bool breaksOff = false;
    };

    using Handler = std::function<Reply(const Received&)>;

    /// A secure server speaks HTTPS with a certificate that nobody has signed.
    explicit LoopbackServer(bool secure = false);
    ~LoopbackServer();

    std::string Url() const { return url_; }

    /// A route is a method and a path without its query: "POST /auth". Handlers run on the server's threads.
    void On(const std::string& route, Handler handler);
    void On(const std::string& route, Reply reply);
    /// Answers with the `Tree` of the text, in the compact encoding.
    void On(const std::string& route, int status, std::string_view json);

    void ReleaseStalled();
    std::vector<Received> Requests() const;
    Received LastRequest() const { return Requests().at(Requests().size() - 1); }

private:
    Reply Answer(const std::string& route, const Received& request);

    std::unique_ptr<httplib::Server> server_;
    std::string url_;
    std::thread thread_;
    mutable std::mutex lock_;
    std::condition_variable released_;
    bool isReleased_ = false;
    std::map<std::string, Handler> handlers_;
    std::vector<Received> requests_;
};
