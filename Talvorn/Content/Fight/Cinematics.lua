-- The sub-levels that interrupt a fight. Each is one matinee with one camera, which stays on the -X side of the line.
local Moves = require "Art.Moves"
local Roster = require "Art.Roster"
local Tables = require "Art.Tables"

local Cinematics = {}

-- A camera key that looks at `target` from `distance` away. A bearing of 0 is the front; a positive one moves to -Y.
local function shot(time, target, distance, bearing, pitch)
  local yaw, tilt = math.rad(bearing), math.rad(pitch)
  local back = distance * math.cos(tilt)
  local location = { -back * math.cos(yaw), target[1] - back * math.sin(yaw), target[2] - distance * math.sin(tilt) }
  return { time, location, { pitch, bearing, 0 } }
end

local function level(film)
  local direction = { GroupName = "Direction", InterpTracks = {
    { Class = "UInterpTrackDirector", Keys = { { 0, "Camera" } }, bKeepViewAtEnd = film.bKeepView },
    { Class = "UInterpTrackEvent", Keys = film.Events },
  } }
  local groups = { direction, { GroupName = "Camera", InterpTracks = { { Class = "UInterpTrackMove", Keys = film.Shots } } } }
  for name, track in pairs(film.Cast) do table.insert(groups, { GroupName = name, InterpTracks = { track } }) end

  -- Shown outside a fight, as the memory test shows it, the film plays with no cast and its events do nothing.
  local function inFight(self) return self:GetPlayerCharacter() ~= nil end
  local functions = {}
  for name, event in pairs(film.Functions or {}) do
    functions[name] = function(self, ...)
      if inFight(self) then return event(self, ...) end
    end
  end

  return {
    Class = "UMap",
    Actors = {
      { Name = "Camera", Actor = { Extends = "ACameraActor", InitialFieldOfView = 50 } },
      { Name = "Matinee", Actor = { Extends = "AMatineeActor", FinishedFunctionName = "Finish",
        MatineeData = { InterpLength = film.Length, InterpGroups = groups } } },
    },
    LevelScript = {
      Extends = "ATalvornLevelScriptActor",
      Events = {
        ReceiveBeginPlay = function(self)
          self.Matinee = self:FindActor("Matinee")
          if inFight(self) then film.Start(self) end
          self.Matinee:Play()
        end,
      },
      Functions = functions,
    },
  }
end

-- A key is { time, the name of a move }, with bLooping for a loop.
local function moves(style, keys)
  return { Class = "UInterpTrackAnimControl", AnimSeqs = Tables.Map(keys, function(key)
    local animation = ("/Game/Characters/Moves/%s/%s/%s"):format(style, key.bLooping and "Loops" or "Films", key[2])
    return { StartTime = key[1], AnimSeq = animation, bLooping = key.bLooping }
  end) }
end

local function impact(fighter, effect, sound)
  fighter:PlayEffectAtBoneSocketLocation("/Game/Effects/" .. effect, "Chest", { 20, 0, 0 }, {})
  fighter:PlaySoundCue("/Game/Audio/" .. sound)
end

local function fog() return LoadClass("UCombatRenderingFX") end

-- The opponent shows off before the fight.
function Cinematics.Intro(key)
  local chest = { 85, 140 }
  return level {
    Length = 2,
    Shots = { shot(0, chest, 400, 30, 6), shot(2, chest, 500, 14, -2) },
    Cast = { AttackingCharacter = moves(Roster.Get(key).Style, { { 0, "Intro" } }) },
    Start = function(self) self:SetMatineeActorsForIntro(self.Matinee) end,
    Functions = { Finish = function(self) self:OnIntroMatineeFinished(self.Matinee) end },
  }
end

function Cinematics.Victory(key)
  local chest = { 0, 120 }
  return level {
    Length = 2.5,
    bKeepView = true,
    Shots = { shot(0, chest, 520, -25, -6), shot(2.5, chest, 430, -55, 5) },
    Cast = { Character = moves(Roster.Get(key).Style, { { 0, "Victory" } }) },
    Start = function(self)
      self.Matinee:SetActorLocation(self:GetPlayerCharacter():GetActorLocation())
      self:SetMatineeActorsForVictory(self.Matinee)
    end,
    Events = { { 1.2, "ShowVictoryScreen" } },
    Functions = { Finish = function() end }, -- The winner holds the pose behind the results.
  }
end

