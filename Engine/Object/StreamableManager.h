#pragma once

#include "Object/References.h"

/// Loads assets for callers that go on meanwhile.
class FStreamableManager {
public:
    /// The completion runs in the core ticker's next tick, in the order of the requests, whether the assets exist or
    /// not. `LoadSynchronous` then gives them at once.
    static void RequestAsyncLoad(std::vector<FStringAssetReference> Assets, FSimpleDelegate OnLoaded);
    static void RequestAsyncLoad(const FStringAssetReference& Asset, FSimpleDelegate OnLoaded);
    /// The requests made so far are dropped: their completions never run.
    static void CancelAsyncLoading();
};
