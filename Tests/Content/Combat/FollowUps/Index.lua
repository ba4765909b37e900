-- A boxer's dash and low attack that answer a tap in their window with their own blow again.
local MOVES = "/Game/Characters/Moves/Boxer/"

local function again(attack, montage)
  return {
    Extends = MOVES .. "Attacks/" .. attack,
    Events = {
      SwipeAttack_T = function(self) self:PlayAttackAnim(LoadAsset(MOVES .. montage), 1, 0) end,
    },
  }
end

return { Dash = again("Dash", "DashAttack"), Low = again("Low", "LowAttack") }
