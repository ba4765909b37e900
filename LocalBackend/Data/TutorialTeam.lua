-- The fighters that the tutorial fights lend the player, whoever they own. The tag lesson wants Pirouel second.
return {
  { CharacterID = "Amarael_A", Level = 5, StarRating = 2 },
  { CharacterID = "Pirouel_A", Level = 5, StarRating = 2 },
}
