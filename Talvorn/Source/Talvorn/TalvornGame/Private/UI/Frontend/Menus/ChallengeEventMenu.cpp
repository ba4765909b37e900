/*
 * Drives the screen of a timed challenge event: it shows the featured character in the 3D scene
 * with its card details, counts down to the event's end and lets the player pick a difficulty.
 * LoadMenuData puts the event into mData, from which OnRefreshOnlineDataComplete fills the widgets
 * before it starts a repeating timer. That timer both draws the remaining time and asks for a new
 * load once the end has passed. A click on a difficulty leads to the pre-fight menu or, when no
 * runs are left, to a popup that sells more. OnBuildOffComplete takes the character out of the
 * scene again.
 */
#include "UI/Frontend/Menus/ChallengeEventMenu.h"

#include "App/ServerTime.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Combat/BaseLevelScriptActor.h"
#include "OnlineData/OnlineGameData.h"
#include "OnlineData/PreFightMenuData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Store/Price.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Popups/RefillPopups.h"
#include "UI/Scene/FrontendGameMode.h"
#include "UI/Scene/MenuCharacterViewer.h"
#include "UI/Services/UIAssetManager.h"
#include "World/Visual/Material.h"
#include "World/World.h"

#include "Core/Containers.h"

REFLECT(UChallengeEventMenu) {
    FIELDS(mData, mMesh);
    FUNCTIONS(UpdateTimer, DifficultyClicked);
}

namespace {

constexpr float TimerSeconds = 0.25f;

}  // namespace

void UChallengeEventMenu::NativeConstruct() {
    Super::NativeConstruct();
    PostAddedToViewport();
}

void UChallengeEventMenu::LoadMenuData() {
    GetOnlineGameData()->GetChallengeEventMenuData({this, [this](bool bSuccess, UChallengeMenuData* Data) {
                                                        // A failed load keeps the event that was loaded
                                                        // before, if there was one; OnMenuDataReady hears of
                                                        // the failure either way.
                                                        if (bSuccess) mData = Data;
                                                        OnMenuDataReady(bSuccess);
                                                    }});
}

void UChallengeEventMenu::OnRefreshOnlineDataComplete() {
    if (mData) {
        if (UCharacterCardData* Card = mData->ChallengeCharacterCardData) {
            ShowFeaturedCharacter(*Card);
            SetTitle(mData->Title);
            SetDescription(mData->Description);
            ShowCardDetails(*Card);
        } else {
            SetTitle(mData->Title);
            SetDescription(mData->Description);
        }
        if (UWorld* World = GetWorld()) {
            // Each refresh passes the same handle, so the running timer is replaced and a second
            // one never ticks beside it.
            World->GetTimerManager().SetTimer(TimerHandle, this, &ThisClass::UpdateTimer, TimerSeconds, true);
        }
        SetDifficultyData(mData->DifficultyData);
    }
    Super::OnRefreshOnlineDataComplete();
}

void UChallengeEventMenu::ShowFeaturedCharacter(UCharacterCardData& Card) {
    // The member is cleared as the old character is handed over for destruction, so mMesh never
    // points at a destroyed actor and a refresh does not leave two characters standing.
    if (mMesh) Destroy3DCharacter(std::exchange(mMesh, nullptr));
    mMesh =
        Spawn3DCharacter(&Card, EFrontendCameraType::Challenge, ECharacterSpawnPointType::Default, GetDragPad(), false);
    if (mMesh) mMesh->BeginPhaseInSequence();
    ShowRosterLevel(true);
}

void UChallengeEventMenu::ShowCardDetails(const UCharacterCardData& Card) {
    SetShardInfo(Card.Shards, Card.ShardsToNextStar);
    SetStatInfo(Card.ThreatValue);
    // A rating of 0 marks a card the player does not own. Such a card shows its starting stars
    // instead: StarRating 0 with StartingStarLevel 2 gives 2 stars and a false owned flag.
    const bool bOwned = Card.StarRating >= 1;
    SetStarInfo(bOwned ? Card.StarRating : Card.StartingStarLevel, bOwned);
    SetTier(Card.CharacterTier);

    UMaterialInterface* Material = nullptr;
    if (const UUIAssetManager* Assets = GetUIAssetManager()) {
        Material = Assets->GetCharacterClassMaterial(Card.CharacterTier);
        // Only a dynamic instance can have its texture parameter set at run time, so a plain
        // material is wrapped in a new instance first. Without an asset manager or a material for
        // the tier, SetClassInfo receives null but still gets the class name.
        auto* Dynamic = Cast<UMaterialInstanceDynamic>(Material);
        if (!Dynamic && Material) Dynamic = UMaterialInstanceDynamic::Create(Material, this);
        if (Dynamic) {
            Dynamic->SetTextureParameterValue("Icon", Assets->GetCharacterClassImage(Card.CharacterClass));
            Material = Dynamic;
        }
    }
    SetClassInfo(Material, FText::FromString(GetEnumValueName(Card.CharacterClass)));
}

