-- The class in UI/Popups for each popup type.

local popups = {
  EPT_ChallengeBuyCompletionsPopup = "ChallengeBuyCompletionsPopup",
  EPT_EnergyReplenishPopup = "EnergyReplenishPopup",
  EPT_FightModifiersPopup = "FightModifierPopup",
  EPT_MatchResultsPopup = "MatchResultsPopup",
  EPT_PipReplenishPopup = "PipReplenishPopup",
  EPT_ResourceMissionsBuyReplaysPopup = "ResourceMissionsBuyReplaysPopup",
  EPT_BootupLoginPopup = "BootupLoginPopup",
  EPT_ServerErrorPopup = "ServerErrorPopup",
  EPT_GenericOKPopup = "GenericPopup",
  EPT_GenericYesNoPopup = "GenericPopup",
  EPT_StorePopup = "StorePopup",
  EPT_NotEnoughCurrencyPopup = "NotEnoughCurrencyPopup",
  EPT_ModMaterialPopup = "ModMaterialPopup",
  EPT_ItemSelectPopup = "ItemSelectPopup",
  EPT_GearPopup = "GearPopup",
  EPT_SkillUpgradePopup = "SkillUpgradePopup",
  EPT_TalentPopup = "TalentPopup",
  EPT_CommittedXPPopup = "CommittedXPPopup",
  EPT_CommittedGearPopup = "CommittedGearPopup",
  EPT_PlayerIconPopup = "PlayerIconPopup",
  EPT_RemoteMissionConfirmPopup = "RemoteMissionConfirmPopup",
  EPT_LeagueIconPopup = "LeagueIconPopup",
  EPT_RemoteMissionBuyCompletionPopup = "RemoteMissionBuyCompletionPopup",
  EPT_RemoteMissionCompletePopup = "RemoteMissionCompletePopup",
}

local rows = {}
for popup_type, name in pairs(popups) do
  rows[popup_type] = { PopupType = popup_type, PopupAsset = "/Game/UI/Popups/" .. name }
end
return { Class = "UDataTable", RowStruct = "FPopupTableRow", Rows = rows }
