/*
 * Puts effects into words: ordinary character effects, random gear effects that can be rerolled,
 * and the bonuses of a gear set. FillBox and FillSetBox empty a panel and build one row for each
 * effect, and the rows fill themselves when SetData is called. Character and random effects share
 * DescribeEffect, which chooses the wording from the current and upgrade levels; set bonuses have
 * no levels here and depend on how many pieces are worn.
 */
#include "UI/Frontend/Components/EffectDescription.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/ItemData.h"
#include "Effects/CharacterEffectDefinition.h"
#include "Store/Price.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Visual/Material.h"

#include <algorithm>
#include <array>

namespace {

// Has to agree with the largest piece count in FillSetBox, which is written there separately.
constexpr int32 FullGearSet = 5;

// Levels 2 and 3 give the level-up text, 3 and 3 the plain text for level 3, and 0 and 0 the level
// 1 text inside the locked wording. An unlock from 0 to 1 counts as a level-up, since that test
// comes first.
FText DescribeEffect(const UCharacterEffectDefinition& Effect, int32 Current, int32 Upgrade, UCharacterCardData* Card) {
    if (Current < Upgrade) return Effect.GetLevelUpDescriptionText(Current, Upgrade, Card);
    if (Current >= 1) return Effect.GetDescriptionText(Current, Card);
    // Nothing is known below level 1 but what unlocking gives.
    return FText::Format(GetGameText("Battle", "LockedEffect"), Effect.GetDescriptionText(1, Card));
}

}  // namespace

// ---- An effect

void UEffectDescription::FillBox(UPanelWidget* Box, TSubclassOf<UUserWidget> RowClass,
                                 std::span<const TObjectPtr<UCharacterEffectDefinition>> Effects, int32 currentLevel,
                                 int32 upgradeLevel, UCharacterCardData* characterData) {
    if (!Box) return;
    Box->ClearChildren();
    for (UCharacterEffectDefinition* Effect : Effects) {
        // A null effect, or a row that cannot be created, is skipped, so the box may hold fewer
        // rows than there are effects.
        auto* Row = Effect ? CreateWidget<UEffectDescription>(Box, RowClass) : nullptr;
        if (!Row) continue;
        Row->SetData(Effect, currentLevel, upgradeLevel, characterData);
        Box->AddChild(Row);
    }
}

// Fills out even before construction; NativeConstruct repeats it for parts that were not there
// yet, which is why FillOut tests each part.
void UEffectDescription::SetData(UCharacterEffectDefinition* inData, int32 currentLevel, int32 upgradeLevel,
                                 UCharacterCardData* characterData) {
    mData = inData;
    mCurrentLevel = currentLevel;
    mUpgradeLevel = upgradeLevel;
    mCharacterData = characterData;
    FillOut();
}

void UEffectDescription::NativeConstruct() {
    Super::NativeConstruct();
    FillOut();
}

void UEffectDescription::FillOut() {
    if (!mData) return;
    if (DescriptionText) DescriptionText->SetText(DescribeEffect(*mData, mCurrentLevel, mUpgradeLevel, mCharacterData));
    if (!IconImage) return;
    const UUIAssetManager& Assets = *UTalvornGameInstance::Get()->GetUIAssetMgr();
    // The Silver material is used for each effect, so only the icon tells them apart.
    IconImage->SetBrushFromMaterial(Assets.GetCharacterClassMaterial(ECharacterCardTiers::Silver));
    if (UMaterialInstanceDynamic* Icon = IconImage->GetDynamicMaterial()) {
        Icon->SetTextureParameterValue("Icon", Assets.GetCharacterEffectImage(mData->GetIconType()));
    }
}

// ---- A random effect of gear

void URandomEffectDescription::NativeConstruct() {
    Super::NativeConstruct();
    if (RerollButton) RerollButton->OnClickedCallback = {this, [this](UMenuButton*) { OnRerollClicked(); }};
    FillOut();
}

void URandomEffectDescription::SetData(UCharacterEffectDefinition* effect, int32 currentLevel, int32 upgradeLevel) {
    mData = effect;
    mCurrentLevel = currentLevel;
    mUpgradeLevel = upgradeLevel;
    FillOut();
}

// Null data is a state to show here, while UEffectDescription leaves its row untouched.
void URandomEffectDescription::FillOut() {
    if (!DescriptionText) return;
    // A slot that has no effect yet says so beside the level that brings one.
    DescriptionText->SetText(mData ? DescribeEffect(*mData, mCurrentLevel, mUpgradeLevel, nullptr)
                                   : GetGameText("Gear", "RandomEffectEmpty"));
}

