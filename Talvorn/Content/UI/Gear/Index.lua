-- The widgets of gear and of the effects that gear, skills and talents carry.
local ui = require "UI.Theme"
local parts = require "UI.Gear.Parts"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Gear", key) end

local M = {}

M.RosterTile = {
  Extends = "UGearRosterBase",
  Tree = ui.Overlay {
    parts.Face(96),
    ui.Widget("/Game/UI/TopBar/Badge", { "mNotificationIcon", Align = "TopRight", Position = { 8, -8 } }),
  },
}

-- ---- Effects

M.EffectRow = {
  Extends = "UEffectDescription",
  Tree = ui.Row { Spacing = space.S,
    ui.Image { "IconImage", Size = 34, Align = "Top" },
    ui.TextWidget(ui.Caption { "DescriptionText", Fill = 1, Color = color.Text, VAlign = "Center" }),
  },
}

M.RandomEffectRow = {
  Extends = "URandomEffectDescription",
  -- Each slot a card of its own: its effect, or that one is still to come and at what level.
  Tree = ui.Card { Padding = { space.M, space.S },
    ui.Row { Spacing = space.S,
      ui.TextWidget(ui.Caption { "DescriptionText", Fill = 1, Color = color.Text, VAlign = "Center" }),
      ui.Switcher { "mAvailableSwitcher", Align = "Middle",
        ui.Widget("UWrapBox", { "RerollBox",
          ui.Widget("/Game/UI/Components/PriceButton", { "RerollButton", mButtonText = text "Reroll", Kind = "Secondary" }),
        }),
        ui.TextWidget(ui.Label { "mAvailableLevelTxt", Text = text "RerollLocked", VAlign = "Center" }),
      },
    },
  },
}

M.SetEffect = {
  Extends = "UGearSetEffectEntry",
  Tree = ui.Row { Spacing = space.M,
    ui.Plate { "Count", Tint = color.Raised, Align = "Middle", Padding = { 14, 4 },
      ui.Row {
        ui.TextWidget(ui.Strong { "mSetEquippedCountTxt", Color = color.Gold }),
        ui.Strong { Text = "/" },
        ui.TextWidget(ui.Strong "mSetMaxCountTxt"),
      },
    },
    ui.TextWidget(ui.Caption { "mDescriptionTxt", Fill = 1, Color = color.Text, VAlign = "Center" }),
    ui.Icon("Lock", 26, { "LockMark", Align = "Middle", Color = color.Faint }),
  },
  Events = {
    -- Whoever owns the entry says whether enough pieces are worn.
    Tick = function(self)
      self:SetOpacity(self.mLocked and 0.55 or 1)
      self.LockMark:SetShown(self.mLocked)
    end,
  },
}

-- ---- Gear

--- An icon and a value, as the gear list shows each effect.
M.EffectChip = {
  Extends = "UUserWidget",
  Tree = ui.Pill { ui.Row { Spacing = 4,
    ui.Image { "Icon", Size = 24 },
    ui.Strong { "Value", FontSize = 16, VAlign = "Center" },
  } },
}

local function format_effect(effect)
  if effect.IsPercent then return ("+%g%%"):format(math.floor(effect.effectVal * 1000 + 0.5) / 10) end
  return ("+%d"):format(math.floor(effect.effectVal + 0.5))
end

M.ListItem = {
  Extends = "UGearListItem",
  Tree = ui.Overlay {
    ui.Touchable { "RowButton", OnClicked = "ItemClicked", ui.Card { Padding = space.S,
      ui.Row { Spacing = space.M,
        ui.Widget("/Game/UI/Gear/RosterTile", { "mGearBase", Visibility = "HitTestInvisible" }),
        -- Its Upgrade under its words, so that the list leaves the fighter beside it in sight.
        ui.Column { Fill = 1, Spacing = 4, VAlign = "Center",
          ui.TextWidget(ui.Strong "GearNameText"),
          ui.TextWidget(ui.Label "CharName"),
          ui.Wrap { "Effects", Spacing = space.XS },
          ui.Button { "mUpgradeBtn", Align = "Left", Icon = "Plus", Text = ui.L("General", "Upgrade") },
        },
      },
    } },
    ui.Highlight { "Selection", Shown = false },
    ui.Call { "Call", Shown = false },
  },
  Events = {
    SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end,
    SetEffects = function(self, effects)
      self.Effects:ClearChildren()
      for _, effect in ipairs(effects) do
        local chip = NewObject(self, { Class = "/Game/UI/Gear/EffectChip" })
        self.Effects:AddChild(chip)
        chip.Icon:SetBrushFromTexture(effect.effectTexture)
        chip.Value:SetText(format_effect(effect))
      end
    end,
    SetSelected = function(self, selected) self.Selection:SetShown(selected) end,
  },
}

