-- The player's preferences, the links to the sign-in services, and the screens beyond.
local ui = require "UI.Theme"
local rows = require "UI.Framework.OptionRows"

local space = ui.Space

local function text(key) return ui.L("Menus", key) end

local function option(icon, key, control) return rows.option(icon, text(key), control) end

local function volume(kind) return rows.volume(kind, 260) end

local function toggle(name, handler)
  return ui.CheckBox { name, OnCheckStateChanged = handler }
end

local function action(name, icon, label, handler, given)
  return ui.Button(ui.Merge({ name, Kind = "Neutral", Height = 56, Padding = { 16, 0 }, Icon = icon, OnClicked = handler,
    ui.ButtonText { name .. "Label", Text = label, Fill = 1 },
  }, given or {}))
end

local half = { Fill = 1 }

--- A linked service's button turns green, and says under which name.
local function show_link(self, button, connected, label)
  self[button]:SetStyle(ui.Audible(ui.ButtonStyle(connected and "Good" or "Neutral")))
  self[button .. "Label"]:SetText(label)
end

return {
  Extends = "USettingsMenu",
  Tree = ui.Screen {
    ui.Panel { Width = 1080, Align = "Center",
      ui.Column { Spacing = space.L,
        ui.Section(ui.Title { Text = text "Settings" }),
        ui.Row { Spacing = space.XL, Fill = 1,
          ui.Column { Fill = 1.3, Spacing = space.M,
            option("Sound", "MasterVolume", volume "Master"),
            option("Music", "MusicVolume", volume "Music"),
            option("Burst", "DamageNumbers", toggle("DamageNumbers", "DamageNumbersCheckStateChanged")),
            option("Chat", "ChatPreview", toggle("ChatPreview", "ChatPreviewCheckStateChanged")),
            option("Info", "Notifications", toggle("Notifications", "NotificationsCheckStateChanged")),
          },
          ui.Column { Fill = 1, Spacing = space.S,
            action("FacebookButton", "Person", ui.L("General", "FacebookConnect"), "FacebookConnectButtonClicked"),
            action("GameCenterButton", "Trophy", ui.L("General", "GameCenterConnect"), "GameCenterConnectButtonClicked"),
            ui.Row { Spacing = space.S,
              action("AchievementsButton", "Crown", text "Achievements", "AchievementsButtonClicked", half),
              action("RateButton", "StarGlyph", text "Rate", "RateButtonClicked", half),
            },
            ui.Row { Spacing = space.S,
              action("RestoreButton", "Refresh", text "RestorePurchases", "RestorePurchasesButtonClicked", half),
              action("AccountInfoButton", "Info", text "AccountInfo", "AccountInfoButtonClicked", half),
            },
            action("CreditsButton", "Book", text "Credits", "CreditsButtonClicked", { Kind = "Primary" }),
          },
        },
      },
    },
  },
  Events = {
    SetMasterVolume = function(self, value) self.MasterSlider:SetValue(value) end,
    SetMusicVolume = function(self, value) self.MusicSlider:SetValue(value) end,
    SetDamageNumbersCheckState = function(self, checked) self.DamageNumbers:SetIsChecked(checked) end,
    SetChatPreviewCheckState = function(self, checked) self.ChatPreview:SetIsChecked(checked) end,
    SetNotificationsCheckState = function(self, checked) self.Notifications:SetIsChecked(checked) end,
    SetFacebookButtonColor = function(self, connected)
      show_link(self, "FacebookButton", connected, self:GetFacebookConnectID())
    end,
    SetGameCenterButtonColor = function(self, connected)
      show_link(self, "GameCenterButton", connected, self:GetGamecenterConnectID())
      -- Account information is the diagnostics screen, which exists only once the menu table names it.
      self.AccountInfoButton:SetIsEnabled(self:GetMenuManager():HasMenu "EMT_DiagnosticMenu")
    end,
  },
}
