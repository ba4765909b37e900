-- Every character widget on one screen, for whoever changes them; the scenario Cards.lua fills it and takes its picture.
local ui = require "UI.Theme"

local space = ui.Space

local function labelled(title, widget)
  return ui.Column { Spacing = space.XS, ui.Caption { Text = title }, widget }
end

return {
  Extends = "UUserWidget",
  Tree = ui.Overlay {
    ui.Backdrop(),
    ui.Column { Padding = { 32, space.L }, Spacing = space.L,
      ui.Row { "Top", Spacing = space.L,
        ui.Panel { Padding = space.M, ui.Widget("/Game/UI/Components/SwipedList", "List") },
        ui.Widget("/Game/UI/Cards/RewardInfoPanel", "Reward"),
      },
      ui.Row { "Middle", Spacing = space.L,
        labelled("Slots", ui.Row { Spacing = space.S,
          ui.Widget("/Game/UI/Cards/Slot", "EmptySlot"), ui.Widget("/Game/UI/Cards/Slot", "FullSlot"),
        }),
        labelled("Group", ui.Widget("/Game/UI/Cards/CardGroup", "Group")),
        labelled("Shards", ui.Row { Spacing = space.S,
          ui.Widget("/Game/UI/Items/CharacterShard", "Shard"), ui.Widget("/Game/UI/Items/CharacterShard", "OwnShard"),
        }),
        labelled("Experience", ui.Widget("/Game/UI/Battle/Experience", "XPSummary")),
      },
      -- Shown in place of the two rows above.
      ui.Row { "Bottom", Spacing = space.L, Shown = false,
        labelled("Promotions", ui.Widget("/Game/UI/Components/Carousel", "Promotions")),
        labelled("Pages", ui.Panel { Padding = space.M, ui.Widget("/Game/UI/Components/PagedList", {
          "Pages", mNumRowsPerPage = 1, mNumColsPerPage = 4,
        }) }),
      },
    },
  },
}
