-- What a chest's or an offer's data asset can name as its ChestVisualData and ChestOpeningData.
local Chest = require "Art.Chest"
local FX = require "Art.Effects"

return {
  --- The data asset of a plain chest in the store.
  StandardChest = {
    Class = "UChestDataAsset",
    ChestVisualData = "/Game/UI/Scene/ChestLook",
    ChestOpeningData = "/Game/UI/Scene/ChestOpening",
  },
  ChestLook = {
    Class = "UStoreChestVisualData",
    ChestMaterial = { Class = "UMaterial", Vectors = { RimColor = "#ffd98a90" } },
    DiskMaterial = { Class = "UMaterial", Scalars = { Opacity = 0.5 } },
  },
  --- The silver chest: the same chest drained of its warm colours, with cool light on its edges.
  SilverChestLook = {
    Class = "UStoreChestVisualData",
    ChestMaterial = {
      Class = "UMaterial", Scalars = { Grey = 1 }, Vectors = { Tint = "#c4d4ec", RimColor = "#dfe8ff90" },
    },
    DiskMaterial = { Class = "UMaterial", Scalars = { Opacity = 0.5, Grey = 1 }, Vectors = { Tint = "#dfe8ff" } },
    LightRayMaterial = { Class = "UMaterial", Scalars = { Grey = 1 }, Vectors = { Tint = "#dfe8ff" } },
  },
  -- The others in the colours of their pictures in the store.
  GoldChestLook = Chest.Look("#5b2f86", "#ffd76a", "#ffe6a090"),
  RecruitChestLook = Chest.Look("#2f5a46", "#8fe0b0", "#c8ffe090"),
  CacheChestLook = Chest.Look("#39406e", "#63e4ff", "#b8f2ff90"),
  ChestOpening = {
    Class = "UStoreChestOpeningData",
    FOVZoomAmount = 8,
    ExplosionUniformScale = 1.2,
    SingleChestOpeningMusic = "/Game/Audio/Charge",
    MultiChestOpeningMusic = "/Game/Audio/Charge",
    CameraShakeClass = { Extends = "UCameraShake", Duration = 0.35, Frequency = 18, LocationAmplitude = { 0, 5, 7 } },
    ExplositionParticles = FX.Impact("#ffd98a", 1.6),
  },
}
