local skeleton = {
  Bones = {
    { Name = "Root" },
    { Name = "ArmR", Parent = "Root", Location = { 0, 20, 100 }, Mirror = "ArmL" },
    { Name = "ArmL", Parent = "Root", Location = { 0, -20, 100 } },
  },
  Sockets = {
    { Name = "HandR", Bone = "ArmR", Location = { 0, 0, -50 } },
    { Name = "HandL", Bone = "ArmL", Location = { 0, 0, -50 } },
  },
}

return {
  Figure = { Class = "USkeletalMesh", Skeleton = skeleton },
  Raise = {
    Class = "UAnimMontage", Length = 1, BlendIn = 0, BlendOut = 0,
    Keys = { { Time = 0 }, { Time = 0.5, Rotations = { ArmR = { 90, 0, 0 } } } },
  },
  Jolt = { Extends = "UCameraShake", LocationAmplitude = { 0, 0, 5 } },
  Mover = {
    Extends = "UAnimInstance",
    Loops = {
      Idle = { Class = "UAnimSequence", Length = 1 },
      Walk = { Class = "UAnimSequence", Length = 0.4, RootMotion = { { 0, 0 }, { 0.4, 40 } } },
    },
  },
}
