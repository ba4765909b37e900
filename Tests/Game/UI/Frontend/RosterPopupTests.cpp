/*
 * Puts the roster's popups on screen one at a time, answers them and checks what they show, send
 * and report back. Show creates a popup, lets the caller prepare it, queues it and waits until it
 * is built, so callbacks can be bound before it appears. Data may come before or after that
 * moment, and several tests depend on which. Where a popup talks to the back end, the tests count
 * requests or read the arguments of the last call.
 */
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Catalogue/CharacterLibrary.h"
#include "Catalogue/GearLibrary.h"
#include "Catalogue/ItemData.h"
#include "Catalogue/Rewards.h"
#include "OnlineData/UpgradeEntryData.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/PaginatedList.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Frontend/Popups/CommittedPopups.h"
#include "UI/Frontend/Popups/ItemSelectPopup.h"
#include "UI/Frontend/Popups/ModMaterialPopup.h"
#include "UI/Frontend/Popups/RewardPopup.h"
#include "UI/Frontend/Popups/SkillUpgradePopup.h"
#include "UI/Frontend/Popups/StorePopup.h"
#include "UI/Frontend/Popups/TalentPopup.h"
#include "UI/Panels.h"

namespace {

using enum EPopupType;

class RosterPopups : public FOnlineGamePastTutorialsFixture {
protected:
    void SetUp() override {
        LogIn();
        // The library and profile are used by the tests right away, so the online data has to be
        // ready before the map is loaded.
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    template <typename T>
    T* Show(EPopupType Type, const std::function<void(T&)>& Prepare) {
        T* Popup = Game().GetPopupMgr()->CreatePopupAs<T>(Type);
        // Taken before any frame runs. The next call puts its own popup here, which ends the
        // fixture's hold on the former one.
        Held = Popup;
        Prepare(*Popup);
        Game().GetPopupMgr()->AddPopupToQueue(Popup);
        RunUntil([Popup] { return Popup->GetBuildState() == EMenuBuildState::Ready; });
        return Popup;
    }

    // The amount changes the size of the single reward and not the number of rewards, so 3 and 5
    // both lead to one child in the box.
    static UModMaterialPopupData* Material(int32 Amount) {
        auto* Reward = NewObject<UCurrencyCardData>();
        Reward->CurrencyInfo = {.CurrencyType = ECurrencyType::ModMaterial, .Amount = Amount};
        auto* Data = NewObject<UModMaterialPopupData>();
        Data->RewardItems.emplace_back(Reward);
        return Data;
    }
    static int32 Shown(UMenuBase& Popup, const char* Box) {
        return Cast<UPanelWidget>(Popup.GetWidgetFromName(Box))->GetChildrenCount();
    }

    /// Held, since the end of a frame frees what nothing refers to.
    TObjectPtr<UMenuBase> Held;
};

TEST_F(RosterPopups, TheModMaterialPopupShowsItsRewardsWhenEverTheyCome) {
    auto* Before = Show<UModMaterialPopup>(EPT_ModMaterialPopup, [](auto& Popup) { Popup.SetData(Material(3)); });
    EXPECT_EQ(Shown(*Before, "Rewards"), 1) << "given before it was up";
    bool bConfirmed = false;
    Before->mOnConfirmed = {&Game(), [&] { bConfirmed = true; }};
    Before->OnConfirmed();
    EXPECT_TRUE(bConfirmed);
    // The first popup must have left the screen before the second is queued, so that the two do
    // not overlap.
    RunUntil([&] { return !Before->IsInViewport(); });

    auto* After = Show<UModMaterialPopup>(EPT_ModMaterialPopup, [](auto&) {});
    EXPECT_EQ(Shown(*After, "Rewards"), 0) << "no data, no rewards";
    // The popup is already built here, so SetData itself has to bring the box up to date.
    After->SetData(Material(5));
    EXPECT_EQ(Shown(*After, "Rewards"), 1) << "given once it was up";
}

TEST_F(RosterPopups, TheRewardPopupWaitsForItsListAndShowsOnlyItsCharacters) {
    // Created by hand because Show waits for the ready state, which this popup does not reach
    // before its list is delivered.
    auto* Popup = CreateWidget<URewardPopup>(&Game(), LoadClass<URewardPopup>("/Game/UI/Popups/RewardPopup"));
    ASSERT_TRUE(Popup);
    Held = Popup;
    Game().GetPopupMgr()->AddPopupToQueue(Popup);
    // Thirty frames stand for waiting in vain, as there is no event to wait for.
    for (int32 Frame = 0; Frame < 30; ++Frame) Engine->Step();
    EXPECT_NE(Popup->GetBuildState(), EMenuBuildState::Ready) << "nothing delivers its list";

    auto* Character = NewObject<UReward_Character>();
    Character->CharacterName = "Solenne_A";
    auto* Coins = NewObject<UReward_FixedCurrency>();
    Coins->CurrencyReward = {ECurrencyType::SoftCurrency, 100};
    // Three entries go in and one card comes out: the coins are passed over and the null entry
    // must do no harm.
    Popup->OnRewardsDelivered(true, {Character, Coins, nullptr});
    RunUntil([Popup] { return Popup->GetBuildState() == EMenuBuildState::Ready; });
    EXPECT_EQ(Shown(*Popup, "Cards"), 1) << "the character's card only";

    // A counter and not a flag, so that a confirmation reported twice would be noticed.
    int32 Confirmed = 0;
    Popup->OnConfirmed = {&Game(), [&] { ++Confirmed; }};
    Popup->ConfirmClick();
    EXPECT_EQ(Confirmed, 1);
    RunUntil([Popup] { return !Popup->IsInViewport(); });
}

TEST_F(RosterPopups, TheItemSelectPopupHandsOverTheTouchedItemAndClosesEvenWithNobodyToTell) {
    const FCharacterCards Cards = Game().m_CharacterLibrary->GetCharacterCardDataList(&Profile(), {}, true, false);
    // The test touches the card at index 1, so at least two are needed.
    ASSERT_GE(Cards.size(), 2u);
    for (const bool bBound : {true, false}) {
        UItemData* Chosen = nullptr;
        auto* Popup = Show<UItemSelectPopup>(EPT_ItemSelectPopup, [&](auto& Popup) {
            Popup.mData.assign(Cards.begin(), Cards.end());
            // In the second round nothing is bound: Chosen stays null, yet the touch must still
            // close the popup.
            if (bBound) Popup.mOnItemSelected = {&Game(), [&](UItemData* Item) { Chosen = Item; }};
        });
        // The box is counted after this call, so cards left over from an earlier fill would make
        // the number too high.
        Popup->FillOut();
        auto* Box = Cast<UPanelWidget>(Popup->GetWidgetFromName("CardBox"));
        ASSERT_EQ(Box->GetChildrenCount(), std::ssize(Cards));
        Cast<UItemBase>(Box->GetChildAt(1))->OnClick();
        EXPECT_EQ(Chosen, bBound ? Cards[1].Get() : nullptr);
        EXPECT_TRUE(Popup->IsClosing()) << bBound;
        RunUntil([&] { return !Popup->IsInViewport(); });
    }

    auto* Empty = Show<UItemSelectPopup>(EPT_ItemSelectPopup, [](auto&) {});
    Empty->FillOut();
    EXPECT_EQ(Shown(*Empty, "CardBox"), 0);
}

TEST_F(RosterPopups, TheSkillPopupBuysOnlyALevelThatCanBeBoughtAndPaidFor) {
    // The balance of 5000 lies between the two prices used below: 100 can be paid and 9999 cannot.
    SetProgress(
        "{'collection': {'characterArr': {'Amarael_A': {'ID': 'Amarael_A', 'starRating': 1, 'level': 5, "
        "'specialLevels': [1, 1, 0, 0, 1]}}, 'currencies': {'SoftCurrency': 5000}}}");
    const FString Path = "/ssc/invoke/purchase_skill_upgrade";
    const struct {
        const char* What;
        int32 Slot;
        bool bCanUpgrade;
        int32 Price;
        int32 Sent;
        // Empty means that the callback must not run at all; false means that it runs and reports
        // a refusal.
        std::optional<bool> Told;
        bool bTooDear;
    } Cases[] = {
        {"a level that is bought", 0, true, 100, 1, true, false},
        {"a level that the back end refuses", 4, true, 100, 1, false, false},
        {"a level that costs too much", 0, true, 9999, 0, {}, true},
        {"a level that cannot be bought", 0, false, 100, 0, {}, false},
    };
    for (const auto& Case : Cases) {
        // Held, since the end of a frame frees what nothing refers to.
        const TObjectPtr<USkillEntryData> Data = NewObject<USkillEntryData>();
        Data->CharacterID = "Amarael_A";
        Data->SlotIndex = Case.Slot;
        Data->SkillLevel = 1;
        Data->bCanUpgrade = Case.bCanUpgrade;
        // The price is chosen by the case, so a level can be made too dear without touching the
        // profile.
        Data->UpgradePrice = UCurrencyPrice::Create(ECurrencyType::SoftCurrency, Case.Price);
        std::optional<bool> Told;
        auto* Popup = Show<USkillUpgradePopup>(EPT_SkillUpgradePopup, [&](auto& Popup) {
            Popup.OnResponse = {&Game(), [&](bool bSuccess) { Told = bSuccess; }};
        });
        Popup->SetSkillData(Data);
        const auto* Balance = Cast<UPriceTag>(Popup->GetWidgetFromName("mPriceTag"));
        EXPECT_EQ(Balance->IsVisible(), Case.bCanUpgrade) << Case.What;
        // With 5000 coins and a price of 100 the tag has to read 5000.
        EXPECT_EQ(Cast<UCurrencyPrice>(Balance->mData)->Amount, Profile().GetSoftCurrency())
            << "the balance, not the price";
        EXPECT_EQ(Popup->GetWidgetFromName("mNextLevelBox")->IsVisible(), Case.bCanUpgrade) << Case.What;
        if (!Case.bCanUpgrade) {
            const auto MiddleOf = [&](const char* Name) {
                return Popup->GetWidgetFromName(Name)->GetGeometry().GetScreenBounds().GetCenter().X;
            };
            // With the box for the next level gone, the text has to move to the centre of the
            // popup, give or take one unit.
            EXPECT_NEAR(MiddleOf("mCurLevelTxt"), MiddleOf("Root"), 1.0f) << "the level alone stands in the middle";
        }

        // Counted anew for each case, since the requests of earlier cases add up in the back end.
        const int32 Before = Backend.CountRequests(Path);
        Popup->OnPurchaseClick();
        // Waiting is right just for the cases that send something; in the others no answer would
        // ever end it.
        if (Case.Sent) RunUntil([&] { return Told.has_value(); });
        // A few more frames let a request sent late or twice show up in the count.
        for (int32 Frame = 0; Frame < 5; ++Frame) Engine->Step();
        EXPECT_EQ(Backend.CountRequests(Path) - Before, Case.Sent) << Case.What;
        EXPECT_EQ(Told, Case.Told) << Case.What;
        // A refused purchase closes the popup as well: slot 4 sends one request, is told false and
        // closes. A price that is too high leaves it open.
        EXPECT_EQ(Popup->IsClosing() || !Popup->IsInViewport(), Case.Sent > 0) << Case.What;
        UPopupBase* OnTop = Game().GetPopupMgr()->GetHighPriorityPopup();
        EXPECT_EQ(OnTop && OnTop->IsA<UNotEnoughCurrencyPopup>(), Case.bTooDear) << Case.What;
        // The cases that send nothing leave their popup in the queue, which would stand in the way
        // of the next one.
        Game().GetPopupMgr()->ResetQueue();
        Engine->Run(1);
    }
}

TEST_F(RosterPopups, TheTalentPopupSendsEitherAnswerAndTellsOnlyOfOneThatWasTaken) {
    // The first round has no pending talent on the back end and the second has one, so the same
    // click is tried with an answer that fails and one that succeeds.
    for (const bool bPending : {false, true}) {
        if (bPending) {
            SetProgress(
                "{'pendingRerolledTalent': {'characterID': 'Amarael_A', 'slotIndex': 0, 'talentID': 'Hardy', "
                "'rarity': 'Rare'}, 'collection': {'characterArr': {'Amarael_A': {'ID': 'Amarael_A', "
                "'starRating': 1, 'talentSlots': [{'purchased': true, 'talentID': 'HeavyHands'}]}}}}");
        }
        std::optional<bool> Told;
        auto* Popup = Show<UTalentPopup>(EPT_TalentPopup, [&](auto& Popup) {
            Popup.SetCharID("Amarael_A");
            Popup.SetCurrentTalentData(NewObject<UTalentEntryData>());
            Popup.SetNewTalentData(NewObject<UTalentEntryData>());
            Popup.OnResponse = {&Game(), [&](bool bSuccess) { Told = bSuccess; }};
        });
        Popup->SelectCurrentClick();
        RunUntil([&] { return Popup->IsClosing() || !Popup->IsInViewport(); });
        // Keeping the current talent is sent as false, and it is sent even when nothing is
        // pending.
        EXPECT_EQ(Calls.GetLastArguments("confirm_talent_reroll")["acceptPendingTalent"].AsBool(), false);
        // An answer that was not taken leaves the callback uncalled, so Told stays empty and does
        // not become false.
        EXPECT_EQ(Told, bPending ? std::optional(true) : std::nullopt) << bPending;
        // The callback refers to Told, which ends with this round, so the popup has to be off the
        // screen first.
        RunUntil([&] { return !Popup->IsInViewport(); });
    }
}

TEST_F(RosterPopups, TheCommittedGearPopupShowsEffectsWhileOpenAndHandsBackEachPieceTakenOut) {
    // Four pieces fill a page: a fifth makes two.
    const std::vector<TObjectPtr<UGearCardData>> Cards = Game().m_GearLibrary->CreateGearCards(&Profile());
    ASSERT_GE(Cards.size(), 5u);
    std::vector<TObjectPtr<UGearRosterContainerData>> Pieces;
    for (int32 Index = 0; Index < 5; ++Index) {
        Pieces.push_back(NewObject<UGearRosterContainerData>());
        Pieces.back()->cardData = Cards[Index];
    }
    std::vector<UGearRosterContainerData*> Removed;
    auto* Popup = Show<UCommittedGearPopup>(EPT_CommittedGearPopup, [&](auto& Popup) {
        Popup.mOnPieceRemoved = {&Game(), [&](UGearRosterContainerData* Piece) { Removed.push_back(Piece); }};
    });
    // Given once the popup is up. Five pieces at four a page make two pages, and with them two
    // pips and a visible bar.
    Popup->SetData(Pieces);
    auto* List = Cast<UPaginatedList>(Popup->GetWidgetFromName("mPagedGearList"));
    const UWidget* NavBar = Popup->GetWidgetFromName("mNavBarOverlay");
    EXPECT_EQ(List->GetPageCount(), 2);
    EXPECT_TRUE(NavBar->IsVisible());
    EXPECT_EQ(Shown(*Popup, "mPipContainer"), 2);
    for (const UGearRosterContainerData* Piece : Pieces) EXPECT_TRUE(Piece->ShowEffects);

    // Taking out one piece leaves four, which fit on one page. The piece handed back has its
    // effects switched off at once, while the popup is still open.
    Cast<UItemBase>(List->mGrid->GetChildAt(0))->OnClick();
    ASSERT_EQ(Removed.size(), 1u);
    EXPECT_EQ(Removed[0], Pieces[0].Get());
    EXPECT_FALSE(Pieces[0]->ShowEffects);
    EXPECT_EQ(List->GetPageCount(), 1);
    EXPECT_FALSE(NavBar->IsVisible()) << "one page is left";

    // Closing has to switch off the effects of the four pieces that stayed. Pieces still lists all
    // five, so the one taken out is checked again too.
    Popup->CloseClick();
    for (const UGearRosterContainerData* Piece : Pieces) EXPECT_FALSE(Piece->ShowEffects);
}

}  // namespace
