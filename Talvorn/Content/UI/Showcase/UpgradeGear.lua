-- Gear: cards, the upgrade menu's slots and list, and the roster's entries.
local ui = require "UI.Theme"
local S = require "UI.Store.Samples"

return require "UI.Showcase.Page" {
  Title = "Gear",
  Body = ui.Row { Spacing = ui.Space.XL,
    ui.Column { Fill = 1, Spacing = ui.Space.M, ui.Wrap { "Tiles" }, ui.Column { "Rows" } },
    ui.Wrap { "Roster", Fill = 1 },
  },
  Fill = function(self)
    local helm = S.Gear("Amarael_A_Head_Epic", 12, { bNew = true })
    local plate = S.Gear("Solenne_A_Torso_Legendary", 60)
    plate.randomEffects = helm.coreEffects
    S.Add(self, "Tiles", "/Game/UI/Items/GearCard", helm)
    S.Add(self, "Tiles", "/Game/UI/Items/GearCard", plate)
    S.Add(self, "Tiles", "/Game/UI/Items/GearCard", S.Gear("Pirouel_A_Arms_Common", 1))

    local slotted = S.Add(self, "Tiles", "/Game/UI/Gear/Slot",
      NewObject(self, { Class = "UGearSlotData", SlotType = "Head", gearCardData = helm }))
    slotted:SetState "Slotted"
    slotted:SetNotification(true, 2)
    slotted.OnSlotClickedCallback:Add(self, function(_, slot) self:Tell("the " .. slot .. " slot") end)
    local empty = S.Add(self, "Tiles", "/Game/UI/Gear/Slot", NewObject(self, { Class = "UGearSlotData", SlotType = "Legs" }))
    empty:SetState "Empty"
    empty:SetAvailableGear(true)

    local row = S.Add(self, "Rows", "/Game/UI/Gear/ListItem", helm)
    row.OnItemClickedCallback:Add(self, function() self:Tell "the helm's row" end)
    local entry = S.Add(self, "Roster", "/Game/UI/Items/GearRosterContainer",
      NewObject(self, { Class = "UGearRosterContainerData", cardData = plate, ShowEffects = true, IsSelected = true }))
    entry.OnItemClickedCallback:Add(self, function(_, item)
      self:Tell(item:GetData().IsSelected and "the plate, selected" or "the plate, not selected")
    end)
    S.Add(self, "Roster", "/Game/UI/Gear/CommittedEntry", NewObject(self, { Class = "UGearRosterContainerData", cardData = helm }))
  end,
}
