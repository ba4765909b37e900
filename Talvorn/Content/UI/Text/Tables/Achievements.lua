-- In the order of EAchievement. {0} is the current tier's target.
local rows = {}
local function add(title, description) rows[#rows + 1] = { title, description } end

add("Contender", "Arena battles to complete: {0}")
add("Trophy Hunter", "Arena trophies to earn: {0}")
add("Name on the Wall", "Seasons to end on the leaderboard: {0}")
add("Climber", "End an arena season at tier {0}.")
for _, tier in ipairs { "Silver", "Gold", "Legendary" } do
  add(tier .. " Company", tier .. " characters to earn: {0}")
end
add("Full Hall", "Characters to own: {0}")
add("Seasoned", "Raise a character to level {0}.")
add("Rising Star", "Promotions to make: {0}")
add("Tempered", "Raise a piece of gear to level {0}.")
for _, slot in ipairs { "Head", "Arms", "Torso", "Legs", "Equipment" } do
  add("Armory: " .. slot, "Pieces to acquire for this slot: {0}")
end
add("Well Dressed", "Upgraded gear sets to wear: {0}")
add("Best Dressed", "Elite gear sets to wear: {0}")
add("Matching Set", "Raise a gear set to level {0}.")
add("Born to It", "Passives to raise to their highest level: {0}")
add("All Sorts", "Own a character of every class.")
for _, class in ipairs { "Might", "Tech", "Agility", "Magic", "Ultrakin" } do
  add("School of " .. class, class .. " characters to own: {0}")
end
add("Showstopper", "Super moves to perform: {0}")
add("Challenger", "Challenge battles to complete: {0}")
add("In Good Company", "Join a league.")
add("Founder", "Create a league.")
add("Treasure Seeker", "Chests to buy: {0}")
add("Creature of Habit", "Days in a row with every daily mission done: {0}")
add("Day's Work", "Daily missions to complete: {0}")
add("Wayfarer", "Operations to complete: {0}")
add("Team Player", "League missions to complete: {0}")
add("Clean Sweep", "Complete every league mission of an event.")
add("The Whole Story", "Complete every story fight.")
add("Campaigner", "Campaigns to complete on Normal: {0}")
add("Hero", "Campaigns to complete on Heroic: {0}")
add("Renown", "Reach account level {0}.")
add("Hands Off", "Fights to win on auto play: {0}")
add("Foregone Conclusion", "Simulated fights to win: {0}")
add("Last Word", "Clashes to win: {0}")
add("First Art", "Raise a first special move to level {0}.")
add("Second Art", "Raise a second special move to level {0}.")
add("Final Art", "Raise a super move to level {0}.")
for chapter, battles in ipairs { { 2, 6, 12, 18, 24 }, { 6, 12, 18, 24 }, { 12, 24 }, { 12, 24 } } do
  for _, battle in ipairs(battles) do
    add(("Milestone %d-%d"):format(chapter, battle), ("Win battle %d of chapter %d."):format(battle, chapter))
  end
end

return { Class = "UAchievementLocTable", Rows = rows }
