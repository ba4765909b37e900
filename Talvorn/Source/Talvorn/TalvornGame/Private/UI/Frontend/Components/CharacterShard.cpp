/*
 * Draws a tile for one character's shards: the portrait in a border for its tier, an optional
 * quantity, and optional progress towards the next star. SetData keeps the data and calls Refresh,
 * and a click hands the tile itself to the bound callback. Progress is fetched from the character
 * library during a fill and written back into the tile's data, so it stands for the profile at
 * that moment.
 */
#include "UI/Frontend/Components/CharacterShard.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "UI/Frontend/Components/Fraction.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"
#include "World/Visual/Material.h"

void UCharacterShard::SetData(UItemData* Data) {
    mData = Cast<UCharacterShardData>(Data);
    Refresh();
}

UItemData* UCharacterShard::GetData() const {
    return mData;
}

void UCharacterShard::OnClick() {
    OnItemClickedCallback.ExecuteIfBound(this);
}

// Expects mData to be set, as it is read without a test.
void UCharacterShard::FillOut() {
    const UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    const UUIAssetManager& Assets = *Game.GetUIAssetMgr();
    mImage->SetBrushFromMaterial(Assets.GetCharacterShardBorderMaterial(mData->CharacterTier));
    if (UMaterialInstanceDynamic* Face = mImage->GetDynamicMaterial()) {
        // A character without a legend shows the default head.
        const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(mData->CharacterName);
        Face->SetTextureParameterValue("Portrait",
                                       Legend ? Legend->GetHeadTextureFromMeshType(ECharacterMeshType::Basic, &Assets)
                                              : Assets.GetDefaultHeadTexture().LoadSynchronous());
    }

    // A quantity of -1 means that there is none to show; 0 is still printed.
    const bool bQuantity = mData->Quantity != -1;
    mQtyTxt->SetVisibility(bQuantity ? EVisibility::HitTestInvisible : EVisibility::Hidden);
    if (bQuantity) mQtyTxt->SetTextFromInt(mData->Quantity);

    // The return matters: the loop below would collapse the parts that FillOutInventory has just
    // shown.
    if (mData->bShowInventoryAmt) return FillOutInventory();
    for (UWidget* Part : std::initializer_list<UWidget*>{mShardInventoryTxt, mShardsToNextStarTxt, mSlashTxt,
                                                         mDarkenerOverlay, mProgressBar}) {
        Part->SetVisibility(EVisibility::Collapsed);
    }
}

// All five parts are made visible before some are collapsed again, so a tile reused after a
// character at the last star gets its bar and slash back.
void UCharacterShard::FillOutInventory() {
    const FShardProgress Progress = UTalvornGameInstance::Get()->m_CharacterLibrary->GetCharacterShardProgress(
        UTalvornGameInstance::Get()->GetPlayerProfile(), mData->CharacterName);
    mData->CurInventoryAmt = Progress.Shards;
    mData->ShardAmtToNextStar = Progress.ShardsRequired;
    for (UWidget* Part : std::initializer_list<UWidget*>{mDarkenerOverlay, mProgressBar, mShardInventoryTxt,
                                                         mShardsToNextStarTxt, mSlashTxt}) {
        Part->SetVisibility(EVisibility::HitTestInvisible);
    }
    // The floor keeps a little of the bar visible: with a ProgressBarMinimum of 0.05, a fraction
    // of 0.01 is drawn as 0.05.
    mProgressBar->SetPercent(
        std::max(FractionOf(mData->CurInventoryAmt, mData->ShardAmtToNextStar), ProgressBarMinimum));
    mShardInventoryTxt->SetTextFromInt(mData->CurInventoryAmt);
    // A requirement of -1 means there is no next star to count towards. With 40 shards and 80
    // required the tile shows both numbers and the bar; with 40 and -1 only the 40 remains.
    if (mData->ShardAmtToNextStar != -1) {
        mShardsToNextStarTxt->SetTextFromInt(mData->ShardAmtToNextStar);
    } else {
        for (UWidget* Part : std::initializer_list<UWidget*>{mShardsToNextStarTxt, mSlashTxt, mProgressBar}) {
            Part->SetVisibility(EVisibility::Collapsed);
        }
    }
}

REFLECT(UCharacterShard) {
    FIELDS(ProgressBarMinimum, mImage, mShardInventoryTxt, mShardsToNextStarTxt, mSlashTxt, mQtyTxt, mDarkenerOverlay,
           mProgressBar, mData);
}
