/*
 * Draws character data onto card widgets. The card base paints what the full and small cards
 * share, namely level, class emblem and arena pips, and each of those cards calls the base FillOut
 * before adding its own parts. A card's SetData stores the data and hands over to Refresh, while
 * the shard meter and the card group fill out at once when live and otherwise wait for
 * NativeConstruct. From its first fill until it is destructed a card also listens to the arena
 * manager, so its pips can change without new data.
 */
#include "UI/Frontend/Components/CharacterCard.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/ArenaManager.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/Badges.h"
#include "UI/Frontend/Components/CharacterHead.h"
#include "UI/Frontend/Components/Fraction.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Texture.h"
#include "World/Visual/Material.h"

namespace {

const UUIAssetManager& GetAssets() {
    return *UTalvornGameInstance::Get()->GetUIAssetMgr();
}

// Gives null when there is no game instance or no player profile, so callers test the result
// before using it.
UArenaManager* FindArena() {
    const UTalvornGameInstance* Game = UTalvornGameInstance::Get();
    const UPlayerProfile* Profile = Game ? Game->GetPlayerProfile() : nullptr;
    return Profile ? Profile->GetArenaManager() : nullptr;
}

}  // namespace

// Data that arrives before the widget is live is only stored; NativeConstruct fills it in later.
void UShardMeter::SetData(std::shared_ptr<FShardMeterData> Data) {
    m_Data = std::move(Data);
    if (IsLive()) FillOut();
}

void UShardMeter::NativeConstruct() {
    Super::NativeConstruct();
    FillOut();
}

void UShardMeter::FillOut() {
    if (!m_Data) return;
    if (ShardCountText) ShardCountText->SetTextFromInt(m_Data->ShardCount);
    if (ShardRequirementCountText) ShardRequirementCountText->SetTextFromInt(m_Data->ShardRequirementForStarIncrease);
    SetMeter(FractionOf(m_Data->ShardCount, m_Data->ShardRequirementForStarIncrease));
}

void UCharacterCardGroup::NativeConstruct() {
    Super::NativeConstruct();
    if (Data) FillOut();
}

void UCharacterCardGroup::SetData(UCharacterCardGroupData* data) {
    Data = data;
    if (Data && IsLive()) FillOut();
}

void UCharacterCardGroup::FillOut() {
    if (!Data) return;
    // Only the front card represents the group, beside the group's size. An empty group passes 0
    // and null, since front() must not be called on an empty list.
    SetCardData(static_cast<int32>(Data->Cards.size()), Data->Cards.empty() ? nullptr : Data->Cards.front().Get());
}

void UCharacterCardBase::SetData(UItemData* Data) {
    // Null and item data of another type both end as null here, and either one hides the card.
    mData = Cast<UCharacterCardData>(Data);
    // A card without a character shows nothing, rather than the last one's leftovers.
    SetShown(mData != nullptr);
    Refresh();
}

UItemData* UCharacterCardBase::GetData() const {
    return mData;
}

void UCharacterCardBase::NativeDestruct() {
    Super::NativeDestruct();
    // Drops the binding made in FillOut, so that the arena manager does not go on calling a card
    // that has been torn down.
    if (UArenaManager* Arena = FindArena()) Arena->OnArenaPipsChanged.RemoveAll(this);
}

// Expects mData to be set, as it is read here without a test.
void UCharacterCardBase::FillOut() {
    mLevelTxt->SetTextFromInt(mData->Level);
    mCharacterClassImage->SetBrushFromMaterial(GetAssets().GetCharacterClassMaterial(mData->CharacterTier));
    // The tier chooses the material and the class chooses the icon put into it. The brush has to
    // be set first, because the dynamic material belongs to the brush in use.
    if (UMaterialInstanceDynamic* Emblem = mCharacterClassImage->GetDynamicMaterial()) {
        Emblem->SetTextureParameterValue("Icon", GetAssets().GetCharacterClassImage(mData->CharacterClass));
    }
    FillOutPips();
    if (UArenaManager* Arena = FindArena()) {
        // A card can be filled many times. Removing the old binding first keeps just one, so a
        // single change does not call OnPipsChanged twice.
        Arena->OnArenaPipsChanged.RemoveAll(this);
        Arena->OnArenaPipsChanged.Add(this, &UCharacterCardBase::OnPipsChanged);
    }
}

// The event names one character, so cards of others ignore it, as do cards whose data has no pips.
// The new count is also written into the card's data, so a later FillOut shows the same number.
void UCharacterCardBase::OnPipsChanged(FName characterID, int32 numPips) {
    if (!mData || mData->Name != characterID || !mData->ArenaPips) return;
    *mData->ArenaPips = numPips;
    FillOutPips();
}

// Can run with null data, unlike FillOut. Hidden, rather than Collapsed, keeps the room for the
// pips in the layout.
void UCharacterCardBase::FillOutPips() {
    const bool bHasPips = mData && mData->ArenaPips;
    mMPPips->SetVisibility(bHasPips ? EVisibility::HitTestInvisible : EVisibility::Hidden);
    if (bHasPips) mMPPips->SetData(*mData->ArenaPips);
}

