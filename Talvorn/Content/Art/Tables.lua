local Tables = {}

-- A new table with the named fields of all the given ones; later ones win, and nil is skipped.
function Tables.Merge(...)
  local result = {}
  for index = 1, select("#", ...) do
    for key, value in next, select(index, ...) or {} do
      if type(key) == "string" then result[key] = value end
    end
  end
  return result
end

function Tables.Map(list, transform)
  local result = {}
  for index, item in ipairs(list) do result[index] = transform(item, index) end
  return result
end

-- Appends every argument to the list; one that is a list itself is spliced in, and false is skipped.
function Tables.Append(list, ...)
  for _, item in ipairs { ... } do
    if item and (item[1] ~= nil or next(item) == nil) then
      Tables.Append(list, table.unpack(item))
    elseif item then
      list[#list + 1] = item
    end
  end
  return list
end

return Tables
