local ui = require "UI.Theme"

local function opens(menu_type)
  return function(self) self:GetMenuManager():TransitionToMenu(menu_type) end
end

return {
  Extends = "UProbeMenu",
  Tree = ui.Screen {
    ui.Row {
      Align = "TopLeft",
      ui.Button { "ToCampaign", Text = "Campaign", OnClicked = opens "EMT_CampaignMenu" },
      ui.Button { "ToCollection", Text = "Collection", OnClicked = opens "EMT_CollectionMenu" },
      ui.Widget("UComponentBase", { "Outer", Tree = ui.Overlay { ui.Widget("UComponentBase", "Inner") } }),
      ui.Widget("UUserWidget", {
        Tree = ui.Overlay { ui.Widget("UComponentBase", "Private"), ui.Slot "Body" },
        SlotContents = { Body = ui.Widget("UComponentBase", "Slotted") },
      }),
    },
  },
}
