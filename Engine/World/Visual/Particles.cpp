/*
 * Plays particle effects without storing a particle: TickComponent advances an age, and Draw works
 * out from it where each particle is and how it looks. Activate sets the age back to zero;
 * Deactivate notes the age of the stop, after which no particle is born while the living ones play
 * out. Once the effect has run its course, the tick reports the end and may destroy the component.
 * Random rolls are seeded by variation, emitter, slot and birth time, so a particle keeps them
 * from frame to frame.
 */
#include "World/Visual/Particles.h"

#include "Core/Random.h"
#include "World/Visual/SceneBuilder.h"

#include <algorithm>

namespace {

/// A spark is as long as the way that it flies in this many seconds.
constexpr float SparkExposure = 0.045f;
/// A faster move is a jump to another place, and leaves no trail.
constexpr float FastestTrail = 4000;

EAtlasCell CellOf(EParticleShape Shape) {
    switch (Shape) {
        case EParticleShape::Disc:
        case EParticleShape::Spark: return EAtlasCell::Disc;
        case EParticleShape::Star: return EAtlasCell::Star;
        case EParticleShape::Ring:
        case EParticleShape::GroundRing: return EAtlasCell::Ring;
        case EParticleShape::Beam: return EAtlasCell::Line;
        default: return EAtlasCell::Glow;
    }
}

/// When the particle that holds a slot at that age was born. The slots of a stream take turns.
float BirthOf(const FParticleEmitter& Emitter, int32 Slot, float Age) {
    if (!Emitter.bLooping) return Emitter.Delay;
    // With a Count of 4, a Lifetime of 1 and no Delay, slot 1 is first filled at 0.25, and at age
    // 2.6 it holds the particle born at 2.25. Before its first birth the result lies ahead of Age,
    // and DrawParticles skips the slot.
    const float First = Emitter.Delay + Emitter.Lifetime * static_cast<float>(Slot) / static_cast<float>(Emitter.Count);
    return First + std::max(0.f, std::floor((Age - First) / Emitter.Lifetime)) * Emitter.Lifetime;
}

FVector RollInCube(FRandomStream& Dice) {
    return FVector{Dice.NextFraction(), Dice.NextFraction(), Dice.NextFraction()} * 2 - FVector{1, 1, 1};
}

}  // namespace

REFLECT(FParticleEmitter) {
    FIELDS(Shape, Count, Delay, Lifetime, bLooping, Offset, Area, Speed, Velocity, Gravity, Trail, Size, EndSize, Color,
           EndColor, bAdditive);
}

REFLECT(UParticleSystem) {
    FIELD(Emitters);
}

bool UParticleSystem::IsLooping() const {
    return std::ranges::any_of(Emitters, &FParticleEmitter::bLooping);
}

float UParticleSystem::GetDuration() const {
    float Duration = 0;
    for (const FParticleEmitter& Emitter : Emitters) Duration = std::max(Duration, Emitter.Delay + Emitter.Lifetime);
    return Duration;
}

REFLECT(UParticleSystemComponent) {
    FIELDS(Template, bAutoActivate, bAutoDestroy, OnSystemFinished);
    FUNCTIONS(SetTemplate, ActivateSystem, DeactivateSystem, SetBeamSourcePoint, SetBeamTargetPoint);
}

void UParticleSystemComponent::OnRegister() {
    Super::OnRegister();
    if (bAutoActivate) Activate();
}

void UParticleSystemComponent::SetTemplate(UParticleSystem* NewTemplate) {
    Template = NewTemplate;
    // Before registration the template is only stored, and OnRegister starts it.
    if (IsRegistered() && (bAutoActivate || IsActive())) Activate(true);
}

// The variation stays the same, so a burst that starts over repeats its rolls.
void UParticleSystemComponent::Activate(bool bReset) {
    if (IsActive() && !bReset) return;
    Super::Activate(bReset);
    m_Age = 0;
    m_StopAge.reset();
}

void UParticleSystemComponent::Deactivate() {
    // This must come before the base call ends the active state. A second call leaves the first
    // stop age alone.
    if (IsActive()) m_StopAge = m_Age;
    Super::Deactivate();
}

