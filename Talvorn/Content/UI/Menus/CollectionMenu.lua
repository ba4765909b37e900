local ui = require "UI.Theme"

local space = ui.Space

-- Two rows of cards, which scroll sideways as the collection grows.
return {
  Extends = "UCollectionMenu",
  Tree = ui.Screen {
    ui.Panel { "CollectionPanel", Fill = 1,
      ui.Column { Spacing = space.S,
        ui.Row { Spacing = space.M,
          ui.Section(ui.Title { Text = ui.L("Menus", "Roster") }, { Fill = 1, Align = "Middle" }),
          ui.Widget("/Game/UI/Components/SortAndFilterButton", "mSortAndFilterBtn"),
        },
        ui.ScrollRow { "CardScroll", Fill = 1, ui.Grid { "mCardBox", Padding = space.S } },
      },
    },
    ui.Widget("/Game/UI/Components/SortPanel", "mSortPanel"),
  },
}
