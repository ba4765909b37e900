return {
  Extends = "USampleNode",
  Next = "/Test/Objects/Missing",
  Stats = { Levle = 2 },
  Events = { Mesure = function() end },
}
