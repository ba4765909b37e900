-- What effects say: plain, before an upgrade, rerollable, as gear-set bonuses, and what a chest may hold.
local ui = require "UI.Theme"
local S = require "UI.Store.Samples"

return require "UI.Showcase.Page" {
  Title = "Effects",
  Body = ui.Row { Spacing = ui.Space.XL,
    ui.Column { "Effects", Fill = 1, Spacing = ui.Space.S },
    ui.Column { "Contents", Fill = 1, Spacing = ui.Space.L },
  },
  Fill = function(self)
    local helm = S.Gear("Amarael_A_Head_Epic", 12)
    local plate = S.Gear("Solenne_A_Torso_Legendary", 60)
    local effect = helm.coreEffects[1]
    S.Add(self, "Effects", "/Game/UI/Gear/EffectRow"):SetData(effect, 12, 0, nil)
    S.Add(self, "Effects", "/Game/UI/Gear/EffectRow"):SetData(effect, 12, 13, nil)
    local reroll = S.Add(self, "Effects", "/Game/UI/Gear/RandomEffectRow")
    reroll:SetData(plate.coreEffects[2] or effect, 60, 0)
    reroll:SetRerollEnabled(true, true, 40)
    reroll.OnRerollClickedCallback:Add(self, function() self:Tell "the reroll" end)
    local locked = S.Add(self, "Effects", "/Game/UI/Gear/RandomEffectRow")
    locked:SetData(effect, 12, 0)
    locked:SetRerollEnabled(false, false, 40)
    local two = S.Add(self, "Effects", "/Game/UI/Gear/SetEffect")
    two:SetData(effect, 2)
    two:SetLocked(false)
    S.Add(self, "Effects", "/Game/UI/Gear/SetEffect"):SetData(plate.coreEffects[1], 5)

    local set = S.Add(self, "Contents", "/Game/UI/Gear/PossibleGear")
    set:SetCharacterNameText "Solenne"
    set:SetGearEnabled "Torso"
    set:SetGearEnabled "Equipment"
    S.Add(self, "Contents", "/Game/UI/Gear/ContentsList"):SetItemDescriptions {
      NewObject(self, { Class = "UPossibleItemData", Text = "A fine or masterwork piece of gear", GearSlots = { "Head", "Arms" } }),
      NewObject(self, { Class = "UPossibleItemData", Text = "10 to 25 shards of a gold fighter" }),
    }
  end,
}
