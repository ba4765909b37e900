-- The entries of the upgrade, experience and league screens.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("General", key) end

local M = {}

-- ---- Skills and talents

M.StarButton = {
  Extends = "UCommonButtonWithContent",
  Tree = ui.Button { "mBtn", Kind = "Secondary", Height = 48, Width = 190 },
  Animations = { ui.Anim { "mClickAnim", ui.Bump("mBtn", 1.05, 0.12) } },
}

M.SkillEntry = {
  Extends = "USkillEntry",
  EffectDescriptionBlueprint = "/Game/UI/Gear/EffectRow",
  -- As wide as the upgrade menu's panel: the button sits under the effects rather than beside them.
  Tree = ui.Card { Width = 410, Padding = space.M,
    ui.Column { Spacing = space.S,
      ui.Row { Spacing = space.M,
        ui.Overlay { Size = 64, Align = "Top",
          ui.Frame { Tint = color.Azure, Padding = 8, ui.Image "mIcon" },
          ui.Icon("Lock", 30, { "LockMark", Align = "Center", Shown = false }),
        },
        ui.Column { Fill = 1, Spacing = space.XS, VAlign = "Center",
          ui.Row { Spacing = space.S,
            ui.Heading { "SkillName", Fill = 1 },
            ui.Switcher { "mPowerCostSwitcher", Align = "Middle",
              ui.Pill { ui.Row { Spacing = 4,
                ui.Icon("Bolt", 20, { Color = color.Cyan }),
                ui.Strong { "PowerCost", FontSize = 16, VAlign = "Center" },
              } },
              ui.Pill { ui.Label { Text = text "Passive" } },
            },
          },
          ui.Label { "SkillLevel" },
        },
      },
      ui.Paragraph { "Description", FontSize = 16, Shown = false },
      ui.Column { "mEffectDescBox", Spacing = space.XS },
      ui.Switcher { "mBtnSwitcher", Align = "Right",
        ui.SizeBox { MinSize = { 190, 0 },
          ui.Widget("/Game/UI/Components/PriceButton", "mUpgradePriceBtn"),
        },
        ui.Overlay {
          ui.Widget("/Game/UI/Entries/StarButton", "mUpgradeStarBtn"),
          ui.Widget("/Game/UI/Cards/StarRating", { "mUpgradeStarRating", Align = "Center", Visibility = "HitTestInvisible" }),
        },
      },
    },
  },
  Events = {
    SetSkillData = function(self, name, power_cost, level, unlock_rating, locked)
      self.SkillName:SetText(name)
      self.PowerCost:SetText(power_cost)
      self.SkillLevel:SetText(locked and FormatText(text "SkillLockedBy", unlock_rating) or FormatText(text "SkillLevel", level))
      self.LockMark:SetShown(locked)
      self.mIcon:SetOpacity(locked and 0.35 or 1)
      -- A special has no effect lines to say what it does, so it says it in words.
      local data = self:GetData()
      self.Description:SetText(data.SkillDescription)
      self.Description:SetShown(#data.Effects == 0)
    end,
  },
}

M.TalentEntry = {
  Extends = "UTalentEntry",
  EffectDescriptionBlueprint = "/Game/UI/Gear/EffectRow",
  Tree = ui.Frame { "Rim", Tint = color.Line, Width = 260, Padding = space.M,
    ui.Switcher { "mStateSwitcher",
      ui.Column { Spacing = space.S,
        ui.Column { "mEffectDescBox", Spacing = space.XS },
        ui.Widget("/Game/UI/Components/PriceButton", { "mRerollBtn", mButtonText = text "Reroll" }),
      },
      ui.Switcher { "mLockedStateSwitcher",
        ui.Button { "mPurchaseBtn", Kind = "Primary",
          ui.Row { Spacing = space.S,
            ui.Icon("Lock", 24),
            ui.ButtonText { Text = ui.L("General", "UnlockBtn"), VAlign = "Center" },
            ui.Widget("/Game/UI/Components/PriceTag", "mUnlockPriceTag"),
          },
        },
        ui.Column { Spacing = space.XS, Align = "Center",
          ui.Icon("Lock", 34, { Align = "Center", Color = color.Faint }),
          ui.Label { Text = text "TalentNeeds", Justify = "Center" },
          ui.Widget("/Game/UI/Cards/StarRating", { "mLockedStarRating", Align = "Center" }),
        },
      },
    },
  },
  Events = {
    SetRarity = function(self, rarity) self.Rim:SetBoxStyle(ui.Style.Frame(ui.RarityColor[rarity])) end,
  },
}

M.PromoteButton = {
  Extends = "UPromoteStarLevelButton",
  Tree = ui.Overlay {
    ui.Button { "Btn", Kind = "Primary", Icon = "Star",
      ui.TextWidget(ui.ButtonText { "mText", Text = text "PromoteBtn" }),
      ui.Widget("/Game/UI/Components/PriceTag", "mPriceTag"),
    },
    ui.Call { "Call", Shown = false },
  },
  Events = { SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end },
}

-- ---- Experience

M.XPConsumableEntry = {
  Extends = "UXPConsumableEntry",
  Tree = ui.Touchable { "mButton", ui.Card { Width = 300, Padding = space.S,
    ui.Row { Spacing = space.M,
      ui.Widget("/Game/UI/Items/XPCard", { "mXPCard", Visibility = "HitTestInvisible" }),
      ui.Column { Fill = 1, Spacing = space.XS, VAlign = "Center",
        ui.Widget("/Game/UI/Cards/StarRating", "mSizeRating"),
        ui.Row { Spacing = 4,
          ui.Icon("XP", 26),
          ui.TextWidget(ui.Number { "mAmountText", FontSize = 24 }),
        },
      },
      ui.CheckBox { "mCheckBox", Align = "Middle", Visibility = "HitTestInvisible" },
    },
  } },
}

-- ---- Leagues

M.TacticPip = {
  Extends = "UTacticPip",
  Tree = ui.Overlay { Size = { 22, 12 },
    ui.Image { "TacticEmpty", Box = { Color = ui.Alpha(color.Faint, 0.5), Slant = 4 } },
    ui.Image { "TacticFull", Box = ui.Style.Plate(color.Gold, 4) },
    ui.Image { "TacticNew", Box = ui.Style.Plate(color.Cyan, 4) },
  },
}

local pips = 3
M.TacticEntry = {
  Extends = "UTacticEntry",
  Tree = ui.Card { Width = 420, Padding = space.M,
    ui.Row { Spacing = space.M,
      ui.Overlay { Size = 56, Align = "Top",
        ui.Icon("Flag", 56, { "TacticImage", Color = color.Accent }),
        ui.Icon("Flag", 56, { "TacticImageNew", Color = color.Cyan }),
      },
      ui.Column { Fill = 1, Spacing = space.XS,
        ui.Heading "TitleText",
        ui.Caption "DescriptionText",
        ui.Row { Spacing = space.S,
          ui.Label { "ActivationText", Fill = 1, VAlign = "Center" },
          ui.Row { Spacing = 3, ui.Times(pips, function(index) return ui.Widget("/Game/UI/Entries/TacticPip", "Pip" .. index) end) },
        },
      },
    },
  },
  Events = {
    OnInitialized = function(self) self.Pips = ui.Times(pips, function(index) return self["Pip" .. index] end) end,
  },
}

M.TacticsCard = {
  Extends = "UTacticsCard",
  Tree = ui.Touchable { "Pick", ui.Frame { Tint = color.Accent, Width = 150, Padding = space.S,
    ui.Column { Spacing = space.XS,
      ui.Icon("Flag", 72, { "Picture", Align = "Center", Color = color.Accent }),
      ui.Strong { "Name", Justify = "Center", FontSize = 16 },
    },
  } },
  Events = { OnInitialized = function(self) self:SetReferences(self.Picture, self.Pick, self.Name) end },
}

return M
