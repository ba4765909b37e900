/*
 * Runs the upgrade screen for the character named in the cached state: promotion, gear, talents,
 * skills and experience. NativeConstruct wires the widgets and spawns the 3D character;
 * OnRefreshOnlineDataComplete rereads mCard and refills the panels from it and mUpgradeMenuData.
 * Changes sent online share one pattern: BeginRequest locks the input, the call runs, and its
 * callback starts with EndRequest. The open gear slot and panel live in the cached state, so they
 * return with the menu. A promotion runs on through a camera sequence and ends in
 * OnFadeInComplete.
 */
#include "UI/Frontend/Menus/UpgradeMenu.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/ItemData.h"
#include "Combat/BaseLevelScriptActor.h"
#include "Combat/CharacterVisualTemplate.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/RosterMenuData.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "Profile/Records/GearData.h"
#include "Progression/MenuTutorials.h"
#include "Progression/TutorialManager.h"
#include "Store/Price.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupBase.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/Badges.h"
#include "UI/Frontend/Components/DragPad.h"
#include "UI/Frontend/Components/EffectDescription.h"
#include "UI/Frontend/Components/GearCard.h"
#include "UI/Frontend/Components/MenuButton.h"
#include "UI/Frontend/Components/NotificationIcon.h"
#include "UI/Frontend/Components/PanelData.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Components/SkillEntries.h"
#include "UI/Frontend/Components/TabBar.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Frontend/Menus/XPConsumableMenu.h"
#include "UI/Frontend/Popups/SkillUpgradePopup.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Frontend/Popups/TalentPopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Scene/CharacterViewerMesh.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/FrontendLevelScriptActor.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/ScrollBox.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"
#include "World/GameplayStatics.h"
#include "World/World.h"

#include <algorithm>

namespace {
constexpr int32 NumTalentSlots = 5;

// Holds as long as the values of EGearSlotType run from 0 in the order of mGearSlots and of the
// card's gearItems, since one index serves all three.
EGearSlotType SlotOf(int32 Index) {
    return static_cast<EGearSlotType>(Index);
}
}  // namespace

// ---- Loading and construction

UUpgradeMenuCachedState* UUpgradeMenu::GetState() const {
    return Cast<UUpgradeMenuCachedState>(mMenuCachedState);
}

UCharacterCardData* UUpgradeMenu::GetCard() const {
    return mCard;
}

// Replaces mCard with what the library gives for the state's character and the profile. Without a
// state it becomes null, which the drawing methods take as nothing to show. Call it before
// redrawing whenever the profile may have changed.
void UUpgradeMenu::ReadCard() {
    const UUpgradeMenuCachedState* State = GetState();
    mCard = State
                ? GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterCardData(State->CharID, GetPlayerProfile())
                : nullptr;
}

void UUpgradeMenu::LoadMenuData() {
    const UUpgradeMenuCachedState* State = GetState();
    GetOnlineGameData()->GetUpgradeMenuData({this,
                                             [this](bool bSuccess, UUpgradeMenuData* Data) {
                                                 // A failed load, or one without data, leaves the
                                                 // earlier data in place.
                                                 if (bSuccess && Data) mUpgradeMenuData = Data;
                                                 // Ready needs a successful answer and data on hand,
                                                 // which may be the data of an earlier load.
                                                 OnMenuDataReady(bSuccess && mUpgradeMenuData);
                                             }},
                                            State ? State->CharID : FName());
}

void UUpgradeMenu::NativeConstruct() {
    Super::NativeConstruct();
    // Records the slots opened since construction. The flags silence the new-gear badges and
    // decide what BeginBuildOff reports as seen.
    mVisitedGearSlots.fill(false);
    // The new state is ignored because SetGearList reads the toggle itself.
    mAscendingSortToggleBtn->OnToggledCallback = {this, [this](bool) { SetGearList(); }};
    mAscendingSortToggleBtn->SetToggleState(false);
    // Indexed by slot type and side by side with gearItems, so the order has to be the enum's:
    // swapping legs and arms here would show the gear of one in the slot of the other.
    mGearSlots = {mHeadGearSlot, mTorsoGearSlot, mLegsGearSlot, mArmsGearSlot, mEquipmentGearSlot};
    for (UGearSlot* Slot : mGearSlots) Slot->OnSlotClickedCallback = {this, &UUpgradeMenu::OnGearSlotClicked};
    for (int32 Tab = 0; Tab < mTabBar->GetTabNum(); ++Tab) {
        // Tab is captured by value, so a button keeps its own index after the loop has moved on.
        mTabBar->GetTabBtnByIdx(Tab)->OnClickedCallback = {this, [this, Tab](UMenuButton*) { TabSelectedEvent(Tab); }};
    }
    for (UTalentEntry* Row : {mTalentEntry0, mTalentEntry1, mTalentEntry2, mTalentEntry3, mTalentEntry4}) {
        Row->OnRerollCallback = {this, &UUpgradeMenu::OnTalentRerollClicked};
        Row->OnUnlockCallback = {this, &UUpgradeMenu::OnTalentUnlockClicked};
    }
    for (USkillEntry* Row : {mSkillEntry0, mSkillEntry1, mSkillEntry2, mSkillEntry3}) {
        Row->OnUpgradeClickedCallback = {this, &UUpgradeMenu::OnSkillEntryClicked};
    }
    // The card has to be read first, since both the appearance tier and the 3D character are made
    // from it.
    ReadCard();
    // Remembered so that DismissGearList can tell whether gear changes have altered the
    // character's look.
    mGearAppearanceTier = ComputeGearAppearanceTier();
    SpawnViewer(true);
    if (const UWorld* World = GetWorld()) {
        if (auto* Level = Cast<ABaseLevelScriptActor>(World->GetLevelScriptActor())) Level->ShowRosterLevel(true);
        // The roster's backdrop may place the camera for the menu's panels: look through it as it now stands.
        if (auto* Frontend = Cast<AFrontendLevelScriptActor>(World->GetLevelScriptActor()))
            Frontend->RefreshFrontendCameraView();
    }
    PostAddedToViewport();
}

