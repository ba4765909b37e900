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
    -- What a script reaches beyond its sandbox: the libraries that it sees, and a file outside the content.
    Escapes = function()
      local reached = {}
      local libraries = { io = io, os = os, debug = debug, package = package, load = load, loadfile = loadfile,
        dofile = dofile }
      for name in pairs(libraries) do reached[#reached + 1] = name end
      if pcall(require, "/Test/../Content/Objects/Plain") then reached[#reached + 1] = "../Content/Objects/Plain" end
      return table.concat(reached, " ")
    end,
    -- What names mean to one object, beside another of its class, and after it has set some of its own.
    Members = function(self, other)
      local seen = {}
      local function see(value) seen[#seen + 1] = type(value) == "function" and "function" or tostring(value) end
      for _, object in ipairs { self, other } do
        see(object.Stats.Level) see(object.stats) see(object.Title) see(object.Add) see(object.Count)
        see(object.Measure) see(object.Unheard)
        if object == self then self.Title, self.Count, self.stats = "mine", 5, 1 end
      end
      see(self.Title) see(self.Count) see(self.stats) see(other:Add(1, 2))
      return table.concat(seen, " ")
    end,
    KeyOrder = function()
      local keys = {}
      for key in pairs { c = 1, a = 1, [2] = 1, b = 1, [1] = 1 } do keys[#keys + 1] = key end
      return table.concat(keys, " ")
    end,
  },
}
