-- How the widgets show a span of time: as every menu of the game does, "1w 6d", "3d 4h", "2h 5m" or "4:09".
return function(seconds) return FormatTimespan(math.max(0, math.floor(seconds))) end
