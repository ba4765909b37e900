-- The sort and filter drawer over a roster. It waits beyond the right edge, and slides in over the list; a tap beside
-- it, or Escape, sends it back.
local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local width = 420
local hidden = width + 60
local classes = { "Agility", "Magic", "Ultrakin", "Might", "Tech" }

local function text(key) return ui.L("Sorts", key) end

local function sort_button(name, sort)
  return ui.Widget("/Game/UI/Components/SortButton", { name, mSortType = sort, mButtonText = text(sort) })
end

local drop_down = ui.Card { "DropDown", Align = "Top", Padding = space.S, RenderScale = { 1, 0 }, RenderPivot = { 0.5, 0 },
  Opacity = 0,
  ui.Column { Spacing = space.XS,
    sort_button("mThreatValueSortBtn", "ThreatValue"),
    sort_button("mNameSortBtn", "Alphabetical"),
    sort_button("mStarRatingSortBtn", "StarRating"),
  },
}

local options = ui.Column { Spacing = space.M,
  ui.Widget("/Game/UI/Components/Toggle", { "mAscendingSortToggleBtn", mButtonText = text "Ascending" }),
  ui.Section(ui.Heading { Text = text "Classes" }),
  ui.Row { Spacing = space.S, ui.Times(#classes, function(index)
    local class = classes[index]
    return ui.Widget("/Game/UI/Components/FilterButton", { "m" .. class .. "FilterBtn", CardClass = class })
  end) },
  ui.Widget("/Game/UI/Components/Button", { "mResetBtn", Kind = "Neutral", mButtonText = text "Reset" }),
}

return {
  Extends = "USortPanel",
  Tree = ui.Overlay {
    ui.Touchable { "mInvisibleClickArea", Style = {}, OnClicked = "OnCloseClick",
      ui.Image { Box = { Color = ui.Alpha(color.Ink, 0.45) } },
    },
    ui.Panel { "Drawer", Width = width, Align = "Right", RenderTranslation = { hidden, 0 },
      ui.Column { Spacing = space.M,
        ui.Row { Spacing = space.S,
          ui.Section(ui.Title { Text = text "Title" }, { Fill = 1 }),
          ui.IconButton { "CloseDrawer", Icon = "Close", Size = 48, OnClicked = "OnCloseClick" },
        },
        ui.Label { Text = text "SortBy", Color = color.Muted },
        ui.Button { "mDropDownOpenButton", Kind = "Neutral", Height = 52, Padding = { space.M, 0 },
          ui.Row { Spacing = space.S,
            ui.TextWidget(ui.Heading { "mCurSortText", Fill = 1 }),
            ui.Icon("Down", 24),
          },
        },
        ui.Overlay { options, drop_down },
      },
    },
  },
  Animations = {
    ui.Anim { "mDrawerSlideAnim", ui.Tween("Drawer", "X", hidden, 0, 0.25) },
    ui.Anim { "mDropDownAnim", ui.Tween("DropDown", "ScaleY", 0, 1, 0.16), ui.Tween("DropDown", "Opacity", 0, 1, 0.12) },
  },
}
