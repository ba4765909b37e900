#pragma once

#include <optional>
#include <vector>

#include "Core/CoreTypes.h"

/// One word of a command line: "-Key", "-Key=Value", "Key=Value" or `-Key="two words"`.
struct FSwitch {
    /// Without its leading dash.
    FString Key;
    std::optional<FString> Value;
};

/// The process's switches. Keys ignore case and match whole; of a repeated switch the first counts.
class FCommandLine {
public:
    /// From the arguments of `main`, leaving out the program's name.
    static void Init(int Count, const char* const* Arguments);
    static const FString& Get();
    static void Set(FString Text);

    /// White space and commas end a switch, except between double quotes.
    static std::vector<FSwitch> GetSwitches();
    /// The words that are no switch, such as "headless" or "--headless", and so are left out of the switches.
    static std::vector<FString> GetStrayWords();
    static bool HasSwitch(std::string_view Key);
    /// What follows "Key="; the key may be given with or without its "=".
    static std::optional<FString> GetValue(std::string_view Key);
};

/// If a console command begins with that whole word, in any case, takes it and the blanks after it away.
bool ParseCommand(std::string_view& Command, std::string_view Word);
/// Takes away the next word, or the next text between double quotes, and returns it.
FString ParseToken(std::string_view& Command);
