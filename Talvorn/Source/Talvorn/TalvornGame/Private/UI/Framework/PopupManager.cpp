/*
 * Shows popups one at a time from a queue, with room for one high-priority popup above it. The
 * front of the queue is the popup on screen, and it stays in the queue until its build-off
 * completes; PopCurrentPopup then removes it and AdvanceToNextPopup starts the one behind.
 * OnPopupOnScreen sends false when the queue gets its first popup and true when it runs empty, and
 * the high-priority popup sends its own pair. The ready-made popups at the end build their data
 * and mostly go through the same queue.
 */
#include "UI/Framework/PopupManager.h"

#include "Analytics/AnalyticsManager.h"
#include "App/TalvornGameInstance.h"
#include "Catalogue/ItemData.h"
#include "GameConstants.h"
#include "Object/DataTable.h"
#include "OrvexIntegration.h"
#include "UI/Frontend/Popups/GenericPopup.h"
#include "UI/Frontend/Popups/MatchResultsPopup.h"
#include "UI/Frontend/Popups/ServerErrorPopup.h"
#include "World/Engine.h"

#include <utility>

using enum EPopupType;

namespace {

FText OrGeneralText(const FText& Given, FName Key) {
    // A caller's blank text, spaces included, falls back to the general table, so a button does
    // not lose its label.
    return Given.IsEmptyOrWhitespace() ? GetGameText(TextTable::General, Key) : Given;
}

}  // namespace

void UPopupManager::Init(UTalvornGameInstance* InOwningGameInstance) {
    OwningGameInstance = InOwningGameInstance;
    if (const UDataTable* Table = PopupDataTablePath.empty() ? nullptr : LoadAsset<UDataTable>(PopupDataTablePath)) {
        for (const FPopupTableRow* Row : Table->GetAllRows<FPopupTableRow>()) {
            // The type is used as an array index, so a row whose type is not below EPT_Max is
            // passed over.
            if (Row->PopupType < EPT_Max) PopupInfos[EnumIndex(Row->PopupType)].AssetRef = Row->PopupAsset;
        }
    }
    auto& OnRequestFailed = UOrvexIntegration::Get().RequestFailedEvent;
    // This drops every listener of the event, not only this manager's, so a second Init leaves a
    // single handler. Anything else that listens has to be added after it.
    OnRequestFailed.Clear();
    ServerErrorHandle = OnRequestFailed.Add(this, &UPopupManager::OnServerError);

    // The old level's popups go with it, and nothing may wait behind a popup that is no longer there.
    GEngine->OnPreLoadMap.RemoveAll(this);
    GEngine->OnPreLoadMap.Add(this, [this](const FString&) { ResetQueue(); });
}

UPopupBase* UPopupManager::CreatePopup(EPopupType PopupType) {
    if (PopupType >= EPT_Max) return nullptr;
    // The class is loaded on the spot, so the first popup of a type can make the caller wait for
    // its asset.
    auto* Popup =
        CreateWidget<UPopupBase>(OwningGameInstance, PopupInfos[EnumIndex(PopupType)].AssetRef.LoadSynchronous());
    if (!Popup) LogWarning("There is no popup class for {}", EnumName(PopupType));
    if (const UTalvornGameInstance* Game = UTalvornGameInstance::Get(); Game && Game->m_AnalyticsManager)
        Game->m_AnalyticsManager->m_LastPopup = PopupType;
    return Popup;
}

// ---- The queue

UPopupBase* UPopupManager::GetFrontPopup() const {
    return PopupQueue.empty() ? nullptr : PopupQueue.front().Get();
}

// Null is ignored, which lets the ready-made popups pass on a failed creation unchecked.
void UPopupManager::AddPopupToQueue(UPopupBase* NewPop) {
    if (!NewPop) return;
    PopupQueue.emplace_back(NewPop);
    // Something is already on screen; the new popup gets its turn from PopCurrentPopup.
    if (PopupQueue.size() > 1) return;
    // The menus are gated first, since a popup that fails to load is over before showing it returns.
    OnPopupOnScreen.Broadcast(false, InputGate::PopupOnScreen);
    AdvanceToNextPopup();
}

