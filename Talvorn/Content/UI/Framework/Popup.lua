-- Makes the Tree of a UCommonPopup: its children in a column, inside the common frame.
--
--   Title          what the frame shows until the popup sets another
--   Buttons        one or two widgets for the foot; the one that agrees comes last
--   OnClose        a function or its name ("CloseMenu"); gives the frame a close button, named CloseButton
--
-- Any other field, such as Width, is the column's.

local ui = require "UI.Theme"

return function(given)
  local props = ui.Props(given, { Width = 560, Spacing = ui.Space.M })
  local title, on_close = ui.Take(props, "Title"), ui.Take(props, "OnClose")

  local buttons = {}
  for index, button in ipairs(ui.Take(props, "Buttons", {})) do
    buttons[index] = ui.SizeBox { button, MinSize = { 200, 0 }, Margin = { ui.Space.S, ui.Space.L, ui.Space.S, 0 } }
  end

  return ui.Widget("/Game/UI/Framework/PopupRoot", {
    "Root",
    Title = title,
    SlotContents = {
      Content = ui.Column(props),
      FirstButton = buttons[1],
      SecondButton = buttons[2],
      Corner = on_close and ui.IconButton { "CloseButton", Icon = "Close", Size = 44, OnClicked = on_close },
    },
  })
end
