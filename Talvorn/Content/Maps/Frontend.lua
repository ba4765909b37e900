-- The hall behind the menus: the first map, and where a restart leads.
return {
  Class = "UMap",
  GameMode = "AFrontendGameMode",
  Actors = require("Art.Stage").Actors("Hall", {}),
}
