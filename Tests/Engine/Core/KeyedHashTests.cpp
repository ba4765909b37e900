#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <unordered_set>

#include "Core/KeyedHash.h"
#include "Support/Common/CollidingKeys.h"

namespace {

template <class FTable>
size_t LongestChain(const FTable& Table) {
    size_t Longest = 0;
    for (size_t Bucket = 0; Bucket < Table.bucket_count(); ++Bucket)
        Longest = std::max(Longest, Table.bucket_size(Bucket));
    return Longest;
}

TEST(KeyedHash, KeysChosenToShareTheStandardHashAreSpreadLikeAnyOthers) {
    constexpr size_t Count = 20'000;
    const std::vector<FString> Chosen = KeysOfOneStandardHash(Count);
    std::vector<FString> Ordinary;
    for (size_t Index = 0; Index < Count; ++Index) Ordinary.push_back(fmt::format("k{:06}", Index));

    // Placed by the standard hash, every one of them is in one chain: each look-up searches them all.
    const std::unordered_set<std::string_view> Standard(Chosen.begin(), Chosen.end());
    ASSERT_EQ(Standard.size(), Count) << "the keys are distinct";
    EXPECT_EQ(LongestChain(Standard), Count);

    for (const std::vector<FString>* Keys : std::array<const std::vector<FString>*, 2>{&Chosen, &Ordinary}) {
        const std::unordered_set<std::string_view, FKeyedHash, std::equal_to<>> Keyed(Keys->begin(), Keys->end());
        // As many keys as chains: the longest of a fair hash is some 8, and one past 16 comes once in billions.
        EXPECT_LE(LongestChain(Keyed), 16u) << Keys->front();
    }
}

}  // namespace
