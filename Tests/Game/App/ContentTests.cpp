/*
 * Loads the assets listed under /Game one after another, notes which asset brought in each soft
 * reference, then tries to load those references too.
 */
#include <gtest/gtest.h>

#include "Object/Assets.h"
#include "Support/Game/OfflineGame.h"

#include <map>

// An unknown class, field or event and a dangling hard reference are content errors, which fail any test.
TEST(Content, EveryAssetLoadsAndNoReferenceDangles) {
    const FOfflineGame Game;
    FString Loading;
    std::map<FStringAssetReference, FString> Referrers;
    // emplace keeps the first asset seen with a reference, so a failure names one referrer, not
    // all of them.
    const FDelegateHandle Listener = OnSoftReferenceFilled().Add(
        [&](const FStringAssetReference& Reference) { Referrers.emplace(Reference, Loading); });

    const std::vector<FString> Paths = ListAssets("/Game");
    for (const FString& Path : Paths) {
        Loading = Path;
        EXPECT_TRUE(FStringAssetReference(Path).TryLoad()) << Path << " does not load";
    }
    // The listener writes to Referrers, which the loop below walks.
    OnSoftReferenceFilled().Remove(Listener);

    EXPECT_FALSE(Paths.empty());
    EXPECT_FALSE(Referrers.empty());
    for (const auto& [Reference, Referrer] : Referrers)
        EXPECT_TRUE(Reference.TryLoad()) << Referrer << " refers to " << Reference.ToString() << ", which is missing";
}
