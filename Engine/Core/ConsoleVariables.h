#pragma once

#include "Core/CoreTypes.h"

/// Who set a console variable. A value gives way only to one of the same or a later priority.
enum class EConsolePriority : uint8 { Default, DeviceProfile, Code, Console };

/// A named setting, known to the console for as long as it lives. Usually a static:
///
///     static FConsoleVariable GeoQuality("r.GeoQuality", 50, "How much scenery is loaded");
///     static FConsoleVariable Renderer("r.Renderer", FString("gl"), "Which renderer to ask for");
///
/// A number's variable takes numbers and truth values; a text's variable takes any text.
class FConsoleVariable {
public:
    FConsoleVariable(FString Name, double Default, FString Help);
    FConsoleVariable(FString Name, FString Default, FString Help);
    ~FConsoleVariable();
    FConsoleVariable(const FConsoleVariable&) = delete;
    FConsoleVariable& operator=(const FConsoleVariable&) = delete;

    /// By its name in any case; null when there is none.
    static FConsoleVariable* Find(std::string_view Name);
    /// Answers the console commands "Name" (logs the value) and "Name Value"; false for any other.
    static bool Exec(std::string_view Command);

    const FString& GetName() const { return m_Name; }
    const FString& GetHelp() const { return m_Help; }
    bool HoldsText() const { return m_bHoldsText; }
    /// A text's variable gives 0 unless its text is a number.
    int32 GetInt() const;
    float GetFloat() const { return static_cast<float>(m_Value); }
    /// A number's variable gives its number in writing.
    FString GetString() const;

    /// False, and no change, when the present value has a higher priority.
    bool Set(double Value, EConsolePriority Priority = EConsolePriority::Code);
    /// The same from writing. A number's variable refuses, with a warning, what is neither a number nor a truth value.
    bool SetFromText(std::string_view Text, EConsolePriority Priority);
    /// Back to the default, which anybody may change again.
    void Reset();

private:
    FString m_Name;
    FString m_Help;
    bool m_bHoldsText = false;
    FString m_DefaultText;
    FString m_Text;
    double m_Default = 0;
    double m_Value = 0;
    EConsolePriority m_Priority = EConsolePriority::Default;
};
