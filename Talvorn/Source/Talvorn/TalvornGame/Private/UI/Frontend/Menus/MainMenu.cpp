/*
 * Runs the home screen: it shows the team, the promotions, the challenge event and the badge
 * counts, locks tiles by tutorial progress and server switches, and sends clicks on to other
 * menus. LoadMenuData keeps the reply in mData, which nearly all the rest reads. NativeConstruct
 * subscribes to the progress managers and applies the locks, and OnRefreshOnlineDataComplete fills
 * in the numbers and starts a timer that follows the challenge event. Between refreshes, the
 * manager events keep the counts in mData and on the tiles up to date.
 */
#include "UI/Frontend/Menus/MainMenu.h"

#include "App/TalvornGameInstance.h"
#include "Core/Containers.h"
#include "OnlineData/OnlineGameData.h"
#include "Profile/OnlineGameDataManager.h"
#include "Profile/PlayerProfile.h"
#include "Progression/AchievementManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/InboxManager.h"
#include "Progression/RemoteMissionManager.h"
#include "Progression/TutorialManager.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Frontend/Components/PromotionalTile.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/Image.h"
#include "UI/Services/UIUtilities.h"
#include "UI/Texture.h"
#include "World/World.h"

using enum EMenuType;
using enum EMainMenuButtonLockedState;

REFLECT(UMainMenuTile) {
    FIELDS(MenuType);
}

REFLECT(UMainMenu) {
    FIELDS(mCampaignButton, mRemoteMissionsButton, mResourceMissionsButton, mArenaButton, mStoryButton,
           mChallengesButton, mRosterButton, mStoreButton, mStorePromotionButton, mObjectivesButton, mInboxButton,
           mData);
    FUNCTIONS(ButtonClicked, PromotionalTileClicked, SetChallenge, HandleInboxManagerEvent,
              HandleRemoteMissionManagerEvent, HandleDailyMissionManagerEvent, HandleAchievementManagerEvent,
              FollowChallenge);
}

namespace {

constexpr float ChallengeTimerSeconds = 1.0f;

}  // namespace

void UMainMenu::LoadMenuData() {
    GetOnlineGameData()->GetMainMenuData({this, [this](bool bSuccess, UMainMenuData* Data) {
                                              // A failed load leaves the former data in place, so
                                              // a menu already on screen keeps something to show.
                                              if (bSuccess) mData = Data;
                                              OnMenuDataReady(bSuccess);
                                          }});
}

// The lock rules read mData for the challenge times, so the data has to be loaded before this
// runs.
void UMainMenu::NativeConstruct() {
    Super::NativeConstruct();
    FollowBadges();
    PostAddedToViewport();
    ApplyLockRules();
    ShowTeam();
    // Takes back the currencies that ButtonClicked pushed when the player last left for another
    // menu.
    GetMenuManager()->ClearCurrencyVisibility();
    if (GetTutorialManager()->GetCurrentTutorialType() == ETutorialType::UnlockCharacterFromChest &&
        mStorePromotionButton) {
        mStorePromotionButton->SetState(EPromotionalTileState::Disabled);
    }
}

// Finds the pictures by name, mTeamHero0 to mTeamHero2, and loads each member's portrait by a path
// built from the member's ID. A place without a member, or whose portrait does not load, is
// hidden, so no stale picture is left on show.
void UMainMenu::ShowTeam() {
    const std::vector<FName> Team = GetPlayerProfile()->GetTeam(ETeamType::Singleplayer);
    for (size_t Index = 0; Index < 3; ++Index) {
        auto* Hero = Cast<UImage>(GetWidgetFromName(FName(fmt::format("mTeamHero{}", Index))));
        if (!Hero) continue;
        UTexture2D* Body = nullptr;
        if (Index < Team.size()) {
            const FString Path = fmt::format("/Game/Characters/Portraits/{}_Body_Basic", Team[Index].ToString());
            Body = TAssetPtr<UTexture2D>(Path).LoadSynchronous();
        }
        if (Body) Hero->SetBrushFromTexture(Body);
        Hero->SetShown(Body != nullptr);
    }
}

