#include "Support/Client/ClientFixture.h"

#include <fmt/core.h>

using orvex::Request;

ClientFixture::ClientFixture() : options(dispatcher, server.Url(), "c0ffee", tokenStore) {
    server.On("POST /auth", 200, "{'token':'auth-1','type':'UUID'}");
    server.On(
        "POST /access", 200,
        fmt::format("{{'token':'access-1','account':{{'id':'{0}'}},'profile':{{'account_id':'{0}'}}}}", kAccountId));
    server.On("DELETE /access", 200, "{}");
    options.realtime.enabled = false;
    MakeClient();
}

void ClientFixture::MakeClient() {
    client = std::make_unique<orvex::Client>(options);
    client->getLogger().addSink("test",
                                [this](apiframework::LogLevel, std::string_view text) { log.emplace_back(text); });
}

void ClientFixture::RunUntil(const std::function<bool()>& isDone, std::source_location where) {
    PumpUntil(
        isDone,
        [this] {
            if (client) client->update();
            dispatcher.update();
        },
        0, where);
}

std::shared_ptr<Request> ClientFixture::Await(const std::function<void(orvex::RequestCompletion)>& start) {
    const auto calls = std::make_shared<int>(0);
    std::shared_ptr<Request> ended;
    start([calls, &ended](Request* request) {
        ASSERT_EQ(++*calls, 1) << "a completion ran twice";
        if (request) ended = std::static_pointer_cast<Request>(request->shared_from_this());
    });
    RunUntil([&] { return *calls > 0; });
    return ended;
}

std::shared_ptr<Request> ClientFixture::SignIn() {
    return Await([this](auto done) { client->startup(orvex::UUIDAuth("device-1"), kAllSections, done); });
}

std::shared_ptr<Request> ClientFixture::Call(std::string_view method, std::string_view path, std::string_view json) {
    return Await([&](auto done) { client->request(path, method, Tree(json), done); });
}

std::shared_ptr<Request> ClientFixture::ShutDown() {
    return Await([this](auto done) { client->shutdown(done); });
}
