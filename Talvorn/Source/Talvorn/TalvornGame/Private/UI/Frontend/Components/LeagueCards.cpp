/*
 * Fills the cards for mercenaries and for raid tactics, and passes on their clicks. Both mercenary
 * views draw their portrait through one helper, and read the hire figures from an optional block
 * of the card data, showing 0 without it. A tactic's level and state decide how its pips are lit.
 * Most texts go through a helper that skips absent widgets, so filling may run before the widgets
 * are handed over.
 */
#include "UI/Frontend/Components/LeagueCards.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Leagues/LeagueRaidTactics.h"
#include "Profile/OnlineGameDataManager.h"
#include "Store/Price.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/LeagueWidgets.h"
#include "UI/Image.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"
#include "UI/Texture.h"
#include "World/Visual/Material.h"

#include <fmt/format.h>

namespace {

void SetText(UTextBlock* Widget, const FText& Text) {
    if (Widget) Widget->SetText(Text);
}

void ShowOrCollapse(UWidget* Widget, bool bShown) {
    if (Widget) Widget->SetVisibility(bShown ? EVisibility::Visible : EVisibility::Collapsed);
}

/// The card frame of the character's tier, with the portrait that its gear earns, or Fallback without a legend.
void ShowPortrait(UImage* Image, const UCharacterCardData& Card, const UUICharacterAssetLegend* Legend,
                  UTexture2D* Fallback) {
    if (!Image) return;
    const UTalvornGameInstance& Game = *UTalvornGameInstance::Get();
    // The material has to be set before GetDynamicMaterial below, which makes its instance from
    // the brush's current material. Setting it afterwards would replace the instance and lose the
    // portrait.
    Image->SetBrushFromMaterial(Game.GetUIAssetMgr()->GetCharacterCardMaterial(Card.CharacterTier));
    const int32 MaxGearLevel = Game.m_OnlineGameDataManager->GetGlobalGameData().Gear.MaxGearLevel;
    // Fallback stands in for a missing legend, not for a legend that returns no texture; with no
    // portrait at all the parameter is left alone.
    UTexture2D* Portrait = Legend ? Legend->GetCardTextureFromMeshType(Card.GetMeshType(MaxGearLevel)) : Fallback;
    UMaterialInstanceDynamic* Face = Image->GetDynamicMaterial();
    if (Face && Portrait) Face->SetTextureParameterValue("CharPortrait", Portrait);
}

}  // namespace

// ---- Mercenary

void UMercenaryCard::SetData(UItemData* Data) {
    mData = Cast<UCharacterCardData>(Data);
    // Refresh fills only a live card with data, so FillOut may use mData unchecked.
    Refresh();
}

UItemData* UMercenaryCard::GetData() const {
    return mData;
}

void UMercenaryCard::NativeConstruct() {
    if (Btn) Btn->OnClicked.Add(this, [this] { OnClick(); });
    if (SelectBtn) SelectBtn->OnClicked.Add(this, &ThisClass::OnMercSelectedButtonClicked);
    Super::NativeConstruct();
}

void UMercenaryCard::FillOut() {
    const UUIAssetManager& Assets = *UTalvornGameInstance::Get()->GetUIAssetMgr();
    const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(mData->Name);
    ShowPortrait(CardImage, *mData, Legend, Assets.GetDefaultHeadTexture().LoadSynchronous());
    SetText(BaseNameTxt, GetGameText("CharacterBaseNames", mData->BaseCharacterName));
    SetText(VariantTxt, Legend ? Legend->VariantName : FText());
    SetText(ThreatValueTxt, FText::AsNumber(mData->ThreatValue));
    // Without the mercenary block the character has not been hired, and cannot be.
    const FMercenaryCardInfo* Mercenary = mData->MercenaryInfo.get();
    SetText(MercHiredTxt, FText::FromString(fmt::format("HIRED: {}", Mercenary ? Mercenary->Hired : 0)));
    // The button needs both the block and a price. A character hired 3 times but without a price
    // reads "HIRED: 3" and has no hire button.
    ShowOrCollapse(SelectBtn, Mercenary && Mercenary->HirePrice);
    if (Mercenary && Mercenary->HirePrice) SetText(HirePriceTxt, FText::AsNumber(Mercenary->HirePrice->Amount));
}

// No menu hires a mercenary: where a card is there to be picked, its price picks it as a tap on the card does.
void UMercenaryCard::OnMercSelectedButtonClicked() {
    // ExecuteIfBound returns false when nobody is bound, and only then does the click count as one
    // on the card, so a single click never does both.
    if (!OnMercSelectedCallback.ExecuteIfBound(mData)) OnClick();
}

// The entry is given its widgets from outside, and data and widgets may arrive in either order.
// SetData fills out if there is a parent, and this method fills out again if there is data, so the
// later of the two completes the picture.
void UMercenaryEntry::SetReferences(UImage* inCardImage, UImage* inBGImage, UTextBlock* inNameText,
                                    UTextBlock* inTVText, UTextBlock* inEarnedText, UTextBlock* inHiredText) {
    mCardImage = inCardImage;
    mBGImage = inBGImage;
    mNameText = inNameText;
    mTVText = inTVText;
    mEarnedText = inEarnedText;
    mHiredText = inHiredText;
    if (mData) FillOut();
}

void UMercenaryEntry::SetData(UItemData* Data) {
    mData = Cast<UCharacterCardData>(Data);
    // Data of another type becomes null here and is not drawn; FillOut relies on this check.
    if (mData && GetParent()) FillOut();
}

UItemData* UMercenaryEntry::GetData() const {
    return mData;
}

