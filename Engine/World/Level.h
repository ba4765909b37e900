#pragma once

#include "World/EngineTypes.h"

class AActor;
class ALevelScriptActor;
class UMap;
class UWorld;

/// The actors made from one map, with those spawned among them since. A hidden level's actors are not in the world:
/// they have ended play, and are neither drawn nor found.
class ULevel : public UObject {
    DECLARE_CLASS(ULevel, UObject)
public:
    UWorld* GetWorld() const override;
    ALevelScriptActor* GetLevelScriptActor() const;
    bool IsVisible() const { return m_bVisible; }
    AActor* FindActor(FName ActorName) const;

private:
    friend class AActor;
    friend class ULevelStreaming;
    friend class UWorld;

    void Populate(const UMap& Map);
    void BindActorsToScript(const UMap& Map);
    std::vector<AActor*> CopyActors() const;
    void Show();
    void Hide();
    void BeginPlay();
    void TearDown(EEndPlayReason Reason);

    std::vector<TObjectPtr<AActor>> m_Actors;
    TObjectPtr<ALevelScriptActor> m_Script;
    bool m_bVisible = false;
};
