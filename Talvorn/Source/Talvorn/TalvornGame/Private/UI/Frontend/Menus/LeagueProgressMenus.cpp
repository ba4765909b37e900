/*
 * Fills four league screens, for perks, upgrades, lent mercenaries and the choice of one
 * mercenary, with data fetched through GetOnlineGameData(). Each LoadMenuData asks for a snapshot,
 * stores it only on success and reports the outcome through OnMenuDataReady; the drawing methods
 * build their widgets from that stored snapshot. Player actions go out through the same object,
 * and their answers replace the snapshot, ask for it again or leave the screen. Requests in flight
 * are tracked per menu: a flag for perks and for the selection, the name of the track being bought
 * for upgrades, and a counter for mercenary picks, several of which may be pending. Only the
 * mercenary screen shows a change before the back end has answered.
 */
#include "UI/Frontend/Menus/LeagueProgressMenus.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/Rewards.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "UI/Button.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CurrencyRewardTag.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/LeagueCards.h"
#include "UI/Frontend/Components/LeagueWidgets.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"
#include "UI/Frontend/Popups/ItemSelectPopup.h"
#include "UI/Image.h"
#include "UI/Panels.h"
#include "UI/ProgressBar.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/TextBlock.h"

#include <fmt/format.h>

using LeagueUI::BindClick;
using LeagueUI::SetText;

namespace {

// One icon serves two upgrade tracks: it is repeated once per mercenary slot and shown once beside
// the perk point count.
constexpr const char* SlotIcon = "veyric_icon";

UTextBlock* MakeText(UObject* Owner, const FString& Text, ETextJustify Justify) {
    auto* Block = NewObject<UTextBlock>(Owner);
    Block->SetText(FText::FromString(Text));
    Block->Justification = Justify;
    Block->VAlign = EVerticalAlignment::Center;
    return Block;
}

// Size sets both sides, so icons are square. The armory items use the default, the slot and perk
// icons pass 36.
UImage* MakeIcon(UObject* Owner, FName Name, float Size = 48) {
    auto* Image = NewObject<UImage>(Owner);
    Image->Width = Image->Height = Size;
    Image->VAlign = EVerticalAlignment::Center;
    LeagueIcons::Show(Image, Name);
    return Image;
}

}  // namespace

// ---- Perks

void UPerksMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(ResetButton, this, &ThisClass::OnResetButtonClicked);
    // Draws at once from whatever mData holds, so the labels and the reset price are filled even
    // before LoadMenuData has an answer. With no trees yet the loop in Rebuild does nothing.
    Rebuild();
}

void UPerksMenu::LoadMenuData() {
    GetOnlineGameData()->GetPerksMenuData({this, [this](bool bSuccess, const FPerksMenuData& Data) {
                                               // A failed load keeps the previous mData and the
                                               // widgets built from it, yet OnMenuDataReady is
                                               // still told of the failure. On success the trees
                                               // are rebuilt before that report.
                                               if (bSuccess) {
                                                   mData = Data;
                                                   Rebuild();
                                               }
                                               OnMenuDataReady(bSuccess);
                                           }});
}