// Overwrites mMesh, so an earlier character must have been destroyed by the caller. The phase-in
// plays when the menu opens and is left out when DismissGearList swaps the character.
void UUpgradeMenu::SpawnViewer(bool bPhaseIn) {
    if (!mCard) return;
    mMesh = Spawn3DCharacter(mCard, EFrontendCameraType::Upgrade, ECharacterSpawnPointType::Default, mDragPad, false);
    if (mMesh && bPhaseIn) mMesh->BeginPhaseInSequence();
}

void UUpgradeMenu::PostAddedToViewport() {
    Super::PostAddedToViewport();
    ShowGearTutorialMarks();
}

// ---- Filling

void UUpgradeMenu::OnRefreshOnlineDataComplete() {
    ReadCard();
    UUpgradeMenuCachedState* State = GetState();
    // The methods called below use the state without testing it, so all three must be present
    // before any of them runs.
    if (mCard && mUpgradeMenuData && State) {
        ShowCharacterText(*mCard);
        ShowLevel(*mCard);
        UpdateStatFields();
        UpdateStarRating();
        UUpgradeMenuData& Data = *mUpgradeMenuData;
        // Talent data and rows are paired by slot number. A missing entry leaves its row as it
        // was.
        const std::array<UTalentEntryData*, NumTalentSlots> Talents = {
            Data.TalentData0, Data.TalentData1, Data.TalentData2, Data.TalentData3, Data.TalentData4};
        const std::array<UTalentEntry*, NumTalentSlots> TalentRows = {mTalentEntry0, mTalentEntry1, mTalentEntry2,
                                                                      mTalentEntry3, mTalentEntry4};
        for (int32 Slot = 0; Slot < NumTalentSlots; ++Slot) {
            if (Talents[Slot]) TalentRows[Slot]->SetData(Talents[Slot]);
        }
        // The first row belongs to the passive, so the numbers are off by one from here on:
        // SkillData0 goes to mSkillEntry1.
        const std::array<std::pair<USkillEntry*, USkillEntryData*>, 4> Skills = {{{mSkillEntry0, Data.PassiveData},
                                                                                  {mSkillEntry1, Data.SkillData0},
                                                                                  {mSkillEntry2, Data.SkillData1},
                                                                                  {mSkillEntry3, Data.SkillData2}}};
        for (const auto& [Row, Skill] : Skills) {
            if (Skill) Row->SetData(Skill);
        }
        ShowOwnership();
        ShowPanels();
        ShowGearListState();
        // Comes after ShowGearListState, so a slot that holds gear is set to Slotted after it has
        // been set to Selected or Unselected.
        UpdateGearSlots();
    }
    Super::OnRefreshOnlineDataComplete();
}

// One button serves both cases: it promotes a character the player owns and unlocks one they do
// not. Ownership is read from the cached state, which a successful promotion updates.
void UUpgradeMenu::ShowOwnership() {
    const bool bOwned = GetState()->IsOwned;
    mLevelXPSwitcher->SetActiveWidgetIndex(bOwned ? 0 : 1);
    mPromoteStarLevelButton->SetButtonText(GetGameText("General", bOwned ? "PromoteBtn" : "UnlockBtn"));
}

void UUpgradeMenu::ShowCharacterText(const UCharacterCardData& Card) {
    UUIAssetManager& Assets = *GetUIAssetManager();
    const UUICharacterAssetLegend* Legend = Assets.GetCharacterAssetLegend(Card.Name);
    SetCharacterText(GetGameText("CharacterBaseNames", Card.BaseCharacterName), Legend ? Legend->VariantName : FText(),
                     Assets.GetCharacterClassText(Card.CharacterClass), Legend ? Legend->VariantSummary : FText(),
                     Assets.GetTierText(Card.CharacterTier));
    // The tier picks the material and the class picks the icon drawn in it. A dynamic instance is
    // made so that setting the texture does not alter the shared material.
    if (UMaterialInterface* Material = Assets.GetCharacterClassMaterial(Card.CharacterTier)) {
        auto* Icon = UMaterialInstanceDynamic::Create(Material, this);
        Icon->SetTextureParameterValue("Icon", Assets.GetCharacterClassImage(Card.CharacterClass));
        mClassImg->SetBrushFromMaterial(Icon);
    }
}

void UUpgradeMenu::ShowLevel(const UCharacterCardData& Card) {
    const int32 MaxLevel = GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterGlobalData().MaxCharacterCardLevel;
    const bool bBelowMax = Card.Level < MaxLevel;
    mLevelDataBox->SetVisibility(bBelowMax ? EVisibility::SelfHitTestInvisible : EVisibility::Collapsed);
    // Below the top level the bar shows the share of experience gathered: 150 of 600 gives 0.25.
    // The floor of 1 avoids a division by zero, and a card at the top level shows a full bar.
    mXPProgressBar->SetPercent(
        bBelowMax ? static_cast<float>(Card.CurrentXP) / static_cast<float>(std::max(Card.XPToNextLevel, 1)) : 1.0f);
    // The last argument is true only below the top level and with experience items on hand.
    SetLevelNumbers(Card.Level, Card.CurrentXP, Card.XPToNextLevel,
                    bBelowMax && mUpgradeMenuData && mUpgradeMenuData->bHasXPConsumables);
}

