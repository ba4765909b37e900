local assets = {
  Table = { Class = "UDataTable", RowStruct = "FSampleStats", Rows = { { Name = "Zebra" }, { Name = "Ant", Level = 6 } } },
}
for level = 1, 2 do
  assets["Level" .. level] = function() return { Class = "USampleLeaf", Stats = { Level = level } } end
end
return assets
