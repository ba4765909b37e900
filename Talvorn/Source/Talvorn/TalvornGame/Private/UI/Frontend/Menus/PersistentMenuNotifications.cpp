// The top bar's queue of notifications.

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterLibrary.h"
#include "Core/Containers.h"
#include "GameConstants.h"
#include "OnlineData/MissionMenuData.h"
#include "Progression/AchievementManager.h"
#include "Progression/DailyMissionManager.h"
#include "Progression/RemoteMissionManager.h"
#include "UI/ClearPlace.h"
#include "UI/Framework/MenuManager.h"
#include "UI/Framework/PopupManager.h"
#include "UI/Frontend/Menus/PersistentMenu.h"
#include "UI/GameViewportClient.h"
#include "UI/Services/UIAssetLegends.h"
#include "UI/Services/UIAssetManager.h"
#include "UI/Services/UIUtilities.h"

using enum EPlayerNotificationType;

namespace {

// Leaves charCardData at its default. An announcement about a character has to set it on the
// returned value, as AnnounceCharacterUpgrade does.
FPlayerNotificationData MakeNotification(EPlayerNotificationType Type, FName TitleKey, const FText& Description = {}) {
    FPlayerNotificationData Notification;
    Notification.type = Type;
    Notification.titleTxt = GetGameText(TextTable::PlayerNotifications, TitleKey);
    Notification.descTxt = Description;
    return Notification;
}

}  // namespace

// ---- What is announced

void UPersistentMenu::SubscribeToNotifications() {
    // The valid handle marks the popup subscription as made, so a second call does not add it
    // again. The flag is read from the popup queue first, because a popup may already be up before
    // the first event arrives.
    if (UPopupManager* Popups = GetPopupManager(); Popups && !m_PopupOnScreenHandle.IsValid()) {
        m_bPopupOnScreen = !Popups->GetPopupQueue().empty();
        m_PopupOnScreenHandle = Popups->OnPopupOnScreen.Add(this, [this](bool bOver, const FString&) {
            m_bPopupOnScreen = !bOver;
            // One that is out already goes away, rather than stay under the dim.
            if (m_bPopupOnScreen && m_bNotificationShowing) {
                // Stop the pause timer before closing, or it would run out later and start the
                // closing slide a second time.
                OnPlayerNotificationManuallyDismissedStart();
                OnPlayerNotificationTimeUp();
            }
            // While the old one is still sliding out, m_bNotificationShowing stays true and this
            // does nothing; OnPlayerNotificationSlideClosedFinished goes on from there. When the
            // last popup is over, this call brings out what has waited in the queue.
            if (PrepareNextNotification()) PlayAnimation(mPlayerNotificationSlideOpen);
        });
    }
    UDailyMissionManager* Missions = GetPlayerProfile()->GetDailyMissionManager();
    Missions->m_missionEvent.Add(this, [this, Missions](EDailyMission Mission) {
        EnqueueOrMerge(
            MakeNotification(DailyObjective, "DailyObjectiveCompleted", Missions->GetMissionDescription(Mission)),
            {DailyObjective, AggregateObjectives}, "AggregateObjectivesComplete");
    });
    // Has to follow the subscription above, so that missions completed before this bar was
    // listening reach the handler too.
    Missions->BroadcastPendingCompletions();

    UAchievementManager* Achievements = GetPlayerProfile()->GetAchievementManager();
    Achievements->OnAchievementClaimable.Add(this, [this, Achievements](EAchievement Completed) {
        const FText Description =
            Achievements->GetAchievementDescription(Achievements->GetAchievementRecord(Completed));
        EnqueueOrMerge(MakeNotification(Achievement, "AchievementCompleted", Description),
                       {Achievement, AggregateAchievements}, "AggregateAchievementsComplete");
    });
    // The same order as for the missions: subscribe first, then ask for what is already claimable.
    Achievements->BroadcastClaimableAchievements();

    GetPlayerProfile()->GetRemoteMissionManager()->OnRemoteMissionCompleted.Add(
        this, &UPersistentMenu::AnnounceRemoteMission);
    GetTalvornGameInstance()->m_CharacterLibrary->OnCharacterUpgradeAvailable.Add(
        this,
        [this](const FCharacterBaseStats&, const FCharacterRecord& Record) { AnnounceCharacterUpgrade(Record.ID); });
}

