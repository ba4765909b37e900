-- The operations that the chosen character may take, shortest first, in a row that scrolls.
local ui = require "UI.Theme"

local space = ui.Space

return {
  Extends = "URemoteMissionsMissionSelectMenu",
  slotBP = "/Game/UI/Missions/MissionSlot",
  Tree = ui.Screen {
    ui.Column { Spacing = space.M,
      ui.Title { Text = ui.L("Missions", "NoMission") },
      ui.Scroll { "Missions", Fill = 1, Spacing = space.S },
    },
  },
  Events = {
    AddMissions = function(self, rows)
      self.Missions:ClearChildren()
      for _, row in ipairs(rows) do self.Missions:AddChild(row) end
    end,
  },
}
