#pragma once

#include "UI/Frontend/Popups/CommonPopup.h"

#include <memory>

class FOrvexRequestEntry;
class UButton;
class UQuorlTextWidget;

DECLARE_ENUM(EServerErrorPopupType, RestartApp, ExitApp, OpenAppStore, RetryRequest);

/// What the player is told about a failed request, and what its one button does.
struct FServerErrorInfo {
    FText Title;
    FText Description;
    FText ButtonText;
    EServerErrorPopupType Action = EServerErrorPopupType::RetryRequest;
};

/// Tells the player of a failed request, which the back-end plug-in holds until the player has chosen what to do.
class UServerErrorPopup : public UCommonPopup {
    DECLARE_CLASS(UServerErrorPopup, UCommonPopup)
public:
    /// These two also serve the blocking alert that stands in for the popup during start-up.
    /// Opens `AppStoreURL` through the platform, with what may not stand in an address escaped.
    static void OpenAppStorePage();
    static FServerErrorInfo GetServerErrorInfo(const UTalvornGameInstance* GameInstance,
                                               const std::shared_ptr<FOrvexRequestEntry>& Request);
    static void PerformAction(UTalvornGameInstance* GameInstance, std::shared_ptr<FOrvexRequestEntry> Request,
                              EServerErrorPopupType Action);

    void SetRequest(std::shared_ptr<FOrvexRequestEntry> Request) { m_Request = std::move(Request); }
    /// Lets the request fail, without the popup's action.
    void Discard() override;

    void OnCloseClick() { CloseMenu(); }

    SCRIPT_EVENT(SetButtonText, void(EServerErrorPopupType type));

    /// The application's page in the platform's store.
    FString AppStoreURL;

protected:
    void NativeConstruct() override;

private:
    TObjectPtr<UButton> mCloseBtn;
    TObjectPtr<UQuorlTextWidget> mDescTxt;
    std::shared_ptr<FOrvexRequestEntry> m_Request;
};
