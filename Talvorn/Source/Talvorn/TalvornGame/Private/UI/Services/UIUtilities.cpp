/*
 * Formats numbers and time spans for the UI, advances tweeners, runs countdown labels and sorts
 * reward items. Init has to run first, because it fills the formats that the text methods read and
 * stores the game instance whose timer manager drives the countdowns. Tweeners move only when Tick
 * is called, while countdowns refresh through their own repeating timers. ClearTweeners ends both.
 */
#include "UI/Services/UIUtilities.h"

#include "App/TalvornGameInstance.h"
#include "Catalogue/CharacterCardData.h"
#include "Core/Containers.h"
#include "Script/ScriptFormats.h"
#include "UI/TextBlock.h"

REFLECT(UIUtilities) {
    CONFIG("UI");
    FIELDS(OwningGameInstance, TextFormats, CharacterViewerBlueprintPath);
    FUNCTIONS(GetFormattedTextInt, GetFormattedTextTimespan);
}

void UIUtilities::Init(UTalvornGameInstance* GameInstance) {
    OwningGameInstance = GameInstance;
    for (size_t Index = 0; Index < TextFormats.size(); ++Index) {
        // Rows are looked up by the enum value's name but stored at its index, which is where
        // GetFormat reads them.
        TextFormats[Index] = GameInstance->GetText("TextFormats", EnumName(static_cast<ETextFormatType>(Index)));
    }
    // The layouts' countdowns write a span as the menus do, so that one span reads one way on every screen.
    SetScriptTimespanFormat([Utilities = TWeakObjectPtr<UIUtilities>(this)](FTimespan Span) {
        // The weak pointer lets the installed formatter outlive this object; after that it falls
        // back to the plain time span.
        return Utilities ? Utilities->GetFormattedTextTimespan(Span, EQuorlTextFormattingTimespan::Abbreviated)
                         : FText::AsTimespan(Span);
    });
}

// ---- Formats

const FText& UIUtilities::GetFormat(ETextFormatType Type) const {
    return TextFormats[EnumIndex(Type)];
}

FText UIUtilities::GetFormattedTextInt(int32 Number, EQuorlTextFormattingInt FormatType) const {
    constexpr int32 SmallestAbbreviated = 10'000;
    // Negative numbers are below the limit too, so they are written in full whatever their size.
    if (FormatType != EQuorlTextFormattingInt::Abbreviated || Number < SmallestAbbreviated)
        return FText::AsNumber(Number);

    const auto Abbreviate = [&](ETextFormatType Type, const char* Unit, float Value) {
        return FText::Format(GetFormat(Type),
                             FFormatNamedArguments{{Unit, FText::AsNumber(Value, {.MaximumFractionalDigits = 2})}});
    };
    // What would be shown as 1,000 of one unit is shown as 1 of the next.
    constexpr double RoundsToThousand = 999.995;
    const float Thousands = static_cast<float>(Number) / 1000.0f;
    // 999,990 stays at 999.99 thousands, but 999,996 gives 999.996, passes the limit and becomes
    // 0.999996 millions, shown as 1.
    if (Thousands < RoundsToThousand)
        return Abbreviate(ETextFormatType::IntAbbreviatedThousands, "thousands", Thousands);
    const float Millions = Thousands / 1000.0f;
    if (Millions < RoundsToThousand) return Abbreviate(ETextFormatType::IntAbbreviatedMillions, "millions", Millions);
    // No further limit is needed: the largest int32 is about 2.15 billion.
    return Abbreviate(ETextFormatType::IntAbbreviatedBillions, "billions", Millions / 1000.0f);
}

FText UIUtilities::GetFormattedTextTimespan(FTimespan Time, EQuorlTextFormattingTimespan Format) const {
    switch (Format) {
        case EQuorlTextFormattingTimespan::Abbreviated: return FormatAbbreviatedTimespan(Time);
        case EQuorlTextFormattingTimespan::Retrospective: return FormatRetrospectiveTimespan(Time);
        case EQuorlTextFormattingTimespan::None: break;
    }
    return {};
}

FText UIUtilities::FormatAbbreviatedTimespan(FTimespan Time) const {
    using enum ETextFormatType;
    const auto Fill = [&](ETextFormatType Type, const FFormatNamedArguments& Arguments) {
        return FText::Format(GetFormat(Type), Arguments);
    };
    const int32 Days = Time.GetDays();
    const int32 Hours = Time.GetHours();

    // Only the two largest units are shown: 9 days and 5 hours become 1 week and 2 days. Spans
    // under an hour, and negative ones, reach the plain format at the end.
    if (Days >= 7) return Fill(TimespanAbbreviatedWeeksDays, {{"weeks", Days / 7}, {"days", Days % 7}});
    if (Days >= 1) return Fill(TimespanAbbreviatedDaysHours, {{"days", Days}, {"hours", Hours}});
    if (Hours >= 1) return Fill(TimespanAbbreviatedHoursMinutes, {{"hours", Hours}, {"minutes", Time.GetMinutes()}});
    return FText::AsTimespan(Time);
}

