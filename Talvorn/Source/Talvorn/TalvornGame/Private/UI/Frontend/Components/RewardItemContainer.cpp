/*
 * Shows a reward either as a full item widget or, if none can be placed, as a simple look made of
 * a picture, a kind, a title and an amount. SetData stores the item and fills the container once
 * it is live. FillOut asks the asset manager for a widget first and turns to DescribeReward when
 * that gives nothing or there is no place to put it.
 */
#include "UI/Frontend/Components/RewardItemContainer.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"

namespace {

// Shared by whole characters and their shards, which differ in kind and amount. Without an asset
// legend the picture is null, but the name is still filled in.
FRewardLook DescribeCharacter(const UTalvornGameInstance& Game, FName Character, FName Kind, int32 Amount) {
    const UUICharacterAssetLegend* Legend = Game.GetUIAssetMgr()->GetCharacterAssetLegend(Character);
    return {Legend ? Legend->GetHeadTextureFromMeshType(ECharacterMeshType::Basic, Game.GetUIAssetMgr()) : nullptr,
            Kind, Game.m_CharacterLibrary->GetCharacterDisplayName(Character), Amount};
}

// Tests the item's type case by case and returns at the first match. An unknown type gives an
// empty look. An amount of 0 is used for characters and gear, which carry no quantity here.
FRewardLook DescribeReward(const UItemData& Item) {
    const UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    const UUIAssetManager& Assets = *Game.GetUIAssetMgr();
    if (const auto* Currency = Cast<UCurrencyCardData>(&Item)) {
        const auto [Type, Amount] = Currency->CurrencyInfo;
        return {Assets.GetCurrencyIcon(Type), "Currency", Assets.GetCurrencyDisplayText(Type), Amount};
    }
    if (Item.IsA<UCharacterCardData>()) return DescribeCharacter(Game, Item.Name, "Character", 0);
    if (const auto* Shards = Cast<UCharacterShardData>(&Item)) {
        return DescribeCharacter(Game, Shards->CharacterName, "Shards", Shards->Quantity);
    }
    if (const auto* Gear = Cast<UGearCardData>(&Item)) {
        return {Assets.GetGearSlotDefaultTexture(Gear->SlotType), "Gear", Assets.GetItemTitleText(Gear), 0};
    }
    if (const auto* Capsule = Cast<UXPCardData>(&Item)) {
        return {Assets.GetXPClassImage(Capsule->CharacterClass), "XP", {}, Capsule->Quantity};
    }
    // Account experience has neither picture nor title, so the kind and amount have to tell the
    // viewer what it is.
    if (const auto* Experience = Cast<UPlayerXPCardData>(&Item)) return {nullptr, "AccountXP", {}, Experience->Amount};
    return {};
}

}  // namespace

void URewardItemContainer::SetData(UItemData* Data) {
    mData = Data;
    // FillOut reads mData without checking it, so null must be stopped here.
    if (IsLive() && mData) FillOut();
}

void URewardItemContainer::FillOut() {
    // The widget of the previous reward is taken out first; otherwise the new one would appear
    // next to it.
    if (mItem) mItem->RemoveFromParent();
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    mItem = Game ? Game->GetUIAssetMgr()->CreateItemWidget(mData, this) : nullptr;
    if (mItem && mRewardContainer) return mRewardContainer->AddChild(mItem);
    ShowReward(DescribeReward(*mData));
}

REFLECT(FRewardLook) {
    FIELDS(Picture, Kind, Title, Amount);
}

REFLECT(URewardItemContainer) {
    FIELDS(mRewardContainer, mBackground, mData, mItem);
    FUNCTIONS(SetData);
}
