/*
 * Creates and lists lobbies and lists their templates. Each method queues a task holding copies of
 * its arguments, and the next working Tick sends the request through the client it is handed.
 * Listing takes one request per page, each sent from the completion of the one before, and answers
 * the caller once at the end.
 */
#include "OrvexCompletions.h"
#include "OrvexLobby.h"
#include "orvex/Client.h"
#include "orvex/models/Lobby.h"
#include "orvex/services/LobbiesService.h"

namespace {

/// Gathers the pages of a template's lobbies, as many as the first one announces, and goes on past a failed one.
struct FLobbyListing {
    // The completion takes a copy of the whole listing, so the object this is called on may be a
    // temporary that dies right after. Pages count from 1: with none gathered, page 1 is asked
    // for.
    void RequestNextPage() {
        Service->listAllPaged(TemplateSlug, {.page = PagesGathered + 1},
                              [Listing = *this](const auto& Page, orvex::Request* Request) mutable {
                                  // Taken out, so that the request's completion holds no request of its own.
                                  FLobbyListing(std::move(Listing)).AddPage(Page, ReportedResponse(Request));
                              });
    }

    void AddPage(const orvex::PagedSharedPtrResult<orvex::Lobby>& Page, FOrvexResponse Response) {
        // Only the first page sets the total. If it announces 3, pages 2 and 3 follow and the
        // listing ends at 3 gathered; if it announces 0 or 1, the listing ends at once.
        if (PagesGathered++ == 0) TotalPages = Page.totalPages;
        Lobbies.insert(Lobbies.end(), Page.items.begin(), Page.items.end());
        if (!FirstFailure && !Response.IsSuccess()) {
            FirstFailure = Response;
            // It is reported only after the later pages, when its request would be gone with all that it said.
            if (Response.Request) FailedRequest = Response.Request->shared_from_this();
        }

        if (PagesGathered < TotalPages) return RequestNextPage();
        // The first failure outweighs later successes, yet the lobbies of the other pages are
        // still handed over: with page 2 of 3 failed, the caller gets a failure along with the
        // lobbies from pages 1 and 3.
        OnComplete.Execute(FirstFailure.value_or(Response), WrapAll<UOrvexLobby>(Lobbies, Class));
    }

    orvex::LobbiesService* Service;
    TSubclassOf<UOrvexLobby> Class;
    FString TemplateSlug;
    FOrvexLobbyListCompleteDelegate OnComplete;

    int32 PagesGathered = 0;
    int32 TotalPages = 0;
    std::vector<std::shared_ptr<orvex::Lobby>> Lobbies;
    std::optional<FOrvexResponse> FirstFailure;
    std::shared_ptr<apiframework::BaseRequest> FailedRequest;
};

}  // namespace

void UOrvexIntegration::CreateLobby(TSubclassOf<UOrvexLobby> Class, const FString& TemplateSlug, const FString& Name,
                                    FOrvexLobbyCompleteDelegate OnComplete) {
    Queue([=](orvex::Client& Client) {
        Client.getLobbiesService()->createLobby(TemplateSlug, Name, [=](const auto& Lobby, orvex::Request* Request) {
            const FOrvexResponse Response = ReportedResponse(Request, Lobby != nullptr);
            OnComplete.Execute(Response,
                               Response.IsSuccess() ? UOrvexModel::CreateWrapper<UOrvexLobby>(Lobby, Class) : nullptr);
        });
    });
}

void UOrvexIntegration::ListLobbies(TSubclassOf<UOrvexLobby> Class, const FString& TemplateSlug,
                                    FOrvexLobbyListCompleteDelegate OnComplete) {
    Queue([=](orvex::Client& Client) {
        FLobbyListing{Client.getLobbiesService(), Class, TemplateSlug, OnComplete}.RequestNextPage();
    });
}

void UOrvexIntegration::ListLobbyTemplates(FOrvexLobbyTemplatesCompleteDelegate OnComplete) {
    Queue([=](orvex::Client& Client) {
        // The completion runs on failure too, with whatever records came along, so the caller has
        // to look at the response first.
        Client.getLobbiesService()->listTemplates([=](const auto& Records, orvex::Request* Request) {
            std::vector<FOrvexLobbyTemplate> Templates;
            std::ranges::transform(Records, std::back_inserter(Templates), FOrvexLobbyTemplate::FromTemplate);
            OnComplete.Execute(ReportedResponse(Request), Templates);
        });
    });
}
