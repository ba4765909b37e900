local ui = require "UI.Theme"
local rows = require "UI.Framework.OptionRows"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Battle", key) end

local function fighter(side)
  return ui.Panel { Fill = 1,
    ui.Column { Spacing = space.S,
      ui.Row { Spacing = 12,
        ui.Image { side .. "ClassImg", Size = 48 },
        ui.TextWidget(ui.Title { side .. "NameText", Fill = 1, VAlign = "Center" }),
      },
      ui.Row { side .. "ClassBonusBox", Spacing = space.S,
        ui.Icon("Upgrade", 24, side .. "Arrow"),
        ui.TextWidget(ui.Strong(side .. "ClassBonusText")),
        ui.Text { Text = text "ClassDamage", Color = color.Muted },
      },
      ui.Divider {},
      ui.TextWidget(ui.Label { side .. "PassiveTitleText", Text = text "Passive" }),
      ui.TextWidget(ui.Heading { side .. "PassiveText", Color = color.Gold }),
      ui.Column { side .. "PassiveEffectBox", Spacing = space.XS },
    },
  }
end

local match_info = ui.Column { Align = "Middle", Spacing = space.M,
  ui.Row { Spacing = space.M, fighter "Player", fighter "Enemy" },
  ui.SizeBox { MaxSize = { 0, 160 }, ui.Scroll "Modifiers" },
}

local function hint(icon, key)
  return ui.Row { Spacing = space.M,
    ui.Icon(icon, 30, { Color = color.Cyan }),
    ui.Text { Text = text(key .. "Help"), Fill = 1, Align = "Middle" },
  }
end

local help = ui.Panel { Align = "Center", Width = 600,
  ui.Column { Spacing = 10,
    hint("Tap", "Tap"), hint("Forward", "SwipeForward"), hint("Back", "SwipeBack"), hint("Up", "SwipeUp"),
    hint("Shield", "Block"), hint("Burst", "Special"), hint("Swap", "Swap"),
  },
}

local function option(icon, key, control) return rows.option(icon, text(key), control) end

local function volume(kind) return rows.volume(kind, 300) end

local options = ui.Panel { Align = "Center", Width = 680,
  ui.Column { Spacing = space.L,
    option("Sound", "MasterVolume", volume "Master"),
    option("Music", "MusicVolume", volume "Music"),
    option("Burst", "DamageNumbers", ui.CheckBox { "DamageNumbers", OnCheckStateChanged = "DamageNumbersCheckStateChanged" }),
  },
}

return {
  Extends = "UPauseMenu",
  bUsesLoadingWidget = false,
  EffectDescriptionBlueprint = "/Game/UI/Battle/EffectLine",
  Tree = ui.Overlay {
    ui.Image { "BGImage", Box = { Color = ui.Alpha(color.Ink, 0.84) }, bBlocksTouches = true },
    ui.Column { Align = "Center", Size = { 960, 590 }, Spacing = space.M,
      ui.Banner { Text = text "Paused", FontSize = 56 },
      ui.Widget("/Game/UI/Components/TabBar", { "mTabBar", Align = "Center", mButtonArr = {
        { ID = "MatchInfoButton", Text = text "MatchInfo" },
        { ID = "HelpButton", Text = text "Help" },
        { ID = "OptionsButton", Text = text "Options" },
      } }),
      ui.Switcher { "PauseMidSwitcher", Fill = 1, match_info, help, options },
      -- The help tab shows the HUD under the dim, so the buttons keep between the block button and the specials.
      ui.Row { Align = "Center", Spacing = space.L,
        ui.Button { "QuitButton", Kind = "Neutral", Width = 180, Icon = "Flag", Text = text "Quit", OnClicked = "OnQuitClicked" },
        ui.Button { "ResumeButton", Kind = "Primary", Width = 200, Icon = "Play", Text = text "Resume", OnClicked = "CloseMenu" },
      },
    },
  },
  Events = {
    SetModifierData = function(self, modifiers)
      self.Modifiers:SetShown(#modifiers > 0)
      self.Modifiers:ClearChildren()
      for _, modifier in ipairs(modifiers) do
        local entry = self:CreateChild "/Game/UI/Battle/ModifierEntry"
        entry:Show(modifier.Icon, modifier.TitleText, modifier.DescText)
        self.Modifiers:AddChild(entry)
      end
    end,
    SetArrow = function(self, is_player, advantage)
      local arrow = is_player and self.PlayerArrow or self.EnemyArrow
      arrow:SetBrushFromTexture(LoadAsset(ui.IconPath(advantage and "Upgrade" or "Downgrade")))
      arrow:SetColorAndOpacity(advantage and color.Good or color.Bad)
    end,
    SetMasterVolume = function(self, value) self.MasterSlider:SetValue(value) end,
    SetMusicVolume = function(self, value) self.MusicSlider:SetValue(value) end,
    SetDamageNumbersCheckState = function(self, checked) self.DamageNumbers:SetIsChecked(checked) end,
    QuitConfirmed = function(self) self:ReturnToFrontend() end,
  },
}
