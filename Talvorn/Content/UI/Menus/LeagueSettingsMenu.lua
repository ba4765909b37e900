-- A second form of the league's settings, on a test league that stays on this screen.

local ui = require "UI.Theme"

local space = ui.Space

local function text(key) return ui.L("League", key) end

local function caption(name, key) return ui.Label { name, Text = text(key), Width = 220, Align = "Middle" } end

local function set_button(name, handler)
  return ui.Button { name, Kind = "Secondary", Text = text "Set", Height = 44, Padding = { 16, 0 }, OnClicked = handler }
end

local function line(label, control, button)
  return ui.Row { Spacing = space.M, Height = 44, label, control, button or false }
end

local function choice(name, key, kind) return ui.Tab { name, Text = text(key), Fill = 1, Kind = kind } end

return {
  Extends = "ULeagueSettingsMenu",
  Tree = ui.Screen {
    ui.Panel { Width = 1000, Align = "Center",
      ui.Column { Spacing = space.S,
        ui.Section(ui.Title { Text = text "Settings" }),
        line(caption("mSetLeagueNameText", "Name"), ui.EditBox { "mLeagueNameTextBox", Fill = 1 },
          set_button("mSetLeagueNameButton")),
        line(caption("mSetPublicMessageText", "PublicMessage"),
          ui.EditBox { "mPublicMessageTextBox", Fill = 1 }, set_button("mSetPublicMessageButton")),
        line(caption("mSetInternalMessageText", "InternalMessage"),
          ui.EditBox { "mInternalMessageTextBox", Fill = 1 },
          set_button("mSetInternalMessageButton")),
        line(caption("mSetPreferredLanguageText", "Language"),
          ui.ComboBox { "mPreferredLanguageComboBox", Fill = 1, HintText = text "LanguageHint" }),
        line(caption("mSetLeagueNotificationsText", "Notifications"), ui.Row { Fill = 1, Spacing = space.S,
          choice("mSetDailyNotificationButton", "Daily"), choice("mSetDirectNotificationButton", "Direct") }),
        line(caption("mSetJoinStatusText", "JoinStatus"), ui.Row { Fill = 1, Spacing = space.S,
          choice("mOpenJoinStatusButton", "Open"), choice("mApplicationJoinStatusButton", "Application") }),
        line(caption("mSetVisibleStatusText", "Visibility"), ui.Row { Fill = 1, Spacing = space.S,
          choice("mPublicVisibleStatusButton", "Public"), choice("mPrivateVisibleStatusButton", "Private") }),
        line(caption("mInviteText", "Invite"), ui.EditBox { "mInviteTextBox", Fill = 1 },
          ui.Button { "mInviteButton", Kind = "Secondary", Text = text "Invite", Height = 44, Padding = { 16, 0 } }),
        ui.Row { ui.Label { "mViewLeagueLogText", Text = text "ViewLog", Align = "Middle", Fill = 1 },
          ui.Button { "mViewLeagueLogButton", Kind = "Neutral", Icon = "Book", Text = text "ViewLog", Height = 48 } },
      },
    },
  },
}