void UPopupManager::AdvanceToNextPopup() {
    UPopupBase* Front = GetFrontPopup();
    if (!Front) return;
    // One that was closed while it waited has no build-off left to report.
    if (Front->IsClosing() && !Front->IsLive()) return PopCurrentPopup();
    // Bound before InitMenu, so that a popup that ends during its own start still moves the queue
    // on.
    Front->BuildOffCompleteDelegate = {this, &UPopupManager::PopCurrentPopup};
    Front->InitMenu(EMenuType::EMT_None, nullptr);
}

void UPopupManager::PopCurrentPopup() {
    if (PopupQueue.empty()) return;
    PopupQueue.erase(PopupQueue.begin());
    if (PopupQueue.empty()) {
        OnPopupOnScreen.Broadcast(true, InputGate::PopupOnScreen);
    } else {
        // The two methods call each other until a popup can be shown or the queue is empty, so a
        // run of popups closed while waiting is skipped in one go.
        AdvanceToNextPopup();
    }
}

// Drops the waiting popups and closes the front one in the normal way. With A, B and C queued, the
// queue becomes A alone, B and C are discarded, and A's build-off then empties the queue through
// PopCurrentPopup, which opens the menus again.
void UPopupManager::ClearPopupQueue() {
    UPopupBase* Front = GetFrontPopup();
    if (!Front) return;
    // The queue is swapped before anything is discarded, so the loop walks a list that callbacks
    // cannot change.
    for (UPopupBase* Popup : std::exchange(PopupQueue, {Front})) {
        if (Popup != Front) Popup->Discard();
    }
    // The front popup had its input taken away under the high-priority one and gets it back before
    // it closes.
    if (HighPriorityPopup) SetFrontPopupCovered(false);
    Front->bSkipBuildOffFade = true;
    Front->CloseMenu();
}

// Unlike ClearPopupQueue this waits for no build-off. Both holders are emptied first, and the
// gates that a closing popup would have opened are opened here.
void UPopupManager::ResetQueue() {
    const std::vector<TObjectPtr<UPopupBase>> Dropped = std::exchange(PopupQueue, {});
    if (!Dropped.empty()) OnPopupOnScreen.Broadcast(true, InputGate::PopupOnScreen);
    if (UPopupBase* Popup = std::exchange(HighPriorityPopup, nullptr)) {
        OnPopupOnScreen.Broadcast(true, InputGate::PopupOnScreen);
        Popup->Discard();
    }
    for (UPopupBase* Popup : Dropped) Popup->Discard();
}

// ---- The high-priority popup

void UPopupManager::ShowHighPriorityPopup(UPopupBase* highPriorityPop) {
    if (!highPriorityPop) return;
    HighPriorityPopup = highPriorityPop;
    // The popup is captured, so that when an earlier one finishes late, the comparison in
    // OnHighPriorityPopupClosed leaves a newer one in place.
    highPriorityPop->BuildOffCompleteDelegate = {
        this, [this, highPriorityPop] { OnHighPriorityPopupClosed(highPriorityPop); }};
    highPriorityPop->OnClearQueueRequest = {this, &UPopupManager::ClearPopupQueue};
    OnPopupOnScreen.Broadcast(false, InputGate::PopupOnScreen);
    // The queue's front popup stays where it is but takes no input until the one above it has
    // closed.
    SetFrontPopupCovered(true);
    highPriorityPop->InitMenu(EMenuType::EMT_None, nullptr);
}

void UPopupManager::OnHighPriorityPopupClosed(const UPopupBase* Popup) {
    if (HighPriorityPopup == Popup) HighPriorityPopup = nullptr;
    OnPopupOnScreen.Broadcast(true, InputGate::PopupOnScreen);
    SetFrontPopupCovered(false);
}