M.RosterEntryCompact = parts.RosterEntry(false)

M.CommittedEntry = {
  Extends = "UCommittedGearEntry",
  EffectDescriptionBlueprint = "/Game/UI/Gear/EffectRow",
  Tree = ui.Row { Spacing = space.M,
    ui.Widget("/Game/UI/Gear/RosterEntryCompact", "mGearContainer"),
    ui.Column { Fill = 1, Spacing = space.XS, VAlign = "Center",
      ui.Column { "mCoreEffectsBox", Spacing = space.XS },
      ui.Column { "mChanceBox", Spacing = space.XS,
        ui.Label { Text = text "RandomEffects" },
        ui.Column { "mChanceEffectsBox", Spacing = space.XS },
      },
    },
  },
}

--- A worn piece shows in every state, and the "+" only where one could be worn and none is.
local function show_slot(self)
  local worn = self.mData ~= nil and self.mData.gearCardData ~= nil
  self.mGearSlotItem:SetShown(worn)
  self.SlotIcon:SetShown(not worn)
  self.Available:SetShown(not worn and self.bGearAvailable == true)
  self.Selection:SetShown(self.bSelected == true)
end

M.Slot = {
  Extends = "UGearSlot",
  Tree = ui.Overlay {
    ui.Touchable { "mBtn", ui.Well { Size = 104, Padding = 4,
      ui.Overlay {
        ui.Icon("SlotHead", 56, { "SlotIcon", Align = "Center", Color = color.Faint }),
        ui.Icon("Plus", 24, { "Available", Align = "BottomRight", Color = color.Good, Shown = false }),
        ui.Widget("/Game/UI/Gear/RosterTile", { "mGearSlotItem", Align = "Center", Shown = false }),
      },
    } },
    ui.Highlight { "Selection", Shown = false },
    ui.Call { "Call", Shown = false },
    ui.Widget("/Game/UI/TopBar/Badge", { "mNotificationIcon", Align = "TopLeft", Position = { -8, -8 } }),
  },
  Events = {
    SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end,
    -- Raised at every fill, so the slot shows the piece its data now holds.
    SetSlotType = function(self, slot)
      self.SlotIcon:SetBrushFromTexture(LoadAsset(ui.IconPath("Slot" .. slot)))
      show_slot(self)
    end,
    SetAvailableGear = function(self, available)
      self.bGearAvailable = available
      show_slot(self)
    end,
    -- Selected and Unselected say whether the slot's list is open; Slotted and Empty, what it holds, which its data
    -- says as well. Empty comes when the player takes the piece off, which could then be worn again: a slot filled
    -- when the menu opened was never told whether pieces for it are at hand.
    SetState = function(self, state)
      if state == "Selected" or state == "Unselected" then self.bSelected = state == "Selected" end
      if state == "Empty" then self.bGearAvailable = true end
      show_slot(self)
    end,
  },
}

-- ---- What a chest may hold

local slot_names = { Head = "mHeadImg", Torso = "mTorsoImg", Arms = "mArmsImg", Legs = "mLegsImg", Equipment = "mEquipmentImg" }
local function slot_row(name)
  local icons = {}
  for _, slot in ipairs { "Head", "Torso", "Arms", "Legs", "Equipment" } do
    icons[#icons + 1] = ui.Icon("Slot" .. slot, 26, { slot_names[slot], Color = ui.Alpha(color.Faint, 0.6) })
  end
  return ui.Row { name, Spacing = 2, Align = "Middle", icons }
end

M.PossibleItem = {
  Extends = "UPossibleItemDescriptor",
  mHighlightColor = color.Gold,
  Tree = ui.Row { Spacing = space.M,
    ui.TextWidget(ui.Text { "mText", Fill = 1, VAlign = "Center" }),
    slot_row "mGearContainer",
  },
}

M.PossibleGear = {
  Extends = "UPossibleGearDescriptor",
  mHighlightColor = color.Gold,
  Tree = ui.Row { Spacing = space.M,
    ui.TextWidget(ui.Strong { "mCharacterTxt", Fill = 1, VAlign = "Center" }),
    slot_row "Slots",
  },
}

M.ContentsList = {
  Extends = "UItemTextListCategory",
  mCategoryText = text "ChestContents",
  mPossibleItemWidgetBlueprintAssetPtr = "/Game/UI/Gear/PossibleItem",
  mPaddingBetweenBtns = space.XS,
  Tree = ui.Column { Spacing = space.S,
    ui.Section(ui.TextWidget(ui.Heading "mCategoryTextWidget")),
    ui.Column { "mTextContainer", Spacing = space.XS },
  },
}

return M
