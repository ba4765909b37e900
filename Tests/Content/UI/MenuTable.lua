local rows = {
  { MenuType = "EMT_PersistentMenu", MenuAsset = "UBareTopBar" },
  { MenuType = "EMT_Max", MenuAsset = "UProbeMenu" },
  { MenuType = "EMT_TrainingMenu", MenuAsset = "UTrainingMenu" },
}
for _, name in ipairs { "Bootup", "Main", "Campaign", "Chapter", "Collection", "Pause", "Objectives", "Upgrade" } do
  rows[#rows + 1] = { MenuType = "EMT_" .. name .. "Menu", MenuAsset = "/Test/UI/Menu" }
end
return { Class = "UDataTable", RowStruct = "FMenuTableRow", Rows = rows }
