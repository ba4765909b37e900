-- The store: tabs of tiles, a countdown to the daily restock, and the restock itself for shards and gear.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local function text(key) return ui.L("Store", key) end

local function tabs(name, list)
  return ui.Widget("/Game/UI/Components/TabBar", { name, Align = "Center", mButtonArr = list })
end

local function restock(name)
  return ui.Row { Spacing = space.M, Align = "Right",
    ui.TextWidget(ui.Strong { "RestockTimer" .. name, FontSize = 18, Color = color.Muted, VAlign = "Center" }),
    ui.Widget("/Game/UI/Components/PriceButton", { name, mButtonText = text "Restock", Width = 220 }),
  }
end

--- A row of tiles, with room above them for their ribbons.
local function shelf(name)
  return ui.ScrollRow { name, Spacing = 0, Fill = 1, Padding = { 0, 16, 0, 12 } }
end

return {
  Extends = "UMainStoreMenu",
  CharacterShardStoreItemBluePrint = "/Game/UI/Store/ShardStoreItem",
  GearStoreItemBluePrint = "/Game/UI/Store/GearStoreItem",
  StoreItemContainerBluePrint = "/Game/UI/Store/ItemContainer",
  mRestockInTxt = text "RestockIn",
  mPaddingBetweenObjects = space.M,
  Tree = ui.Screen {
    ui.Column { Spacing = space.M,
      ui.Switcher { "StoreTabs", Align = "Center",
        tabs("mMainStoreTabBar", {
          { ID = "SpecialOffersBtn", Text = text "Offers" },
          { ID = "ChestsBtn", Text = text "Chests", TutorialButtonType = "Store_ChestTab" },
          { ID = "CreditsBtn", Text = text "Credits" },
          { ID = "ShardsBtn", Text = text "Shards" },
        }),
        tabs("mFeatureStoreTabBar", {
          { ID = "FeatureStoreShardBtn", Text = text "Shards" },
          { ID = "FeatureStoreGearBtn", Text = text "Gear" },
        }),
      },
      ui.Switcher { "mPanelSwitcher", Fill = 1,
        ui.Column { "mGeneralItemPanel", Spacing = space.M, shelf "mGeneralItemBox" },
        ui.Column { "mRestockableItemPanel", Spacing = space.M,
          shelf "mRestockableItemBox",
          ui.Switcher { "RestockButtons", Align = "Right",
            restock "mMainStoreRefreshBtn",
            restock "mFeatureStoreRefreshBtn",
          },
          ui.TextWidget(ui.Caption { "mRestockTimerTxt", Justify = "Right", Color = color.Muted }),
        },
      },
    },
  },
  Events = {
    SetStoreType = function(self, store)
      local main = store == "Main"
      self.StoreTabs:SetActiveWidgetIndex(main and 0 or 1)
      self.RestockButtons:SetActiveWidgetIndex(main and 0 or 1)
    end,
  },
}