void UUpgradeMenu::UpdateStatFields() {
    const UCharacterCardData* Card = GetCard();
    if (!Card) return;
    const int32 MaxStars =
        GetTalvornGameInstance()->m_CharacterLibrary->GetCharacterGlobalData().MaxCharacterCardStarRating;
    const bool bBelowMaxStars = Card->StarRating < MaxStars;
    // The last argument says whether the shards suffice: 50 of 50 below the star cap passes, 30 of
    // 50 does not. Without the test against zero, a negative requirement would count as met.
    SetShardNumbers(Card->Shards, Card->ShardsToNextStar,
                    bBelowMaxStars && Card->ShardsToNextStar >= 0 && Card->Shards >= Card->ShardsToNextStar);
    UPrice* Price = mUpgradeMenuData ? mUpgradeMenuData->PromotePrice.Get() : nullptr;
    mPromoteStarLevelButton->SetPrice(Price);
    // Crit chance is held as a fraction and shown as a percentage, and the cast cuts rather than
    // rounds: 0.256 gives 25.
    SetStatNumbers(Card->ThreatValue, Card->Health, Card->Attack, static_cast<int32>(Card->CritChance * 100),
                   static_cast<int32>(Card->CritDamageMult), Card->Defense * 100, Card->StunChance,
                   Card->LethalChance * 100, Card->LethalDamageMult * 100, Card->PowerGenerationRate,
                   Card->StunResistChance * 100);
    ShardCountBox->SetVisibility(bBelowMaxStars ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
}

void UUpgradeMenu::UpdateStarRating() {
    const UCharacterCardData* Card = GetCard();
    if (!Card) return;
    auto* Stars = NewObject<UStarRatingData>(this);
    Stars->bEnabled = Card->StarRating > 0;
    // A character without stars shows the rating it would start with, as disabled stars: a
    // StarRating of 0 and a StartingStarLevel of 2 give two of them.
    Stars->NumStars = Stars->bEnabled ? Card->StarRating : Card->StartingStarLevel;
    mStarRating->SetData(Stars);
}

void UUpgradeMenu::ShowPanels() {
    // CurrentPanelIdx is one above the tab's index, which leaves 0 for no open panel: a value of 3
    // clicks tab 2.
    const int32 Panel = GetState()->CurrentPanelIdx;
    if (Panel < 1) {
        mTabBar->DeselectAll();
        mWidgetSwitcher->SetActiveWidgetIndex(0);
    } else {
        mTabBar->SimulateTabClickByIdx(Panel - 1);
    }
}

// Brings the gear list into line with the cached state. IsGearShown has to change with it, because
// OnGearSlotClicked reads it to tell opening the list from switching slots.
void UUpgradeMenu::ShowGearListState() {
    UUpgradeMenuCachedState& State = *GetState();
    if (State.CurrentSlotType == UUpgradeMenuCachedState::NoGearList) {
        InitGearListOff();
        IsGearShown = false;
        BindBackToGearList(false);
    } else {
        InitGearListOn();
        IsGearShown = true;
        SetGearList();
        BindBackToGearList(true);
    }
    // A list that comes back with the menu, from its history, is lit on its slot as the tap that opened it lit it.
    for (int32 Index = 0; Index < NumGearSlots; ++Index) {
        mGearSlots[Index]->SetState(Index == State.CurrentSlotType ? EGearSlotState::Selected
                                                                   : EGearSlotState::Unselected);
    }
}

// Points the back button at DismissGearList while the list is open. An unbind clears the override
// only if this menu had set it, so one placed by another owner survives.
void UUpgradeMenu::BindBackToGearList(bool bBind) {
    UMenuManager* Menus = GetMenuManager();
    if (!Menus) return;
    if (bBind) {
        Menus->BackButtonOverride = {this, &UUpgradeMenu::DismissGearList};
    } else if (mbBackBound) {
        Menus->BackButtonOverride = {};
    }
    mbBackBound = bBind;
}

// ---- Gear display

void UUpgradeMenu::SetGearList() {
    const UUpgradeMenuCachedState& State = *GetState();
    // A value at or past NumGearSlots names no slot, so calls made while no slot is open change
    // nothing. The check also guards the indexing below.
    if (!mUpgradeMenuData || State.CurrentSlotType >= NumGearSlots) return;
    const EGearSlotType Slot = SlotOf(State.CurrentSlotType);
    // Opening a slot's list counts as having seen its new gear, so its badge goes out.
    mGearSlots[State.CurrentSlotType]->SetNotification(false, 0);
    mGearSlotList->ClearChildren();
    mGearRows.clear();
    const bool bAscending = mAscendingSortToggleBtn->GetToggleState();
    mSortOrderText->SetText(GetGameText("Sorts", bAscending ? "Ascending" : "Descending"));
    // By level, then by rarity, and pieces equal in both by their ids, so that a list's order never depends on the
    // order that the profile gave them in.
    auto& Gear = mUpgradeMenuData->AvailableGear;
    const auto Before = [](const UGearCardData* A, const UGearCardData* B) {
        return std::tuple(A->Level, EnumIndex(A->Rarity), A->GUID.ToString()) <
               std::tuple(B->Level, EnumIndex(B->Rarity), B->GUID.ToString());
    };
    // Descending order swaps the arguments instead of negating the result. Negation would place
    // equal pieces before each other, which breaks the strict ordering that the sort requires.
    std::ranges::sort(
        Gear, [&](const UGearCardData* A, const UGearCardData* B) { return bAscending ? Before(A, B) : Before(B, A); });
    const UGearCardData* Worn = mCard ? mCard->gearItems[State.CurrentSlotType].Get() : nullptr;
    // The sort has reordered the whole of AvailableGear in place; rows are made just for the
    // pieces of the open slot.
    for (UGearCardData* Piece : Gear) {
        if (Piece->SlotType != Slot) continue;
        auto* Row = CreateWidget<UGearListItem>(this, GearListItemBluePrint);
        if (!Row) continue;
        Row->OnItemClickedCallback = {this, &UUpgradeMenu::OnGearListItemClicked};
        mGearSlotList->AddChild(Row);
        Row->SetData(Piece);
        // Compared by id, not by pointer, so the match holds even if the card and the menu data
        // keep separate objects for one piece.
        if (Worn && Worn->GUID == Piece->GUID) Row->SetSelected(true);
        // OnGearListItemClicked and the tutorial marks search these rows, so they have to be
        // rebuilt together with the list's children.
        mGearRows.emplace_back(Row);
    }
    if (mNoGearText) {
        mNoGearText->SetShown(mGearRows.empty());
        mNoGearText->SetText(FText::Format(
            GetGameText("Gear", "NoneForSlot"),
            FFormatNamedArguments{
                {"fighter", mCard ? GetGameText("CharacterBaseNames", mCard->BaseCharacterName) : FText()},
                {"slot", GetGameText("Gear", FName(EnumName(Slot)))}}));
    }
    // The rows are new widgets, so a tutorial mark set on an earlier row has to be set again.
    ShowGearTutorialMarks();
}

void UUpgradeMenu::UpdateGearSlots() {
    if (!mCard || !mUpgradeMenuData) return;
    int32 Equipped = 0;
    for (int32 Index = 0; Index < NumGearSlots; ++Index) {
        const EGearSlotType Type = SlotOf(Index);
        const auto& Gear = mUpgradeMenuData->AvailableGear;
        const auto OfSlot = [Type](const UGearCardData* Piece) { return Piece->SlotType == Type; };
        const bool bAnyNew =
            std::ranges::any_of(Gear, [&](const UGearCardData* Piece) { return OfSlot(Piece) && Piece->bNew; });
        UGearSlot& Slot = *mGearSlots[Index];
        // A badge needs both a new piece for the slot and a slot not yet opened since
        // construction.
        Slot.SetNotification(bAnyNew && !mVisitedGearSlots[Index], 0);
        auto* Data = NewObject<UGearSlotData>(this);
        Data->SlotType = Type;
        Data->gearCardData = mCard->gearItems[Index];
        Slot.SetData(Data);
        if (Data->gearCardData) {
            Slot.SetState(EGearSlotState::Slotted);
            ++Equipped;
        } else {
            // An empty slot is told whether there is any piece that would fit it.
            Slot.SetAvailableGear(std::ranges::any_of(Gear, OfSlot));
        }
    }
    const FGearSet& Set = mCard->gearSet;
    const std::array<std::pair<UGearSetEffectEntry*, UCharacterEffectDefinition*>, 3> Bonuses = {
        {{mBonusEntry0, Set.TwoPieceEffect},
         {mBonusEntry1, Set.ThreePieceEffect},
         {mBonusEntry2, Set.FivePieceEffect}}};
    // The bonuses open at two, three and five filled slots: with three filled, the first two rows
    // are open and the last is locked.
    constexpr std::array<int32, 3> Thresholds = {2, 3, 5};
    for (int32 Row = 0; Row < 3; ++Row) {
        // A row shows the pieces its bonus needs, as the gear popup's rows do. Filling it locks it, so the lock is
        // decided after.
        Bonuses[Row].first->SetData(Bonuses[Row].second, Thresholds[Row]);
        Bonuses[Row].first->SetLocked(Equipped < Thresholds[Row]);
    }
    SetGearCount(Equipped);
}

// Gives 0 if a slot is empty, 1 if all are filled, and 2 if all the pieces are also at the top
// gear level. With a top level of 10, levels 10, 10, 10, 10 and 9 give 1.
int32 UUpgradeMenu::ComputeGearAppearanceTier() const {
    if (!mCard) return 0;
    const int32 MaxGearLevel = GetGearLibrary()->GetGearData().MaxGearLevel;
    bool bAllTop = true;
    for (const UGearCardData* Piece : mCard->gearItems) {
        if (!Piece) return 0;
        bAllTop = bAllTop && Piece->Level >= MaxGearLevel;
    }
    return bAllTop ? 2 : 1;
}

// ---- Gear actions

void UUpgradeMenu::OnGearSlotClicked(EGearSlotType Slot) {
    UUpgradeMenuCachedState& State = *GetState();
    const uint8 Index = static_cast<uint8>(EnumIndex(Slot));
    // Tapping the slot whose list is open closes the list again.
    if (Index == State.CurrentSlotType) {
        if (IsGearShown) DismissGearList();
        mGearSlotList->ClearChildren();
        mGearRows.clear();
        return;
    }
    mVisitedGearSlots[Index] = true;
    // Has to be set before SetGearList, which takes the slot to show from the state.
    State.CurrentSlotType = Index;
    for (UGearSlot* Each : mGearSlots) Each->SetState(EGearSlotState::Unselected);
    mGearSlots[Index]->SetState(EGearSlotState::Selected);
    SetGearList();
    // Moving from one slot to another just swaps the rows. The animation and the back override
    // belong to opening the list from closed.
    if (!IsGearShown) {
        AnimateGearListOn();
        IsGearShown = true;
        BindBackToGearList(true);
    }
}

void UUpgradeMenu::OnGearListItemClicked(UGearListItem* Item) {
    UGearCardData* Piece = Item ? Item->GetData() : nullptr;
    if (!Piece || !mCard) return;
    // Gear can be looked through for a character who is not owned yet, but not put on.
    if (!GetState()->IsOwned) {
        GetPopupManager()->ShowOKPopupWithCallback(GetGameText("ErrorsAndWarnings", "EarnToEquipGearTitle"),
                                                   GetGameText("ErrorsAndWarnings", "EarnToEquipGearDesc"), {});
        return;
    }
    Piece->bNew = false;
    const int32 Index = EnumIndex(Piece->SlotType);
    // A reference into the card, so the assignments below change what SaveGear sends. The screen
    // thus shows the change before the answer arrives.
    auto& Worn = mCard->gearItems[Index];
    // Tapping the piece being worn takes it off.
    if (Worn && Worn->GUID == Piece->GUID) {
        Worn = nullptr;
        mGearSlots[Index]->SetState(EGearSlotState::Empty);
    } else {
        Worn = Piece;
        // A slot holds one piece, so the other rows lose their selection.
        for (UGearListItem* Row : mGearRows) {
            if (Row != Item) Row->SetSelected(false);
        }
    }
    auto* Data = NewObject<UGearSlotData>(this);
    Data->SlotType = Piece->SlotType;
    Data->gearCardData = Worn;
    mGearSlots[Index]->SetData(Data);
    SaveGear();
}

// Sends the whole set, not just the slot that changed. An empty slot goes out as a default FName,
// so taking a piece off is sent in the same way as putting one on.
void UUpgradeMenu::SaveGear() {
    if (!mCard) return;
    std::array<FName, NumGearSlots> GUIDs{};
    for (int32 Index = 0; Index < NumGearSlots; ++Index) {
        if (const UGearCardData* Piece = mCard->gearItems[Index]) GUIDs[Index] = Piece->GUID;
    }
    BeginRequest(GearApplyingGate);
    GetOnlineGameData()->SetAllGear(GetState()->CharID, GUIDs, {this, &UUpgradeMenu::OnGearSetAttemptComplete});
}

/// A refused change is undone on screen too, so that the next save does not send it again.
void UUpgradeMenu::OnGearSetAttemptComplete(bool bSuccess) {
    EndRequest(GearApplyingGate, bSuccess);
    // The card is read first because the stats, stars, slots and list below are all drawn from it.
    ReadCard();
    UpdateStatFields();
    UpdateStarRating();
    UpdateGearSlots();
    SetGearList();
}

// Closes the list and respawns the 3D character if the appearance tier has changed. Doing this on
// closing, not on a tap in the list, lets the player try several pieces with one respawn at most.
void UUpgradeMenu::DismissGearList() {
    for (UGearSlot* Slot : mGearSlots) Slot->SetState(EGearSlotState::Unselected);
    AnimateGearListOff();
    IsGearShown = false;
    GetState()->CurrentSlotType = UUpgradeMenuCachedState::NoGearList;
    const int32 Tier = ComputeGearAppearanceTier();
    if (Tier != mGearAppearanceTier) {
        mGearAppearanceTier = Tier;
        if (mMesh) {
            // Kept so that the new character faces the way the player had turned the old one.
            mCachedRotation = mMesh->GetActorRotation();
            // The exchange empties mMesh before the destroy call begins, so no code reached from
            // it finds a pointer to a dying actor.
            Destroy3DCharacter(std::exchange(mMesh, nullptr));
        }
        // A timer left from an earlier change would otherwise start the sequence early on the new
        // character.
        ClearPromoteTimer();
        SpawnViewer(false);
        if (mMesh) mMesh->SetActorRotation(mCachedRotation);
        // A changed tier above 0 gets the promote sequence after a delay, even when it fell from 2
        // to 1. A fall to 0 just swaps the character.
        if (Tier > 0 && mMesh) {
            if (UWorld* World = GetWorld()) {
                World->GetTimerManager().SetTimer(mPromoteTimer,
                                                  {this,
                                                   [this] {
                                                       // Tested again because the character may have been
                                                       // destroyed during the delay.
                                                       if (mMesh) mMesh->BeginPromoteSequence();
                                                   }},
                                                  NewLookPromoteDelay);
            }
        }
    }
    BindBackToGearList(false);
}

void UUpgradeMenu::ClearPromoteTimer() {
    if (UWorld* World = GetWorld()) World->GetTimerManager().ClearTimer(mPromoteTimer);
}

// ---- The request pattern

void UUpgradeMenu::BeginRequest(const char* Gate) {
    // Needs a matching EndRequest with the same gate in the callback, or the loading screen and
    // the input lock stay.
    ShowLoadingScreen();
    SetInputEnabled(false, Gate);
}

// Unlocks on failure as well as on success, and hands bSuccess back so that a callback can unlock
// and test the result in one line.
bool UUpgradeMenu::EndRequest(const char* Gate, bool bSuccess) {
    HideLoadingScreen();
    SetInputEnabled(true, Gate);
    return bSuccess;
}

// ---- Promotion

void UUpgradeMenu::OnStarIncreaseClick() {
    OfferPromotion();
    // Reported once the press has been handled, as a button of its own would.
    if (mPromoteStarLevelButton) mPromoteStarLevelButton->HandleTutorialNotify();
}

void UUpgradeMenu::OfferPromotion() {
    if (!mCard) return;
    // Both start at the old rating. Success moves mCurStarRating on, and the gap between the two
    // tells OnFadeInComplete which stars to animate.
    mCachedStarRating = mCurStarRating = mCard->StarRating;
    UPrice* Price = mUpgradeMenuData ? mUpgradeMenuData->PromotePrice.Get() : nullptr;
    // Without a price there is nothing to confirm, so the request goes out at once.
    if (!Price) return RequestPromotion();
    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    const UUICharacterAssetLegend* Legend = GetUIAssetManager()->GetCharacterAssetLegend(mCard->Name);
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = Price;
    // An unlock adds the character to the collection; only a promotion raises the star rank of one already there.
    const bool bOwned = GetState()->IsOwned;
    Data->TitleText = GetGameText("Purchases", bOwned ? "StarPromoteTitle" : "CharacterUnlockTitle");
    Data->DescriptionText =
        FText::Format(GetGameText("Purchases", bOwned ? "StarPromoteDesc" : "CharacterUnlockDesc"),
                      FFormatNamedArguments{{"base", GetGameText("CharacterBaseNames", mCard->BaseCharacterName)},
                                            {"variant", Legend ? Legend->VariantName : FText()}});
    Data->PurchaseButtonText = GetGameText("Purchases", bOwned ? "StarPromoteButton" : "CharacterUnlockButton");
    Popup->SetStorePopupData(Data);
    Popup->OnPurchaseConfirmed.Add(this, &UUpgradeMenu::RequestPromotion);
    GetPopupManager()->AddPopupToQueue(Popup);
}

void UUpgradeMenu::RequestPromotion() {
    const auto* Price = Cast<UCurrencyPrice>(mUpgradeMenuData ? mUpgradeMenuData->PromotePrice.Get() : nullptr);
    // Noted before the request because mCard is read again on success and then carries the new
    // rating. The note becomes a record in OnStarIncreaseAttemptComplete. A price that is not a
    // currency price is not noted.
    if (UAnalyticsManager* Analytics = GetTalvornGameInstance()->m_AnalyticsManager; Analytics && mCard && Price)
        Analytics->SetPendingStarPromotion(*mCard, *Price);
    BeginRequest(PromotingGate);
    GetOnlineGameData()->PromoteCharacter(GetState()->CharID, {this, &UUpgradeMenu::OnStarIncreaseAttemptComplete});
}

void UUpgradeMenu::OnStarIncreaseAttemptComplete(bool bSuccess) {
    if (!EndRequest(PromotingGate, bSuccess)) return;
    // Tells OnFadeInComplete that the coming fade belongs to a promotion.
    mPendingStarAnimation = true;
    // The promotion may have been an unlock, and the cached state still holds the ownership the
    // menu was opened with.
    GetState()->IsOwned = true;
    ReadCard();
    if (mCard) mCurStarRating = mCard->StarRating;
    if (UAnalyticsManager* Analytics = GetTalvornGameInstance()->m_AnalyticsManager)
        Analytics->RecordPendingStarPromotion(mCurStarRating);
    if (UCommonTabButton* Talents = mTabBar->GetTabBtnByName("TalentsTab")) {
        // The talents tab gets its badge on any successful promotion, the skills tab below just at
        // ratings that unlock a skill.
        if (UNotificationIcon* Badge = Talents->GetNotificationIcon()) Badge->ShowNumber(1);
    }
    if (GetTalvornGameInstance()->m_CharacterLibrary->IsSkillUnlockLevel(mCurStarRating)) {
        if (UCommonTabButton* Skills = mTabBar->GetTabBtnByName("SkillsTab")) {
            if (UNotificationIcon* Badge = Skills->GetNotificationIcon()) Badge->ShowNumber(1);
        }
    }
    // EndRequest has just opened this gate. It is closed again for the length of the sequence, and
    // OnFadeInComplete opens it.
    SetInputEnabled(false, PromotingGate);
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu()) TopBar->FadeOut(false, PromotionFadeTime);
    FadeOut(false, PromotionFadeTime);
    const UWorld* World = GetWorld();
    auto* Level = World ? Cast<AFrontendLevelScriptActor>(World->GetLevelScriptActor()) : nullptr;
    // Without a frontend level no sequence would report its end, and the menu would stay faded out
    // with its input locked. The ending is therefore run directly.
    if (!Level) return OnPromoteSequenceComplete();
    Level->BeginUpgradeCameraZoomIn(PromotionZoomFOVDiff);
    // Removing the earlier binding keeps a second promotion from running the ending twice.
    Level->OnCharacterPromoteSequenceComplete.RemoveAll(this);
    Level->OnCharacterPromoteSequenceComplete.Add(this, &UUpgradeMenu::OnPromoteSequenceComplete);
    Level->BeginCharacterPromoteSequence(mMesh);
}

