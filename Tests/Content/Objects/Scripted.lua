return {
  Extends = "USampleNode",
  Stats = { Level = 10 },
  Variables = { Title = "default" },
  Events = {
    Measure = function(self, given, other)
      other.Stats = { Color = "Blue" }
      return self:Add(given.Level, 200)
    end,
    GetTitle = function(self) return self.Title end,
  },
  Functions = {
    Listen = function(self) self.OnPoked:Add(self, "Count") end,
    Count = function(self, amount) self.total = (self.total or 0) + amount end,
    GetTotal = function(self) return self.total end,
    Remember = function(self, other) self.other = other end,
    UseRemembered = function(self) self.other:Add(1, 2) end,
    Probe = function()
      assert(not (io or os or debug or package or load or loadfile or dofile))
      assert(not pcall(require, "/Test/../Content/Objects/Plain"))
      local keys = {}
      for key in pairs { c = 1, a = 1, [2] = 1, b = 1, [1] = 1 } do keys[#keys + 1] = key end
      return table.concat(keys, " ")
    end,
  },
}
