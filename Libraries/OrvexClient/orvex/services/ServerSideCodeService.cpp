/*
 * Turns each call into one client request under "/ssc/invoke/"; the calls differ in the HTTP
 * method and in the body, which a get does not have and the others hand over by move.
 */
#include "orvex/services/ServerSideCodeService.h"

#include "orvex/Client.h"

namespace orvex {
namespace {

string pathOf(std::string_view name) {
    // The name "daily?day=2" gives "/ssc/invoke/daily?day=2": nothing is escaped here, so the
    // query stays a query.
    return string("/ssc/invoke/").append(name);
}

}  // namespace

std::shared_ptr<Request> ServerSideCodeService::invokeGet(std::string_view name, RequestCompletion completion) {
    return client_->request(pathOf(name), "get", nullptr, std::move(completion));
}

std::shared_ptr<Request> ServerSideCodeService::invokePost(std::string_view name, MapPtr body,
                                                           RequestCompletion completion) {
    return client_->request(pathOf(name), "post", std::move(body), std::move(completion));
}

std::shared_ptr<Request> ServerSideCodeService::invokePut(std::string_view name, MapPtr body,
                                                          RequestCompletion completion) {
    return client_->request(pathOf(name), "put", std::move(body), std::move(completion));
}

}  // namespace orvex
