#include "orvex/services/LobbiesService.h"

#include "orvex/Client.h"
#include "orvex/UrlBuilder.h"
#include "orvex/models/Configuration.h"
#include "orvex/realtime/Realtime.h"
#include "orvex/services/Replies.h"

namespace orvex {

void LobbiesService::listTemplates(function<void(const vector<LobbyTemplate>&, Request*)> completion) {
    const auto readTemplates = [](const Value* reply, ObjectBuilder&) {
        return convertElements(reply, [](const Value* element) { return LobbyTemplate(element); });
    };
    client_->request("/lobbies/templates", "get", nullptr, decodeReply(std::move(completion), readTemplates));
}

void LobbiesService::listAll(std::string_view templateSlug, PageCompletion<Lobby> completion) {
    listAllPaged(templateSlug, PageOptions(), std::move(completion));
}

void LobbiesService::listAllPaged(std::string_view templateSlug, const PageOptions& options,
                                  PageCompletion<Lobby> completion) {
    UrlBuilder url(fillPath("/lobbies/all/{}", {templateSlug}));
    url.addQuery("page", std::to_string(options.page));
    url.addQuery("count", std::to_string(options.count));
    if (!options.cluster.empty()) url.addQuery("cluster", options.cluster);
    client_->request(url.str(), "get", nullptr, resolvePagedResponse(std::move(completion), "lobbies"));
}

void LobbiesService::createLobby(std::string_view templateSlug, std::string_view name,
                                 RecordCompletion<Lobby> completion) {
    createLobbyWithData(templateSlug, name, nullptr, std::move(completion));
}

void LobbiesService::createLobbyWithData(std::string_view templateSlug, std::string_view name, ValuePtr data,
                                         RecordCompletion<Lobby> completion) {
    MapPtr body = textBody({{"template_slug", templateSlug}, {"name", name}});
    if (data) body->set("data", std::move(data));
    const Realtime* realtime = client_->getRealtime();
    if (const RealtimeCluster* cluster = realtime ? realtime->getCurrentCluster() : nullptr) {
        body->set("cluster", cluster->getName());
    }
    client_->request("/lobbies", "post", std::move(body), resolveObject(std::move(completion)));
}

}  // namespace orvex
