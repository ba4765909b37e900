return require "UI.Text.TextTable" {
  Ascending = "Ascending",
  Descending = "Descending",
  Alphabetical = "Name",
  StarRating = "Stars",
  ThreatValue = "Threat",
  Invalid = "Sort",
  Title = "Sort & Filter",
  SortBy = "Sort by",
  Classes = "Classes",
  Reset = "Show All",
}
