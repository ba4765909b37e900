return {
  Class = "USampleNode",
  Tint = "#ff0000",
  Next = "/Test/Objects/Family/Level2",
  Children = { { Class = "/Test/Objects/Scripted", Name = "Kid", Title = "given" } },
}
