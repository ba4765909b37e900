-- A fighter whose script deals half as much again, shrugs off 4 points of each hit, and rises from a knock-out.
return {
  Extends = "/Game/Characters/Fighters/Amarael_A",
  Events = {
    ScriptGetOutgoingDamageMultiplier = function() return 0.5 end,
    ScriptGetIncomingDamageMultiplier = function() return 4 end,
    ScriptAttemptToHandleDeath = function(self, fallen)
      if fallen ~= self then return false end
      self:SetHealth(77)
      return true
    end,
  },
}