void UMainMenu::OnRefreshOnlineDataComplete() {
    SetPromotions(mData->PromotionalData);
    // The first promotion gets a tile of its own; without promotional data the tile is given null.
    SetPromotion(mData->PromotionalData ? ValueAt(mData->PromotionalData->Promotions, 0).Get() : nullptr);
    SetNumNewObjectivesMenuItems(mData->NumNewObjectivesMenuItems);
    SetNumNewInboxMenuItems(mData->NumNewInboxMenuItems);
    SetNumCompletedRemoteMissionsPending(mData->NumCompletedRemoteMissionsPending);
    SetNumCharacterShardActionsAvailable(mData->NumRosterActionsAvailable);
    SetButtonLockedState(EMT_MPHubMenu, mData->IsArenaSeasonActive ? Unlocked : ComingSoon);
    SetChallenge(mData->ActiveChallengeData);
    // A refresh may bring another event than the one that the menu was built with.
    if (bRefreshingOnlineData && GetMenuManager()->HasMenu(mChallengesButton->MenuType)) {
        mChallengesButton->SetLockedState(GetChallengeState());
    }
    if (UWorld* World = GetWorld()) {
        World->GetTimerManager().SetTimer(m_ChallengeTimer, this, &ThisClass::FollowChallenge, ChallengeTimerSeconds,
                                          true);
    }
    SetNumStoreNotifications(mData->NumStoreNotifications);
    // An offer of a menu that the game lacks is shown, but leads nowhere.
    if (mStorePromotionButton && !GetMenuManager()->HasMenu(mStorePromotionButton->GetMenuToOpen())) {
        mStorePromotionButton->SetState(EPromotionalTileState::Disabled);
    }
    Super::OnRefreshOnlineDataComplete();
}

// Without a challenge the tile keeps its present picture and text.
void UMainMenu::SetChallenge(UChallengeDataAsset* challengeData) {
    if (!challengeData) return;
    mChallengesButton->SetImage(challengeData->MainMenuImage.LoadSynchronous());
    ShowChallengeTimeLeft();
}

void UMainMenu::ShowChallengeTimeLeft() {
    mChallengesButton->SetDescription(GetUIUtilities()->GetFormattedTextTimespan(
        mData->ActiveChallengeEndTime - GetOrvexServerTime(), EQuorlTextFormattingTimespan::Abbreviated));
}

// Runs once a second. Before the event's end it updates the time left; after the end it asks for
// fresh data, once for that event.
void UMainMenu::FollowChallenge() {
    bool bValid = false;
    const FDateTime Now = GetOrvexServerTime(&bValid);
    // Waits while the server time is not yet valid, as a wrong clock could end the event early. It
    // also keeps still during a refresh or while the menu closes, so no second refresh starts on
    // top of the first.
    if (!bValid || !mData || bRefreshingOnlineData || IsClosing()) return;
    const FDateTime Ends = mData->ActiveChallengeEndTime;
    if (Now < Ends) {
        if (mData->ActiveChallengeData) ShowChallengeTimeLeft();
        return;
    }
    // A default end time means that there is no event. The exchange remembers the end that was
    // already handled: the first tick after it stores the value and refreshes, and the next tick
    // finds the same value and returns. An event with another end time passes again.
    if (Ends == FDateTime() || std::exchange(m_RefreshedForChallengeEnd, Ends) == Ends) return;
    RefreshOnlineData();
}

// ---- Leaving