void UUpgradeMenu::OnPromoteSequenceComplete() {
    const UWorld* World = GetWorld();
    if (auto* Level = World ? Cast<AFrontendLevelScriptActor>(World->GetLevelScriptActor()) : nullptr) {
        Level->BeginUpgradeCameraZoomOut();
    }
    // The menu comes back into sight now: an unlocked character shows its level at once, not only once the stars
    // have landed and the refresh has come back.
    UpdateStatFields();
    // The state already says owned, so the button and the level view switch from unlocking to
    // promoting here.
    if (mCard) {
        ShowOwnership();
        ShowLevel(*mCard);
    }
    if (UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu()) TopBar->FadeIn(false, PromotionFadeTime);
    FadeIn(false, PromotionFadeTime);
}

void UUpgradeMenu::OnFadeInComplete() {
    // Fades that do not follow a promotion have nothing to finish.
    if (!mPendingStarAnimation) return;
    SetInputEnabled(true, PromotingGate);
    std::vector<int32> Stars;
    // Runs from the old rating up to but not including the new one: 2 to 3 gives {2}, and an
    // unlock from 0 to 3 gives {0, 1, 2}.
    for (int32 Star = mCachedStarRating; Star < mCurStarRating; ++Star) Stars.push_back(Star);
    mPendingStarAnimation = false;
    // The script refreshes the menu as its star animation starts.
    Stars.empty() ? RefreshOnlineData() : AnimateStarRating(Stars);
}