void UParticleSystemComponent::SetBeamSourcePoint(int32 EmitterIndex, FVector Point) {
    m_BeamSources[EmitterIndex] = Point;
}

void UParticleSystemComponent::SetBeamTargetPoint(int32 EmitterIndex, FVector Point) {
    m_BeamTargets[EmitterIndex] = Point;
}

std::optional<FVector> UParticleSystemComponent::GetBeamTargetPoint(int32 EmitterIndex) const {
    const auto Found = m_BeamTargets.find(EmitterIndex);
    return Found == m_BeamTargets.end() ? std::nullopt : std::optional(Found->second);
}

void UParticleSystemComponent::TickComponent(float DeltaTime) {
    Super::TickComponent(DeltaTime);
    if (!Template || (!IsActive() && !m_StopAge)) return;
    m_Age += DeltaTime;

    const bool bEndless = Template->IsLooping() && !m_StopAge;
    // A stream stopped at age 5 with a duration of 1.2 ends at 6.2, while a burst of that duration
    // ends at 1.2, stopped or not.
    const float LastBirth = Template->IsLooping() ? m_StopAge.value_or(0) : 0;
    if (bEndless || m_Age < LastBirth + Template->GetDuration()) return;

    Super::Deactivate();
    m_StopAge.reset();
    OnSystemFinished.Broadcast(this);
    // A listener may have started the effect again, and then the component must stay.
    if (bAutoDestroy && !IsActive()) DestroyComponent();
}

void UParticleSystemComponent::Draw(FSceneBuilder& Scene) const {
    if (!Template || (!IsActive() && !m_StopAge)) return;
    const FMaterialLook Look = GetLook();
    const FLinearColor Tint = Look.Tint.WithAlpha(Look.Tint.A * Look.Opacity);

    const FVector Location = GetComponentLocation();
    // Two draws at the same age would divide by zero, so the velocity is renewed only when the age
    // has grown. A move of 100 units in 0.02 seconds makes 5000, above FastestTrail, and counts as
    // standing still.
    if (m_LastDrawn && m_Age > m_LastDrawn->Age) {
        m_Velocity = (Location - m_LastDrawn->Location) / (m_Age - m_LastDrawn->Age);
        if (m_Velocity.Size() > FastestTrail) m_Velocity = {};
    }
    m_LastDrawn = {Location, m_Age};

    for (int32 Index = 0; Index < std::ssize(Template->Emitters); ++Index) {
        // Both draw methods divide by Lifetime.
        if (Template->Emitters[Index].Lifetime <= 0) continue;
        if (Template->Emitters[Index].Shape == EParticleShape::Beam)
            DrawBeam(Scene, Index, Tint);
        else
            DrawParticles(Scene, Index, Tint);
    }
}

void UParticleSystemComponent::DrawBeam(FSceneBuilder& Scene, int32 EmitterIndex, const FLinearColor& Tint) const {
    // A beam of several layers needs only its first emitter aimed.
    const auto PointOf = [EmitterIndex](const std::map<int32, FVector>& Points) {
        const auto Found = Points.find(EmitterIndex);
        return (Found == Points.end() ? Points.begin() : Found)->second;
    };
    // A stopped beam vanishes at once instead of lingering. PointOf needs a map with at least one
    // entry, which this test ensures for the targets.
    if (!IsActive() || m_BeamTargets.empty()) return;
    const FParticleEmitter& Emitter = Template->Emitters[EmitterIndex];
    const FVector Source = m_BeamSources.empty() ? GetComponentLocation() : PointOf(m_BeamSources);
    // The beam swings from Size to EndSize and back once per Lifetime: with 0.3 it reaches EndSize
    // at age 0.15.
    const float Pulse = Square(std::sin(Pi * m_Age / Emitter.Lifetime));
    Scene.AddStreak(
        {EAtlasCell::Line, Source, Lerp(Emitter.Size, Emitter.EndSize, Pulse), Emitter.Color * Tint, Emitter.bAdditive},
        PointOf(m_BeamTargets));
}

