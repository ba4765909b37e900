/*
 * Turns a failed back-end request into a popup with a title, a text and one action. Classify picks
 * the message and the action from the status and result, GetServerErrorInfo looks up the texts,
 * and NativeConstruct shows them and leaves the action to OnPopupClosed. The popup holds m_Request
 * until then: either PerformAction takes it over or Discard gives it back, and whichever comes
 * first leaves the member null.
 */
#include "UI/Frontend/Popups/ServerErrorPopup.h"

#include "App/TalvornGameInstance.h"
#include "Core/Application.h"
#include "GameConstants.h"
#include "OrvexIntegration.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/QuorlTextWidget.h"

#include <utility>

namespace {

// Both keys belong to the ErrorsAndWarnings table. An entry that gives only its keys, as the
// timeout does, gets a retry and no status in its text.
struct FErrorKind {
    const char* TitleKey;
    const char* DescriptionKey;
    EServerErrorPopupType Action = EServerErrorPopupType::RetryRequest;
    bool bShowsStatus = false;
};

// The first match wins, from the most specific to the most general. A banned account is reported
// as banned even when its status is 500, while 503 without a ban becomes a server error that can
// be retried.
FErrorKind Classify(int32 Status, EOrvexResult Result) {
    using enum EServerErrorPopupType;
    // The back end's own statuses.
    switch (Status) {
        case 471:
        case 474: return {"RebootRequiredTitle", "RebootRequiredDescription", RestartApp};
        case 472: return {"UpdateRequiredTitle", "UpdateRequiredDescriptionIOS", OpenAppStore};
        case 473: return {"DownForMaintenanceTitle", "DownForMaintenanceDescription", ExitApp};
        case 475: return {"SessionOutOfSyncTitle", "SessionOutOfSyncDescription", RestartApp};
        default: break;
    }
    if (Result == EOrvexResult::AccountBanned || Result == EOrvexResult::SessionBanned) {
        return {"AccountBannedTitle", "AccountBannedDescription", ExitApp};
    }
    // GetServerErrorInfo passes -1 when there is no request at all. 504 has to be tested before
    // the 5xx range below, which would claim it too.
    if (Status == -1 || Status == 504) return {"RequestTimeoutTitle", "RequestTimeoutDescription"};
    if (Status >= 500 && Status <= 599) return {"ServerErrorTitle", "ServerErrorDescription", RetryRequest, true};
    return {"UnknownErrorTitle", "UnknownErrorDescription", RetryRequest, true};
}

/// By EServerErrorPopupType.
constexpr const char* ButtonCaptions[] = {"Restart", "Exit", "Update", "Retry"};

/// Percent-encodes the bytes that may not stand in a URL.
FString EscapeUrl(std::string_view Url) {
    // The percent sign is not in this set, so the address must come in unescaped: "%20" would turn
    // into "%2520".
    constexpr std::string_view Punctuation = "!$&'()*+,-./:;=?@_~";
    FString Escaped;
    // Bytes are taken as unsigned because isalnum is undefined for negative values. Characters
    // beyond ASCII are escaped byte by byte, so a UTF-8 "é" becomes "%C3%A9".
    for (const unsigned char Byte : Url) {
        const bool bAllowed = (Byte < 0x80 && std::isalnum(Byte)) || Punctuation.find(Byte) != Punctuation.npos;
        Escaped += bAllowed ? FString(1, Byte) : fmt::format("%{:02X}", Byte);
    }
    return Escaped;
}

}  // namespace

FServerErrorInfo UServerErrorPopup::GetServerErrorInfo(const UTalvornGameInstance* GameInstance,
                                                       const FOrvexRequestEntryPtr& Request) {
    const int32 Status = Request ? Request->GetStatusCode() : -1;
    const FErrorKind Kind = Classify(Status, Request ? Request->ToResponse().Result : EOrvexResult::Unspecified);

    FText Description = GameInstance->GetText(TextTable::ErrorsAndWarnings, Kind.DescriptionKey);
    if (Kind.bShowsStatus) Description = FText::Format(FText::FromString("{0}\nError Code: {1}"), Description, Status);
    // The caption is picked by the number of the action, so ButtonCaptions must stay in the order
    // of EServerErrorPopupType.
    return {
        .Title = GameInstance->GetText(TextTable::ErrorsAndWarnings, Kind.TitleKey),
        .Description = Description,
        .ButtonText = FText::FromString(ButtonCaptions[EnumIndex(Kind.Action)]),
        .Action = Kind.Action,
    };
}

void UServerErrorPopup::PerformAction(UTalvornGameInstance* GameInstance, FOrvexRequestEntryPtr Request,
                                      EServerErrorPopupType Action) {
    switch (Action) {
        case EServerErrorPopupType::RestartApp:
            UOrvexIntegration::Get().ReleaseHeldRequest(std::move(Request));
            GameInstance->RestartGame();
            break;
        // The store page is opened first and the app then exits through the next case.
        case EServerErrorPopupType::OpenAppStore: OpenAppStorePage(); [[fallthrough]];
        case EServerErrorPopupType::ExitApp: FApp::RequestExit(); break;
        case EServerErrorPopupType::RetryRequest: UOrvexIntegration::Get().RetryRequest(std::move(Request)); break;
    }
}

void UServerErrorPopup::NativeConstruct() {
    const FServerErrorInfo Info = GetServerErrorInfo(GetTalvornGameInstance(), m_Request);
    mCloseBtn->OnClicked.Add(this, &UServerErrorPopup::OnCloseClick);
    SetTitle(Info.Title);
    mDescTxt->SetText(Info.Description);
    SetButtonText(Info.Action);
    // The action is captured by value because Info is gone when the callback runs. The exchange
    // empties m_Request, so a later Discard has nothing left to release.
    OnPopupClosed = {this, [this, Action = Info.Action] {
                         PerformAction(GetTalvornGameInstance(), std::exchange(m_Request, nullptr), Action);
                     }};
    Super::NativeConstruct();
}

void UServerErrorPopup::Discard() {
    Super::Discard();
    // A popup discarded before its closing callback ran still holds the request, which has to be
    // given back here.
    if (m_Request) UOrvexIntegration::Get().ReleaseHeldRequest(std::exchange(m_Request, nullptr));
}

void UServerErrorPopup::OpenAppStorePage() {
    // The address is read from the class defaults, so a value set on a single popup has no effect.
    GetPlatformServices().OpenUrl(EscapeUrl(GetDefault<UServerErrorPopup>()->AppStoreURL));
}

REFLECT(UServerErrorPopup) {
    CONFIG("Game");
    FIELDS(AppStoreURL, mCloseBtn, mDescTxt);
    FUNCTIONS(OnCloseClick);
}
