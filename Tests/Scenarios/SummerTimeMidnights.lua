-- switches: -skiptutorials -clock=2030-03-30T23:30:00Z
-- zone: Europe/Berlin
-- On the days that Berlin's clocks change, "device midnight" moves the clocks to a minute past the device's own next
-- midnight, in the offset that the zone keeps then: from half past midnight on 31 March, on winter time, to the first
-- of April on summer time (22:00 UTC); from half past midnight on 27 October, on summer time, to the 28th on winter
-- time (23:00 UTC).
local Menus = require "Lib.Menus"
local Time = require "Lib.Time"

Menus.Boot()
for _, day in ipairs {
  { from = "2030-03-30T23:30:00Z", midnight = "2030-03-31T22:00:00Z" },
  { from = "2030-10-26T22:30:00Z", midnight = "2030-10-27T23:00:00Z" },
} do
  advance_clock(math.max(0, Time.Seconds(day.from) - Time.Now()))
  local landed = Time.Seconds(advance_clock "device midnight") - Time.Seconds(day.midnight)
  -- A minute past it, and the few seconds that the run itself took.
  assert(landed >= 60 and landed < 90,
    ("from %s the device's midnight is %s, but the clock landed %+d s from it"):format(day.from, day.midnight, landed))
end
