-- In the order of EAchievement. {0} is the current tier's target. A description names the goal, so that it reads
-- right before the goal is met and after, as in the notice of an achievement earned.
local rows = {}
local function add(title, description) rows[#rows + 1] = { title, description } end

add("Contender", "Complete arena battles: {0}")
add("Trophy Hunter", "Earn arena trophies: {0}")
add("Name on the Wall", "End seasons on the leaderboard: {0}")
add("Climber", "End an arena season at tier {0}.")
for _, tier in ipairs { "Silver", "Gold", "Legendary" } do
  add(tier .. " Company", "Earn " .. tier .. " characters: {0}")
end
add("Full Hall", "Own characters: {0}")
add("Seasoned", "Raise a character to level {0}.")
add("Rising Star", "Make promotions: {0}")
add("Tempered", "Raise a piece of gear to level {0}.")
for _, slot in ipairs { "Head", "Arms", "Torso", "Legs", "Equipment" } do
  add("Armory: " .. slot, "Acquire pieces for this slot: {0}")
end
add("Well Dressed", "Wear upgraded gear sets: {0}")
add("Best Dressed", "Wear elite gear sets: {0}")
add("Matching Set", "Raise a gear set to level {0}.")
add("Born to It", "Raise passives to their highest level: {0}")
add("All Sorts", "Own a character of every class.")
for _, class in ipairs { "Might", "Tech", "Agility", "Magic", "Ultrakin" } do
  add("School of " .. class, "Own " .. class .. " characters: {0}")
end
add("Showstopper", "Perform super moves: {0}")
add("Challenger", "Complete challenge battles: {0}")
add("In Good Company", "Join a league.")
add("Founder", "Create a league.")
add("Treasure Seeker", "Buy chests: {0}")
add("Creature of Habit", "Do every daily mission, days in a row: {0}")
add("Day's Work", "Complete daily missions: {0}")
add("Wayfarer", "Complete operations: {0}")
add("Team Player", "Complete league missions: {0}")
add("Clean Sweep", "Complete every league mission of an event.")
add("The Whole Story", "Complete every story fight.")
add("Campaigner", "Complete campaigns on Normal: {0}")
add("Hero", "Complete campaigns on Heroic: {0}")
add("Renown", "Reach account level {0}.")
add("Hands Off", "Win fights on auto play: {0}")
add("Foregone Conclusion", "Win simulated fights: {0}")
add("Last Word", "Win clashes: {0}")
add("First Art", "Raise a first special move to level {0}.")
add("Second Art", "Raise a second special move to level {0}.")
add("Final Art", "Raise a super move to level {0}.")
for chapter, battles in ipairs { { 2, 6, 12, 18, 24 }, { 6, 12, 18, 24 }, { 12, 24 }, { 12, 24 } } do
  for _, battle in ipairs(battles) do
    add(("Milestone %d-%d"):format(chapter, battle), ("Win battle %d of chapter %d."):format(battle, chapter))
  end
end

return { Class = "UAchievementLocTable", Rows = rows }