// ---- Panels

void UUpgradeMenu::OnTabSelected(int32 InIndex) {
    // Stored one higher than the tab's index, as ShowPanels expects, so that a refresh opens the
    // same panel again.
    GetState()->CurrentPanelIdx = InIndex + 1;
    if (UCommonTabButton* Tab = mTabBar->GetTabBtnByIdx(InIndex)) {
        // Opening a tab clears the badge that a promotion may have put on it.
        if (UNotificationIcon* Badge = Tab->GetNotificationIcon()) Badge->Hide();
    }
}

void UUpgradeMenu::OnPanelDismissed() {
    // Without this, the next refresh would open the dismissed panel again.
    GetState()->CurrentPanelIdx = 0;
    mWidgetSwitcher->SetActiveWidgetIndex(0);
    mTabBar->DeselectAll();
}

// ---- Talents

void UUpgradeMenu::OnTalentUnlockClicked(UTalentEntry* Entry) {
    UTalentEntryData* Talent = Entry ? Entry->GetData() : nullptr;
    if (!Talent) return;
    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = Talent->PurchasePrice;
    Data->DescriptionText = GetGameText("Purchases", "TalentUnlockDesc");
    Popup->SetStorePopupData(Data);
    // The slot number and the price are copied into the callback, so it does not depend on entry
    // data that may have been replaced by the time the player confirms.
    const int32 SlotIndex = Talent->SlotIndex;
    // Null for any price that is not in currency. The analytics note is then skipped, but the
    // unlock request still goes out.
    const TObjectPtr<UCurrencyPrice> Price = Cast<UCurrencyPrice>(Talent->PurchasePrice.Get());
    Popup->OnPurchaseConfirmed.Add(this, [this, SlotIndex, Price] {
        if (UAnalyticsManager* Analytics = GetTalvornGameInstance()->m_AnalyticsManager; Analytics && Price)
            Analytics->SetPendingTalentUnlock(GetState()->CharID, SlotIndex, *Price);
        BeginRequest(TalentUnlockingGate);
        GetOnlineGameData()->UnlockTalentSlot(GetState()->CharID, SlotIndex,
                                              {this, &UUpgradeMenu::OnTalentSlotUnlockComplete});
    });
    GetPopupManager()->AddPopupToQueue(Popup);
}

