-- The sample calendar. Seasons, events and offers run on cycles of whole days from one fixed Monday, so that each ends
-- when its countdown says and the next begins at once, however long the back end is left to run.

local cycles = {}

--- Where every cycle begins: Monday 1 January 2024, at midnight UTC.
cycles.Origin = "2024-01-01T00:00:00Z"

--- The run of a cycle of `length` days, begun `offset` days after the origin, that today falls in: its number, and its
--- first day and the day after its last, as days from today (so the first is 0 or less, the second above 0).
function cycles.Run(length, offset)
  local day = DaysSince(cycles.Origin) - (offset or 0)
  local number = day // length
  local from = number * length - day
  return number, from, from + length
end

--- A weekend's sale, Saturday and Sunday: the one under way, or else the next.
function cycles.Weekend()
  local _, saturday = cycles.Run(7, 5)
  if saturday + 2 <= 0 then saturday = saturday + 7 end
  return saturday, saturday + 2
end

return cycles
