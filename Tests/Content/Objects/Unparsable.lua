return {
  Class = = "USampleNode",
}
