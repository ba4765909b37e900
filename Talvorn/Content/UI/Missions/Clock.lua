-- How the mission widgets show a span of time: `clock(seconds)` gives "2h 05m", "4m 09s" or "3d 4h".
return function(seconds)
  local whole = math.max(0, math.floor(seconds))
  local days, hours, minutes = whole // 86400, whole % 86400 // 3600, whole % 3600 // 60
  if days > 0 then return ("%dd %dh"):format(days, hours) end
  if hours > 0 then return ("%dh %02dm"):format(hours, minutes) end
  return ("%dm %02ds"):format(minutes, whole % 60)
end