// Throws away all trees and tabs and builds them anew from mData; it runs at construction, after a
// load and after an accepted spend or reset. SelectedTabIndex is not touched, so a player who
// spends a point in the second tree is still looking at the second tree afterwards.
void UPerksMenu::Rebuild() {
    if (PerkTreeTabBox) PerkTreeTabBox->ClearChildren();
    if (PerkTreeOverlay) PerkTreeOverlay->ClearChildren();
    // These two lists run in parallel: entry N of one belongs to entry N of the other.
    // ShowSelectedTree indexes both with the same number, so they must be cleared and extended
    // together.
    mPerkTrees.clear();
    mPerkTreeTabs.clear();
    for (const std::shared_ptr<FPerkTreeData>& Tree : mData.PerkTrees) {
        auto* Widget = PerkTreeOverlay && PerkTreeBlueprint
                           ? CreateWidget<UPerkTree>(GetTalvornGameInstance(), PerkTreeBlueprint.Get())
                           : nullptr;
        // Ends the loop instead of skipping the entry, so a null tree also drops the trees after
        // it. Leaving before either list is extended keeps them the same length.
        if (!Widget || !Tree) break;
        PerkTreeOverlay->AddChild(Widget);
        Widget->SetData(Tree);
        mPerkTrees.emplace_back(Widget);
        auto* Tab = NewObject<UButton>(this, UButton::StaticClass(), "PerkTreeTab");
        // Tabs are made in code rather than from a blueprint, so they borrow the look of the reset
        // button, or the default style when there is none.
        Tab->Style = ResetButton ? ResetButton->Style : FButtonStyle();
        Tab->Height = 46;
        Tab->Fill = 1;
        Tab->AddChild(MakeText(this, Tree->TreeTitle, ETextJustify::Center));
        Tab->OnPressed.Add(this, &ThisClass::OnTabClicked);
        if (PerkTreeTabBox) PerkTreeTabBox->AddChild(Tab);
        mPerkTreeTabs.emplace_back(Tab);
        // Each tree starts hidden; ShowSelectedTree reveals the chosen one after the loop, when
        // both lists are complete.
        Widget->SetVisibility(EVisibility::Hidden);
        // The entries belong to the widget just created, so each rebuild has to route their clicks
        // to OnSpend again.
        for (UPerkTier* Tier : Widget->GetTiers()) {
            for (UPerkEntry* Entry : Tier->GetEntries()) Entry->ClickDelegate = {this, &ThisClass::OnSpend};
        }
    }
    ShowSelectedTree();
    // UpgradeData may be null, in which case the total reads 0. The used and available points come
    // straight from mData and are not worked out from this total.
    const int32 Total = mData.UpgradeData ? mData.UpgradeData->PerkPointsTotal : 0;
    SetText(TotalPointsText, fmt::format("TOTAL PERK POINTS: {}", Total));
    SetText(UsedPointsText, fmt::format("USED PERK POINTS: {}", mData.UsedPoints));
    SetText(AvailablePointsText, fmt::format("AVAILABLE POINTS: {}", mData.AvailablePoints));
    ShowResetPrice();
}

