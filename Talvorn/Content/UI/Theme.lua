-- The game's look in one table: `local ui = require "UI.Theme"`. docs/theme.md is the guide.

local ui = {}
for _, part in ipairs { "Palette", "Layout", "Type", "Surfaces", "Controls", "Motion" } do
  for name, value in pairs(require("UI.Theme." .. part)) do ui[name] = value end
end
return ui
