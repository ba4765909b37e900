-- "2 / 5" under a paged list, for widgets that show the page as text rather than as dots.
local page = {}

function page.count(self, count) self.PageCount = count end

function page.show(self, current)
  self.PageText:SetText((self.PageCount or 0) > 0 and ("%d / %d"):format(current + 1, self.PageCount) or "")
end

return page
