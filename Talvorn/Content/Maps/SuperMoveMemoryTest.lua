-- For developers: measures what each fighter's super costs in memory, one at a time, with nobody on the stage.
return {
  Class = "UMap",
  GameMode = "AMemTestGameMode",
  Actors = {
    { Name = "Camera", Actor = { Extends = "ACameraActor", InitialFieldOfView = 50 }, Location = { -600, 0, 120 } },
    { Name = "SpawnPoint", Actor = "ATargetPoint", Location = { 0, 0, 0 } },
  },
  LevelScript = {
    Extends = "ASuperMoveMemoryTestLeveScriptActor",
    Events = {
      ReceiveBeginPlay = function(self) self:SetLevelGradientAndSpawnPoint(nil, self:FindActor "SpawnPoint") end,
    },
  },
}
