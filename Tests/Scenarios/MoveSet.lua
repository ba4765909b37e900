-- switches: -bare -map=Gallery
-- Every move of every style plays without a foot sinking into the ground, and a blow is stretched out when it lands.
local Moves = require "Art.Moves"

local actor = actors("ASkeletalMeshActor")[1]
local figure = actor.SkeletalMeshComponent
actor:SetActorLocation { 0, 0, 0 }

local function play(name, style)
  local timing = Moves.Timing(name, style)
  figure:PlayAnimation(NewObject(actor, Moves.Montage(name, style)), false)
  for frame = 1, math.floor(timing.Length * 60) do
    wait()
    for _, foot in ipairs { "LeftFoot", "RightFoot" } do
      assert(figure:GetSocketLocation(foot).Z > -4, ("%s of %s sinks in %s"):format(foot, style, name))
    end
    if name:match("Attack") and frame == math.floor(timing.Hits[1] * 60 + 0.5) then
      assert(figure:GetSocketLocation(timing.Socket).Y > 90, ("%s of %s falls short"):format(name, style))
    end
  end
end

for style in pairs(Moves.Styles) do
  for _, name in ipairs(Moves.MontageNames) do play(name, style) end
end