void UUpgradeMenu::OnTalentSlotUnlockComplete(bool inSuccess) {
    if (!EndRequest(TalentUnlockingGate, inSuccess)) return;
    // Completes the note made by SetPendingTalentUnlock, so a refused unlock is not recorded.
    if (UAnalyticsManager* Analytics = GetTalvornGameInstance()->m_AnalyticsManager) Analytics->RecordPendingUpgrade();
    RefreshOnlineData();
}

void UUpgradeMenu::OnTalentRerollClicked(UTalentEntry* Entry) {
    UTalentEntryData* Talent = Entry ? Entry->GetData() : nullptr;
    if (!Talent) return;
    // A roll still waiting for its answer is offered again, for free, whichever row was tapped.
    FName Character;
    UTalentEntryData* Current = nullptr;
    // A non-null result also shows that there is a profile, which the calls below use without a
    // test.
    if (UTalentEntryData* Pending = BuildPendingTalent(Character)) {
        const FTalentReroll Record = GetPlayerProfile()->GetPendingRerolledTalent();
        // The pending roll may belong to a character other than the one on screen, so the talent
        // it would replace is rebuilt from that owner's record.
        const FCharacterRecord Owner = GetPlayerProfile()->GetCharacterRecord(Character);
        // If the record has no such slot, Current stays null and the popup is given just the new
        // talent.
        if (const FTalentSlot* Slot = FindAt(Owner.talentSlots, Record.slotIndex)) {
            Current = GetOnlineGameData()->CreateTalentEntry(Owner, Record.slotIndex, Slot->talentID, Slot->rarity);
        }
        return OpenTalentPopup(Character, Current, Pending);
    }
    auto* Popup = GetPopupManager()->CreatePopupAs<UStorePopup>(EPopupType::EPT_StorePopup);
    if (!Popup) return;
    auto* Data = NewObject<UStorePopupData>();
    Data->Price = Talent->RerollPrice;
    Data->DescriptionText = GetGameText("Purchases", "TalentRerollDesc");
    Popup->SetStorePopupData(Data);
    const int32 SlotIndex = Talent->SlotIndex;
    Popup->OnPurchaseConfirmed.Add(this, [this, SlotIndex] {
        BeginRequest(TalentRerollingGate);
        GetOnlineGameData()->RerollTalent(GetState()->CharID, SlotIndex, {this, &UUpgradeMenu::OnTalentRerollComplete});
    });
    GetPopupManager()->AddPopupToQueue(Popup);
}

