/*
 * Brings a sub-level into the state that its request flags ask for. One Update either unloads the
 * level, or loads it if needed and then shows or hides it.
 */
#include "World/LevelStreaming.h"

#include "World/Level.h"
#include "World/LevelScriptActor.h"
#include "World/Map.h"

REFLECT(ULevelStreaming) {
    FIELDS(bShouldBeLoaded, bShouldBeVisible, m_Level);
    FUNCTIONS(GetLevelScriptActor, IsLevelLoaded, IsLevelVisible);
}

ULevel* ULevelStreaming::GetLoadedLevel() const {
    return m_Level;
}

ALevelScriptActor* ULevelStreaming::GetLevelScriptActor() const {
    return m_Level ? m_Level->GetLevelScriptActor() : nullptr;
}

bool ULevelStreaming::IsLevelLoaded() const {
    return m_Level.IsValid();
}

bool ULevelStreaming::IsLevelVisible() const {
    return m_Level && m_Level->IsVisible();
}

void ULevelStreaming::Update() {
    if (!bShouldBeLoaded) {
        if (m_Level) m_Level->TearDown(EEndPlayReason::RemovedFromWorld);
        m_Level.Reset();
        return;
    }
    if (!m_Level) {
        const UMap* Map = LoadAsset<UMap>(m_PackageName);
        if (!Map) {
            LogError("The sub-level {} is no map", m_PackageName);
            // Withdrawn, or the failed load would be tried and logged again at every update.
            bShouldBeLoaded = false;
            return;
        }
        m_Level = NewObject<ULevel>(this);
        m_Level->Populate(*Map);
    }
    // A new level starts out hidden, so one that should be visible is shown in the update that
    // loads it. Without this test, Show would dispatch begin play at every update.
    if (bShouldBeVisible == m_Level->IsVisible()) return;
    bShouldBeVisible ? m_Level->Show() : m_Level->Hide();
}
