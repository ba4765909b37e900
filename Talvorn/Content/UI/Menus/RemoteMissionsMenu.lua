-- The operation slots side by side, each a character and the mission it runs, and under them the upgrade track with
-- its twenty pips and what the next level adds.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local slots = 3
local levels = 20
local entry = "/Game/UI/Missions/MissionEntry"

local function text(key) return ui.L("Missions", key) end

local function slot(index)
  return ui.Touchable { "Slot" .. index, Shown = false,
    OnClicked = function(self) self:OnSlotClicked(index - 1) end,
    ui.Widget(entry, { "Entry" .. index, Visibility = "HitTestInvisible" }),
  }
end

local function pip(index)
  return ui.Image { "Pip" .. index, Size = { 18, 18 }, Box = { Color = color.Line, CornerRadius = 9 } }
end

--- A bonus is a share: 0.25 reads "+25%".
local function percent(share) return FormatText("+{0}%", math.floor(share * 100 + 0.5)) end

return {
  Extends = "URemoteMissionsMenu",
  SlotSelectSoundCue = "/Game/Audio/Click",
  Tree = ui.Screen {
    ui.Column { Spacing = space.M,
      ui.Title { Text = ui.L("Menus", "RemoteMissions") },
      ui.Scroll { Fill = 1, Spacing = space.S, ui.Times(slots, slot) },
      ui.Card { Padding = { space.M, space.S },
        ui.Row { Spacing = space.L,
          ui.Column { Fill = 1, Spacing = space.XS,
            ui.Row { Spacing = space.S,
              ui.Heading { Text = text "UpgradeLevel" }, ui.Strong "Level",
            },
            ui.Row { Spacing = 4, ui.Times(levels, pip) },
            ui.Caption "Bonuses",
          },
          ui.Column { Width = 300, Align = "Middle", Spacing = space.XS,
            ui.Label "NextUpgrade",
            ui.Row { "UpgradeOffer", Spacing = space.S,
              ui.Widget("/Game/UI/Components/PriceTag", "Price"),
              ui.Button { "UpgradeButton", Kind = "Primary", Icon = "Forward", Text = text "Upgrade",
                OnClicked = "OnUpgradeButtonClicked" },
            },
            ui.Strong { "TopLevel", Text = text "UpgradesComplete", Color = color.Good, Shown = false },
          },
        },
      },
    },
  },
  Variables = { NextType = "CompletionSpeed", Bonus = 0 },
  Events = {
    SetEntriesData = function(self, entries)
      for index = 1, slots do
        local data = entries[index]
        self["Slot" .. index]:SetShown(data ~= nil)
        if data then self["Entry" .. index]:SetData(data) end
      end
    end,
    SetCurrentUpgradeLevel = function(self, level)
      self.Level:SetText(FormatText("{0} / {1}", level, levels))
      -- By the pip's ERemoteMissionUpgradeLevelPipState.
      local tints = { Earned = color.Cyan, Next = color.Accent, Unearned = color.Line }
      for index = 1, levels do
        local state = index <= level and "Earned" or index == level + 1 and "Next" or "Unearned"
        self["Pip" .. index]:SetBoxStyle { Color = tints[state], CornerRadius = 9 }
      end
    end,
    SetCurrentUpgradeBonuses = function(self, bonuses)
      local kinds = { "CompletionSpeed", "XPAmount", "GearChance", "SoftCurrencyAmount", "HardCurrencyChance" }
      local parts = {}
      for index, kind in ipairs(kinds) do
        parts[#parts + 1] = FormatText("{0} {1}", text("Upgrade" .. kind), percent(bonuses[index] or 0))
      end
      self.Bonuses:SetText(table.concat(parts, "   "))
    end,
    SetNextUpgradeType = function(self, kind) self.NextType = kind end,
    SetCurrentUpgradeBonus = function(self, bonus) self.Bonus = bonus end,
    SetNextUpgradeBonus = function(self, bonus)
      self.NextUpgrade:SetText(FormatText(text "NextUpgrade", text("Upgrade" .. self.NextType), percent(self.Bonus),
        percent(bonus)))
    end,
    SetNextUpgradePrice = function(self, price) self.Price:SetData(price) end,
    SetUpgradeButtonState = function(self, state)
      self.UpgradeOffer:SetShown(state == "Enabled")
      self.TopLevel:SetShown(state == "Hidden")
      self.NextUpgrade:SetShown(state == "Enabled")
    end,
  },
}