local SUPER_DAMAGE = 10
local SUPER_HIT = {
  DamageTypeClass = "UDamageTypeSuperMove", AttackType = "SuperMove", ReactionType = "HighKnockdown", Unblockable = true,
}
local ALL_STAGES = -1

-- What the player must do midway through a super: swipe up for some, tap for the rest.
local SWIPE_UP = { MiniGameType = "Swipe", SwipeProperties = { GestureType = "Gesture_SwipeUp" }, BlendInDuration = 0.4,
  BlendOutDuration = 0.4 }
local SUPER_MINI_GAMES = {
  Amarael_A = SWIPE_UP, Tarnex_A = SWIPE_UP, Morvath_A = SWIPE_UP,
  Default = { MiniGameType = "Tap", BlendInDuration = 0.4, BlendOutDuration = 0.4 },
}

local function superCast(self)
  local player, opponent = self:GetPlayerCharacter(), self:GetAICharacter()
  if self:IsPlayerSuper() then return player, opponent end
  return opponent, player
end

-- A flurry on a darkened stage. Its last blow is dealt for real, once the cinematic is over.
function Cinematics.Super(key)
  local style = Roster.Get(key).Style
  local blows = Moves.Timing("Super", style).Hits
  local lastBlow = table.remove(blows)
  local events, flinches = { { 0.3, "Charge" }, { 0.5, "MiniGame" } }, { { 0, "Stunned", bLooping = true } }
  for index, time in ipairs(blows) do
    table.insert(events, { time, "Blow" })
    table.insert(flinches, { time, index % 2 == 1 and "HitHead" or "HitBody" })
  end

  local middle = { 0, 118 }
  return level {
    Length = lastBlow,
    Shots = { shot(0, middle, 600, -14, -4), shot(0.9, middle, 490, -6, 5), shot(lastBlow, middle, 540, 16, 2) },
    Cast = { AttackingCharacter = moves(style, { { 0, "Super" } }), VictimCharacter = moves("Boxer", flinches) },
    Events = events,
    Start = function(self)
      self:ResetActorPostionsAtDistance(15)
      self:SetMatineeActorsForSuper(self.Matinee, false)
      fog():StartSuperMoveFog(self, 0.3)
    end,
    Functions = {
      Charge = function(self) impact(superCast(self), key .. "_Surge", "Charge") end,
      -- The cinematic all but stops until the attacker's player answers.
      MiniGame = function(self)
        self:OnMatineeMiniGameEventTriggered(SUPER_MINI_GAMES[key] or SUPER_MINI_GAMES.Default, superCast(self), self.Matinee)
      end,
      Blow = function(self) impact(select(2, superCast(self)), key .. "_Impact", "Hit_face_large") end,
      Finish = function(self)
        local attacker, victim = superCast(self)
        fog():EndSuperMoveFog(self, 0.6)
        self:OnSuperMatineeFinished(self.Matinee)
        self:ForceCameraCut()
        impact(victim, key .. "_Explosion", "Explosion")
        attacker:DamageCharacter(victim, SUPER_DAMAGE, 0, SUPER_HIT, 0, 0, false, false, ALL_STAGES)
      end,
    },
  }
end

-- An arena fight has run out of time: one last exchange, which the side that dealt more damage wins.
function Cinematics.Clash()
  local middle = { 0, 110 }
  local blow = 0.5 + Moves.Timing("Attack_T_T_T", "Boxer").Hits[1]
  return level {
    Length = 4,
    bKeepView = true,
    Shots = { shot(0, middle, 430, 10, 5), shot(4, middle, 680, -10, -6) },
    Cast = {
      AttackingCharacter = moves("Boxer", { { 0, "Idle", bLooping = true }, { 0.5, "Attack_T_T_T" }, { 1.5, "Victory" } }),
      VictimCharacter = moves("Boxer", { { 0, "Attack_T" }, { blow, "KnockDown" } }),
    },
    Events = { { blow, "Blow" }, { 2.4, "ShowVictoryScreen" } },
    Start = function(self)
      self:ResetActorPostionsAtDistance(15)
      self:SetMatineeActorsForClashIntro(self.Matinee)
      self:OnClashIntroFinished(self.Matinee)
      self:SetMatineeActorsForClashVictory(self.Matinee, false)
    end,
    Functions = {
      Blow = function(self)
        impact(self:IsPlayerVictory() and self:GetAICharacter() or self:GetPlayerCharacter(), "Impact_Crit_FX", "KnockOut")
      end,
      Finish = function(self) self:OnClashVictoryFinished(self.Matinee) end,
    },
  }
end

return Cinematics
