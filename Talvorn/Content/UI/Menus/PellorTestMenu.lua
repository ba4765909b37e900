-- For developers: ten numbered items to drag out of a row that scrolls, and a slot to drop one in.
local ui = require "UI.Theme"

return {
  Extends = "UPellorTestMenu",
  mTestDragItemBlueprintAssetPtr = "/Game/UI/Components/TestDragItem",
  Tree = ui.Screen {
    ui.Panel { Width = 900, Align = "Center",
      ui.Column { Spacing = ui.Space.L,
        ui.Section(ui.Title { Text = "Drag test" }),
        ui.Widget("/Game/UI/Components/DraggableScrollBox", { "mDScrollBox" }),
        ui.Widget("/Game/UI/Components/ItemSlot", { "mItemBox", Align = "Center" }),
      },
    },
  },
}
