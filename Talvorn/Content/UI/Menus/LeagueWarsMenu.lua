-- The wars between leagues; there are none yet.
return require "UI.Leagues.Placeholder"("ULeagueWarsMenu", "Wars", "Flag")