void UMainMenu::ButtonClicked(EMenuType InMenuType) {
    UMenuManager& Menus = *GetMenuManager();
    // Cases that break share the plain transition at the end, after pushing the currency that the
    // target menu should show. Cases that return have made their own transition, or want none.
    switch (InMenuType) {
        case EMT_None: return;
        case EMT_CampaignMenu:
        case EMT_ObjectivesMenu:
        case EMT_ResourceMissionsMenu: Menus.PushCurrencyVisibility(ECurrencyType::SimKey); break;
        case EMT_MPHubMenu: Menus.PushCurrencyVisibility(ECurrencyType::ArenaCurrency); break;
        case EMT_LeagueHubMenu:
            // A player without a league is sent to the introduction instead of the hub.
            return Menus.TransitionToMenu(mData->LeagueID.empty() ? EMT_LeagueIntroMenu : InMenuType);
        case EMT_MainStoreMenu:
            return Menus.TransitionToMenuWithState(InMenuType, NewObject<UMainStoreMenuCachedState>(), true);
        default: break;
    }
    Menus.TransitionToMenu(InMenuType);
}

void UMainMenu::PromotionalTileClicked(EMenuType InMenuType, UMenuCachedState* cachedState) {
    GetMenuManager()->TransitionToMenuWithState(InMenuType, cachedState, true);
}

// ---- Locks

EMainMenuButtonLockedState UMainMenu::GetChallengeState() const {
    // The order of the tests decides: the tutorial lock comes first, then the end, then the start.
    // For an event from 10:00 to 12:00, 9:00 gives ComingSoon, 11:00 Unlocked and 12:00 Locked. At
    // exactly 10:00 it is still ComingSoon, because of the >=.
    if (!GetTutorialManager()->IsMenuUnlocked(EMT_ChallengeEventMenu)) return Locked;
    const FDateTime Now = GetOrvexServerTime();
    if (mData->ActiveChallengeEndTime <= Now) return Locked;
    return mData->ActiveChallengeStartTime >= Now ? ComingSoon : Unlocked;
}

// Apart from the challenge tile, which gets its full state, these rules only close things and
// never open them. They therefore count on tiles that start out open.
void UMainMenu::ApplyLockRules() {
    const UTutorialManager& Tutorials = *GetTutorialManager();
    const FOrvexEnvironment& Environment = GetTalvornGameInstance()->m_OnlineGameDataManager->GetOrvexEnvironment();

    if (!Tutorials.IsCampaignUnlocked()) mCampaignButton->SetLockedState(Locked);
    if (!Tutorials.IsRemoteMissionsUnlocked()) mRemoteMissionsButton->SetLockedState(Locked);
    if (!Tutorials.IsResourceMissionUnlocked()) mResourceMissionsButton->SetLockedState(Locked);
    // The server's switch wins over progress: with the arena disabled, the tile is locked even for
    // a player who has unlocked it. The store follows the same rule below, and takes its promotion
    // tile with it.
    if (Environment.DisableArenaMode || !Tutorials.IsArenaUnlocked()) mArenaButton->SetLockedState(Locked);
    if (!Tutorials.IsStoryUnlocked()) mStoryButton->SetLockedState(Locked);
    mChallengesButton->SetLockedState(GetChallengeState());

    if (!Tutorials.IsRosterUnlocked()) mRosterButton->SetIsEnabled(false);
    if (Environment.DisableAllStores || !Tutorials.IsStoreUnlocked()) {
        mStoreButton->SetIsEnabled(false);
        if (mStorePromotionButton) mStorePromotionButton->SetState(EPromotionalTileState::Disabled);
    }
    if (!Tutorials.IsObjectivesUnlocked()) mObjectivesButton->SetIsEnabled(false);
    if (!Tutorials.IsInboxUnlocked()) mInboxButton->SetIsEnabled(false);

    // Runs after the single rules so that "coming soon" replaces their state on tiles whose menu
    // the game lacks. The league test comes second within the loop, so for that tile the tutorial
    // lock has the last word.
    UComponentBase::ForEachComponentIn(*this, [this](UComponentBase& Component) {
        auto* Tile = Cast<UMainMenuTile>(&Component);
        if (Tile && !GetMenuManager()->HasMenu(Tile->MenuType)) Tile->SetLockedState(ComingSoon);
        // The league's tile has no rule of its own: it opens with the rest, once the tutorials are over.
        if (Tile && Tile->MenuType == EMT_LeagueHubMenu && !GetTutorialManager()->IsMenuUnlocked(EMT_LeagueHubMenu))
            Tile->SetLockedState(Locked);
    });
}