// Rebuilds the entry for a rolled talent the player has not yet answered for. OutCharacter is
// written only when there is one; otherwise the result is null and the caller's name is left
// alone.
UTalentEntryData* UUpgradeMenu::BuildPendingTalent(FName& OutCharacter) const {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile || !Profile->HasPendingRerolledTalent()) return nullptr;
    const FTalentReroll Pending = Profile->GetPendingRerolledTalent();
    OutCharacter = Pending.characterID;
    const FCharacterRecord Owner = Profile->GetCharacterRecord(Pending.characterID);
    UTalentEntryData* Entry =
        GetOnlineGameData()->CreateTalentEntry(Owner, Pending.slotIndex, Pending.talentID, Pending.rarity);
    // The requirement rises with the slot: slot 0 asks for one star, slot 4 for five.
    Entry->StarRequirement = Pending.slotIndex + 1;
    return Entry;
}

void UUpgradeMenu::OnTalentRerollComplete(bool inSuccess, UTalentEntryData* oldTalent, UTalentEntryData* newTalent) {
    if (!EndRequest(TalentRerollingGate, inSuccess)) return;
    // The menu is not refreshed yet, because the player still has to choose between the two
    // talents. OnTalentSelectionComplete does it once they have.
    OpenTalentPopup(GetState()->CharID, oldTalent, newTalent);
}

// Serves a fresh roll as well as a pending one, which is why the character is passed in and not
// taken from the state.
void UUpgradeMenu::OpenTalentPopup(FName Character, UTalentEntryData* Current, UTalentEntryData* New) {
    auto* Popup = GetPopupManager()->CreatePopupAs<UTalentPopup>(EPopupType::EPT_TalentPopup);
    if (!Popup) return;
    Popup->SetCharID(Character);
    Popup->SetCurrentTalentData(Current);
    Popup->SetNewTalentData(New);
    Popup->OnResponse = {this, &UUpgradeMenu::OnTalentSelectionComplete};
    GetPopupManager()->AddPopupToQueue(Popup);
}

void UUpgradeMenu::OnTalentSelectionComplete(bool inSuccess) {
    if (inSuccess) RefreshOnlineData();
}

// ---- Skills and experience

void UUpgradeMenu::OnSkillEntryClicked(USkillEntry* Entry) {
    USkillEntryData* Skill = Entry ? Entry->GetData() : nullptr;
    if (!Skill) return;
    auto* Popup = GetPopupManager()->CreatePopupAs<USkillUpgradePopup>(EPopupType::EPT_SkillUpgradePopup);
    if (!Popup) return;
    GetPopupManager()->AddPopupToQueue(Popup);
    Popup->SetSkillData(Skill);
    Popup->OnResponse = {this, &UUpgradeMenu::OnSkillUpgradeComplete};
}

void UUpgradeMenu::OnSkillUpgradeComplete(bool inSuccess) {
    // A popup that reports no success has left nothing to reload.
    if (inSuccess) RefreshOnlineData();
}

void UUpgradeMenu::OnXPConsumableBtnClick() {
    auto* State = NewObject<UXPConsumableMenuCachedState>();
    // The next menu learns which character to feed from its own cached state, so the id is copied
    // over here.
    State->CharacterID = GetState()->CharID;
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_XPConsumableMenu, State, true);
}

// ---- Tutorials

const UEquipGearTutorialData* UUpgradeMenu::GetGearTutorialForThisCharacter() const {
    // Gives null unless the running tutorial is about equipping gear and names the character on
    // this card, so callers have a single pointer to test.
    const UTutorialManager* Tutorials = GetTutorialManager();
    if (!Tutorials || !mCard || Tutorials->GetCurrentTutorialType() != ETutorialType::EquipGear) return nullptr;
    const auto* Gear = Cast<UEquipGearTutorialData>(Tutorials->GetCurrentTutorialData());
    return Gear && Gear->CharacterName == mCard->Name ? Gear : nullptr;
}

void UUpgradeMenu::ShowGearTutorialMarks() {
    if (const UEquipGearTutorialData* Gear = GetGearTutorialForThisCharacter()) {
        // The piece has a row only while the list of its slot is open. Until then just the slot is
        // lit, by RefreshTutorialHighlights.
        const auto Row = std::ranges::find_if(mGearRows, [Gear](const UGearListItem* Each) {
            return Each->GetData() && Each->GetData()->GUID == Gear->GearGUID;
        });
        if (Row != mGearRows.end()) (*Row)->SetTutorialButtonType(ETutorialButtonType::Upgrade_GearPiece);
    }
    // Runs without a matching tutorial too, so that marks from an earlier one are turned off.
    RefreshTutorialHighlights();
}

