-- The tutorial fights: a stage whose script teaches one control after another through the HUD's checklist, and
-- tells the tutorial to move on once its lessons are done and the fight is won.
local Arena = require "Fight.Arena"

local POLL = 0.1

local function mode(self) return self:GetWorld().m_GameMode end
local function hud(self) return mode(self).CurrentPlayerController:GetUMGHUD() end
local function hero(self) return mode(self):GetCurrentPlayerCharacter() end
local function foe(self) return mode(self):GetCurrentAICharacter() end

--- The opponent cannot be knocked out before the last lesson, which is to knock it out. It still takes every hit, so
--- that a player who fights on while Pirouel speaks, or between lessons, finds it there to practise on.
local function spare_foe(self, bSpare)
  local fighter = foe(self)
  if fighter then fighter:SetHealthFloor(bSpare and 0.5 or 0) end
end

--- Runs `check` every tick of the poll until it gives true, then `done`. The fight may end first, which takes the
--- checklist away.
local function until_true(self, check, done)
  local function poll()
    if mode(self):IsCombatOver() then return hud(self):Tutorial_FadeOutModeUI() end
    if check() then return done() end
    self:Delay(POLL, poll)
  end
  poll()
end

--- A lesson is a mode, a line on the checklist, a number of boxes, and what ticks one off.
local function teach(self, lesson, next_lesson)
  local screen = hud(self)
  if lesson.Before then mode(self):SetTutorialMode(lesson.Before) end
  mode(self):SetTutorialMode(lesson.Mode)
  if lesson.Prepare then lesson.Prepare(self) end
  screen:Tutorial_SetModeText(lesson.Text)
  screen:Tutorial_SetNumCheckboxes(lesson.Boxes)
  screen:Tutorial_SetCheckedOffCount(0)
  screen:Tutorial_FadeInModeUI()

  local ticked, count = lesson.Ticked(self), 0
  if lesson.bLast then spare_foe(self, false) end
  until_true(self, function()
    count = count + ticked()
    screen:Tutorial_SetCheckedOffCount(math.min(count, lesson.Boxes))
    return count >= lesson.Boxes
  end, function()
    if lesson.After then mode(self):SetTutorialMode(lesson.After) end
    screen:Tutorial_FadeOutModeUI()
    self:Delay(1, next_lesson)
  end)
end

--- How many times a counter of the fighter in the ring has grown since the last call.
local function grows(read)
  return function(self)
    local last = read(hero(self))
    return function()
      local now = read(hero(self))
      local grown = now > last and 1 or 0
      last = now
      return grown
    end
  end
end

local function once(test)
  return function(self)
    return function() return test(self) and 1 or 0 end
  end
end

local hits = grows(function(fighter) return fighter.MatchStats.TotalDamageInflicted end)
local specials = grows(function(fighter)
  local stats = fighter.MatchStats
  return stats.TotalSpecial1Performed + stats.TotalSpecial2Performed + stats.TotalSpecial3Performed
end)

-- Every control is free again for the knockout, which ends the fight and so is never ticked off here.
local knockout = { Mode = "None", Text = "Now knock your opponent out", Boxes = 1, bLast = true,
  Ticked = once(function() return false end) }

-- Pirouel's word before the first lesson; the lessons begin once it has gone.
local OPENING = {
  First = "Stay close, and do as I say. Nobody falls on my watch.",
  Second = "Another one, and bigger. This time, you call on your specials, and on me.",
}
local OPENING_SECONDS = 4

local LESSONS = {
  First = {
    { Before = "PreFight1", Mode = "AttackCombo", Text = "Tap the screen to attack", Boxes = 3, Ticked = hits },
    { Mode = "PreBlock", Text = "Hold the button to block", Boxes = 1, After = "Block",
      Ticked = once(function(self) return hero(self):IsBlocking() end) },
    knockout,
  },
  -- Pirouel speaks first in the mode for her words, in which the opponent holds still: the mode before the specials'
  -- lesson lets it fight.
  Second = { Listening = "ComboMeter_PirouelText",
    { Before = "PreFight2", Mode = "Special", Text = "Tap a glowing special", Boxes = 1,
      Prepare = function(self) mode(self):SetCurrentPower(true, 10) end, Ticked = specials },
    { Before = "PreSwap", Mode = "Swap_PirouelText", Text = "Tap Pirouel to tag her in", Boxes = 1, After = "PostSwap",
      Ticked = once(function(self) return hero(self).CharacterType == "Pirouel_A" end) },
    knockout,
  },
}

local Lessons = {}

--- The fight map of a tutorial, on a stage, with the lessons of that name.
function Lessons.Map(stage, name)
  local map = Arena.Map(stage)
  local events = map.LevelScript.Events
  local lessons = LESSONS[name]

  -- While Pirouel speaks, the fight offers only what the first lesson does: auto play or a pause taken up now could
  -- not be put down again once the lessons hide their buttons. The opponent waits until she has spoken.
  events.OnCombatStarted = function(self)
    self.LessonsLeft = #lessons
    spare_foe(self, true)
    mode(self):SetTutorialMode(lessons[1].Before)
    if lessons.Listening then mode(self):SetTutorialMode(lessons.Listening) end
    hud(self):Tutorial_SetScriptText(OPENING[name], "Pirouel", "BottomLeft", OPENING_SECONDS)
  end

  -- However the opening line goes, tapped away or in its own time, the lessons begin once.
  events.OnTutorialPopupDismissed = function(self)
    if self.bTeaching then return end
    self.bTeaching = true
    local function next_lesson(index)
      if index > #lessons then return end
      teach(self, lessons[index], function()
        self.LessonsLeft = #lessons - index
        next_lesson(index + 1)
      end)
    end
    next_lesson(1)
  end

  -- The last lesson is the knockout itself, which ends the fight.
  local stop_music = events.StartMatchResultsMusic
  events.StartMatchResultsMusic = function(self)
    stop_music(self)
    if self.bEnded or not self:IsPlayerVictory() then return end
    if (self.LessonsLeft or #lessons) > 1 then return end
    self.bEnded = true
    mode(self):EndTutorialFight()
  end
  return map
end

return Lessons
