-- Console variables that overrule the game's own, by the device profile's name in capitals:
--   LOW = { "r.ClampFramerate=0" },
return Map{}