void UParticleSystemComponent::DrawParticles(FSceneBuilder& Scene, int32 EmitterIndex, const FLinearColor& Tint) const {
    const FParticleEmitter& Emitter = Template->Emitters[EmitterIndex];
    const FTransform Transform = GetComponentTransform();
    const float Scale = std::abs(Transform.Scale.Z);
    for (int32 Slot = 0; Slot < Emitter.Count; ++Slot) {
        const float Birth = BirthOf(Emitter, Slot, m_Age);
        const float Age = m_Age - Birth;
        // The last test drops particles whose birth falls at or after the stop, including those of
        // a burst still waiting for its Delay.
        if (Age < 0 || Age >= Emitter.Lifetime || Birth >= m_StopAge.value_or(INFINITY)) continue;

        // The birth time gives each new particle in a reused slot its own rolls. The rolls below
        // must come in the same order in every frame, or particles would jump.
        FRandomStream Dice(((m_Variation * 31 + EmitterIndex) * 1021 + Slot) * 65537 + TruncToInt(Birth * 1000));
        // The start moves with the component, and Drift takes that motion back as far as Trail
        // says: at 200 units a second, a Trail of 1 and an age of 0.1 put the particle 20 units
        // behind.
        const FVector Start = Transform.TransformPosition(Emitter.Offset + RollInCube(Dice) * Emitter.Area);
        const FVector Heading = RollInCube(Dice).GetSafeNormal();
        const FVector Scatter = Heading * (Emitter.Speed * Scale * Lerp(0.45f, 1.f, Dice.NextFraction()));
        // Up stays up however the emitter is turned, since bones and impacts turn every way.
        const FVector Drift =
            FRotator{0, Transform.Rotation.Yaw, 0}.RotateVector(Emitter.Velocity * Scale) - m_Velocity * Emitter.Trail;
        // The scatter dies down as the particle ages, which is what makes a burst snap.
        const auto PlaceAt = [&](float Time) {
            // The scatter slows evenly to a halt at death and so covers half of speed times
            // lifetime: 100 over 0.4 seconds reaches 20 units, not 40.
            return Start + Scatter * (Time - Square(Time) / Emitter.Lifetime / 2) + Drift * Time -
                   FVector{0, 0, Emitter.Gravity * Square(Time) / 2};
        };

        const float Progress = Age / Emitter.Lifetime;
        // At half its life a particle has made 0.75 of its change in size but only 0.25 of its
        // change in colour.
        FSceneBuilder::FSprite Sprite{
            CellOf(Emitter.Shape), PlaceAt(Age), Lerp(Emitter.Size, Emitter.EndSize, 1 - Square(1 - Progress)) * Scale,
            Lerp(Emitter.Color, Emitter.EndColor, Square(Progress)) * Tint, Emitter.bAdditive};
        // Particles of a stream fade in over the first sixth of their life.
        if (Emitter.bLooping) Sprite.Color.A *= std::min(1.f, Progress * 6);
        if (Emitter.Shape == EParticleShape::Spark) {
            // The tail lies where the spark was SparkExposure seconds ago, but never before its
            // birth.
            Scene.AddStreak(Sprite, PlaceAt(std::max(0.f, Age - SparkExposure)));
        } else if (Emitter.Shape == EParticleShape::GroundRing) {
            Sprite.Location.Z = 0;
            Scene.AddGroundSprite(Sprite);
        } else {
            Scene.AddSprite(Sprite, Dice.NextFraction() * Pi);
        }
    }
}

REFLECT(AEmitter) {
    FIELDS(ParticleSystemComponent, Template);
}

AEmitter::AEmitter() {
    ParticleSystemComponent = CreateDefaultSubobject<UParticleSystemComponent>("ParticleSystemComponent0");
    SetRootComponent(ParticleSystemComponent);
}

void AEmitter::PostInitializeComponents() {
    Super::PostInitializeComponents();
    // Without a Template here, the component keeps its own.
    if (Template) ParticleSystemComponent->SetTemplate(Template);
}
