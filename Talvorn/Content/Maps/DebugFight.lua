-- A fight without the menus, between the teams of GameData.ini: ./run -map=DebugFight
return require("Fight.Arena").Map("Sunspire")