FText UIUtilities::FormatRetrospectiveTimespan(FTimespan Time) const {
    using enum ETextFormatType;
    const struct {
        int32 Count;
        ETextFormatType One, Several;
    } Units[] = {
        {Time.GetDays(), TimespanRetrospectiveYesterday, TimespanRetrospectiveDaysAgo},
        {Time.GetHours(), TimespanRetrospectiveOneHourAgo, TimespanRetrospectiveHoursAgo},
        {Time.GetMinutes(), TimespanRetrospectiveOneMinuteAgo, TimespanRetrospectiveMinutesAgo},
    };
    // Units run from largest to smallest and the first positive count decides, so 1 day and 5
    // hours reads as yesterday. Negative spans match none and end as less than a minute.
    for (const auto& [Count, One, Several] : Units) {
        if (Count >= 2) return FText::Format(GetFormat(Several), Count);
        if (Count == 1) return GetFormat(One);
    }
    return GetFormat(TimespanRetrospectiveLessThanOneMinuteAgo);
}

// ---- Tweeners

void UIUtilities::AddTweener(const FTweener& Tweener) {
    // Stores a copy, so later changes to the caller's tweener have no effect. Shared ownership
    // keeps it alive for Tick after it leaves this list.
    TweenerArr.push_back(std::make_shared<FTweener>(Tweener));
}

void UIUtilities::Tick(float DeltaSeconds) {
    // Callbacks may add and remove tweeners, so this walks a copy and asks again before each step.
    m_TickingTweeners.assign(TweenerArr.rbegin(), TweenerArr.rend());
    for (const std::shared_ptr<FTweener>& Tweener : m_TickingTweeners) {
        // Skips tweeners that an earlier callback removed. Those added during the walk wait for
        // the next Tick.
        if (!HasElement(TweenerArr, Tweener)) continue;

        Tweener->Elapsed = std::max(Tweener->Elapsed + DeltaSeconds, 0.0f);
        Tweener->OnUpdate.ExecuteIfBound(Tweener->GetValue());
        // Finished tweeners leave the list before their completion callbacks run. If OnUpdate
        // already removed this one, nothing is erased and the callbacks are skipped.
        if (!Tweener->IsFinished() || std::erase(TweenerArr, Tweener) == 0) continue;

        std::for_each(Tweener->OnComplete.rbegin(), Tweener->OnComplete.rend(), std::mem_fn(&FSimpleDelegate::Execute));
    }
    m_TickingTweeners.clear();
}

void UIUtilities::ClearTweeners() {
    TweenerArr.clear();
    StopCountdownTimers([](const FCountdownTimer&) { return true; });
}

// ---- Countdowns

std::shared_ptr<FCountdownTimer> UIUtilities::AddCountdownTimer(FDateTime Expiration, UTextBlock* TextBlock,
                                                                EMenuType OwningMenuType) {
    const auto Countdown = std::make_shared<FCountdownTimer>(
        FCountdownTimer{.OwningMenuType = OwningMenuType, .TextBlock = TextBlock, .Expiration = Expiration});
    // The first delay is zero, so the label need not wait a second for its text. The callback
    // shares ownership of the countdown, which lives at least as long as its timer.
    OwningGameInstance->GetTimerManager().SetTimer(
        Countdown->TimerHandle, this, [Countdown] { UpdateCountdownTimer(*Countdown); }, 1.0f, true, 0.0f);
    CountdownTimers.push_back(Countdown);
    return Countdown;
}

void UIUtilities::UpdateCountdownTimer(const FCountdownTimer& Countdown) {
    if (!Countdown.TextBlock) return;
    const FTimespan Remaining = Countdown.Expiration - GetOrvexServerTime();
    // Past the expiration the label stays at zero; the timer itself runs until it is removed.
    Countdown.TextBlock->SetText(FText::AsTimespan(std::max(Remaining, FTimespan::Zero())));
}

void UIUtilities::RemoveCountdownTimers(EMenuType MenuType) {
    StopCountdownTimers([&](const FCountdownTimer& Countdown) { return Countdown.OwningMenuType == MenuType; });
}

void UIUtilities::StopCountdownTimers(const std::function<bool(const FCountdownTimer&)>& ShouldStop) {
    std::erase_if(CountdownTimers, [&](const std::shared_ptr<FCountdownTimer>& Countdown) {
        if (!ShouldStop(*Countdown)) return false;
        // Dropping the list entry alone would not stop the countdown, because the timer's callback
        // holds it too.
        OwningGameInstance->GetTimerManager().ClearTimer(Countdown->TimerHandle);
        return true;
    });
}

// ---- Reward order

namespace {

// Lower ranks come first: cards 0, shards 1, gear 2, XP cards 3, SimKey currency 4, everything
// else 5, null included.
int32 GetDisplayRank(const UItemData* Item) {
    int32 Rank = 0;
    for (const UClass* Kind : {UCharacterCardData::StaticClass(), UCharacterShardData::StaticClass(),
                               UGearCardData::StaticClass(), UXPCardData::StaticClass()}) {
        if (Item && Item->IsA(Kind)) return Rank;
        ++Rank;
    }
    const UCurrencyCardData* Currency = Cast<UCurrencyCardData>(Item);
    return Currency && Currency->CurrencyInfo.CurrencyType == ECurrencyType::SimKey ? Rank : Rank + 1;
}

}  // namespace

void UIUtilities::SortCharacterCards(std::vector<TObjectPtr<UItemData>>& Cards) {
    // A stable sort keeps items of equal rank in the order they were given.
    std::ranges::stable_sort(Cards, {}, GetDisplayRank);
}
