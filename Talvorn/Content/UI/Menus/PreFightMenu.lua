-- The two line-ups stand at the sides, with the fighters of the scene between them.

local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local card = "/Game/UI/Items/CharacterCard"
--- The pre-fight menu's cards are smaller than the roster's, to leave the stage free.
local card_size = { 120, 160 }

local function text(key) return ui.L("Battle", key) end

--- A side's avatar, name and threat. The glow grows with that side's lead.
local function banner(side, tint, align)
  local parts = {
    ui.Widget("/Game/UI/TopBar/Avatar", { "m" .. side .. "ProfileIcon", Size = 52, Visibility = "HitTestInvisible" }),
    ui.Heading { side .. "Name", Fill = 1, Align = "Middle" },
    ui.Column { Align = "Middle",
      ui.Label { Text = text "Threat", Justify = "Right" },
      ui.Number { side .. "Threat", Justify = "Right", Color = ui.Lighten(tint, 0.45) },
    },
  }
  return ui.Overlay { Size = { 368, 76 }, Align = align,
    ui.Panel { Padding = { space.M, space.XS }, ui.Row { Spacing = 12, parts } },
    ui.Highlight { side .. "Lead", Tint = tint, Margin = 0 },
  }
end

--- An empty place shows a frame to fill.
local function slot(index)
  return ui.Touchable { "Slot" .. index .. "Button", Size = card_size,
    ui.Well { Padding = 0, ui.Icon("Plus", 40, { Color = color.Faint, Align = "Center" }) },
    ui.ScaleBox { ui.Widget(card, "mPlayerSlot" .. index) },
    ui.Call { "Slot" .. index .. "Call", Shown = false },
    OnClicked = function(self)
      local tile = self["mPlayerSlot" .. index]
      if tile:GetIsEnabled() then tile:OnClick() end
    end,
  }
end

local arena_controls = ui.Row { "ArenaControls", Align = "TopRight", Position = { 0, 88 }, Spacing = space.S, Shown = false,
  ui.IconButton { "Previous", Icon = "Back", OnClicked = "SelectPreviousArenaOpponent" },
  ui.Button { "Refresh", Height = 52, Icon = "Refresh", Text = text "Refresh", OnClicked = "RefreshOpponents" },
  ui.IconButton { "Next", Icon = "Forward", OnClicked = "SelectNextArenaOpponent" },
}

-- A win spends one Sim Key, as the back end takes.
local win_price = 1

local actions = ui.Column { "Actions", Align = "BottomCenter", Width = 280, Spacing = 12,
  ui.Button { "WinButton", Height = 48, Icon = "FastForward", Text = text "Win", OnClicked = "OnWinBtnClicked",
    ui.Amount("SimKey", ui.Number { "Keys", FontSize = 22, Outline = true }),
  },
  ui.Overlay {
    ui.Button { "FightButton", Kind = "Primary", Height = 76, OnClicked = "OnFightButtonClicked",
      ui.ButtonText { Text = text "Fight", FontSize = 34 },
      ui.Amount("AccountEnergy", ui.Number { "EnergyCost", Outline = true }, "Cost"),
    },
    ui.Call { "FightCall", Shown = false },
  },
  -- A grey Fight says why it is grey.
  ui.Panel { "FightLocked", Padding = { space.M, space.XS }, Shown = false,
    ui.Caption { Text = text "FightLocked", Color = color.Text, Justify = "Center" },
  },
}

return {
  Extends = "UPreFightMenu",
  Tree = ui.Screen {
    banner("Player", color.Azure, "TopLeft"),
    banner("Opponent", color.Bad, "TopRight"),
    arena_controls,
    ui.Column { Align = "TopCenter", Spacing = space.S,
      ui.Banner { "Versus", Text = text "Versus", FontSize = 72, Color = color.Gold },
      ui.Button { "mFightModifiersButton", Kind = "Neutral", Height = 48, Icon = "Info",
        ui.Row { "ModifierIcons", Spacing = space.XS },
      },
    },
    ui.Row { "Team", Align = "BottomLeft", Spacing = space.M, slot(0), slot(1), slot(2) },
    ui.Row { "Opponents", Align = "BottomRight", Spacing = space.M },
    actions,
  },
  Animations = {
    ui.Anim { "Enter", ui.SlideIn("Team", "X", -80), ui.SlideIn("Opponents", "X", 80), ui.Slam("Versus", 0.3, 0.1) },
  },
  Events = {
    Construct = function(self) self:Play(self.Enter) end,
    SetState = function(self, state)
      local arena = state == "Arena"
      self.ArenaControls:SetShown(arena)
      self.mOpponentProfileIcon:SetShown(arena)
      self.WinButton:SetShown(not arena)
    end,
    SetSimButtonState = function(self, state)
      self.WinButton:SetShown(state ~= "Invisible")
      self.WinButton:SetIsEnabled(state == "Enabled")
      -- The button shows its price; the top bar shows the keys held.
      self.Keys:SetText(win_price)
    end,
    SetFightButtonIsEnabled = function(self, enabled)
      self.FightButton:SetIsEnabled(enabled)
      self.FightLocked:SetShown(not enabled)
    end,
    SetFightButtonTutorialCTAState = function(self, shown) self.FightCall:SetShown(shown) end,
    SetTeamSlotTutorialCTAState = function(self, index, shown) self["Slot" .. index .. "Call"]:SetShown(shown) end,
    SetEnergyCost = function(self, cost)
      self.Cost:SetShown(cost > 0)
      self.EnergyCost:SetText(cost)
    end,
    SetModifierIcons = function(self, icons)
      self.mFightModifiersButton:SetShown(#icons > 0)
      self.ModifierIcons:ClearChildren()
      for _, icon in ipairs(icons) do
        local entry = self:CreateChild "/Game/UI/Battle/ModifierIcon"
        entry.Picture:SetBrushFromTexture(icon)
        self.ModifierIcons:AddChild(entry)
      end
    end,
    SetOpponentCardsData = function(self, groups)
      self.Opponents:ClearChildren()
      for _, group in ipairs(groups) do
        local entry = self:CreateChild "/Game/UI/Cards/CardGroup"
        self.Opponents:AddChild(entry)
        entry:SetData(group)
      end
    end,
    SetPlayerProfileName = function(self, name) self.PlayerName:SetText(name ~= "" and name or text "Team") end,
    SetOpponentProfileName = function(self, name) self.OpponentName:SetText(name ~= "" and name or text "Opponents") end,
    SetSelectedArenaOpponentIndex = function(self, index)
      self.Previous:SetIsEnabled(index > 0)
      self.Next:SetIsEnabled(index + 1 < #self.Data.ArenaOpponentData)
    end,
    SetThreatValues = function(self, player, opponent)
      self.PlayerThreat:SetText(player)
      self.OpponentThreat:SetText(opponent)
    end,
    SetThreatMeterOpacity = function(self, player, opponent)
      self.PlayerLead:SetOpacity(player)
      self.OpponentLead:SetOpacity(opponent)
    end,
    SetCanRefreshOpponents = function(self, allowed) self.Refresh:SetIsEnabled(allowed) end,
  },
}
