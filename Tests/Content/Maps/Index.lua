local function track(class, keys) return { Class = class, Keys = keys } end

local cinematic = {
  InterpLength = 1,
  InterpGroups = {
    { GroupName = "Direction", InterpTracks = {
      track("UInterpTrackDirector", { { 0, "Wide" }, { 0.5, "Close" } }),
      track("UInterpTrackEvent", { { 0, "Opened" }, { 0.5, "Halfway" }, { 1, "Closed" } }),
    } },
    { GroupName = "Close", InterpTracks = { track("UInterpTrackFieldOfView", { { 0, 60 }, { 1, 40 } }) } },
    { GroupName = "Star", InterpTracks = {
      track("UInterpTrackMove", { { Time = 0 }, { Time = 1, Location = { 100, 0, 0 }, Ease = "Linear" } }),
      { Class = "UInterpTrackAnimControl", AnimSeqs = { { StartTime = 0, AnimSeq = "/Test/Animation/Raise" } } },
    } },
  },
}

return {
  Yard = {
    Class = "UMap",
    GameMode = "ARecordingGameMode",
    LevelScript = {
      Extends = "AYardScript",
      Events = {
        ReceiveBeginPlay = function(self)
          self:Note("script begins")
          self:GetWorld():GetFirstPlayerController():SetViewTarget(self.Camera)
        end,
      },
      Functions = {
        Drift = function(self)
          self:PlayTimeline("Drift", 1,
            function(alpha) self.Marker:SetActorLocation({ 100 * alpha, 0, 0 }) end,
            function() self:Delay(0.5, function() self:Note("drifted") end) end)
        end,
      },
    },
    Actors = {
      { Name = "Camera", Actor = { Extends = "ACameraActor", InitialFieldOfView = 60 },
        Location = { -500, 0, 100 }, Rotation = { -10, 20, 0 } },
      { Name = "Marker", Actor = "ATargetPoint" },
      { Name = "Guard", Actor = "ARecordingActor" },
    },
    SubLevels = { { Path = "/Test/Maps/Shed", bLoaded = true } },
  },

  Shed = {
    Class = "UMap",
    LevelScript = { Extends = "AYardScript", Events = { ReceiveBeginPlay = function(self) self:Note("shed begins") end } },
    Actors = { { Name = "Tenant", Actor = "ARecordingActor" } },
  },

  Theatre = {
    Class = "UMap",
    LevelScript = {
      Extends = "ALevelScriptActor",
      Functions = {
        Halfway = function(self) self.Wide:SetActorHiddenInGame(true) end,
        Curtain = function(self) self.Close:SetActorHiddenInGame(true) end,
      },
    },
    Actors = {
      { Name = "Wide", Actor = "ACameraActor" },
      { Name = "Close", Actor = "ACameraActor" },
      { Name = "Matinee", Location = { 0, 0, 10 }, Rotation = { 0, 90, 0 },
        Actor = { Extends = "AMatineeActor", MatineeData = cinematic, FinishedFunctionName = "Curtain" } },
    },
  },
}
