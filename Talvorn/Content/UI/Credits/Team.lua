-- The names of the credits, in the order shown.
local rows, order = {}, 0
local function credit(division, title, name)
  order = order + 1
  rows[("Row%03d"):format(order)] = { Division = division or "", Title = title or "", FullName = name }
end

credit("Talvorn", "Game Direction", "Maren Oakhollow")
credit(nil, "Design", "Ilse Varnholt")
credit(nil, nil, "Tobiah Quenn")
credit("Engineering", "Lead Engineer", "Sefa Dumont-Arrak")
credit(nil, "Gameplay", "Corwin Ledd")
credit(nil, nil, "Yuna Perrevale")
credit(nil, "Online", "Hadrian Mosk")
credit(nil, "Interface", "Priya Halloran")
credit("Art", "Art Direction", "Odile Fenwright")
credit(nil, "Characters", "Bastian Kreel")
credit(nil, nil, "Liora Stennet")
credit(nil, "Animation", "Emrys Caddow")
credit("Audio", "Sound and Music", "Theo Wrenfield")
credit("Quality", "Testing", "Anouk Berrisford")
credit(nil, nil, "Dario Vantesse")
credit("With Thanks", nil, "Everyone who played the early builds")

return { Class = "UDataTable", RowStruct = "FCreditsTableRow", Rows = rows }
