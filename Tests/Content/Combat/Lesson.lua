-- A bare fight whose script sets the first lesson of the tutorial as the match begins, before the teams are there.
return {
  Class = "UMap",
  GameMode = "/Game/Fight/GameMode",
  Actors = {
    { Name = "Line", Actor = { Extends = "ACombatLine", LineLength = 2400 }, Rotation = { 0, 90, 0 } },
  },
  LevelScript = {
    Extends = "ATalvornLevelScriptActor",
    isAuxillaryLevel = true,
    Events = {
      InitializeMatch = function(self) self:GetWorld():GetAuthGameMode():SetTutorialMode("PreFight1") end,
    },
  },
}
