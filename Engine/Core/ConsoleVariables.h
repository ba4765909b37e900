#pragma once

#include "Core/CoreTypes.h"

/// Who set a console variable. A value gives way only to one of the same or a later priority.
enum class EConsolePriority : uint8 { Default, DeviceProfile, Code, Console };

/// A named setting, known to the console for as long as it lives. Usually a static:
///
///     static FConsoleVariable GeoQuality("r.GeoQuality", 50, "How much scenery is loaded");
class FConsoleVariable {
public:
    FConsoleVariable(FString Name, double Default, FString Help);
    ~FConsoleVariable();
    FConsoleVariable(const FConsoleVariable&) = delete;
    FConsoleVariable& operator=(const FConsoleVariable&) = delete;

    /// By its name in any case; null when there is none.
    static FConsoleVariable* Find(std::string_view Name);
    /// Answers the console commands "Name" (logs the value) and "Name Value"; false for any other.
    static bool Exec(std::string_view Command);

    const FString& GetName() const { return m_Name; }
    const FString& GetHelp() const { return m_Help; }
    int32 GetInt() const;
    float GetFloat() const { return static_cast<float>(m_Value); }

    /// False, and no change, when the present value has a higher priority.
    bool Set(double Value, EConsolePriority Priority = EConsolePriority::Code);
    /// The same from a number or a truth value in writing; any other text is refused.
    bool SetFromText(std::string_view Text, EConsolePriority Priority);
    /// Back to the default, which anybody may change again.
    void Reset();

private:
    FString m_Name;
    FString m_Help;
    double m_Default;
    double m_Value;
    EConsolePriority m_Priority = EConsolePriority::Default;
};