void UMercenaryEntry::FillOut() {
    const UUIAssetManager& Assets = *UTalvornGameInstance::Get()->GetUIAssetMgr();
    // A character without a legend has no portrait to show.
    ShowPortrait(mCardImage, *mData, Assets.GetCharacterAssetLegend(mData->Name), nullptr);
    SetText(mNameText, GetGameText("CharacterBaseNames", mData->BaseCharacterName));
    SetText(mTVText, FText::FromString(fmt::format("TV: {}", mData->ThreatValue)));
    // A character that is not offered for hire has earned nothing and been hired by nobody.
    const FMercenaryCardInfo* Mercenary = mData->MercenaryInfo.get();
    SetText(mEarnedText, FText::FromString(fmt::format("EARNED: {}", Mercenary ? Mercenary->Earned : 0)));
    SetText(mHiredText, FText::FromString(fmt::format("HIRED: {}", Mercenary ? Mercenary->Hired : 0)));
    if (mBGImage) mBGImage->SetBrushFromTexture(Assets.GetCharacterClassImage(mData->CharacterClass));
}

// ---- Tactics

void UTacticPip::NativeConstruct() {
    Super::NativeConstruct();
    // A pip starts out empty until its tactic entry chooses a picture.
    Show(TacticEmpty);
}

// Picture is compared by address and must be one of the pip's own three images. That one is shown
// and the others collapse; null collapses all three.
void UTacticPip::Show(UImage* Picture) {
    for (UImage* Each : {TacticEmpty.Get(), TacticFull.Get(), TacticNew.Get()}) {
        if (Each) Each->SetVisibility(Each == Picture ? EVisibility::Visible : EVisibility::Collapsed);
    }
}

void UTacticEntry::NativeConstruct() {
    Super::NativeConstruct();
    FillOut();
}

void UTacticEntry::SetData(std::shared_ptr<FLeagueRaidTacticUIData> Data) {
    m_Data = std::move(Data);
    // Without a container the data waits for NativeConstruct, which fills out in any case.
    if (GetContainer()) FillOut();
}

void UTacticEntry::SetTacticData(const FLeagueRaidTacticUIData& Data) {
    // Makes a copy that the entry owns, so the caller's object may change or go away afterwards.
    SetData(std::make_shared<FLeagueRaidTacticUIData>(Data));
}

void UTacticEntry::FillOut() {
    if (!m_Data) return;
    const FLeagueRaidTacticUIData& Tactic = *m_Data;
    // The texts of the data asset win; the plain name and description in the tactic serve when no
    // asset loads.
    if (const UTacticDataAsset* Asset = Tactic.DataAssetRef.LoadSynchronous()) {
        SetText(TitleText, Asset->Title);
        SetText(DescriptionText, Asset->Description);
    } else {
        SetText(TitleText, FText::FromString(Tactic.Name));
        SetText(DescriptionText, FText::FromString(Tactic.Description));
    }
    SetText(ActivationText,
            FText::Format(GetGameText("League", "ActivatedBy"), FighterName(FName(Tactic.ActivationCharacterType))));
    // Exactly one of the two tactic images is shown, and the same flag picks the special pip
    // below.
    const bool bNew = Tactic.State == ETacticState::NewlyActivated;
    ShowOrCollapse(TacticImage, !bNew);
    ShowOrCollapse(TacticImageNew, bNew);
    // Level counts from 1 and Index from 0, so the last pip earned is Level - 1. With five pips,
    // level 3 and a newly activated tactic, pips 0 and 1 are full, 2 is new, and 3 and 4 are
    // empty; once it is no longer new, pip 2 is full too. Level 0 leaves all of them empty.
    for (int32 Index = 0; Index < static_cast<int32>(Pips.size()); ++Index) {
        UTacticPip* Pip = Pips[Index];
        if (!Pip) continue;
        if (Index >= Tactic.Level) {
            Pip->Show(Pip->TacticEmpty);
        } else if (Index == Tactic.Level - 1 && bNew) {
            Pip->Show(Pip->TacticNew);
        } else {
            Pip->Show(Pip->TacticFull);
        }
    }
}

void UTacticsCard::SetReferences(UImage* tacticsImage, UButton* btn, UTextBlock* tacticsNameTxt) {
    // Handed over again, the card still answers one click once.
    if (mBtn) mBtn->OnClicked.RemoveAll(this);
    // The old button had to be unbound before this point, because its pointer is overwritten here.
    mTacticsImage = tacticsImage;
    mBtn = btn;
    mTacticsNameTxt = tacticsNameTxt;
    if (mBtn) mBtn->OnClicked.Add(this, &ThisClass::OnClick);
}

void UTacticsCard::OnClick() {
    OnTacticsClickedCallback.ExecuteIfBound(this);
}

REFLECT(UMercenaryCard) {
    FIELDS(mData, CardImage, Btn, SelectBtn, HirePriceTxt, BaseNameTxt, VariantTxt, ThreatValueTxt, MercHiredTxt,
           OnMercSelectedCallback);
    FUNCTIONS(OnMercSelectedButtonClicked);
}

REFLECT(UMercenaryEntry) {
    FIELDS(mData, mCardImage, mBGImage, mNameText, mTVText, mEarnedText, mHiredText);
    FUNCTIONS(SetReferences);
}

REFLECT(UTacticPip) {
    FIELDS(TacticEmpty, TacticFull, TacticNew);
}

REFLECT(UTacticEntry) {
    FIELDS(Pips, TitleText, DescriptionText, ActivationText, TacticImage, TacticImageNew);
    FUNCTIONS(SetTacticData, FillOut);
}

REFLECT(UTacticsCard) {
    FIELDS(mTacticsImage, mBtn, mTacticsNameTxt, OnTacticsClickedCallback);
    FUNCTIONS(SetReferences, OnClick);
}