ECharacterMeshType UCharacterCardBase::GetMeshType() const {
    const UOnlineGameDataManager& GameData = *UTalvornGameInstance::Get()->m_OnlineGameDataManager;
    return mData->GetMeshType(GameData.GetGlobalGameData().Gear.MaxGearLevel);
}

// The icon needs both the caller's wish and a count above zero; when bWanted is false the count is
// not even looked up.
void UCharacterCardBase::FillOutBadge(bool bWanted) {
    if (bWanted && UUIAssetManager::GetCharacterNotificationCount(mData, UTalvornGameInstance::Get()) > 0) {
        mNotificationIcon->Show();
    } else {
        mNotificationIcon->Hide();
    }
}

// One layout serves both states. An owned character gets its tier's material and its earned stars,
// a locked one the locked material, the shard meter and its starting stars.
void UCharacterCard::FillOut() {
    Super::FillOut();
    const UUIAssetManager& Assets = GetAssets();
    const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(mData->Name);
    const bool bOwned = mData->IsOwned();

    mCardImage->SetBrushFromMaterial(bOwned ? Assets.GetCharacterCardMaterial(mData->CharacterTier)
                                            : Assets.GetLockedCharacterCardMaterial(mData->CharacterTier));
    if (UMaterialInstanceDynamic* Face = mCardImage->GetDynamicMaterial()) {
        // A character without a legend still gets a portrait, the default head, which is loaded
        // synchronously and may block.
        Face->SetTextureParameterValue("CharPortrait", Legend ? Legend->GetCardTextureFromMeshType(GetMeshType())
                                                              : Assets.GetDefaultHeadTexture().LoadSynchronous());
        // The lock fades as shards are gathered: a fraction of 0.25 gives a LockLevel of 0.75.
        if (!bOwned) Face->SetScalarParameterValue("LockLevel", 1 - FractionOf(mData->Shards, mData->ShardsToNextStar));
    }
    mBaseNameTxt->SetText(GetGameText("CharacterBaseNames", mData->BaseCharacterName));
    mVariantNameTxt->SetText(Legend ? Legend->VariantName : FText());
    mThreatValueTxt->SetTextFromInt(mData->ThreatValue);
    mShardMeter->SetVisibility(bOwned ? EVisibility::Hidden : EVisibility::HitTestInvisible);
    if (!bOwned) mShardMeter->SetData(std::make_shared<FShardMeterData>(mData->Shards, mData->ShardsToNextStar));
    mStarRating->SetStars(bOwned ? mData->StarRating : mData->StartingStarLevel, bOwned);
    FillOutAvailability();
    FillOutBadge(true);
    bDragEnabled = mData->bIsDraggable;
}

// Being away wins over being on the team: with both set, the text is the remote mission one and
// the button takes no touches.
void UCharacterCard::FillOutAvailability() {
    const bool bAway = mData->RemoteMissionData != nullptr;
    const bool bUnavailable = bAway || mData->bCurrentlyOnTeam;
    // Stopping first keeps the animation of the earlier state from running on over the new one
    // when a card is filled again.
    StopAllAnimations();
    Play(bUnavailable ? mUnavailableStateAnim : mDefaultStateAnim);
    if (bUnavailable) mUnavailableTxt->SetText(bAway ? mOutOnRemoteMissionTxt : mCurrentlyOnTeamTxt);
    // A team member can still be touched: the remote mission asks first whether to take it.
    if (bAway) {
        mBtn->SetVisibility(EVisibility::HitTestInvisible);
    } else if (!mData->bCurrentlyOnTeam) {
        mBtn->SetVisibility(EVisibility::Visible);
    }
}

// Passes true to SetStars where the full card passes ownership. The default character keeps the
// tier of the data but has a fixed name and the Basic mesh.
void UCharacterCardSmall::FillOut() {
    Super::FillOut();
    mStarRating->SetStars(mData->StarRating, true);
    if (mData->bShowDefaultCharacter) {
        mCharacterHead->SetData("DefaultCharacter", mData->CharacterTier, ECharacterMeshType::Basic);
    } else {
        mCharacterHead->SetData(mData->Name, mData->CharacterTier, GetMeshType());
    }
    FillOutBadge(bShowNotifications);
}

REFLECT(UShardMeter) {
    FIELDS(ShardCountText, ShardRequirementCountText);
}

REFLECT(UCharacterCardBase) {
    // mStarRating lives here, but the base FillOut leaves it alone because the two cards choose
    // their stars differently.
    FIELDS(mData, mStarRating, mLevelTxt, mCharacterClassImage, mMPPips, mNotificationIcon);
    FUNCTIONS(OnPipsChanged, FillOutPips);
}

REFLECT(UCharacterCard) {
    FIELDS(mCardImage, mBaseNameTxt, mVariantNameTxt, mThreatValueTxt, mUnavailableTxt, mShardMeter, mDefaultStateAnim,
           mUnavailableStateAnim, mOutOnRemoteMissionTxt, mCurrentlyOnTeamTxt);
}

REFLECT(UCharacterCardGroup) {
    FIELDS(Data);
    FUNCTIONS(SetData, FillOut);
}

REFLECT(UCharacterCardSmall) {
    FIELDS(bShowNotifications, mCharacterHead);
}