// ---- Badges

void UMainMenu::FollowBadges() {
    const UPlayerProfile& Profile = *GetPlayerProfile();
    Profile.GetInboxManager()->m_inboxEvent.Add(this, &UMainMenu::HandleInboxManagerEvent);
    Profile.GetRemoteMissionManager()->OnRemoteMissionCompleted.Add(this, &UMainMenu::HandleRemoteMissionManagerEvent);
    Profile.GetDailyMissionManager()->m_missionEvent.Add(this, &UMainMenu::HandleDailyMissionManagerEvent);
    Profile.GetAchievementManager()->OnAchievementClaimable.Add(this, &UMainMenu::HandleAchievementManagerEvent);
}

void UMainMenu::HandleInboxManagerEvent(EInboxManagerEvent _event, UBaseMessage*) {
    using enum EInboxManagerEvent;
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    // Only these events change the number of messages. For others the stored count is shown again
    // without asking the manager.
    if (_event == SyncFinished || _event == MessageAdded || _event == MessageRemoved) {
        mData->NumNewInboxMenuItems = Profile->GetInboxManager()->GetNumNewMessages();
    }
    SetNumNewInboxMenuItems(mData->NumNewInboxMenuItems);
}

void UMainMenu::HandleRemoteMissionManagerEvent(const FRemoteMissionSlot&) {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    // The count is asked for anew instead of being raised by one, so a repeated event cannot push
    // it too high.
    mData->NumCompletedRemoteMissionsPending = Profile->GetRemoteMissionManager()->GetNumCompletedMissionsPending();
    SetNumCompletedRemoteMissionsPending(mData->NumCompletedRemoteMissionsPending);
}

void UMainMenu::HandleDailyMissionManagerEvent(EDailyMission) {
    RecountObjectives();
}

void UMainMenu::HandleAchievementManagerEvent(EAchievement) {
    RecountObjectives();
}

// The badge is one sum of two sources, such as 2 missions and 3 achievements making 5. As only the
// total is stored, an event from either source has to count both again.
void UMainMenu::RecountObjectives() {
    const UPlayerProfile* Profile = GetPlayerProfile();
    if (!Profile) return;
    mData->NumNewObjectivesMenuItems = Profile->GetDailyMissionManager()->GetNumClaimableMissions() +
                                       Profile->GetAchievementManager()->GetNumClaimableAchievements();
    SetNumNewObjectivesMenuItems(mData->NumNewObjectivesMenuItems);
}

// ---- Tutorials

UMainMenuTile* UMainMenu::FindTutorialTile(EMenuType TargetMenu) const {
    // Leads from a menu deeper in the game to the tile where the way there begins: editing the
    // team, for example, is reached through the campaign. Null means that no tile is to be pointed
    // out.
    switch (TargetMenu) {
        case EMT_CampaignMenu:
        case EMT_EditTeamMenu:
        case EMT_PreFightMenu: return mCampaignButton;
        case EMT_ChestPurchaseMenu:
        case EMT_MainStoreMenu: return mStoreButton;
        case EMT_CollectionMenu:
        case EMT_UpgradeMenu: return mRosterButton;
        case EMT_ObjectivesMenu: return mObjectivesButton;
        default: return nullptr;
    }
}

void UMainMenu::OnTutorialStateChanged(EMenuType TargetMenu) {
    if (UPersistentMenu* Bar = GetMenuManager()->GetPersistentMenu()) {
        // The player is already home, so the hints on the home and back buttons, such as the one
        // the arena hub turns on, have done their work.
        Bar->SetHomeButtonTutorialCTAState(false);
        Bar->SetBackButtonTutorialCTAState(false);
    }
    if (UMainMenuTile* Tile = FindTutorialTile(TargetMenu)) Tile->SetTutorialCTAState(true);
}
