-- switches: -bare -map=Gallery
-- The engine on its own: a button, found by hit testing, makes a figure throw a punch.
local figure = actors("ASkeletalMeshActor")[1].SkeletalMeshComponent
local function reach() return figure:GetSocketLocation("LeftPalm").Y end

wait(0.2)
local guard = reach()
tap("PlayMove")
assert(figure:GetAnimInstance():Montage_IsPlaying(), "the button plays the move")
wait_until(function() return reach() > guard + 45 end, 0.3, "the punch")
screenshot("punch")

wait_until(function() return not figure:GetAnimInstance():Montage_IsPlaying() end, 1, "the end of the move")
wait(0.2)
assert(math.abs(reach() - guard) < 10, "the hand is back on guard")
