#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <source_location>

#include "Support/Client/LoopbackServer.h"
#include "Support/Client/PumpDispatcher.h"
#include "Support/Client/Values.h"
#include "orvex/Client.h"

struct MemoryTokenStore final : orvex::AuthTokenStore {
    orvex::AuthToken load() override { return kept; }
    void save(const orvex::AuthToken& token) override { kept = token; }
    void clear() override { kept = {}; }

    orvex::AuthToken kept;
};

/// A real client, over the real transport, in front of a scripted server that knows how to sign it in and out.
class ClientFixture : public testing::Test {
protected:
    static constexpr std::string_view kAccountId = "0123456789abcdef01234567";
    static constexpr std::uint32_t kAllSections = 31;

    ClientFixture();

    /// Replaces the client by one built from `options`.
    void MakeClient();

    /// Runs the client and the dispatcher.
    void RunUntil(const std::function<bool()>& isDone, std::source_location where = std::source_location::current());
    /// Hands `start` a completion and runs until that is called. Gives the request that it was called with.
    std::shared_ptr<orvex::Request> Await(const std::function<void(orvex::RequestCompletion)>& start);

    std::shared_ptr<orvex::Request> SignIn();
    std::shared_ptr<orvex::Request> Call(std::string_view method, std::string_view path,
                                         std::string_view json = "null");
    std::shared_ptr<orvex::Request> ShutDown();

    LoopbackServer server;
    PumpDispatcher dispatcher;
    MemoryTokenStore tokenStore;
    /// Realtime is off in these.
    orvex::ClientOptions options;
    /// What the client has logged at info level and above.
    std::vector<std::string> log;
    std::unique_ptr<orvex::Client> client;
};
