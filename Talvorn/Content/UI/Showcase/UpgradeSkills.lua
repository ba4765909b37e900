-- A character's skills and talent slots, and the star promotion.
local ui = require "UI.Theme"
local S = require "UI.Store.Samples"

return require "UI.Showcase.Page" {
  Title = "Skills and talents",
  Body = ui.Row { Spacing = ui.Space.XL, ui.Column { "Skills", Spacing = ui.Space.S }, ui.Wrap { "Talents", Fill = 1 } },
  Fill = function(self)
    local effect = S.Gear("Amarael_A_Head_Epic", 12).coreEffects[1]
    local function skill(slot, level, title, extra)
      local data = { Class = "USkillEntryData", SlotIndex = slot, SkillLevel = level, PowerCost = 2, SkillName = title,
        Effects = { effect }, SkillTextureStringReference = "/Game/UI/Icons/Fist" }
      for field, value in pairs(extra or {}) do data[field] = value end
      local entry = S.Add(self, "Skills", "/Game/UI/Entries/SkillEntry", NewObject(self, data))
      entry.OnUpgradeClickedCallback:Add(self, function() self:Tell("the upgrade of " .. title) end)
      return entry
    end
    skill(0, 3, "Daybreak Cross", { bCanUpgrade = true, UpgradePrice = S.Price("SoftCurrency", 1200) })
    skill(3, 2, "Unbroken Watch")
    skill(4, 5, "High Noon", { bMaxed = true })
    skill(2, 0, "Rising Sun", { bLocked = true, SkillTextureStringReference = "" })

    local function talent(extra)
      local data = { Class = "UTalentEntryData", Rarity = "Epic", TalentEffects = { effect } }
      for field, value in pairs(extra) do data[field] = value end
      local entry = S.Add(self, "Talents", "/Game/UI/Entries/TalentEntry", NewObject(self, data))
      entry.OnRerollCallback:Add(self, function() self:Tell "the talent's reroll" end)
      entry.OnUnlockCallback:Add(self, function() self:Tell "the talent's unlock" end)
      return entry
    end
    talent { bUnlocked = true, RerollPrice = S.Price("HardCurrency", 5000) }
    talent { StarRequirement = 2, CharacterStarRating = 3, PurchasePrice = S.Price("HardCurrency", 40) }
    talent { StarRequirement = 4, CharacterStarRating = 2 }
    S.Add(self, "Talents", "/Game/UI/Entries/PromoteButton"):SetPrice(NewObject(self, S.Price("SoftCurrency", 15000)))
  end,
}
