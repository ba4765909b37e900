return {
  Extends = "UActorComponent",
  Functions = {
    GetTicks = function() return 0 end,
  },
}
