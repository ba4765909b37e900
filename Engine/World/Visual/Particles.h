#pragma once

#include "World/Actor.h"
#include "World/Visual/PrimitiveComponent.h"

/// Spark is drawn out along its motion, GroundRing lies flat, and Beam runs from a source point to a target point.
DECLARE_ENUM(EParticleShape, Glow, Disc, Spark, Star, Ring, GroundRing, Beam);

/// A burst or a stream of like particles. Pairs run from a particle's birth to its death.
struct FParticleEmitter {
    DECLARE_STRUCT(FParticleEmitter)
    EParticleShape Shape = EParticleShape::Glow;
    int32 Count = 1;
    float Delay = 0;
    float Lifetime = 0.3f;
    /// A looping emitter keeps Count particles alive until it is deactivated; any other sends them all at once.
    bool bLooping = false;

    FVector Offset;
    /// Particles are born anywhere within these half sizes.
    FVector Area;
    /// Each flies off in a direction of its own at up to this speed, on top of Velocity.
    float Speed = 0;
    FVector Velocity;
    float Gravity = 0;
    /// How far the particles of a moving emitter stay behind: 0 not at all, 1 where they were born.
    float Trail = 0;

    /// The radius.
    float Size = 10;
    float EndSize = 10;
    FLinearColor Color{1, 1, 1, 1};
    FLinearColor EndColor{1, 1, 1, 0};
    /// Light adds to what lies behind it; dust and smoke cover it.
    bool bAdditive = true;
};

class UParticleSystem : public UObject {
    DECLARE_CLASS(UParticleSystem, UObject)
public:
    bool IsLooping() const;
    /// When the last particle of a burst dies, and so the longest that a stopped stream lingers.
    float GetDuration() const;

    std::vector<FParticleEmitter> Emitters;
};

/// Plays a particle system. A particle is a function of the component's age alone, so an effect that nobody draws costs
/// nothing, and drawing one takes nothing from the game's dice.
class UParticleSystemComponent : public UPrimitiveComponent {
    DECLARE_CLASS(UParticleSystemComponent, UPrimitiveComponent)
public:
    void SetTemplate(UParticleSystem* NewTemplate);
    /// Starts the effect, or with bReset starts it over.
    void Activate(bool bReset = false) override;
    /// Lets the living particles die out.
    void Deactivate() override;
    void ActivateSystem() { Activate(true); }
    void DeactivateSystem() { Deactivate(); }

    /// In the world. The source is the component's own location until it is set.
    void SetBeamSourcePoint(int32 EmitterIndex, FVector Point);
    void SetBeamTargetPoint(int32 EmitterIndex, FVector Point);
    std::optional<FVector> GetBeamTargetPoint(int32 EmitterIndex) const;

    void TickComponent(float DeltaTime) override;
    void Draw(FSceneBuilder& Scene) const override;

    TObjectPtr<UParticleSystem> Template;
    /// Starts the effect as soon as the component is registered.
    bool bAutoActivate = true;
    /// Destroys the component once its last particle has died.
    bool bAutoDestroy = false;
    TScriptEvent<UParticleSystemComponent*> OnSystemFinished;

protected:
    void OnRegister() override;

private:
    struct FSighting {
        FVector Location;
        float Age;
    };

    void DrawBeam(FSceneBuilder& Scene, int32 EmitterIndex, const FLinearColor& Tint) const;
    void DrawParticles(FSceneBuilder& Scene, int32 EmitterIndex, const FLinearColor& Tint) const;

    float m_Age = 0;
    /// The age at which it was deactivated, while its particles linger.
    std::optional<float> m_StopAge;
    /// Makes one burst differ from the next.
    uint64 m_Variation = s_Variations++;
    static inline uint64 s_Variations = 0;
    /// Trails follow the motion between two drawn frames.
    mutable std::optional<FSighting> m_LastDrawn;
    mutable FVector m_Velocity;
    std::map<int32, FVector> m_BeamSources;
    std::map<int32, FVector> m_BeamTargets;
};

/// An effect placed in a map.
class AEmitter : public AActor {
    DECLARE_CLASS(AEmitter, AActor)
public:
    AEmitter();

    TObjectPtr<UParticleSystemComponent> ParticleSystemComponent;
    TObjectPtr<UParticleSystem> Template;

protected:
    void PostInitializeComponents() override;
};
