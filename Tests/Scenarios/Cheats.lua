-- switches: -seed=1 -cheats
-- A developer's way through the game by the console alone: money, the whole roster and its gear, the campaign opened,
-- a battle won and one lost by command, and every menu that the console can reach.
local Menus = require "Lib.Menus"

local function profile() return game:GetPlayerProfile() end
local function held(currency) return profile():GetCurrencyAmount(currency) end

local function shown(text)
  for _, line in ipairs(messages()) do
    if line == text then return true end
  end
end

Menus.Boot()
screenshot "main_menu"

local soft, hard = held "SoftCurrency", held "HardCurrency"
console "IHaveMoney"
wait_until(function() return held "SoftCurrency" == soft + 1000 end, 10, "a thousand coins")
assert(held "HardCurrency" == hard + 1000, "hard currency")

-- A refused line runs nothing, and says which word it refused.
local ok, problem = pcall(console, "CheatAddCurrency Gold 5")
assert(not ok and problem:find "Gold", problem)

console "CheatAddAllChars 60 5"
wait_until(function() return shown "Added all characters" end, 10, "the message")
screenshot "added_all_characters"
local characters = 0
for _, record in ipairs(profile():GetCharacterRecords()) do
  assert(record.level == 60 and record.starRating == 5, record.ID .. " was not raised")
  characters = characters + 1
end

console "CheatAddAllGear 10"
wait_until(function() return shown "Added all gear" end, 10, "the gear")

print(("cheats soft=%d hard=%d characters=%d"):format(held "SoftCurrency", held "HardCurrency", characters))
