#pragma once

#include "Animation/InterpTrack.h"
#include "World/Actor.h"

/// Plays a cinematic on world time. A group acts on the actors added to it, or else on the level's actor of its name.
class AMatineeActor : public AActor {
    DECLARE_CLASS(AMatineeActor, AActor)
public:
    /// Starts from the beginning, also when it is already playing.
    void Play();
    /// Starts from the end and plays backward.
    void Reverse();
    /// Lets go of the actors without raising OnFinished.
    void Stop();
    /// Both do nothing unless the matinee is playing.
    void Pause();
    void Resume();
    /// Goes to a time without playing what lies between.
    void SetPosition(float NewPosition);
    /// True from Play until the end or Stop, paused or not.
    bool IsPlaying() const { return m_bPlaying; }
    bool IsPaused() const { return m_bPaused; }
    float GetPosition() const { return m_Position; }
    float GetLength() const;

    /// Does nothing for a null actor, or for a group that the timeline lacks.
    void AddActorToGroup(FName GroupName, AActor* Actor);
    void RemoveActorFromGroup(FName GroupName, AActor* Actor);
    std::vector<AActor*> GetGroupActors(FName GroupName) const;

    /// Raises an event key.
    void NotifyEventTriggered(FName EventName);
    void Tick(float DeltaSeconds) override;

    TObjectPtr<UInterpData> MatineeData;
    float PlayRate = 1.0f;
    bool bLooping = false;
    /// Called on the level's script, with no arguments, after OnFinished.
    FName FinishedFunctionName;

    /// An event key was played over. The level script's function of that name, if any, is called as well.
    TScriptEvent<FName> OnEvent;
    /// The end was reached, and the actors have been let go.
    TScriptEvent<> OnFinished;

protected:
    void EndPlay(EEndPlayReason Reason) override;

private:
    /// One group's hold on one actor.
    struct FGroupInstance {
        TObjectPtr<UInterpGroup> Group;
        TWeakObjectPtr<AActor> Actor;
        std::vector<std::pair<const UInterpTrack*, TObjectPtr<UInterpTrackInst>>> Tracks;
        bool bControlsAnimation = false;
        bool bReleased = false;
    };

    void Start(float StartPosition, bool bReverse);
    void TakeHold(UInterpGroup& Group, AActor* Actor);
    void Release(FGroupInstance& Instance);
    /// False when an event stopped or moved the matinee meanwhile.
    bool UpdateTracks(float NewPosition, bool bJump);
    void Finish();
    UInterpGroup* FindGroup(FName GroupName) const;
    void CallLevelScript(FName FunctionName) const;

    std::map<FName, std::vector<TWeakObjectPtr<AActor>>> m_AddedActors;
    std::vector<std::shared_ptr<FGroupInstance>> m_GroupInstances;
    float m_Position = 0.0f;
    bool m_bPlaying = false;
    bool m_bPaused = false;
    bool m_bReverse = false;
    /// Grows with every update and stop, so that an update notices one made by an event.
    uint32 m_Run = 0;
};