void UPersistentMenu::UnsubscribeFromNotifications() {
    // The exchange empties the handle while removing it, so that SubscribeToNotifications can
    // subscribe to the popups again.
    if (m_PopupOnScreenHandle.IsValid())
        GetPopupManager()->OnPopupOnScreen.Remove(std::exchange(m_PopupOnScreenHandle, {}));
    GetTalvornGameInstance()->m_CharacterLibrary->OnCharacterUpgradeAvailable.RemoveAll(this);
    // The timer calls a method of this widget, so it must not outlive the subscriptions.
    GetTalvornGameInstance()->GetTimerManager().ClearTimer(m_PauseTimer);
    if (const UPlayerProfile* Profile = GetPlayerProfile()) {
        Profile->GetDailyMissionManager()->m_missionEvent.RemoveAll(this);
        Profile->GetAchievementManager()->OnAchievementClaimable.RemoveAll(this);
        Profile->GetRemoteMissionManager()->OnRemoteMissionCompleted.RemoveAll(this);
    }
}

void UPersistentMenu::AnnounceCharacterUpgrade(FName Character) {
    const UCharacterLibrary& Library = *GetTalvornGameInstance()->m_CharacterLibrary;
    UCharacterCardData* Card = Library.GetCharacterCardData(Character, GetPlayerProfile(), {});
    if (!Card) return;

    const UUICharacterAssetLegend* Legend =
        GetTalvornGameInstance()->GetUIAssetMgr()->GetCharacterAssetLegend(Character);
    const FText Name = FText::Format(FText::FromString("{0} {1}"), Legend ? Legend->VariantName : FText(),
                                     Library.GetCharacterDisplayName(Character));
    // A rating below 1 means the character is not owned yet: 0 announces an unlock, 1 or more a
    // star promotion. Both types count towards the same merged notification.
    FPlayerNotificationData Notification = Card->StarRating < 1
                                               ? MakeNotification(CharacterUnlock, "HeroUnlockAvailable", Name)
                                               : MakeNotification(CharacterStarPromote, "StarPromotionAvailable", Name);
    Notification.charCardData = Card;
    EnqueueOrMerge(std::move(Notification), {CharacterUnlock, CharacterStarPromote, AggregateCharacterUpgrades},
                   "AggregateCharacterUpgradesAvailable");
}

// Goes straight to Enqueue, so several finished remote missions are announced one by one and are
// not merged. If the data asset is not found, the title stays empty and the duration is still
// shown.
void UPersistentMenu::AnnounceRemoteMission(const FRemoteMissionSlot& Slot) {
    const URemoteMissionManager& Missions = *GetPlayerProfile()->GetRemoteMissionManager();
    const FText Duration = GetUIUtilities()->GetFormattedTextTimespan(Missions.GetMissionDuration(Slot.MissionID),
                                                                      EQuorlTextFormattingTimespan::Abbreviated);
    const auto* Looks =
        LoadAsset<URemoteMissionDataAsset>(Missions.FindMissionDefinition(Slot.MissionID.ToString()).UIData.ToString());
    const FText Title = Looks ? Looks->Title : FText();
    Enqueue(MakeNotification(RemoteMissionComplete, "RemoteMissionComplete",
                             FText::Format(FText::FromString("{0} - {1}"), Title, Duration)));
}

// ---- The queue

void UPersistentMenu::EnqueueOrMerge(FPlayerNotificationData Single, FTypeList CountedTypes, FName MergedTitleKey) {
    const auto IsCounted = [&](const FPlayerNotificationData& Each) { return HasElement(CountedTypes, Each.type); };
    std::vector<FPlayerNotificationData>& Queue = mPlayerNotificationArr;
    if (std::ranges::count_if(Queue, IsCounted) < 2) return Enqueue(std::move(Single));

    // Start after the front entry, even if it is of a counted type: it may be on the screen, and
    // OnPlayerNotificationSlideClosedFinished erases the front on the assumption that it is the
    // one shown. A count of at least 2 guarantees that begin() + 1 is valid.
    Queue.erase(std::remove_if(Queue.begin() + 1, Queue.end(), IsCounted), Queue.end());
    Enqueue(MakeNotification(*std::rbegin(CountedTypes), MergedTitleKey));
}

