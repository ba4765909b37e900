#pragma once

#include "OnlineData/LeagueMenuData.h"
#include "UI/Frontend/Popups/CommonPopup.h"

class UButton;
class ULeagueIconPopupIconContainer;
class UPriceTag;

/// Offers the icons of the league icon folder; a tap lights one, a second tap on it unlights it, and confirming hands
/// the lit one to the opener.
class ULeagueIconPopup : public UCommonPopup {
    DECLARE_CLASS(ULeagueIconPopup, UCommonPopup)
public:
    /// The names of the folder's textures, in the order they are listed.
    static std::vector<FName> GatherIconNames();

    void ConfirmClick();
    FName GetCurrentIconName() const { return CurrentIconName; }

    TDelegate<void(FName)> IconSelectedCallback;
    TSubclassOf<UPriceTag> PriceTagBluePrint;
    TSubclassOf<ULeagueIconPopupIconContainer> LeagueIconPopupIconContainerBluePrint;
    TObjectPtr<UButton> ConfirmButton;
    TObjectPtr<UPanelWidget> IconContainer;

protected:
    void NativeConstruct() override;
    void LoadMenuData() override;

private:
    void OnIconClicked(FName IconName);
    void ShowHighlights();

    FLeagueIconPopupData PopupData;
    FName CurrentIconName;
};
