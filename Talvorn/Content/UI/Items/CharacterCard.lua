local ui = require "UI.Theme"

local function veil(name, opacity) return ui.Anim { name, ui.Track("Veil", "Opacity", { 0, opacity }, { 0.05, opacity }) } end

return {
  Extends = "UCharacterCard",
  mOutOnRemoteMissionTxt = ui.L("Cards", "OnMission"),
  mCurrentlyOnTeamTxt = ui.L("Cards", "OnTeam"),
  Tree = ui.Touchable { "mBtn", Size = { 165, 220 }, bSharesTouch = true,
    ui.Image "mCardImage",
    ui.Image { "mCharacterClassImage", Size = 36, Align = "TopLeft", Margin = 10 },
    ui.Column { Align = "TopRight", Margin = { 14, 8 },
      ui.TextWidget(ui.Number { "mLevelTxt", FontSize = 24, Outline = true, Justify = "Right" }),
      ui.Widget("/Game/UI/Cards/Pips", "mMPPips"),
    },
    ui.Column { Align = "Bottom", Margin = 10, Spacing = 2,
      ui.Widget("/Game/UI/Cards/ShardMeter", "mShardMeter"),
      ui.Well { Padding = { 6, 3 },
        ui.Column {
          ui.TextWidget(ui.Label { "mVariantNameTxt", FontSize = 11, Justify = "Center" }),
          ui.TextWidget(ui.Heading { "mBaseNameTxt", FontSize = 17, Justify = "Center" }),
          ui.Row {
            ui.Widget("/Game/UI/Cards/StarRating", "mStarRating"),
            ui.Spacer(),
            ui.TextWidget(ui.Strong { "mThreatValueTxt", FontSize = 14, Color = ui.Color.Gold }),
          },
        },
      },
    },
    -- Why the fighter cannot simply be picked: on the team, or away. A label, and not a veil over the whole card, so
    -- that a team member, which may still go after a question, does not look taken out of the team.
    ui.Pill { "Veil", Align = "TopCenter", Margin = { 0, 56 }, Opacity = 0,
      ui.TextWidget(ui.Strong { "mUnavailableTxt", FontSize = 13, Align = "Middle" }),
    },
    ui.Widget("/Game/UI/TopBar/Badge", { "mNotificationIcon", Align = "TopRight", Position = { 8, -8 } }),
    ui.Call { "Call", Shown = false },
  },
  Animations = { veil("mDefaultStateAnim", 0), veil("mUnavailableStateAnim", 1) },
  Events = { SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end },
}
