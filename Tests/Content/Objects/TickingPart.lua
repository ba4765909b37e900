return {
  Extends = "UActorComponent",
  Events = {
    ReceiveTick = function(self) self.ticks = (self.ticks or 0) + 1 end,
  },
  Functions = {
    GetTicks = function(self) return self.ticks or 0 end,
  },
}