void UPopupManager::SetFrontPopupCovered(bool bCovered) {
    if (UPopupBase* Front = GetFrontPopup()) Front->SetInputEnabled(!bCovered, InputGate::PopupOnScreen);
}

// ---- Ready-made popups

void UPopupManager::OnServerError(std::shared_ptr<FOrvexRequestEntry> Request) {
    // An error popup is made only while the queue is empty, so a burst of failed requests does not
    // pile up popups. A request that gets no popup is released from its hold instead.
    auto* Popup = PopupQueue.empty() ? CreatePopupAs<UServerErrorPopup>(EPT_ServerErrorPopup) : nullptr;
    if (!Popup) return UOrvexIntegration::Get().ReleaseHeldRequest(Request);
    Popup->SetRequest(std::move(Request));
    AddPopupToQueue(Popup);
}

UGenericPopup* UPopupManager::CreateGenericPopup(EPopupType Type, const FText& Title, const FText& Message,
                                                 const FText& Button1Text, const FText& Button2Text) {
    auto* Popup = CreatePopupAs<UGenericPopup>(Type);
    if (!Popup) return nullptr;
    // The popup is the outer of its data, which ties the data to the popup it fills.
    auto* Data = NewObject<UGenericPopupData>(Popup);
    Data->Title = Title;
    Data->Message = Message;
    Data->Button1Text = Button1Text;
    Data->Button2Text = Button2Text;
    Popup->SetData(Data);
    return Popup;
}

UPopupBase* UPopupManager::ShowOKPopup(const FText& Title, const FText& Message, const FText& ButtonText) {
    return ShowOKPopupWithCallback(Title, Message, {}, ButtonText);
}

UPopupBase* UPopupManager::ShowOKPopupWithCallback(const FText& Title, const FText& Message, FSimpleDelegate OnResponse,
                                                   const FText& ButtonText) {
    UGenericPopup* Popup =
        CreateGenericPopup(EPT_GenericOKPopup, Title, Message, OrGeneralText(ButtonText, TextKey::OK), {});
    // Bound before the popup is queued, since queueing may show it immediately.
    if (Popup) Popup->Button1Response = std::move(OnResponse);
    AddPopupToQueue(Popup);
    return Popup;
}

UPopupBase* UPopupManager::ShowYesNoPopup(const FText& Title, const FText& Message, FSimpleDelegate OnResponse,
                                          const FText& YesText, const FText& NoText) {
    // No is the first button and Yes the second, so OnResponse goes to Button2Response and runs
    // for Yes only.
    UGenericPopup* Popup = CreateGenericPopup(EPT_GenericYesNoPopup, Title, Message, OrGeneralText(NoText, TextKey::No),
                                              OrGeneralText(YesText, TextKey::Yes));
    if (Popup) Popup->Button2Response = std::move(OnResponse);
    AddPopupToQueue(Popup);
    return Popup;
}

UPopupBase* UPopupManager::ShowMatchResultsPopup(const std::vector<TObjectPtr<UItemData>>& Rewards) {
    auto* Popup = CreatePopupAs<UMatchResultsPopup>(EPT_MatchResultsPopup);
    if (!Popup) return nullptr;
    auto* Results = NewObject<UMatchResultsMenuData>(Popup);
    Results->rewards = Rewards;
    Results->mode = EGameModeType::Resource;
    // The results are always those of a won, simulated resource battle; only the rewards come from
    // the caller.
    Results->bWin = Results->bWasSimlulated = true;
    Popup->SetData(Results);
    AddPopupToQueue(Popup);
    return Popup;
}

REFLECT(FPopupTableRow) {
    FIELDS(PopupType, PopupAsset);
}

REFLECT(UPopupManager) {
    CONFIG("UI");
    FIELDS(PopupDataTablePath, OwningGameInstance, PopupQueue, HighPriorityPopup);
    FUNCTIONS(Init, CreatePopup, AddPopupToQueue, AdvanceToNextPopup, PopCurrentPopup, ClearPopupQueue,
              ShowHighPriorityPopup, ShowOKPopup, ShowYesNoPopup);
}
