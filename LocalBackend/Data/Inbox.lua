-- The messages that every player finds in their inbox while the message runs. A gift is a table of the game data's.

local cycles = require "GameData.Cycles"

-- Champions week runs from Monday to Monday, UTC, so that "before the week is out" ends when its countdown does. Each
-- week's is a message of its own, whose gift is claimed once: a message that comes back names its run.
local week, weekStarts, weekEnds = cycles.Run(7)

return {
  {
    Slug = "welcome",
    Title = "Welcome to Talvorn",
    Paragraphs = {
      "The arena is open and your first team is waiting.",
      "Take these gems to start your collection.",
    },
    Icons = { "/Game/UI/Inbox/PictureMap", "/Game/UI/Inbox/PictureGift" },
    StartAt = Today(-30),
    EndAt = Today(60),
    Gift = "WelcomeGift",
  },
  {
    Slug = "champions-week",
    Title = "Champions week",
    Paragraphs = { "Claim 10 shards of Pirouel from this message before the week is out." },
    Icons = { "/Game/UI/Inbox/PictureTrophy" },
    StartAt = Today(weekStarts),
    EndAt = Today(weekEnds),
    Run = week,
    Gift = "ChampionsGift",
  },
  {
    Slug = "second-chapter",
    Title = "A new chapter",
    Paragraphs = { "Finish the first campaign to open the second, and meet its master at the end." },
    Icons = { "/Game/UI/Inbox/PictureBook" },
    StartAt = Today(-2),
    EndAt = Today(12),
  },
}
