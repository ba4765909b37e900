/*
 * Lets the player choose a league icon. The local icon names are sent out with the data request,
 * and the reply supplies the names shown and the one selected at the start. Clicks only move
 * CurrentIconName and the highlight; the choice reaches the callback on confirming.
 */
#include "UI/Frontend/Popups/LeagueIconPopup.h"

#include "App/TalvornGameInstance.h"
#include "OnlineData/OnlineGameData.h"
#include "UI/Button.h"
#include "UI/Frontend/Components/LeagueWidgets.h"
#include "UI/Frontend/Components/PriceTag.h"
#include "UI/Panels.h"

REFLECT(ULeagueIconPopup) {
    FIELDS(PriceTagBluePrint, LeagueIconPopupIconContainerBluePrint, ConfirmButton, IconContainer);
    FUNCTIONS(ConfirmClick, GetCurrentIconName);
}

std::vector<FName> ULeagueIconPopup::GatherIconNames() {
    return LeagueIcons::ListNames();
}

void ULeagueIconPopup::LoadMenuData() {
    FLeagueIconPopupData Data;
    Data.IconNames = GatherIconNames();
    GetOnlineGameData()->GetLeagueIconPopupData(Data, {this, [this](bool bSuccess, const FLeagueIconPopupData& Got) {
                                                           // On failure PopupData keeps its earlier content and
                                                           // the popup is reported as not ready.
                                                           if (bSuccess) PopupData = Got;
                                                           OnMenuDataReady(bSuccess);
                                                       }});
}

void ULeagueIconPopup::NativeConstruct() {
    Super::NativeConstruct();
    if (ConfirmButton) {
        // Dropping this object's earlier bindings first keeps a second construction from making
        // one click confirm twice.
        ConfirmButton->OnClicked.RemoveAll(this);
        ConfirmButton->OnClicked.Add(this, &ThisClass::ConfirmClick);
    }
    if (IconContainer) {
        IconContainer->ClearChildren();
        for (const FName& Name : PopupData.IconNames) {
            auto* Icon = LeagueIconPopupIconContainerBluePrint
                             ? CreateWidget<ULeagueIconPopupIconContainer>(GetTalvornGameInstance(),
                                                                           LeagueIconPopupIconContainerBluePrint.Get())
                             : nullptr;
            // Without a blueprint, or once a widget cannot be created, the rest of the names are
            // not tried.
            if (!Icon) break;
            Icon->SetIconName(Name);
            Icon->ClickDelegate = {this, &ThisClass::OnIconClicked};
            IconContainer->AddChild(Icon);
        }
    }
    CurrentIconName = PopupData.selectedIconName;
    ShowHighlights();
    PostAddedToViewport();
}

void ULeagueIconPopup::OnIconClicked(FName IconName) {
    // Clicking the selected icon again clears the choice; clicking another one moves it there.
    CurrentIconName = IconName == CurrentIconName ? FName() : IconName;
    ShowHighlights();
}

void ULeagueIconPopup::ShowHighlights() {
    if (!IconContainer) return;
    for (UWidget* Child : IconContainer->GetAllChildren()) {
        // The test for None keeps an icon without a name from lighting up while nothing is
        // selected.
        if (auto* Icon = Cast<ULeagueIconPopupIconContainer>(Child))
            Icon->SetHighlighted(Icon->GetIconName() == CurrentIconName && !CurrentIconName.IsNone());
    }
}

void ULeagueIconPopup::ConfirmClick() {
    // With nothing selected the popup closes without calling back, so the callback never receives
    // an empty name.
    if (!CurrentIconName.IsNone()) IconSelectedCallback.ExecuteIfBound(CurrentIconName);
    CloseMenu();
}
