local ui = require "UI.Theme"
local page = require "UI.Framework.PageCount"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("General", key) end

local function stat(table, caption, now, next)
  return ui.Row { Spacing = space.S,
    ui.Label { Text = ui.L(table, caption), Fill = 1 },
    ui.Label { now },
    ui.Icon("Arrow", 18, { VAlign = "Center" }),
    ui.Label { next, Color = color.Good },
  }
end

-- The character on the left with what the picked capsules would bring; the capsules on the right, a page at a time.
return {
  Extends = "UXPConsumableMenu",
  XPConsumableContainerBluePrint = "/Game/UI/Items/XPConsumableContainer",
  XPCardBlueprint = "/Game/UI/Items/XPCard",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Panel { Width = 420,
        ui.Column { Spacing = space.M,
          ui.Row { Spacing = space.M,
            ui.Widget("/Game/UI/TopBar/Avatar", { "mCharIcon", Size = 72 }),
            ui.Column { Fill = 1,
              ui.TextWidget(ui.Title { "mCharNameTxt" }),
              ui.Row { Spacing = space.S, ui.Image { "mClassImg", Size = 28 }, ui.TextWidget(ui.Label { "mClassNameTxt" }) },
            },
          },
          ui.Row { Spacing = space.M,
            ui.Label { "LevelNow", Fill = 1 }, ui.Icon("Arrow", 18, { VAlign = "Center" }), ui.Label { "LevelNext", Fill = 1 },
          },
          ui.Bar "XPBar",
          stat("Cards", "Threat", "ThreatNow", "ThreatNext"),
          stat("Stats", "Health", "HealthNow", "HealthNext"),
          stat("Stats", "Attack", "DamageNow", "DamageNext"),
          ui.ScrollRow { Height = 130, ui.Grid { "mCommittedXPGrid", Spacing = space.S } },
          ui.Button { "PickedButton", Kind = "Secondary", Text = text "PickedXP", OnClicked = "TriggerCommittedXPPopup" },
          ui.Spacer(),
          ui.Row { Spacing = space.M,
            ui.Widget("/Game/UI/Components/Button", { "mCancelXPBtn", Fill = 1, Kind = "Neutral", mButtonText = text "Cancel" }),
            ui.Widget("/Game/UI/Components/Button", { "mExecuteXPBtn", Fill = 1, mButtonText = text "UseXP" }),
          },
        },
      },
      ui.Panel { Fill = 1,
        ui.Column { Spacing = space.M,
          ui.Row { Spacing = space.M,
            ui.Image { "mXPClassIcon", Size = 28 },
            ui.CheckBox { "SelectAll", OnCheckStateChanged = "OnSelectAllChecked" },
            ui.TextWidget(ui.Label { "mSelectAllClassTxt", Fill = 1 }),
            ui.Widget("/Game/UI/Components/SortOrderToggle", { "mAscendingSortToggleBtn" }),
            ui.TextWidget(ui.Caption { "mSortOrderText" }),
          },
          ui.Widget("/Game/UI/Components/PagedList", { "mPagedXPList", Fill = 1, mNumRowsPerPage = 2, mNumColsPerPage = 4 }),
          ui.Label { "PageText", Justify = "Center" },
        },
      },
    },
  },
  Events = {
    SetPagePipCount = page.count,
    SetCurrentPipIndex = page.show,
    SetCurrentXPData = function(self, level, potential, _, next)
      self.LevelNow:SetText(tostring(level))
      self.LevelNext:SetText(tostring(potential))
      -- The projection, which is the level as it stands while nothing is picked.
      self.XPBar:SetPercent(next)
    end,
    SetStatNumbers = function(self, threat, next_threat, health, next_health, damage, next_damage)
      for name, value in pairs { ThreatNow = threat, ThreatNext = next_threat, HealthNow = health,
        HealthNext = next_health, DamageNow = damage, DamageNext = next_damage } do
        self[name]:SetText(value > 0 and tostring(value) or "-")
      end
    end,
  },
}
