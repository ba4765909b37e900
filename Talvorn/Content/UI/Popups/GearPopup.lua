local ui = require "UI.Theme"
local Popup = require "UI.Framework.Popup"

local function text(key) return ui.L("Gear", key) end

-- The widget script that opens it fills the card and the effect lists.
return {
  Extends = "UGearPopup",
  bUsesLoadingWidget = false,
  EffectDescriptionBlueprint = "/Game/UI/Gear/EffectRow",
  SetEffectEntryBlueprint = "/Game/UI/Gear/SetEffect",
  Tree = Popup { Width = 700,
    ui.Row { Spacing = ui.Space.L,
      ui.Widget("/Game/UI/Items/GearCard", "mGearCard"),
      ui.Column { Fill = 1, Spacing = ui.Space.S,
        ui.Column "mCoreEffectsBox",
        ui.TextWidget(ui.Label { "mRandomEffectsTxt", Text = text "RandomEffects" }),
        ui.Column "mRandomEffectsBox",
        ui.TextWidget(ui.Label { "mSetNameTxt", Text = text "SetBonus" }),
        ui.Column "mSetEffectsBox",
      },
    },
    Buttons = { ui.Button { "mCloseBtn", Kind = "Primary", Text = ui.L("General", "OK") } },
  },
}
