#pragma once

/// The one place through which the engine reaches an outside service (the clock, the dice, the platform), so that a
/// launcher or a test can put another in its place:
///
///     FManualClock Clock;
///     TServiceOverride<IClock> Override(Clock);
///
/// Overrides nest, and end in the reverse order of their making.
template <typename TService>
class TServiceOverride {
public:
    explicit TServiceOverride(TService& Service) : m_Previous(s_Current) { s_Current = &Service; }
    ~TServiceOverride() { s_Current = m_Previous; }
    TServiceOverride(const TServiceOverride&) = delete;
    TServiceOverride& operator=(const TServiceOverride&) = delete;

    /// The innermost override, or else Default.
    static TService& CurrentOr(TService& Default) { return s_Current ? *s_Current : Default; }
    /// The innermost override, if there is one.
    static TService* Current() { return s_Current; }

private:
    static inline TService* s_Current = nullptr;
    TService* m_Previous;
};
