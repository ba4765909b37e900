#pragma once

#include "OnlineData/PreFightMenuData.h"
#include "UI/Framework/MenuBase.h"
#include "UI/Frontend/Components/ArenaWidgets.h"

class UButton;
class UCharacterCard;
class UPanelWidget;

// Menus of the older arena, before the hub. No button leads to them any more.

/// The player's arena fights, a row each. Its data never comes, so it stays loading.
class UDEPRECATED_MPActivityLogMenu : public UMenuBase {
    DECLARE_CLASS(UDEPRECATED_MPActivityLogMenu, UMenuBase)
public:
    void SetReferences(UPanelWidget* activityEntryBox);

    TSubclassOf<UDEPRECATED_MPActivityEntry> ActivityEntryBluePrint;
    TObjectPtr<UPanelWidget> mActivityEntryBox;
    std::vector<FActivityLogEntry> Battles;

protected:
    void LoadMenuData() override;
    void PostAddedToViewport() override;
};

class UMPPreFightMenuCachedState : public UMenuCachedState {
    DECLARE_CLASS(UMPPreFightMenuCachedState, UMenuCachedState)
public:
    FString OpponentAccountID;
};

/// The player's team against one chosen opponent, and a fight against it.
class UDEPRECATED_MPPreFightMenu : public UMenuBase {
    DECLARE_CLASS(UDEPRECATED_MPPreFightMenu, UMenuBase)
public:
    void SetReferences(const std::vector<UCharacterCard*>& playerCharacterCards,
                       const std::vector<UCharacterCard*>& opponentCharacterCards, UButton* fightBtn, UButton* winBtn);
    void OnFightBtnClicked();
    /// The older arena's win without a fight, which the back end never offered.
    void OnWinBtnClicked();

    std::vector<TObjectPtr<UCharacterCard>> mPlayerCards, mOpponentCards;
    std::vector<TObjectPtr<UCharacterCardData>> PlayerClientChars;
    TObjectPtr<UMultiplayerOpponentData> OpponentData;

protected:
    void LoadMenuData() override;
    void PostAddedToViewport() override;

private:
    FString GetOpponentAccountID() const;
};
