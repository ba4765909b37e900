#pragma once

#include "Object/Object.h"

class ALevelScriptActor;
class ULevel;

/// A sub-level of the world. Set the requests; the world meets them at the end of its next tick, paused or not.
class ULevelStreaming : public UObject {
    DECLARE_CLASS(ULevelStreaming, UObject)
public:
    /// The map's content path.
    const FString& GetPackageName() const { return m_PackageName; }
    ULevel* GetLoadedLevel() const;
    ALevelScriptActor* GetLevelScriptActor() const;
    bool IsLevelLoaded() const;
    bool IsLevelVisible() const;

    bool bShouldBeLoaded = false;
    /// Shows only a level that should be loaded as well.
    bool bShouldBeVisible = false;
    /// Once unloaded, the entry leaves the world's list.
    bool bIsRequestingUnloadAndRemoval = false;

private:
    friend class UWorld;

    void Update();

    FString m_PackageName;
    TObjectPtr<ULevel> m_Level;
};
