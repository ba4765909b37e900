#pragma once

#include "orvex/models/Lobby.h"
#include "orvex/models/Options.h"
#include "orvex/services/Service.h"

namespace orvex {

class LobbiesService final : public Service {
public:
    struct PageOptions {
        std::int32_t page = PagedListOptions::kFirstPage;
        std::int32_t count = PagedListOptions::kDefaultCount;
        /// Empty for the lobbies of every cluster.
        string cluster;
    };

    using Service::Service;

    void listTemplates(function<void(const vector<LobbyTemplate>&, Request*)> completion);
    /// The first page only.
    void listAll(std::string_view templateSlug, PageCompletion<Lobby> completion);
    void listAllPaged(std::string_view templateSlug, const PageOptions& options, PageCompletion<Lobby> completion);

    /// The lobby is made on the cluster that the client is connected to, the only one on which it could join it.
    void createLobby(std::string_view templateSlug, std::string_view name, RecordCompletion<Lobby> completion);
    void createLobbyWithData(std::string_view templateSlug, std::string_view name, ValuePtr data,
                             RecordCompletion<Lobby> completion);
};

}  // namespace orvex
