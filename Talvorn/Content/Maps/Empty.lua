-- Nothing at all: what is still alive here has outlived its map.
return { Class = "UMap", GameMode = "AGameMode" }
