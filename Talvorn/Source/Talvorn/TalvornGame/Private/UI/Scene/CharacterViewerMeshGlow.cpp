// The rim light of a figure in the frontend, and the glow that replaces it for a while.

#include "Animation/CurveFloat.h"
#include "Animation/SkeletalMeshComponent.h"
#include "GameConstants.h"
#include "UI/Scene/CharacterViewerMesh.h"

// Returns the share of the time still left, such as 0.75 after 0.5 of 2 seconds. The step that
// runs out returns exactly 0, so a fade lands on its end value and does not overshoot.
float ACharacterViewerMesh::FCountdown::Advance(float Seconds) {
    Left -= Seconds;
    return IsRunning() ? Left / Length : 0;
}

void ACharacterViewerMesh::ApplyGradientTexture(UTexture2D* GradientTexture) {
    // A null texture leaves the present gradient in place, which is why EndGlow writes the texture
    // itself.
    if (!GradientTexture) return;
    for (USkeletalMeshComponent* Mesh : GetLitMeshes()) {
        Mesh->SetTextureParameterValueOnMaterials(FighterMaterialParam::Gradient, GradientTexture);
    }
}

void ACharacterViewerMesh::SetScalarOnMaterials(FName Parameter, float Value) {
    for (USkeletalMeshComponent* Mesh : GetLitMeshes()) Mesh->SetScalarParameterValueOnMaterials(Parameter, Value);
}

void ACharacterViewerMesh::ApplyTemporaryGradient(UTexture2D* TempGradientTexture, float Duration,
                                                  UCurveFloat* NewFresnelExpCurve, float RimBrightness,
                                                  float OriginalBlendOut, float TempBlendIn, float TempBlendOut,
                                                  float OriginalBlendIn) {
    const UMaterialInterface* Skin = SkeletalMeshComponent->CreateDynamicMaterialInstance(0);
    // A glow that interrupts another must not take that one for the figure's own look.
    if (!m_Glow) OriginalGradient = Skin->FindTexture(FighterMaterialParam::Gradient);
    // While a glow runs, the material may hold a half-faded rim, so the value saved by that glow
    // is carried over. A material without the parameter counts as 1.
    const float OriginalRim =
        m_Glow ? m_Glow->OriginalRim : Skin->FindScalar(FighterMaterialParam::RimBrightness).value_or(1);

    TempGradient = TempGradientTexture;
    FresnelExpCurve = NewFresnelExpCurve;
    m_Glow = FGlow{.OriginalRim = OriginalRim,
                   .TargetRim = RimBrightness,
                   .OriginalOut = FCountdown(OriginalBlendOut),
                   .TempIn = FCountdown(TempBlendIn),
                   .Temp = FCountdown(Duration),
                   .TempOutSeconds = TempBlendOut,
                   .OriginalIn = FCountdown(OriginalBlendIn)};
    // With no fade-out to wait for, the gradient is swapped now and not in a later Tick.
    if (OriginalBlendOut <= 0) StartGlow();
}

void ACharacterViewerMesh::Tick(float DeltaSeconds) {
    Super::Tick(DeltaSeconds);
    if (!m_Glow) return;

    // One phase runs per frame: the old rim fades to 0, the gradient is swapped while the rim is
    // dark, the glow runs, and the old rim fades back in.
    if (m_Glow->OriginalOut.IsRunning()) {
        SetScalarOnMaterials(FighterMaterialParam::RimBrightness,
                             m_Glow->OriginalRim * m_Glow->OriginalOut.Advance(DeltaSeconds));
        if (!m_Glow->OriginalOut.IsRunning()) StartGlow();
    } else if (m_Glow->Temp.IsRunning()) {
        TickGlow(DeltaSeconds);
    } else {
        FadeOriginalRimIn(DeltaSeconds);
    }
}

void ACharacterViewerMesh::StartGlow() {
    ApplyGradientTexture(TempGradient);
    if (!m_Glow->TempIn.IsRunning()) SetScalarOnMaterials(FighterMaterialParam::RimBrightness, m_Glow->TargetRim);
    // A glow without duration goes straight to its end. EndGlow may empty m_Glow, so nothing may
    // read it after this call.
    if (!m_Glow->Temp.IsRunning()) EndGlow();
}

void ACharacterViewerMesh::TickGlow(float DeltaSeconds) {
    FGlow& Glow = *m_Glow;
    // The fade-in is part of Temp and does not lengthen it: with TempIn 1 and Temp 5, the glow
    // still lasts 5 seconds.
    if (Glow.TempIn.IsRunning()) {
        SetScalarOnMaterials(FighterMaterialParam::RimBrightness,
                             Glow.TargetRim * (1 - Glow.TempIn.Advance(DeltaSeconds)));
    }
    Glow.Temp.Advance(DeltaSeconds);
    if (FresnelExpCurve) {
        // With 1 second of TempOutSeconds and 5 of Temp, the curve is read from about -4, reaches
        // 0 as the fade-out begins and 1 at the end. Without a fade-out it is read from 0 to 1
        // over the whole of Temp.
        const float CurveSeconds = Glow.TempOutSeconds > 0 ? Glow.TempOutSeconds : Glow.Temp.Length;
        SetScalarOnMaterials(FighterMaterialParam::FresnelExp,
                             FresnelExpCurve->GetFloatValue(1 - Glow.Temp.Left / CurveSeconds));
    }

    if (!Glow.Temp.IsRunning()) {
        // Glow refers into m_Glow, which EndGlow may empty, so it must not be used after this.
        EndGlow();
    } else if (Glow.Temp.Left <= Glow.TempOutSeconds) {
        SetScalarOnMaterials(FighterMaterialParam::RimBrightness,
                             Glow.TargetRim * Glow.Temp.Left / Glow.TempOutSeconds);
    }
}

void ACharacterViewerMesh::EndGlow() {
    // Also when the figure had no gradient of its own: it must not keep the glow's.
    for (USkeletalMeshComponent* Mesh : GetLitMeshes()) {
        Mesh->SetTextureParameterValueOnMaterials(FighterMaterialParam::Gradient, OriginalGradient);
    }
    // A step of 0 seconds writes the first value of the return: 0 if a fade-in follows, otherwise
    // the full original rim, which also ends the glow.
    FadeOriginalRimIn(0);
}

void ACharacterViewerMesh::FadeOriginalRimIn(float DeltaSeconds) {
    SetScalarOnMaterials(FighterMaterialParam::RimBrightness,
                         m_Glow->OriginalRim * (1 - m_Glow->OriginalIn.Advance(DeltaSeconds)));
    if (!m_Glow->OriginalIn.IsRunning()) m_Glow.reset();
}
