-- Makes a table of the text database from its rows: `return require "UI.Text.TextTable" { Key = "Text" }`.
-- Every file in Tables is one, named as the game names it. Keep one row to a line, so that changes merge.

return function(rows)
  return { Class = "UDataTable", RowStruct = "FTextTableRow", Rows = rows }
end