void UPersistentMenu::Enqueue(FPlayerNotificationData Notification) {
    mPlayerNotificationArr.push_back(std::move(Notification));
    if (PrepareNextNotification()) PlayAnimation(mPlayerNotificationSlideOpen);
}

// Taking the permission away holds back the next notification but does not close one that is
// already out.
void UPersistentMenu::SetNotificationsAllowed(bool bAllowed) {
    m_bNotificationsAllowed = bAllowed;
    if (PrepareNextNotification()) PlayAnimation(mPlayerNotificationSlideOpen);
}

// Fills the widget from the front of the queue if nothing stands in the way, and returns true when
// the caller must start the opening slide. The entry stays in the queue until its closing slide
// has finished.
bool UPersistentMenu::PrepareNextNotification() {
    if (!m_bNotificationsAllowed || m_bPopupOnScreen || m_bNotificationShowing || mPlayerNotificationArr.empty())
        return false;
    m_bNotificationShowing = true;
    // No clicks while it slides in; OnPlayerNotificationSlideOpenFinished allows them.
    mPlayerNotification->SetClickable(false);
    mPlayerNotification->SetNotificationData(mPlayerNotificationArr.front());
    PlaceNotificationClear();
    return true;
}

// Tries rows from the widget's designed top down to the bottom of the screen and takes the one
// that FindClearPlace picks in view of what the front menu shows.
void UPersistentMenu::PlaceNotificationClear() {
    const UGameViewportClient* Viewport = UGameViewportClient::Get();
    if (!Viewport) return;
    // A negative value means not recorded yet. The designed margin has to be kept apart, because
    // the last line overwrites it and later searches would otherwise start from the previous
    // place.
    if (m_NotificationTop < 0) m_NotificationTop = mPlayerNotification->Margin.Top;
    // It slides in from beyond the right edge, by its own width, and rests against that edge.
    const FVector2D Screen = Viewport->GetViewportSize();
    const float Width = mPlayerNotification->Width;
    const float Height = mPlayerNotification->GetDesiredSize().Y;
    constexpr float Gap = 8;
    std::vector<FRect> Places;
    // With a top of 100, a height of 92 and a screen 400 high, the rows start at 100, 200 and 300;
    // the next would end at 492. The gap also keeps the loop moving when the height is 0.
    for (float Top = m_NotificationTop; Top + Height <= Screen.Y; Top += Height + Gap) {
        Places.push_back({.X = Screen.X - Width, .Y = Top, .Width = Width, .Height = Height});
    }
    // With no row that fits, or no measured height, the margin stays as it is. FindClearPlace then
    // gets at least one place, and its result can be used as an index.
    if (Places.empty() || Height <= 0) return;
    std::vector<FSceneSight> Scene;
    if (const UMenuBase* Menu = GetMenuManager()->GetMenuInFront()) Menu->CollectSceneSights(Scene);
    mPlayerNotification->Margin.Top = Places[FindClearPlace(Places, mPlayerNotification, {}, Scene)].Y;
}

void UPersistentMenu::OnPlayerNotificationSlideOpenFinished() {
    mPlayerNotification->SetClickable(true);
    GetTalvornGameInstance()->GetTimerManager().SetTimer(
        m_PauseTimer, this, &UPersistentMenu::OnPlayerNotificationTimeUp, mPlayerNotificationPauseTimer);
}

// Reached from the pause timer and from the popup handler. The flag and the queue entry are left
// alone until the closing slide ends.
void UPersistentMenu::OnPlayerNotificationTimeUp() {
    mPlayerNotification->SetClickable(false);
    PlayAnimation(mPlayerNotificationSlideClosed);
}

void UPersistentMenu::OnPlayerNotificationManuallyDismissedStart() {
    GetTalvornGameInstance()->GetTimerManager().ClearTimer(m_PauseTimer);
}

void UPersistentMenu::OnPlayerNotificationSlideClosedFinished() {
    // Clearing the flag here makes a second call for the same notification harmless, where it
    // would otherwise erase an entry that was not shown yet. It also has to be false before
    // PrepareNextNotification, which refuses while one is showing. The queue cannot be empty past
    // this line, as the shown entry is still at its front.
    if (!std::exchange(m_bNotificationShowing, false)) return;
    mPlayerNotificationArr.erase(mPlayerNotificationArr.begin());
    if (PrepareNextNotification()) QueueAnimation(mPlayerNotificationSlideOpen);
}
