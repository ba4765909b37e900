-- Experience consumables and account experience, a league mercenary and a raid enemy's tactics.
local ui = require "UI.Theme"
local S = require "UI.Store.Samples"

return require "UI.Showcase.Page" {
  Title = "Experience and league",
  Body = ui.Row { Spacing = ui.Space.XL,
    ui.Wrap { "Experience", Fill = 1 },
    ui.Column { Fill = 1, Spacing = ui.Space.M, ui.Wrap { "League" }, ui.Column { "Tactics" } },
  },
  Fill = function(self)
    local capsule = NewObject(self, { Class = "UXPCardData", CharacterClass = "Magic", AmountType = "Large",
      XPAmount = 2500, bShowQuantity = true, Quantity = 3 })
    S.Add(self, "Experience", "/Game/UI/Items/XPCard", capsule)
    S.Add(self, "Experience", "/Game/UI/Items/PlayerXPCard", NewObject(self, { Class = "UPlayerXPCardData", Amount = 150 }))
    S.Add(self, "Experience", "/Game/UI/Items/XPConsumableContainer", NewObject(self, {
      Class = "UXPConsumableContainerData", IsSelected = true,
      cardData = { Class = "UXPCardData", CharacterClass = "Might", AmountType = "Small", XPAmount = 300 } }))
    local listed = S.Add(self, "Experience", "/Game/UI/Entries/XPConsumableEntry",
      NewObject(self, { Class = "UXPConsumableEntryData", XPCardData = capsule }))
    listed.OnEntryClickedCallback:Add(self, function(_, entry)
      self:Tell(entry:IsChecked() and "the capsule, ticked" or "the capsule, not ticked")
    end)

    S.Add(self, "League", "/Game/UI/Items/MercenaryCard", NewObject(self, { Class = "UCharacterCardData",
      Name = "Solenne_A", BaseCharacterName = "Solenne", CharacterTier = "Gold", ThreatValue = 1450, StarRating = 3 }))
    local tactics = S.Add(self, "League", "/Game/UI/Entries/TacticsCard")
    tactics.Name:SetText "Shield Wall"
    tactics.OnTacticsClickedCallback:Add(self, function() self:Tell "the Shield Wall tactic" end)
    S.Add(self, "Tactics", "/Game/UI/Entries/TacticEntry"):SetTacticData { Name = "Shield Wall",
      Description = "Blocks take no chip damage.", ActivationCharacterType = "Might", State = "NewlyActivated", Level = 2 }
  end,
}
