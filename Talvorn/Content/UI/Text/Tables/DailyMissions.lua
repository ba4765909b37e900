-- In the order of EDailyMission. {0} is the target. A description names the goal, so that it reads right before the
-- goal is met and after, as in the notice of a mission done.
return {
  Class = "UDailyMissionLocTable",
  Rows = {
    { "Roll Call", "Log in today." },
    { "On the March", "Win campaign battles: {0}" },
    { "The Hard Road", "Win Heroic campaign battles: {0}" },
    { "Far Afield", "Complete operations: {0}" },
    { "Supply Run", "Win resource missions: {0}" },
    { "Crowd Pleaser", "Fight arena battles: {0}" },
    { "Practice Makes Perfect", "Upgrade skills: {0}" },
    { "At the Anvil", "Upgrade pieces of gear: {0}" },
    { "Lift the Lid", "Open chests: {0}" },
    { "Second Nature", "Reroll talents: {0}" },
    { "The Big Screen", "Play on a linked console." },
  },
}
