#include "Object/StreamableManager.h"

#include "Core/Ticker.h"

namespace {

/// Raised by each cancel; a request answers only in the generation that made it.
uint64 LoadGeneration = 0;

}  // namespace

void FStreamableManager::RequestAsyncLoad(std::vector<FStringAssetReference> Assets, FSimpleDelegate OnLoaded) {
    GetCoreTicker().Post([Assets = std::move(Assets), OnLoaded = std::move(OnLoaded), Generation = LoadGeneration] {
        if (Generation != LoadGeneration) return;
        for (const FStringAssetReference& Asset : Assets) Asset.TryLoad();
        OnLoaded.ExecuteIfBound();
    });
}

void FStreamableManager::RequestAsyncLoad(const FStringAssetReference& Asset, FSimpleDelegate OnLoaded) {
    RequestAsyncLoad(std::vector{Asset}, std::move(OnLoaded));
}

void FStreamableManager::CancelAsyncLoading() {
    ++LoadGeneration;
}
