-- The league's members: its facts and actions on the left, the members or applicants in the middle, and what can be
-- done to the selected member on the right.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("League", key) end

local function action(name, icon, key, kind)
  return ui.Button { name, Kind = kind or "Neutral", Icon = icon, Text = text(key), Height = 52 }
end

local function manage(name, key, kind) return ui.Button { name, Kind = kind or "Neutral", Text = text(key), Height = 48 } end

return {
  Extends = "ULeagueRosterMenu",
  LeagueRosterEntryBlueprint = "/Game/UI/Leagues/RosterEntry",
  LeaguePendingEntryBlueprint = "/Game/UI/Leagues/PendingEntry",
  ProfilePopupBluePrint = "/Game/UI/Popups/ProfilePopup",
  Tree = ui.Screen {
    ui.Row { Spacing = space.M,
      ui.Panel { Width = 330,
        ui.Column { Spacing = space.S,
          ui.Row { Spacing = space.M,
            ui.Image { "LeagueIconImage", Icon = "Shield", Size = 72, Align = "Middle" },
            ui.Column { Fill = 1, Align = "Middle", ui.Heading "LeagueNameText", ui.Label { "IDText", Color = color.Cyan } },
          },
          ui.Label { "LeaderText", Color = color.Gold },
          ui.Label "MembersText",
          ui.Row { Spacing = space.S, ui.Image { "LanguageImage", Size = 0, Shown = false }, ui.Label "LanguageText" },
          ui.Label "RatingText",
          ui.Label "RankText",
          ui.Spacer(),
          action("CheckInButton", "Check", "CheckIn", "Good"),
          action("EditLeagueButton", "Edit", "EditLeague", "Secondary"),
          ui.Row { Spacing = space.S,
            ui.EditBox { "InviteTextBox", Fill = 1, HintText = text "InviteHint" },
            ui.IconButton { "InviteButton", Icon = "Mail", Kind = "Secondary", Size = 44 },
          },
          action("QuitButton", "Close", "Quit", "Danger"),
        },
      },
      ui.Column { Fill = 1, Spacing = space.S,
        ui.Widget("UHorizontalButtonBar", { "EntryTabs", Spacing = space.S, Height = 46,
          Children = {
            ui.Tab { "CurrentMembersButton", Text = text "Members", Fill = 1 },
            ui.Tab { "PendingMembersButton", Text = text "Applicants", Fill = 1 },
          },
        }),
        ui.Widget("UWidgetSwitcher", { "EntryBoxSwitcher", Fill = 1,
          Children = { ui.Scroll { "RosterBox" }, ui.Scroll { "PendingBox" } },
        }),
      },
      ui.Widget("UWidgetSwitcher", { "LeagueOptionsSwitcher", Width = 260,
        Children = {
          ui.Panel { Padding = space.M,
            ui.Caption { "SelectMemberText", Text = text "SelectMember", Justify = "Center", Align = "Center" } },
          ui.Panel { Padding = space.M,
            ui.Column { Spacing = space.S,
              ui.Section(ui.Heading { Text = text "Manage" }),
              manage("PromoteButton", "Promote", "Good"),
              manage("DemoteButton", "Demote"),
              manage("ViewRosterButton", "ViewProfile"),
              manage("TransferOwnerButton", "TransferOwner", "Primary"),
              manage("KickButton", "Kick", "Danger"),
            },
          },
        },
      }),
    },
  },
}
