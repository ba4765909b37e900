-- The league's armory; what it will stock is not decided yet.
return require "UI.Leagues.Placeholder"("ULeagueArmoryMenu", "Armory", "Shield")
