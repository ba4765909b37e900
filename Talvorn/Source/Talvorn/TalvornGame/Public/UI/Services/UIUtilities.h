#pragma once

#include "Core/Ticker.h"
#include "Core/TimerManager.h"
#include "GameEnums.h"
#include "UI/Framework/MenuTypes.h"
#include "UI/Scene/FrontendTypes.h"
#include "UI/Services/TextFormatting.h"
#include "UI/Services/Tweener.h"

#include <memory>

class AMenuCharacterViewer;
class UCharacterVisualTemplate;
class UItemData;
class UTalvornGameInstance;
class UTextBlock;

/// Shows the time left in a text block, once a second. It does not stop by itself, but stays at zero.
struct FCountdownTimer {
    EMenuType OwningMenuType = EMenuType::EMT_None;
    FTimerHandle TimerHandle;
    TWeakObjectPtr<UTextBlock> TextBlock;
    /// On the server clock.
    FDateTime Expiration;
};

/// The frontend's services: number and time formats, tweeners, countdowns, the character viewer and reward order.
/// It ticks while the game is paused, too.
class UIUtilities : public UObject, public FTickableObject {
    DECLARE_CLASS(UIUtilities, UObject)
public:
    void Init(UTalvornGameInstance* GameInstance);

    /// Abbreviated shortens values from 10,000 up.
    FText GetFormattedTextInt(int32 Number, EQuorlTextFormattingInt FormatType) const;
    /// None gives the empty text.
    FText GetFormattedTextTimespan(FTimespan Time, EQuorlTextFormattingTimespan Format) const;

    /// One added during a tick first moves on the next.
    void AddTweener(const FTweener& Tweener);
    /// Drops every tweener and every countdown, without their completions.
    void ClearTweeners();

    std::shared_ptr<FCountdownTimer> AddCountdownTimer(FDateTime Expiration, UTextBlock* TextBlock,
                                                       EMenuType OwningMenuType);
    void RemoveCountdownTimers(EMenuType MenuType);
    /// Those that run, in the order they were added.
    const std::vector<std::shared_ptr<FCountdownTimer>>& GetCountdownTimers() const { return CountdownTimers; }

    /// Null outside the frontend, and when the spawn point or the viewer's class is missing.
    AMenuCharacterViewer* SpawnCharacterViewer(UCharacterVisualTemplate* VisualTemplate, ECharacterMeshType MeshType,
                                               EMenuType MenuType, ECharacterSpawnPointType SpawnPointType,
                                               bool bMirror, bool bSpawnProps);

    /// Characters, shards, gear, experience, sim keys, then the rest.
    static void SortCharacterCards(std::vector<TObjectPtr<UItemData>>& Cards);

    void Tick(float DeltaSeconds) override;
    bool IsTickable() const override { return !TweenerArr.empty(); }

    FString CharacterViewerBlueprintPath;

private:
    const FText& GetFormat(ETextFormatType Type) const;
    FText FormatAbbreviatedTimespan(FTimespan Time) const;
    FText FormatRetrospectiveTimespan(FTimespan Time) const;
    static void UpdateCountdownTimer(const FCountdownTimer& Countdown);
    void StopCountdownTimers(const std::function<bool(const FCountdownTimer&)>& ShouldStop);

    std::vector<std::shared_ptr<FTweener>> TweenerArr;
    /// The tweeners of the running tick; a member so that a tick allocates nothing.
    std::vector<std::shared_ptr<FTweener>> m_TickingTweeners;
    std::vector<std::shared_ptr<FCountdownTimer>> CountdownTimers;
    TWeakObjectPtr<UTalvornGameInstance> OwningGameInstance;
    std::array<FText, static_cast<size_t>(ETextFormatType::MAX)> TextFormats;
};
