#pragma once

#include "World/Actor.h"

/// The script of one level. Its actor fields are bound to the level's actors of the same name. It begins play after
/// the level's other actors, and anew each time that a streaming level becomes visible.
class ALevelScriptActor : public AActor {
    DECLARE_CLASS(ALevelScriptActor, AActor)
public:
    /// An actor of this level by its name in the map, or else one of the world.
    AActor* FindActor(FName ActorName) const;
    /// Lets the script reach an actor of its level as `self.Name`.
    UObject* FindScriptMember(FName MemberName) const override;
    /// Asks for one of the world's sub-levels (by the end of its path) or any other map (by its path).
    void LoadStreamLevel(const FString& LevelName, bool bMakeVisible);
    void UnloadStreamLevel(const FString& LevelName);
};