// Compares each index with SelectedTabIndex, so at most one tree is visible. With three trees and
// index 1, tree 1 is shown and its tab disabled, while trees 0 and 2 are hidden and their tabs can
// be clicked. An index beyond the list would show no tree.
void UPerksMenu::ShowSelectedTree() {
    for (size_t Index = 0; Index < mPerkTrees.size(); ++Index) {
        const bool bSelected = static_cast<int32>(Index) == SelectedTabIndex;
        mPerkTrees[Index]->SetVisibility(bSelected ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
        // The chosen tab looks pressed in: a disabled tab.
        mPerkTreeTabs[Index]->SetIsEnabled(!bSelected);
    }
}

// All tabs share this handler, which receives no sender, so it finds the clicked one by asking
// each tab whether it is pressed. If none reports that, the selection stays as it was.
void UPerksMenu::OnTabClicked() {
    for (size_t Index = 0; Index < mPerkTreeTabs.size(); ++Index) {
        if (mPerkTreeTabs[Index]->IsPressed()) SelectedTabIndex = static_cast<int32>(Index);
    }
    ShowSelectedTree();
}

void UPerksMenu::ShowResetPrice() {
    // The cost is read from the player profile's league manager, not from mData. If the profile,
    // the manager, the box or the blueprint is missing, the box is left untouched.
    const UPlayerProfile* Profile = GetTalvornGameInstance()->GetPlayerProfile();
    const ULeagueManager* Leagues = Profile ? Profile->GetLeagueManager() : nullptr;
    if (!ResetPriceBox || !PriceTagBluePrint || !Leagues) return;
    // Rebuild calls this repeatedly, so the old tag has to go first or the price tags would pile
    // up.
    ResetPriceBox->ClearChildren();
    auto* Tag = CreateWidget<UPriceTag>(GetTalvornGameInstance(), PriceTagBluePrint.Get());
    if (!Tag) return;
    ResetPriceBox->AddChild(Tag);
    Tag->SetData(UCurrencyPrice::Create(ECurrencyType::HardCurrency, Leagues->GlobalData.PerkResetCost));
    Tag->FillOut();
}

// The back end judges every spend and reset; a refusal leaves the trees as they were, and the league manager tells
// the player why.
void UPerksMenu::OnSpend(const std::shared_ptr<FPerkData>& Perk) {
    // The null test comes first, so a null perk does not set the flag. std::exchange sets
    // m_bSending and returns its old value: the first click reads false and sends, and a second
    // click before the answer reads true and is dropped. OnResetButtonClicked uses the same flag,
    // so a spend and a reset cannot overlap either.
    if (!Perk || std::exchange(m_bSending, true)) return;
    GetOnlineGameData()->SpendPerkPoint(Perk->PerkID, {this, &ThisClass::OnPerksChanged});
}

void UPerksMenu::OnResetButtonClicked() {
    if (std::exchange(m_bSending, true)) return;
    GetOnlineGameData()->ResetPerks({this, &ThisClass::OnPerksChanged});
}

void UPerksMenu::OnPerksChanged(bool bSuccess, const FPerksMenuData& Data) {
    // Cleared before the success check, because a refusal must also unlock the buttons; otherwise
    // one refused spend would block every later one.
    m_bSending = false;
    if (!bSuccess) return;
    // The answer carries the full menu data, so the trees and point counts are redrawn from it
    // without another request.
    mData = Data;
    Rebuild();
}

void UPerksMenu::BeginBuildOn() {
    // Plays the range that BeginBuildOff plays in reverse, and starts it before the base class
    // begins its own work.
    Transition.Play(*this, 0.75f, 1.0f);
    Super::BeginBuildOn();
}

void UPerksMenu::BeginBuildOff() {
    Transition.Play(*this, 1.0f, 0.75f);
    Super::BeginBuildOff();
}

// ---- Upgrades

struct ULeagueUpgradesMenu::FTrack {
    // Level is the zero-based index of the level the league holds, exactly as the back end sent
    // it, so it may lie outside the list. Count is the length of that list.
    int32 Level;
    size_t Count;
    // The widgets are borrowed from the menu and may be null; FillTrack tests each one before
    // using it.
    UTextBlock* ProgressText;
    UProgressBar* ProgressBar;
    UHorizontalBox* CurrentBox;
    UHorizontalBox* NextBox;
    UHorizontalBox* CostBox;
    // Both callbacks take a zero-based level and index the list without a bounds check, so the
    // caller must pass a level below Count. Those built in Fill hold references to lists inside
    // UpgradesData, so they are meant to be used during that call and not kept.
    std::function<void(UHorizontalBox&, size_t)> FillLevel;
    std::function<UCurrencyPrice*(size_t)> PriceOf;
};

void ULeagueUpgradesMenu::NativeConstruct() {
    Super::NativeConstruct();
    BindClick(UpgradeArmoryButton, this, &ThisClass::OnUpgradeArmoryClicked);
    BindClick(UpgradeMercenaryButton, this, &ThisClass::OnUpgradeMercenaryClicked);
    BindClick(UpgradePerksButton, this, &ThisClass::OnUpgradePerksClicked);
    PostAddedToViewport();
}

void ULeagueUpgradesMenu::LoadMenuData() {
    GetOnlineGameData()->GetLeagueUpgradesMenuData({this, [this](bool bSuccess, const FLeagueUpgradeMenuData& Data) {
                                                        // After a failed load the previous levels and prices
                                                        // stay in place.
                                                        if (bSuccess) UpgradesData = Data;
                                                        OnMenuDataReady(bSuccess);
                                                    }});
}

void ULeagueUpgradesMenu::OnRefreshOnlineDataComplete() {
    // Draws the fetched data before the base class finishes the refresh.
    Fill();
    Super::OnRefreshOnlineDataComplete();
}

// Redraws the buttons, the coins and all three tracks from UpgradesData. Each track is described
// by a temporary FTrack and handed to FillTrack, so the rules on levels live in one place and only
// the contents of a level differ. Buy also calls this before sending and after the answer, so it
// must stay safe to repeat.
void ULeagueUpgradesMenu::Fill() {
    // Buying needs a rank above ELR_Member. A plain member sees all three buttons disabled and the
    // rank text shown.
    const bool bMayBuy = UpgradesData.CurrentUserRank > ELeagueRank::ELR_Member;
    for (UButton* Button : {UpgradeArmoryButton.Get(), UpgradeMercenaryButton.Get(), UpgradePerksButton.Get()}) {
        // While m_Buying names a track, all three buttons are off, not just the one clicked.
        if (Button) Button->SetIsEnabled(bMayBuy && m_Buying.empty());
    }
    if (UpgradeRankText) UpgradeRankText->SetShown(!bMayBuy);
    if (AvailablePointsText)
        AvailablePointsText->SetText(FText::FromString(fmt::format("AVAILABLE POINTS: {}", UpgradesData.LeagueCoins)));

    const auto& Armory = UpgradesData.ArmoryUpgradeList;
    FillTrack({UpgradesData.ArmoryLevel, Armory.size(), ArmoryProgressText, ArmoryProgressBar, CurrentArmoryBox,
               NextArmoryBox, UpgradeArmoryCostBox,
               [this, &Armory](UHorizontalBox& Box, size_t Level) {
                   if (!Armory[Level]) return;
                   for (const auto& [Item, Count] : Armory[Level]->ItemsCountMap) {
                       auto* Column = NewObject<UVerticalBox>(this);
                       // A null item still gets a column, with an empty icon name above its count.
                       Column->AddChild(MakeIcon(this, Item ? FName(Item->Name.ToString()) : FName()));
                       Column->AddChild(MakeText(this, fmt::format("X {}", Count), ETextJustify::Center));
                       Box.AddChild(Column);
                   }
               },
               [&Armory](size_t Level) { return Armory[Level] ? Armory[Level]->UpgradePrice.Get() : nullptr; }});

    const auto& Mercenaries = UpgradesData.MercenaryUpgradeList;
    FillTrack({UpgradesData.MercenaryLevel, Mercenaries.size(), MercenaryProgressText, MercenaryProgressBar,
               CurrentMercenaryBox, NextMercenaryBox, UpgradeMercenaryCostBox,
               [this, &Mercenaries](UHorizontalBox& Box, size_t Level) {
                   // A null entry in the list leaves the box empty but still counts as a level in
                   // the progress text.
                   if (!Mercenaries[Level]) return;
                   auto* Slots = NewObject<UHorizontalBox>(this);
                   for (int32 Slot = 0; Slot < Mercenaries[Level]->MercenarySlotCount; ++Slot)
                       Slots->AddChild(MakeIcon(this, SlotIcon, 36));
                   Box.AddChild(Slots);
                   auto* Gap = NewObject<USpacer>(this);
                   Gap->Width = 10;
                   Box.AddChild(Gap);
                   auto* Rates = NewObject<UVerticalBox>(this);
                   for (const std::shared_ptr<FCurrencyAmount>& Rate : Mercenaries[Level]->CurrencyPerHour) {
                       auto* Tag = Rate && CurrencyRewardTagBluePrint
                                       ? CreateWidget<UCurrencyRewardTag>(GetTalvornGameInstance(),
                                                                          CurrencyRewardTagBluePrint.Get())
                                       : nullptr;
                       // Null rates are passed over, as are all rates when no tag blueprint is
                       // set; the " per Hr" label is added regardless.
                       if (!Tag) continue;
                       Rates->AddChild(Tag);
                       Tag->SetData({.CurrencyType = Rate->CurrencyType, .Amount = Rate->Amount});
                   }
                   Box.AddChild(Rates);
                   Box.AddChild(MakeText(this, " per Hr", ETextJustify::Left));
               },
               [&Mercenaries](size_t Level) {
                   return Mercenaries[Level] ? Mercenaries[Level]->UpgradePrice.Get() : nullptr;
               }});

    const auto& Perks = UpgradesData.PerkUpgradeList;
    FillTrack({UpgradesData.PerkLevel, Perks.size(), PerksProgressText, PerksProgressBar, CurrentPerksBox, NextPerksBox,
               UpgradePerksCostBox,
               [this, &Perks](UHorizontalBox& Box, size_t Level) {
                   if (!Perks[Level]) return;
                   Box.AddChild(MakeIcon(this, SlotIcon, 36));
                   Box.AddChild(MakeText(this, fmt::format("X {}", Perks[Level]->PerkPointsTotal), ETextJustify::Left));
               },
               [&Perks](size_t Level) { return Perks[Level] ? Perks[Level]->UpgradePrice.Get() : nullptr; }});
}

// Draws one track. For level 2 in a list of 5 the text reads "3 / 5", the bar stands at 0.6, the
// current box shows entry 2, and the next box and the price show entry 3. For level -1 or 5 the
// text is empty, the bar is at 0 and the boxes are cleared.
void ULeagueUpgradesMenu::FillTrack(const FTrack& Track) {
    // The level comes from the back end: outside its list the track shows nothing rather than a wrong level.
    const bool bKnown = Track.Level >= 0 && static_cast<size_t>(Track.Level) < Track.Count;
    // The 0 for an unknown level is only a placeholder; the code below tests bKnown before it uses
    // Level to index the list.
    const size_t Level = bKnown ? static_cast<size_t>(Track.Level) : 0;
    SetText(Track.ProgressText, bKnown ? fmt::format("{} / {}", Level + 1, Track.Count) : FString());
    if (Track.ProgressBar)
        Track.ProgressBar->SetPercent(bKnown ? static_cast<float>(Level + 1) / static_cast<float>(Track.Count) : 0.0f);
    if (Track.CurrentBox) {
        Track.CurrentBox->ClearChildren();
        if (bKnown) Track.FillLevel(*Track.CurrentBox, Level);
    }
    // Child 0 of the cost box is kept, and the price tag is expected at index 1, where the
    // AddChild below puts it when the box has one fixed child. It is removed before the early
    // returns, so a track at its last level or with an unknown level shows no price.
    if (Track.CostBox) Track.CostBox->RemoveChild(Track.CostBox->GetChildAt(1));
    if (!bKnown) {
        if (Track.NextBox) Track.NextBox->ClearChildren();
        return;
    }
    // At the last level there is nothing to buy and no next entry to read: with 5 entries and
    // level 4, index 5 would be past the end of the list.
    if (Level + 1 >= Track.Count) return;
    if (Track.NextBox) {
        Track.NextBox->ClearChildren();
        Track.FillLevel(*Track.NextBox, Level + 1);
    }
    auto* Tag = Track.CostBox && PriceTagBluePrint
                    ? CreateWidget<UPriceTag>(GetTalvornGameInstance(), PriceTagBluePrint.Get())
                    : nullptr;
    if (!Tag) return;
    Track.CostBox->AddChild(Tag);
    // The price is stored on the level being bought, not on the one held, hence Level + 1.
    Tag->SetData(Track.PriceOf(Level + 1));
    Tag->FillOut();
}

// Shared purchase path of the three buttons. The member pointers select the request to send and
// the level field to update, and Name marks the purchase as pending in m_Buying.
void ULeagueUpgradesMenu::Buy(
    const char* Name, void (UOnlineGameData::*Upgrade)(UOnlineGameData::TCompletion<const FLeagueUpgradeResult&>),
    int32 FLeagueUpgradeMenuData::*Level, size_t Count) {
    // The level is checked again here, since the buttons are enabled by rank alone and stay
    // enabled at the last level. With 5 entries, level 3 may be bought from (4 < 5) and level 4
    // may not (5 >= 5). A negative level or a purchase already pending also stops here.
    const int32 Current = UpgradesData.*Level;
    if (Current < 0 || static_cast<size_t>(Current) + 1 >= Count || !m_Buying.empty()) return;
    m_Buying = Name;
    // Redraws with m_Buying set, which disables the buttons until the answer comes.
    Fill();
    (GetOnlineGameData()->*Upgrade)({this, [this, Level](bool, const FLeagueUpgradeResult& Result) {
                                         // Must be cleared before Fill, which would otherwise draw
                                         // the buttons disabled again.
                                         m_Buying.clear();
                                         // The level the league holds now, bought or not; then the coins, which have
                                         // changed too, with the whole menu asked for again.
                                         UpgradesData.*Level = Result.NewLevel;
                                         Fill();
                                         RefreshOnlineData();
                                     }});
}

void ULeagueUpgradesMenu::OnUpgradeArmoryClicked() {
    Buy("armory", &UOnlineGameData::UpgradeArmory, &FLeagueUpgradeMenuData::ArmoryLevel,
        UpgradesData.ArmoryUpgradeList.size());
}

void ULeagueUpgradesMenu::OnUpgradeMercenaryClicked() {
    Buy("mercenaries", &UOnlineGameData::UpgradeMercenaries, &FLeagueUpgradeMenuData::MercenaryLevel,
        UpgradesData.MercenaryUpgradeList.size());
}

void ULeagueUpgradesMenu::OnUpgradePerksClicked() {
    Buy("perks", &UOnlineGameData::UpgradePerks, &FLeagueUpgradeMenuData::PerkLevel,
        UpgradesData.PerkUpgradeList.size());
}

// ---- Mercenaries

void UMercMenu::NativeConstruct() {
    BindClick(MyMercenariesButton, this, &ThisClass::OnMyMercenariesButtonClicked);
    BindClick(LeagueMercenariesButton, this, &ThisClass::OnLeagueMercenariesButtonClicked);
    BindClick(MercChangeButton0, this, &ThisClass::OnMercChangeButtonClicked0);
    BindClick(MercChangeButton1, this, &ThisClass::OnMercChangeButtonClicked1);
    BindClick(MercChangeButton2, this, &ThisClass::OnMercChangeButtonClicked2);
    // Redraw bounds its slot indices by the size of these lists, so they have to be filled before
    // its first run; until then no card would be placed in a slot.
    MercChangeButtons = {MercChangeButton0, MercChangeButton1, MercChangeButton2};
    MercSlots = {MercSlot0, MercSlot1, MercSlot2};
    // The screen opens on the player's own mercenaries; the league's cards stay collapsed until
    // OnLeagueMercenariesButtonClicked.
    if (CardBox) CardBox->SetVisibility(EVisibility::Collapsed);
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UMercMenu::LoadMenuData() {
    GetOnlineGameData()->GetMercMenuData({this, [this](bool bSuccess, const FMercenaryMenuData& Data) {
                                              if (bSuccess) mData = Data;
                                              OnMenuDataReady(bSuccess);
                                          }});
}

void UMercMenu::OnRefreshOnlineDataComplete() {
    // Replaces whatever the slots showed, including picks drawn ahead of their answer, with the
    // data just loaded.
    Redraw();
    Super::OnRefreshOnlineDataComplete();
}

void UMercMenu::Redraw() {
    UTalvornGameInstance* Game = GetTalvornGameInstance();
    const UUIAssetManager* Assets = GetUIAssetManager();
    // Each showing starts from empty slots, so that a moved card leaves the slot it was in.
    for (UOverlay* Slot : MercSlots) {
        if (Slot) Slot->ClearChildren();
    }
    for (UCharacterCardData* Card : mData.CharacterCollection) {
        // A card without MercenaryInfo counts as INDEX_NONE, which is negative, so the range test
        // on the next line drops it together with cards that are in no slot.
        const int32 Slot = Card && Card->MercenaryInfo ? Card->MercenaryInfo->CurrentMercSlot : INDEX_NONE;
        if (Slot < 0 || Slot >= std::ssize(MercSlots) || !MercSlots[Slot]) continue;
        if (UItemBase* Widget = Assets->CreateItemWidget(Card, Game)) {
            Widget->HAlign = EHorizontalAlignment::Center;
            Widget->VAlign = EVerticalAlignment::Center;
            MercSlots[Slot]->AddChild(Widget);
        }
    }
    if (MyMercenariesBox) {
        // Only the UMercenaryEntry lines are taken out, so other children of the box, such as a
        // heading, survive a redraw.
        for (UWidget* Line : MyMercenariesBox->GetAllChildren()) {
            if (Line->IsA<UMercenaryEntry>()) MyMercenariesBox->RemoveChild(Line);
        }
        // Looping over slots outside and cards inside puts the lines in slot order, whatever the
        // order of the collection: cards in slots 2, 0 and 1 are listed as 0, 1, 2. Slots the
        // league has not opened are not filtered out here.
        for (int32 Slot = 0; Slot < std::ssize(MercSlots); ++Slot) {
            for (UCharacterCardData* Card : mData.CharacterCollection) {
                if (!Card || !Card->MercenaryInfo || Card->MercenaryInfo->CurrentMercSlot != Slot) continue;
                auto* Line = MercenaryEntryBlueprint
                                 ? CreateWidget<UMercenaryEntry>(Game, MercenaryEntryBlueprint.Get())
                                 : nullptr;
                if (!Line) continue;
                MyMercenariesBox->AddChild(Line);
                Line->SetData(Card);
            }
        }
    }
    if (CardBox) {
        CardBox->ClearChildren();
        for (UCharacterCardData* Card : mData.LeagueMercenaries) {
            if (UItemBase* Widget = Card ? Assets->CreateItemWidget(Card, Game) : nullptr) CardBox->AddChild(Widget);
        }
    }
    // Slots below the count are open. With a count of 2, slots 0 and 1 are visible and can be
    // changed, while slot 2 is hidden and its button disabled. Without UpgradeData the count is 0
    // and all of them are closed.
    const int32 SlotCount = mData.UpgradeData ? mData.UpgradeData->MercenarySlotCount : 0;
    for (int32 Slot = 0; Slot < 3; ++Slot) {
        const bool bOpen = Slot < SlotCount;
        if (Slot < std::ssize(MercSlots) && MercSlots[Slot])
            MercSlots[Slot]->SetVisibility(bOpen ? EVisibility::SelfHitTestInvisible : EVisibility::Hidden);
        if (Slot < std::ssize(MercChangeButtons) && MercChangeButtons[Slot])
            MercChangeButtons[Slot]->SetIsEnabled(bOpen);
    }
}

void UMercMenu::OnMyMercenariesButtonClicked() {
    if (CardBox) CardBox->SetVisibility(EVisibility::Collapsed);
    if (MyMercenariesBox) MyMercenariesBox->SetVisibility(EVisibility::SelfHitTestInvisible);
}

void UMercMenu::OnLeagueMercenariesButtonClicked() {
    if (CardBox) CardBox->SetVisibility(EVisibility::SelfHitTestInvisible);
    if (MyMercenariesBox) MyMercenariesBox->SetVisibility(EVisibility::Collapsed);
}

void UMercMenu::OpenPicker(int32 Slot) {
    // The popup returns only the chosen card, so the slot is remembered here for OnPicked to use.
    SelectedMercSlot = Slot;
    auto* Popup = GetPopupManager()->CreatePopupAs<UItemSelectPopup>(EPopupType::EPT_ItemSelectPopup);
    if (!Popup) return;
    Popup->mOnItemSelected = {this, &ThisClass::OnPicked};
    Popup->mData.clear();
    for (UCharacterCardData* Card : mData.CharacterCollection) {
        if (!Card) continue;
        // This writes to the card objects that mData holds, not to copies, so the type remains set
        // after the popup closes.
        Card->CardType = ECharacterCardType::MERCENARY_INTERNAL;
        Popup->mData.emplace_back(Card);
    }
    // The callback and the card list are in place before the popup is filled and queued.
    Popup->FillOut();
    GetPopupManager()->AddPopupToQueue(Popup);
}

void UMercMenu::OnPicked(UItemData* Picked) {
    auto* Chosen = Cast<UCharacterCardData>(Picked);
    if (!Chosen) return;
    // Gives the slot to the chosen card in a single pass. With A in slot 1 and B in slot 0,
    // picking B for slot 1 sets A to INDEX_NONE and B to 1, leaving slot 0 empty.
    for (UCharacterCardData* Card : mData.CharacterCollection) {
        if (!Card || !Card->MercenaryInfo) continue;
        // This has to come before the assignment below: if the chosen card already sits in the
        // selected slot, it is emptied first and then put back, whereas the reverse order would
        // leave it without a slot.
        if (Card->MercenaryInfo->CurrentMercSlot == SelectedMercSlot) Card->MercenaryInfo->CurrentMercSlot = INDEX_NONE;
        if (Card->BaseCharacterName == Chosen->BaseCharacterName)
            Card->MercenaryInfo->CurrentMercSlot = SelectedMercSlot;
    }
    // Shows the pick at once, without waiting for the back end.
    Redraw();
    // The pick is the player's lending: the back end keeps it, and a refusal shows what it keeps.
    ++m_PicksUnanswered;
    // The counter has gone up before this call, so OnPickAnswered finds its own pick counted even
    // if the answer were to arrive immediately. The request names the card by Name, while the loop
    // above matches on BaseCharacterName.
    GetOnlineGameData()->SetMercenary(Chosen->Name.ToString(), SelectedMercSlot, {this, &ThisClass::OnPickAnswered});
}

// While later picks are still unanswered the slots show those, and what the league keeps once the last is answered.
void UMercMenu::OnPickAnswered(bool bSuccess) {
    // A refusal is remembered until the last answer. With three picks pending and the second
    // refused, the counter goes 2, 1, 0 and the reload happens once, at 0. The exchange is
    // evaluated only at 0, so the flag cannot be reset early.
    m_bPickRefused |= !bSuccess;
    if (--m_PicksUnanswered == 0 && std::exchange(m_bPickRefused, false)) RefreshOnlineData();
}

void UMercMenu::BeginBuildOn() {
    Transition.Play(*this, 0.75f, 1.0f);
    Super::BeginBuildOn();
}

void UMercMenu::BeginBuildOff() {
    Transition.Play(*this, 1.0f, 0.75f);
    Super::BeginBuildOff();
}

// ---- Mercenary selection

void UMercSelectionMenu::LoadMenuData() {
    FMercenarySelectionMenuData Data;
    const UTalvornGameInstance* Game = GetTalvornGameInstance();
    // Without a library or a profile the list stays empty, and the request is still sent so that
    // the menu gets its answer.
    if (Game && Game->m_CharacterLibrary && GetPlayerProfile()) {
        for (UCharacterCardData* Card : Game->m_CharacterLibrary->GetCharacterCardDataFromRecords(
                 GetPlayerProfile()->GetCharacterRecords(), {ECharacterCardDecorations::Merc_External})) {
            if (!Card || !Card->IsOwned()) continue;
            Card->CardType = ECharacterCardType::MERCENARY_INTERNAL;
            // Created on demand because the next line writes through it.
            if (!Card->MercenaryInfo) Card->MercenaryInfo = std::make_shared<FMercenaryCardInfo>();
            // The list is still empty when the first owned card is handled, so that card gets slot
            // 0 and the later ones INDEX_NONE. The test must run before emplace_back.
            Card->MercenaryInfo->CurrentMercSlot = Data.LeagueMercenaries.empty() ? 0 : INDEX_NONE;
            Data.LeagueMercenaries.emplace_back(Card);
        }
    }
    // The list built from the profile goes along with the request, but the menu shows only what
    // the answer brings, kept in SelectionData.
    GetOnlineGameData()->GetMercSelectionMenuData(Data,
                                                  {this, [this](bool bSuccess, const FMercenarySelectionMenuData& Got) {
                                                       if (bSuccess) SelectionData = Got;
                                                       OnMenuDataReady(bSuccess);
                                                   }});
}

void UMercSelectionMenu::NativeConstruct() {
    Super::NativeConstruct();
    // Builds the cards straight away from SelectionData.
    PostAddedToViewport();
}

void UMercSelectionMenu::PostAddedToViewport() {
    if (CardBox) {
        // This method can run more than once for the same menu; clearing first keeps the cards
        // from appearing twice.
        CardBox->ClearChildren();
        for (UCharacterCardData* Card : SelectionData.LeagueMercenaries) {
            UItemBase* Widget = Card ? GetUIAssetManager()->CreateItemWidget(Card, GetTalvornGameInstance()) : nullptr;
            if (!Widget) continue;
            auto* Column = NewObject<UVerticalBox>(this);
            Column->AddChild(Widget);
            // The callback captures the card's data, so the clicked widget it is given can be
            // ignored.
            Widget->OnItemClickedCallback = {this, [this, Card](UItemBase*) { OnSelectionButtonClicked(Card); }};
            CardBox->AddChild(Column);
        }
    }
    Super::PostAddedToViewport();
}

void UMercSelectionMenu::OnSelectionButtonClicked(UCharacterCardData* inData) {
    // One choice at a time: the flag turns further clicks away until the answer arrives. A null
    // card returns before the flag is set.
    if (!inData || std::exchange(m_bSending, true)) return;
    // The back end knows a character by its key.
    GetOnlineGameData()->SetMercenary(inData->Name.ToString(), 0, {this, [this](bool) {
                                                                       m_bSending = false;
                                                                       GetMenuManager()->TransitionToPrevMenu();
                                                                   }});
}

REFLECT(UMercSelectionMenu) {
    FIELDS(CardBox);
    FUNCTIONS(OnSelectionButtonClicked);
}

REFLECT(UPerksMenu) {
    FIELDS(PerkTreeBlueprint, mPerkTrees, mPerkTreeTabs, PerkTreeOverlay, PerkTreeTabBox, ResetButton, UsedPointsText,
           AvailablePointsText, TotalPointsText, PriceTagBluePrint, ResetPriceBox);
    FUNCTIONS(OnTabClicked, OnResetButtonClicked, GetSelectedTabIndex, GetAvailablePoints);
}

REFLECT(ULeagueUpgradesMenu) {
    FIELDS(PriceTagBluePrint, CurrencyRewardTagBluePrint, UpgradeArmoryCostBox, UpgradeArmoryButton,
           UpgradeMercenaryCostBox, UpgradeMercenaryButton, UpgradePerksCostBox, UpgradePerksButton, ArmoryProgressText,
           ArmoryProgressBar, CurrentArmoryBox, NextArmoryBox, MercenaryProgressText, MercenaryProgressBar,
           CurrentMercenaryBox, NextMercenaryBox, PerksProgressText, PerksProgressBar, CurrentPerksBox, NextPerksBox,
           AvailablePointsText, UpgradeRankText);
    FUNCTIONS(OnUpgradeArmoryClicked, OnUpgradeMercenaryClicked, OnUpgradePerksClicked);
}

REFLECT(UMercMenu) {
    // The buttons and slots are listed singly as well as through MercChangeButtons and MercSlots,
    // the lists NativeConstruct fills from them.
    FIELDS(MyMercenariesButton, LeagueMercenariesButton, MyMercenariesBox, MercChangeButton0, MercChangeButton1,
           MercChangeButton2, MercChangeButtons, CardBox, MercSlot0, MercSlot1, MercSlot2, MercSlots,
           MercenaryEntryBlueprint);
    FUNCTIONS(OnMyMercenariesButtonClicked, OnLeagueMercenariesButtonClicked, OnMercChangeButtonClicked0,
              OnMercChangeButtonClicked1, OnMercChangeButtonClicked2, GetSelectedMercSlot);
}
