-- A player's face is the basic head picture of a character that they own: Prefix .. ID .. Suffix.
return {
  Prefix = "/Game/Characters/Portraits/",
  Suffix = "_Head_Basic",
}
