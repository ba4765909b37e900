local ui = require "UI.Theme"
local page = require "UI.Framework.PageCount"

local space = ui.Space

local function text(table, key) return ui.L(table, key) end

-- The current piece on the left, fed or rerolled; the roster of pieces to feed it on the right.
--- The piece in the gear popup, which its opener fills.
local function show_gear_popup(self)
  local popups = self:GetPopupManager()
  local popup = popups:CreatePopup "EPT_GearPopup"
  popups:AddPopupToQueue(popup)
  popup:SetGearData(self.CurGearData)
  popup.Root:SetTitle(self.mGearNameTxt:GetText())
end

--- The feeding (0) or the rerolls (1): the roster and the feed's buttons belong to the feeding alone.
local function show_screen(self, index)
  self.Screens:SetActiveWidgetIndex(index)
  self.RosterSide:SetActiveWidgetIndex(index)
  self.FeedControls:SetShown(index == 0)
end

return {
  Extends = "UGearRosterMenu",
  GearRosterContainerBluePrint = "/Game/UI/Items/GearRosterContainer",
  GearBaseBlueprint = "/Game/UI/Gear/RosterTile",
  EffectDescriptionBlueprint = "/Game/UI/Gear/EffectRow",
  RandomEffectDescriptionBlueprint = "/Game/UI/Gear/RandomEffectRow",
  SetEffectEntryBlueprint = "/Game/UI/Gear/SetEffect",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Panel { Width = 460,
        ui.Column { Spacing = space.M,
          ui.Row { Spacing = space.M,
            -- A tap on the piece shows all of it in the gear popup.
            ui.Touchable { "CurrentGearButton", OnClicked = show_gear_popup,
              ui.Overlay { Visibility = "HitTestInvisible",
                ui.Widget("/Game/UI/Gear/RosterTile", "mCurrentGear"),
                ui.Overlay { "mEquippedOverlay", HAlign = "Right", VAlign = "Top", ui.Icon("Check", 24) },
              },
            },
            ui.Column { Fill = 1,
              ui.TextWidget(ui.Title { "mGearNameTxt" }),
              ui.TextWidget(ui.Label { "mCharNameTxt" }),
              ui.Row { Spacing = space.S, ui.Label { "LevelNow" }, ui.Label { "LevelNext" } },
              ui.Bar "PointsBar",
            },
          },
          ui.Row { Spacing = space.S,
            ui.Button { "UpgradeTab", Kind = "Secondary", Text = text("General", "Upgrade"), OnClicked = "ToUpgradeScreen" },
            ui.Button { "RerollTab", Kind = "Secondary", Text = text("Gear", "RandomEffects"), OnClicked = "ToRerollScreen" },
          },
          ui.Switcher { "Screens", Fill = 1,
            ui.Column { Spacing = space.S,
              ui.Column "mCoreEffectsBox",
              ui.TextWidget(ui.Label { "mRandomEffectsTxt", Text = text("Gear", "RandomEffects") }),
              ui.Column "mRandomEffectsBox",
              -- Room above and beside the tiles for the badges that stand out of their corners.
              ui.ScrollRow { Height = 130, Padding = { 0, 12, 12, 12 }, ui.Grid { "mCommittedGearGrid", Spacing = space.S } },
              ui.Button { "CommittedButton", Kind = "Secondary", Text = text("General", "PickedGear"),
                OnClicked = "TriggerCommittedGearPopup" },
            },
            ui.Column { Spacing = space.S,
              ui.Column "mUpgradeRandomEffectsBox",
              ui.TextWidget(ui.Label { "mSetNameTxt" }),
              ui.Column "mSetEffectsBox",
              ui.TextWidget(ui.Caption { "mModMaterialAmountTxt" }),
            },
          },
          ui.Row { "FeedControls", Spacing = space.M,
            ui.Widget("/Game/UI/Components/Button",
              { "mCancelUpgradeBtn", Fill = 1, Kind = "Neutral", mButtonText = text("General", "Cancel") }),
            ui.Widget("/Game/UI/Components/PriceButton",
              { "mExecuteUpgradeBtn", Fill = 1, mButtonText = text("Purchases", "GearBreakdownButton") }),
          },
        },
      },
      -- The pieces to feed, which the rerolls have no use for: they show a word on what a reroll does instead.
      ui.Panel { Fill = 1, ui.Switcher { "RosterSide",
        ui.Column { Spacing = space.M,
          ui.Row { Spacing = space.M,
            ui.CheckBox { "SelectAll", OnCheckStateChanged = "OnSelectAllChecked" },
            ui.Label { Text = text("General", "SelectAll"), Fill = 1 },
            ui.Widget("/Game/UI/Components/SortOrderToggle", { "mAscendingSortToggleBtn" }),
            ui.TextWidget(ui.Caption { "mSortOrderText" }),
          },
          -- Two rows of pieces fill the panel.
          ui.Widget("/Game/UI/Components/SwipedList", { "mScrollingPagedGearList", Fill = 1, mNumRowsPerPage = 2 }),
          ui.Label { "PageText", Justify = "Center" },
        },
        ui.Paragraph { "RerollHint", Text = text("Gear", "RerollHint"), Align = "Center", Justify = "Center" },
      } },
    },
  },
  Events = {
    ToUpgradeScreen = function(self) show_screen(self, 0) end,
    ToRerollScreen = function(self) show_screen(self, 1) end,
    ToRerollScreenInit = function(self) show_screen(self, 0) end,
    SetSelectAllChecked = function(self, checked) self.SelectAll:SetIsChecked(checked) end,
    SetPagePipCount = page.count,
    SetCurrentPipIndex = page.show,
    SetCurrentGearData = function(self, level, potential, now, next, maxed)
      self.LevelNow:SetText(FormatText(text("Gear", "Level"), level))
      self.LevelNext:SetText(potential > level and FormatText(text("Gear", "LevelAfterFeeding"), potential) or "")
      self.Maxed = maxed
      self.PointsBar:SetPercent(potential > 0 and next or now)
    end,
    SetGearCount = function(self, count) self.GearCount = count end,
  },
}