void UChallengeEventMenu::UpdateTimer() {
    FTimespan Remaining = mData ? mData->EventExpiration - GetOrvexServerTime() : FTimespan();
    // Less than a second, negative spans included, counts as zero: 0.4 seconds left and 30 seconds
    // past the end both show zero. The display can therefore reach zero shortly before HasEnded
    // turns true.
    if (Remaining < FTimespan::FromSeconds(1)) Remaining = FTimespan();
    SetTimer(Remaining);
    // At the event's end the menu loads what runs now, once for each end, so that a menu left open across the turn
    // offers the next event rather than battles that the back end no longer starts.
    if (!HasEnded() || bRefreshingOnlineData || IsClosing()) return;
    const FDateTime Ends = mData->EventExpiration;
    // The exchange stores this end and returns the one stored before. The first tick past the end
    // finds them different and reloads; the next tick finds them equal and does nothing, even if
    // that reload failed. Data with a later end arms the check again.
    if (Ends != FDateTime() && std::exchange(m_RefreshedForEnd, Ends) != Ends) RefreshOnlineData();
}

// Gives false while the server clock is unknown, so an unreliable time neither triggers a reload
// nor blocks a click. The exact moment of expiration already counts as ended.
bool UChallengeEventMenu::HasEnded() const {
    bool bClockKnown = false;
    const FDateTime Now = GetOrvexServerTime(&bClockKnown);
    return mData && bClockKnown && Now >= mData->EventExpiration;
}

void UChallengeEventMenu::DifficultyClicked(UChallengeDifficultyData* Difficulty) {
    // The end is tested here as well because a click can arrive between two timer ticks.
    if (!Difficulty || !mData || HasEnded()) return;
    if (Difficulty->NumCompletionsAvailable <= 0) return OfferMoreRuns(*Difficulty);

    auto* State = NewObject<UPreFightMenuCachedState_Challenge>();
    State->ChallengeID = mData->ChallengeID;
    State->Difficulty = static_cast<EDifficulty>(Difficulty->Difficulty);
    // The difficulty's number is also its index in DifficultyData. If nothing is found there, the
    // state goes on without a battle name or index from the event.
    if (const UChallengeDifficultyData* Entry = ValueAt(mData->DifficultyData, Difficulty->Difficulty).Get()) {
        State->BattleName = Entry->BattleName;
        State->BattleIndex = Entry->BattleIndex;
    }
    GetMenuManager()->TransitionToMenuWithState(EMenuType::EMT_PreFightMenu, State, true);
}

// Reads mData without a test and relies on DifficultyClicked having made it.
void UChallengeEventMenu::OfferMoreRuns(const UChallengeDifficultyData& Difficulty) {
    auto* Popup =
        GetPopupManager()->CreatePopupAs<UChallengeBuyCompletionsPopup>(EPopupType::EPT_ChallengeBuyCompletionsPopup);
    if (!Popup) return;
    const FChallengeGlobalData& Settings =
        GetTalvornGameInstance()->m_OnlineGameDataManager->GetGlobalGameData().ChallengeData;

    auto* Data = NewObject<UChallengeBuyCompletionsPopupData>(Popup);
    Data->ChallengeID = mData->ChallengeID;
    Data->Difficulty = static_cast<EDifficulty>(Difficulty.Difficulty);
    Data->MaxDailyRefills = Settings.CompletionResetsPerDay;
    // The number of refills already bought also selects the next price. With 3 resets a day and 1
    // bought, 2 remain and the cost at index 1 applies. If the list has no such entry, RefillPrice
    // is not set here.
    Data->NumDailyRefillsAvailable = Data->MaxDailyRefills - Difficulty.NumCompletionRefillsPurchased;
    if (const FCurrencyAmount* Cost = FindAt(Settings.CompletionResetCosts, Difficulty.NumCompletionRefillsPurchased)) {
        Data->RefillPrice = NewObject<UCurrencyPrice>(Popup);
        Data->RefillPrice->CurrencyType = Cost->CurrencyType;
        Data->RefillPrice->Amount = Cost->Amount;
    }
    Popup->SetData(Data);
    // A purchase brings more runs, which the event shows at once.
    Popup->OnFinished = {this, &ThisClass::RefreshOnlineData};
    GetPopupManager()->AddPopupToQueue(Popup);
}

void UChallengeEventMenu::OnBuildOffComplete() {
    // Undoes what ShowFeaturedCharacter set up, and returns the camera to its default, before the
    // base class completes the build-off.
    if (mMesh) Destroy3DCharacter(std::exchange(mMesh, nullptr));
    ShowRosterLevel(false);
    if (const UWorld* World = GetWorld()) {
        if (auto* Frontend = World->GetAuthGameMode<AFrontendGameMode>()) {
            Frontend->SwitchToCamera(EFrontendCameraType::Default);
        }
    }
    Super::OnBuildOffComplete();
}

void UChallengeEventMenu::ShowRosterLevel(bool bShow) const {
    const UWorld* World = GetWorld();
    // Does nothing when there is no world or when the level's script actor is of another class.
    if (auto* Level = World ? Cast<ABaseLevelScriptActor>(World->GetLevelScriptActor()) : nullptr) {
        Level->ShowRosterLevel(bShow);
    }
}