// The flags act separately: inEnabled picks the switcher's page, canAfford decides whether the
// button takes touches, and full opacity needs both. Enabled but too expensive gives page 0 with a
// half-transparent button that ignores touches but still shows its price.
void URandomEffectDescription::SetRerollEnabled(bool inEnabled, bool canAfford, int32 inCost) {
    if (mAvailableSwitcher) mAvailableSwitcher->SetActiveWidgetIndex(inEnabled ? 0 : 1);
    if (!RerollButton) return;
    RerollButton->SetVisibility(canAfford ? EVisibility::Visible : EVisibility::HitTestInvisible);
    RerollButton->SetColorAndOpacity({1, 1, 1, inEnabled && canAfford ? 1.0f : 0.5f});
    RerollButton->SetPriceTagData(UCurrencyPrice::Create(ECurrencyType::ModMaterial, inCost));
}

// A level of 0 or less selects the text that names no level.
void URandomEffectDescription::SetUnlockLevel(int32 Level) {
    if (!mAvailableLevelTxt) return;
    mAvailableLevelTxt->SetText(
        Level > 0 ? FText::Format(GetGameText("Gear", "RerollLockedAt"), FFormatNamedArguments{{"level", Level}})
                  : GetGameText("Gear", "RerollLocked"));
}

void URandomEffectDescription::OnRerollClicked() {
    // Passes the row itself, so the owner can tell which effect to reroll.
    OnRerollClickedCallback.ExecuteIfBound(this);
}

// ---- A gear set's bonus

void UGearSetEffectEntry::SetData(UCharacterEffectDefinition* effect, int32 count) {
    mEquipCount = count;
    mSetEffect = effect;
    FillOut();
}

void UGearSetEffectEntry::FillOut() {
    if (mSetMaxCountTxt) mSetMaxCountTxt->SetTextFromInt(FullGearSet);
    if (mSetEquippedCountTxt) mSetEquippedCountTxt->SetTextFromInt(mEquipCount);
    if (mDescriptionTxt) mDescriptionTxt->SetText(mSetEffect ? mSetEffect->GetDescriptionText(1, nullptr) : FText());
    // Each fill locks the entry again, so SetLocked has to follow SetData.
    mLocked = true;
}

// Returns the number of pieces worn, or 0 without a box or card data. The box is cleared before
// the card is looked up, so old lines disappear even when none is found.
int32 UGearSetEffectEntry::FillSetBox(UPanelWidget* Box, TSubclassOf<UUserWidget> RowClass,
                                      const UGearCardData& Piece) {
    if (!Box) return 0;
    Box->ClearChildren();
    const UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    const UCharacterCardData* Card =
        Game.m_CharacterLibrary->GetCharacterCardData(Piece.CharacterName, Game.GetPlayerProfile());
    if (!Card) return 0;
    // A piece counts when it names the same character as the given piece; empty gear places are
    // skipped.
    const int32 Worn = static_cast<int32>(std::ranges::count_if(Card->gearItems, [&](const UGearCardData* Each) {
        return Each && Each->CharacterName == Piece.CharacterName;
    }));
    const FGearSet& Set = Card->gearSet;
    const std::array<std::pair<UCharacterEffectDefinition*, int32>, 3> Bonuses = {
        {{Set.TwoPieceEffect, 2}, {Set.ThreePieceEffect, 3}, {Set.FivePieceEffect, 5}}};
    // With three pieces worn, the lines for two and three are unlocked and the one for five stays
    // locked.
    for (const auto& [Effect, Pieces] : Bonuses) {
        auto* Line = CreateWidget<UGearSetEffectEntry>(Box, RowClass);
        if (!Line) continue;
        Box->AddChild(Line);
        Line->SetData(Effect, Pieces);
        Line->SetLocked(Worn < Pieces);
        Line->SetBonusImage();
    }
    return Worn;
}

// The bonuses for 2, 3 and 5 pieces map to 0, 1 and 2; any other count also gives 0.
int32 UGearSetEffectEntry::GetSetAnimID() const {
    switch (mEquipCount) {
        case 3: return 1;
        case 5: return 2;
        default: return 0;
    }
}

REFLECT(UEffectDescription) {
    FIELDS(mData, mCurrentLevel, mUpgradeLevel, mCharacterData, DescriptionText, IconImage);
    FUNCTIONS(SetData, FillOut, GetData);
}

REFLECT(URandomEffectDescription) {
    FIELDS(mData, mCurrentLevel, mUpgradeLevel, DescriptionText, mAvailableLevelTxt, mAvailableSwitcher, RerollBox,
           RerollButton, OnRerollClickedCallback);
    FUNCTIONS(SetData, FillOut, GetData, SetRerollEnabled, OnRerollClicked, SetUnlockLevel);
}

REFLECT(UGearSetEffectEntry) {
    FIELDS(mLocked, mSetEffect, mEquipCount, mSetEquippedCountTxt, mSetMaxCountTxt, mDescriptionTxt);
    FUNCTIONS(SetData, FillOut, SetLocked, IsLocked, GetSetAnimID, GetData);
}
