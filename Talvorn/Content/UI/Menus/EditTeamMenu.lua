local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local slot = "/Game/UI/Cards/Slot"
--- From one slot to the next.
local pitch = 112 + space.M

local function text(key) return ui.L("Battle", key) end

local function threat(name, caption, tint)
  return ui.Well { Fill = 1, Padding = space.S,
    ui.Column {
      ui.Label { Text = text(caption), Justify = "Center" },
      ui.TextWidget(ui.Number { name, Justify = "Center", Color = ui.Lighten(tint, 0.45) }),
    },
  }
end

-- The cards have changed places already, so each slides in from where it was.
-- A remote mission sends one fighter away, with nobody to face: it has no threat to weigh, and one place to fill,
-- under a title of its own.
local function config_anim(name, actions)
  local team = 1 - actions
  return ui.Anim { name, ui.SlideIn("TeamPanel", "X", -60), ui.SlideIn("RosterPanel", "X", 60),
    ui.Tween("Threat", "Opacity", team, team, 0.01),
    ui.Tween("TeamTitle", "Opacity", team, team, 0.01), ui.Tween("TeamHint", "Opacity", team, team, 0.01),
    ui.Tween("SendTitle", "Opacity", actions, actions, 0.01), ui.Tween("SendHint", "Opacity", actions, actions, 0.01),
    ui.Tween("mCard1", "Opacity", team, team, 0.01), ui.Tween("mCard2", "Opacity", team, team, 0.01),
    -- The buttons of the chosen mode fade in once they are in place.
    ui.Tween("Actions", "Opacity", 0, 0, 0.01), ui.Tween("Actions", "Opacity", 0, 1, 0.12, 0.24),
    OnFinished = function(self)
      self.Actions:SetActiveWidgetIndex(actions)
      self.Titles:SetActiveWidgetIndex(actions)
      self.Hints:SetActiveWidgetIndex(actions)
      self.mCard1:SetShown(actions == 0)
      self.mCard2:SetShown(actions == 0)
    end,
  }
end

local swaps = { config_anim("mNormalEditTeamConfigAnim", 0), config_anim("mRemoteMissionConfigAnim", 1) }
for from = 0, 2 do
  for to = 0, 2 do
    if from ~= to then
      swaps[#swaps + 1] = ui.Anim { ("mSwapAnim_%d_to_%d"):format(from, to),
        ui.Tween("mCard" .. to, "X", (from - to) * pitch, 0),
        ui.Tween("mCard" .. from, "X", (to - from) * pitch, 0),
      }
    end
  end
end

return {
  Extends = "UEditTeamMenu",
  CharacterContainerBlueprintAssetPtr = "/Game/UI/Cards/EditTeamEntry",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Panel { "TeamPanel",
        ui.Column { Width = 3 * pitch - space.M, Spacing = space.M,
          ui.Switcher { "Titles",
            ui.Section(ui.Title { "TeamTitle", Text = text "EditTeam" }),
            ui.Section(ui.Title { "SendTitle", Text = text "ChooseFighter" }),
          },
          ui.Row { Spacing = space.M,
            ui.Widget(slot, "mCard0"), ui.Widget(slot, "mCard1"),
            ui.Widget(slot, { "mCard2", TutorialButtonType = "EditTeam_3rdCharacterSlot" }),
          },
          ui.Switcher { "Hints",
            ui.Caption { "TeamHint", Text = text "EditTeamHint" },
            ui.Caption { "SendHint", Text = text "ChooseFighterHint" },
          },
          ui.Column { "Threat", Spacing = space.M,
            ui.Section(ui.Heading { Text = text "Threat" }),
            ui.Row { Spacing = space.M,
              threat("mPlayerThreatValue", "Team", color.Azure), threat("mEnemyThreatValue", "Opponents", color.Bad),
            },
          },
          ui.Spacer(),
          ui.Switcher { "Actions",
            ui.Widget("/Game/UI/Components/Button", {
              "mCloseBtn", mButtonText = text "Done", mButtonColor = "Orange", TutorialButtonType = "EditTeam_Close",
            }),
            -- A remote mission takes the fighter of the selected slot.
            ui.Row { Spacing = space.M,
              ui.Widget("/Game/UI/Components/Button", { "mRemoteMissionCancelBtn", Fill = 1, Kind = "Neutral", mButtonText = text "RemoteMissionCancel" }),
              ui.Widget("/Game/UI/Components/Button", {
                "mRemoteMissionContinueBtn", Fill = 1, mButtonText = text "RemoteMissionSend", mButtonColor = "Orange",
              }),
            },
          },
        },
      },
      ui.Panel { "RosterPanel", Fill = 1,
        ui.Column { Spacing = space.S,
          ui.Row { Spacing = space.M,
            ui.Section(ui.Title { Text = text "Roster" }, { Fill = 1, Align = "Middle" }),
            ui.Widget("/Game/UI/Components/SortAndFilterButton", "mSortAndFilterBtn"),
          },
          -- Room above the first row for the badges that stand out of its cards' corners.
          ui.Scroll { Fill = 1, Padding = { 0, space.S, 12, 0 }, ui.Wrap { "mCharacterList", Padding = space.S } },
        },
      },
    },
    ui.Widget("/Game/UI/Components/SortPanel", "mSortPanel"),
  },
  Animations = swaps,
}
