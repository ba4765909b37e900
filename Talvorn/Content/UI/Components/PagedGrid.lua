-- A list a page at a time, whose owner gives it the buttons that turn the pages (see UI.Framework.PageBar).
return {
  Extends = "UPaginatedList",
  mNumRowsPerPage = 2,
  mNumColsPerPage = 4,
  Tree = require("UI.Theme").Grid { "mGrid" },
}
