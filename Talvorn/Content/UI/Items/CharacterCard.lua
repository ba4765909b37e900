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
    -- A team member, marked as the team editor marks the fighters in its places.
    ui.Pill { "mOnTeamMark", Align = "TopCenter", Margin = { 0, 56 }, Shown = false,
      ui.Row { Spacing = 4,
        ui.Badge { Size = 20, Padding = 2, Tint = ui.Color.Good, Align = "Middle", ui.Icon("Check", 14, { Align = "Center" }) },
        ui.Strong { "mOnTeamTxt", FontSize = 13, Align = "Middle" },
      },
    },
    ui.Well { "Veil", Opacity = 0, Margin = 4,
      ui.TextWidget(ui.Heading { "mUnavailableTxt", FontSize = 17, Outline = true, Align = "Center" }),
    },
    ui.Widget("/Game/UI/TopBar/Badge", { "mNotificationIcon", Align = "TopRight", Position = { 8, -8 } }),
    ui.Call { "Call", Shown = false },
  },
  Animations = { veil("mDefaultStateAnim", 0), veil("mUnavailableStateAnim", 1) },
  Events = { SetTutorialCTAState = function(self, shown) self.Call:SetShown(shown) end },
}
