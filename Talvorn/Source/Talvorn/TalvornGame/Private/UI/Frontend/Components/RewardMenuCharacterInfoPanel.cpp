/*
 * Fills the reward menu's panel about a character: names, class, tier, threat, stars and, if the
 * data asks for it, the shard reward and progress. Data given before the panel is live is stored
 * and shown by NativeConstruct; later data is shown at once. FillOut writes the parts common to
 * all characters, sets the visibility of the shard parts, and calls FillOutShardReward just when
 * they are shown.
 */
#include "UI/Frontend/Components/RewardMenuCharacterInfoPanel.h"

#include "Catalogue/ItemData.h"
#include "UI/Frontend/Components/Badges.h"
#include "UI/Frontend/Components/Fraction.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "World/Visual/Material.h"

#include <fmt/printf.h>

namespace {

// Colours the border by tier, with gold and legendary having their own. Any other tier shares the
// grey default, so a new tier needs a case here to stand out.
FLinearColor GetTierBorderColor(ECharacterCardTiers Tier) {
    switch (Tier) {
        case ECharacterCardTiers::Gold: return {0.725f, 0.373f, 0.051f, 1};
        case ECharacterCardTiers::Legendary: return {0.553f, 0.169f, 0.071f, 1};
        default: return {0.381f, 0.413f, 0.451f, 1};
    }
}

}  // namespace

void URewardMenuCharacterInfoPanel::NativeConstruct() {
    Super::NativeConstruct();
    // Does nothing if no data has been set yet.
    FillOut();
}

void URewardMenuCharacterInfoPanel::SetData(URewardMenuCharacterInfoPanelData* data) {
    mData = data;
    if (IsLive()) FillOut();
}

void URewardMenuCharacterInfoPanel::FillOut() {
    if (!mData) return;
    mCharacterNameTextWidget->SetText(mData->BaseNameText);
    mCharacterVarientNameTextWidget->SetText(mData->VariantNameText);
    mCharacterClassNameTextWidget->SetText(mData->ClassNameText);
    mSummaryTextWidget->SetText(mData->SummaryText);
    mTierText->SetText(mData->TierText);
    mThreatValueText->SetText(FText::FromString(std::to_string(mData->ThreatValue)));
    mClassImageWidget->SetBrushFromMaterial(mData->ClassIconMaterial);
    mTierBorder->SetBrushColor(GetTierBorderColor(mData->CharacterTier));
    mStarRatingWidget->SetStars(mData->StarRating, true);

    // The shard parts are switched together in both directions, so a panel reused for a character
    // without a shard reward does not keep the parts of the previous one.
    const EVisibility ShardParts = mData->bShowShardReward ? EVisibility::HitTestInvisible : EVisibility::Hidden;
    for (UWidget* Part : std::initializer_list<UWidget*>{mShardRewardContainer, mShardsFoundTextWidget,
                                                         mShardMeterOverlay, mShardCountText, mShardCountContainer}) {
        Part->SetVisibility(ShardParts);
    }
    if (mData->bShowShardReward) FillOutShardReward();
}

// Builds a temporary shard item for the reward container, which takes item data rather than loose
// numbers. It relies on the check of mData in FillOut.
void URewardMenuCharacterInfoPanel::FillOutShardReward() {
    auto* Shards = NewObject<UCharacterShardData>(this);
    Shards->CharacterName = mData->CharacterName;
    Shards->CharacterTier = mData->CharacterTier;
    // The reward shows the shards for unlocking, while the bar and the count below use the shards
    // held towards the next star.
    Shards->Quantity = mData->ShardsToUnlock;
    Shards->bShowInventoryAmt = false;
    mShardRewardContainer->SetData(Shards);
    mShardProgressBar->SetPercent(FractionOf(mData->Shards, mData->ShardsToNextStar));
    // With 30 shards held and 80 needed, the text reads "30 / 80".
    mShardCountText->SetText(FText::FromString(fmt::sprintf("%d / %d", mData->Shards, mData->ShardsToNextStar)));
}

REFLECT(URewardMenuCharacterInfoPanel) {
    FIELDS(mData, mCharacterNameTextWidget, mCharacterVarientNameTextWidget, mCharacterClassNameTextWidget,
           mThreatValueText, mSummaryTextWidget, mStarRatingWidget, mClassImageWidget, mTierText, mTierBorder,
           mShardRewardContainer, mShardsFoundTextWidget, mShardMeterOverlay, mShardProgressBar, mShardCountContainer,
           mShardCountText);
    FUNCTIONS(SetData);
}
