local MESH = "/Game/Characters/Meshes/Amarael_A_Basic"

local function prop(socket, hidden)
  return { SkeletalMeshes = { Basic = MESH }, PropAttachmentName = socket, InitiallyHidden = hidden }
end

return {
  Chest = {
    Class = "UChestDataAsset",
    ChestVisualData = "/Game/UI/Scene/ChestLook",
    ChestOpeningData = "/Game/UI/Scene/ChestOpening",
  },
  Armed = {
    Class = "UCharacterVisualTemplate",
    SkeletalMesh = { Basic = MESH },
    CharacterPropTemplates = { prop("RightPalm", false), prop("Crown", false), prop("Chest", true) },
    CharacterPropDefs = {
      { AnimatedCharacterPropBlueprint = { Extends = "ACharacterPropAnimated", SkeletalMeshes = { Basic = MESH } } },
    },
    TransformOverrides = {
      EMT_MainMenu = { TransformOverride = { Location = { 10, 0, 0 }, Rotation = { 0, 30, 0 } } },
    },
  },
}
