#include "Object/StreamableManager.h"

#include "Core/Ticker.h"

void FStreamableManager::RequestAsyncLoad(std::vector<FStringAssetReference> Assets, FSimpleDelegate OnLoaded) {
    GetCoreTicker().Post([Assets = std::move(Assets), OnLoaded = std::move(OnLoaded)] {
        for (const FStringAssetReference& Asset : Assets) Asset.TryLoad();
        OnLoaded.ExecuteIfBound();
    });
}

void FStreamableManager::RequestAsyncLoad(const FStringAssetReference& Asset, FSimpleDelegate OnLoaded) {
    RequestAsyncLoad(std::vector{Asset}, std::move(OnLoaded));
}