void UUpgradeMenu::RefreshTutorialHighlights() {
    Super::RefreshTutorialHighlights();
    // The slot of the chosen piece is lit for as long as the tutorial is about this character; it is not a step.
    const UEquipGearTutorialData* Gear = GetGearTutorialForThisCharacter();
    // Sets the mark on or off for the whole row of slots, so a slot lit before goes dark when the
    // tutorial moves on.
    for (int32 Index = 0; Index < NumGearSlots; ++Index) {
        if (mGearSlots[Index]) mGearSlots[Index]->SetTutorialCTAState(Gear && SlotOf(Index) == Gear->GearSlot);
    }
}

void UUpgradeMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    using enum EMenuType;
    UPersistentMenu* TopBar = GetMenuManager()->GetPersistentMenu();
    if (!TopBar) return;
    TopBar->SetHomeButtonTutorialCTAState(false);
    TopBar->SetBackButtonTutorialCTAState(false);
    if (TargetMenu == EMT_None || TargetMenu == EMT_UpgradeMenu) return;
    // Back is lit if one step back is the team menu and the tutorial wants that menu or the
    // pre-fight one. A pre-fight target with any other menu behind this one lights Home instead.
    const bool bBackToTeam = (TargetMenu == EMT_EditTeamMenu || TargetMenu == EMT_PreFightMenu) &&
                             GetMenuManager()->GetPrevMenuHistory().menuType == EMT_EditTeamMenu;
    bBackToTeam ? TopBar->SetBackButtonTutorialCTAState(true) : TopBar->SetHomeButtonTutorialCTAState(true);
}

// ---- Build on and off

void UUpgradeMenu::OnBuildOnComplete() {
    // The announcer names the character on show.
    const ACharacterViewerMesh* Shown = mMesh ? mMesh->CharacterMesh.Get() : nullptr;
    if (Shown && Shown->CharacterVisual && Shown->CharacterVisual->AnnouncerVOCue) {
        UGameplayStatics::PlaySound2D(Shown->CharacterVisual->AnnouncerVOCue, 1.0f, 1.0f, 0.0f);
    }
    Super::OnBuildOnComplete();
}

void UUpgradeMenu::BeginBuildOff() {
    // Whatever leaves the menu, the back action is no longer the gear list's, and no promote sequence is due.
    BindBackToGearList(false);
    ClearPromoteTimer();
    std::vector<FName> Seen;
    if (mUpgradeMenuData) {
        for (const UGearCardData* Piece : mUpgradeMenuData->AvailableGear) {
            // Reports pieces that are still new and whose slot was opened. New gear in an unopened
            // slot is left out, so it can carry its badge on the next visit.
            if (Piece->bNew && mVisitedGearSlots[EnumIndex(Piece->SlotType)]) Seen.push_back(Piece->GUID);
        }
    }
    // With nothing to report, the menu leaves without a request.
    if (Seen.empty()) return Super::BeginBuildOff();
    BeginRequest(SavingGearViewedGate);
    // The answer is ignored: a failed report must not hold the player in the menu.
    GetOnlineGameData()->MarkNewGearAsSeen(Seen, {this, [this](bool) {
                                                      EndRequest(SavingGearViewedGate, true);
                                                      ContinueBuildOff();
                                                  }});
}

// The second half of BeginBuildOff, run once the request for seen gear has been answered.
void UUpgradeMenu::ContinueBuildOff() {
    Super::BeginBuildOff();
}

void UUpgradeMenu::OnBuildOffComplete() {
    // The character is about to be destroyed, so no promote sequence may still be waiting for it.
    ClearPromoteTimer();
    if (mMesh) Destroy3DCharacter(std::exchange(mMesh, nullptr));
    if (const UWorld* World = GetWorld()) {
        // Undoes what NativeConstruct switched on, and the camera goes back to its default for the
        // next menu.
        if (auto* Level = Cast<ABaseLevelScriptActor>(World->GetLevelScriptActor())) Level->ShowRosterLevel(false);
        if (auto* Frontend = World->GetAuthGameMode<AFrontendGameMode>()) {
            Frontend->SwitchToCamera(EFrontendCameraType::Default);
        }
    }
    Super::OnBuildOffComplete();
}

REFLECT(UUpgradeMenuCachedState) {
    // CurrentSlotType and CurrentPanelIdx let ShowGearListState and ShowPanels put the menu back
    // as it was left.
    FIELDS(CharID, IsOwned, CurrentSlotType, CurrentPanelIdx);
}

REFLECT(UUpgradeMenu) {
    FIELDS(IsGearShown, mTabBar, mWidgetSwitcher, GearListItemBluePrint, mBonusEntry0, mBonusEntry1, mBonusEntry2,
           mAscendingSortToggleBtn, mSortOrderText, mPromoteStarLevelButton, PromotionZoomFOVDiff, PromotionFadeTime,
           mCachedStarRating, mCurStarRating, mStarRating, mUpgradeMenuData, ShardCountBox, mLevelDataBox, mDragPad,
           mHeadGearSlot, mTorsoGearSlot, mArmsGearSlot, mLegsGearSlot, mEquipmentGearSlot, mGearSlotList, mNoGearText,
           mClassImg, mXPProgressBar, mLevelXPSwitcher, mTalentEntry0, mTalentEntry1, mTalentEntry2, mTalentEntry3,
           mTalentEntry4, mSkillEntry0, mSkillEntry1, mSkillEntry2, mSkillEntry3, mGearSlots, mMesh, mCachedRotation,
           mCard, mGearRows);
    FUNCTIONS(OnStarIncreaseClick, OnStarIncreaseAttemptComplete, OnPromoteSequenceComplete, UpdateStarRating,
              UpdateStatFields, SetGearList, DismissGearList, SaveGear, OnGearSetAttemptComplete, OnTabSelected,
              OnPanelDismissed, OnTalentSlotUnlockComplete, OnTalentRerollComplete, OnTalentSelectionComplete,
              OnSkillUpgradeComplete, OnXPConsumableBtnClick, GetSpawnedMenuCharacter, GetMenuData, GetGearRows,
              IsGearListShown);
}
