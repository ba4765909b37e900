#pragma once

#include "GameEnums.h"

DECLARE_ENUM(EPopupType, EPT_None, EPT_EnergyReplenishPopup, EPT_FightModifiersPopup, EPT_GearPopup, EPT_GenericOKPopup,
             EPT_GenericYesNoPopup, EPT_ItemSelectPopup, EPT_LeagueIconPopup, EPT_MatchResultsPopup,
             EPT_NotEnoughCurrencyPopup, EPT_PipReplenishPopup, EPT_PlayerIconPopup, EPT_RemoteMissionCompletePopup,
             EPT_RemoteMissionConfirmPopup, EPT_RemoteMissionBuyCompletionPopup, EPT_ResourceMissionsBuyReplaysPopup,
             EPT_SkillUpgradePopup, EPT_StorePopup, EPT_TalentPopup, EPT_ServerErrorPopup, EPT_CommittedGearPopup,
             EPT_CommittedXPPopup, EPT_BootupLoginPopup, EPT_ModMaterialPopup, EPT_ChallengeBuyCompletionsPopup,
             EPT_Max);

/// Where a menu stands in its life. Closing is final.
DECLARE_ENUM(EMenuBuildState, None, Initialised, Shown, ContentAdded = 5, BuildingOn, Ready, Closing);

/// The z-orders of the viewport.
namespace UILayer {
inline constexpr int32 HUD = 0;
inline constexpr int32 Menu = 1;
inline constexpr int32 Popup = 4;
inline constexpr int32 TutorialPopup = 5;
inline constexpr int32 LoadingOverlay = 6;
inline constexpr int32 TravelFade = 7;
}  // namespace UILayer

/// The framework's own reasons why a menu takes no touches.
namespace InputGate {
inline constexpr const char* BuildingOn = "Menu Building On";
inline constexpr const char* BuildingOff = "Menu Building Off";
inline constexpr const char* Refreshing = "Refreshing Online Data";
inline constexpr const char* PopupOnScreen = "PopupOnScreen";
/// Taken by the reward menu, through the menu manager's broadcast, while its rewards play.
inline constexpr const char* RewardsAnim = "THE REWARDS ANIM";
}  // namespace InputGate

/// The base of what a menu is opened with, and finds again when the player comes back to it.
class UMenuCachedState : public UObject {
    DECLARE_CLASS(UMenuCachedState, UObject)
};
