#pragma once

#include "UI/Framework/MenuTypes.h"

#include <memory>

class FOrvexRequestEntry;

class UGenericPopup;
class UItemData;
class UPopupBase;
class UTalvornGameInstance;

struct FPopupTableRow {
    DECLARE_STRUCT(FPopupTableRow)
    EPopupType PopupType = EPopupType::EPT_None;
    TAssetSubclassOf<UPopupBase> PopupAsset;
};

struct FPopupInfo {
    TAssetSubclassOf<UPopupBase> AssetRef;
};

/// Shows popups one at a time from a queue, with at most one high-priority popup over them, and gates the menus while
/// any is up. Whatever creates a popup gives null when its class is missing.
class UPopupManager : public UObject {
    DECLARE_CLASS(UPopupManager, UObject)
public:
    /// From here on failed requests reach this manager alone.
    void Init(UTalvornGameInstance* InOwningGameInstance);

    /// Does not show it.
    UPopupBase* CreatePopup(EPopupType PopupType);
    template <class T>
    T* CreatePopupAs(EPopupType PopupType) {
        return Cast<T>(CreatePopup(PopupType));
    }
    /// Ignores null.
    void AddPopupToQueue(UPopupBase* NewPop);
    void ShowHighPriorityPopup(UPopupBase* highPriorityPop);
    /// Shows the front of the queue.
    void AdvanceToNextPopup();
    /// Forgets the front of the queue, which has closed, and shows the next.
    void PopCurrentPopup();
    /// Drops the waiting popups and closes the shown one without a fade.
    void ClearPopupQueue();
    /// Drops every popup, the high-priority one too, without a build-off or a callback.
    void ResetQueue();

    /// The first is on screen.
    const std::vector<TObjectPtr<UPopupBase>>& GetPopupQueue() const { return PopupQueue; }
    UPopupBase* GetHighPriorityPopup() const { return HighPriorityPopup; }
    /// The popup in front: the high-priority one over the queue's, or null.
    UPopupBase* GetTopPopup() const { return HighPriorityPopup ? HighPriorityPopup.Get() : GetFrontPopup(); }

    // Each of these queues its popup. Empty button texts become "OK", "Yes" and "No".
    UPopupBase* ShowOKPopup(const FText& Title, const FText& Message, const FText& ButtonText = {});
    UPopupBase* ShowOKPopupWithCallback(const FText& Title, const FText& Message, FSimpleDelegate OnResponse,
                                        const FText& ButtonText = {});
    /// OnResponse runs for "Yes" only.
    UPopupBase* ShowYesNoPopup(const FText& Title, const FText& Message, FSimpleDelegate OnResponse,
                               const FText& YesText = {}, const FText& NoText = {});
    /// The winnings of a simulated battle.
    UPopupBase* ShowMatchResultsPopup(const std::vector<TObjectPtr<UItemData>>& Rewards);

    /// Shows the server error popup, or lets the request fail when another popup is up.
    void OnServerError(std::shared_ptr<FOrvexRequestEntry> Request);

    /// False when the queue's first popup or a high-priority one comes up, and true when it is over.
    TEvent<bool, const FString&> OnPopupOnScreen;

    FString PopupDataTablePath;

private:
    UPopupBase* GetFrontPopup() const;
    void OnHighPriorityPopupClosed(const UPopupBase* Popup);
    UGenericPopup* CreateGenericPopup(EPopupType Type, const FText& Title, const FText& Message,
                                      const FText& Button1Text, const FText& Button2Text);
    void SetFrontPopupCovered(bool bCovered);

    FDelegateHandle ServerErrorHandle;
    TWeakObjectPtr<UTalvornGameInstance> OwningGameInstance;
    std::array<FPopupInfo, static_cast<size_t>(EPopupType::EPT_Max)> PopupInfos;
    std::vector<TObjectPtr<UPopupBase>> PopupQueue;
    TObjectPtr<UPopupBase> HighPriorityPopup;
};
