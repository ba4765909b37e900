#include "GameCore/CharacterLibrary.h"
#include "GameCore/TalvornGameInstance.h"
#include "Support/Game/OnlineGame.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Components/CharacterCardData.h"
#include "UI/Frontend/Components/ItemBase.h"
#include "UI/Frontend/Components/ItemData.h"
#include "UI/Frontend/Popups/ItemSelectPopup.h"
#include "UI/Frontend/Popups/ModMaterialPopup.h"
#include "UI/Panels.h"

namespace {

using enum EPopupType;

class RosterPopups : public FOnlineGameFixture {
protected:
    void SetUp() override {
        LogIn();
        RunUntil([] { return Game().IsOnlineReady(); });
        GEngine->LoadMap("Frontend");
    }

    template <typename T>
    T* Show(EPopupType Type, const std::function<void(T&)>& Prepare) {
        T* Popup = Game().GetPopupMgr()->CreatePopupAs<T>(Type);
        Held = Popup;
        Prepare(*Popup);
        Game().GetPopupMgr()->AddPopupToQueue(Popup);
        RunUntil([Popup] { return Popup->GetBuildState() == EMenuBuildState::Ready; });
        return Popup;
    }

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
    RunUntil([&] { return !Before->IsInViewport(); });

    auto* After = Show<UModMaterialPopup>(EPT_ModMaterialPopup, [](auto&) {});
    EXPECT_EQ(Shown(*After, "Rewards"), 0) << "no data, no rewards";
    After->SetData(Material(5));
    EXPECT_EQ(Shown(*After, "Rewards"), 1) << "given once it was up";
}

TEST_F(RosterPopups, TheItemSelectPopupHandsOverTheTouchedItemAndClosesEvenWithNobodyToTell) {
    const FCharacterCards Cards = Game().m_CharacterLibrary->GetCharacterCardDataList(&Profile(), {}, true, false);
    ASSERT_GE(Cards.size(), 2u);
    for (const bool bBound : {true, false}) {
        UItemData* Chosen = nullptr;
        auto* Popup = Show<UItemSelectPopup>(EPT_ItemSelectPopup, [&](auto& Popup) {
            Popup.mData.assign(Cards.begin(), Cards.end());
            if (bBound) Popup.mOnItemSelected = {&Game(), [&](UItemData* Item) { Chosen = Item; }};
        });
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

}  // namespace
