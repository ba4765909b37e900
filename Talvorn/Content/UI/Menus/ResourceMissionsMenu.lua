-- Today's event stands large on the left, with its eight missions; the other days wait in a column beside it.

local ui = require "UI.Theme"

local color, space = ui.Color, ui.Space

local event = "/Game/UI/Missions/EventButton"
local day_keys = { "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday" }

local function text(key) return ui.L("Missions", key) end

--- A day that is not today: its name and title, dimmed.
local function other_day(index)
  return ui.Card { "Day" .. index, Padding = { space.M, space.S }, Opacity = 0.7,
    ui.Row { Spacing = space.M,
      ui.Strong { "DayName" .. index, Width = 56, Align = "Middle", Color = color.Muted },
      ui.Label { "DayTitle" .. index, Fill = 1, Align = "Middle" },
      ui.Icon("Lock", 20, { Align = "Middle", Color = color.Faint }),
    },
  }
end

return {
  Extends = "UResourceMissionsMenu",
  Tree = ui.Screen {
    ui.Row { Spacing = space.L,
      ui.Column { Fill = 1, Spacing = space.M,
        ui.Row { Spacing = space.S,
          ui.Title { Text = ui.L("Menus", "ResourceMissions") },
          ui.Label { "Today", Align = "Bottom", Color = color.Gold },
        },
        ui.ScaleBox { Fill = 1, Align = "TopLeft", ui.Widget(event, "TodaysEvent") },
      },
      ui.Column { Width = 300, Spacing = space.S,
        ui.Label { Text = text "ComingDays", Color = color.Muted },
        ui.Times(6, other_day),
      },
    },
  },
  Events = {
    SetDayOfWeek = function(self, day) self.Today:SetText(ui.L("General", day_keys[day + 1])) end,
    SetEventData = function(self, events)
      local today = self:GetWeekday()
      if events[today + 1] then self.TodaysEvent:SetData(events[today + 1]) end
      -- The days after today, in the order they come.
      for place = 1, 6 do
        local day = (today + place) % 7
        local data = events[day + 1]
        self["Day" .. place]:SetShown(data ~= nil)
        if data then
          self["DayName" .. place]:SetText(ui.L("General", day_keys[day + 1] .. "Short"))
          self["DayTitle" .. place]:SetText(data.EventTitle)
        end
      end
    end,
  },
}
