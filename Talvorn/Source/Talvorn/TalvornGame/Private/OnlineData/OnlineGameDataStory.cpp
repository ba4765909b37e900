/*
 * Answers the story menu with the very chapters the caller passed in, after half a second, or
 * reports failure at once when there is no world whose timer could delay the reply.
 */
#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "World/World.h"

namespace {

constexpr float StoryReplySeconds = 0.5f;

}  // namespace

void UOnlineGameData::GetStoryMenuData(std::vector<FStoryChapter> Chapters,
                                       TCompletion<const std::vector<FStoryChapter>&> OnComplete) {
    UWorld* World = GetOwnerGameInstance() ? GetOwnerGameInstance()->GetWorld() : nullptr;
    if (!World) return OnComplete.Execute(false, {});
    // The chapters move into the closure because the reply runs after this call has returned.
    const auto Reply = [OnComplete, Chapters = std::move(Chapters)] { OnComplete.ExecuteIfBound(true, Chapters); };
    World->GetTimerManager().SetTimer(m_StoryDelay, {this, Reply}, StoryReplySeconds);
}
