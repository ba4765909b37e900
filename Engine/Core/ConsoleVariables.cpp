/*
 * Keeps a table of named settings that code and the console can change. Each variable enters
 * itself when constructed and leaves when destroyed; the table owns none of them. A change passes
 * only if its priority is at least that of the last one accepted, and Reset lifts that bar again.
 * Variables made from text hold a string and a number side by side, and both setters keep the two
 * in step.
 */
#include "Core/ConsoleVariables.h"

#include <map>

#include "Core/CommandLine.h"
#include "Core/Immortal.h"
#include "Core/Log.h"
#include "Core/Math.h"
#include "Core/Strings.h"

namespace {

using FVariableTable = std::map<FString, FConsoleVariable*, FLessIgnoreCase>;

// Made on first use, so that global variables in other sources can register before main, whatever
// order they are constructed in.
FVariableTable& Variables() {
    static TImmortal<FVariableTable> Table;
    return *Table;
}

// The engine's own quality settings, which device profiles set and the game reads.
FConsoleVariable PointLights("r.MobileNumDynamicPointLights", 4, "How many moving point lights a scene may have");
FConsoleVariable ShadowQuality("sg.ShadowQuality", 3, "0 turns shadows off");
FConsoleVariable MaterialQuality("r.MaterialQualityLevel", 1, "0 asks for the cheap materials");
FConsoleVariable ContentScale("r.3DContentScaleFactor", 1, "The scene's resolution, as a fraction of the screen's");
FConsoleVariable ParticleLodBias("r.ParticleLODBias", 0, "Higher numbers ask for cheaper particles");

}  // namespace

FConsoleVariable::FConsoleVariable(FString Name, double Default, FString Help)
    : m_Name(std::move(Name)), m_Help(std::move(Help)), m_Default(Default), m_Value(Default) {
    // The first holder of a name stays in the table; a second one works for whoever has the
    // object, but Find does not reach it.
    if (!Variables().emplace(m_Name, this).second) LogError("Two console variables are named {}", m_Name);
}

// The number comes from the text, and is 0 when the text is not one.
FConsoleVariable::FConsoleVariable(FString Name, FString Default, FString Help)
    : FConsoleVariable(std::move(Name), ParseDouble(Default).value_or(0), std::move(Help)) {
    m_bHoldsText = true;
    m_DefaultText = m_Text = std::move(Default);
}

FConsoleVariable::~FConsoleVariable() {
    // A duplicate that never got into the table must not remove the variable that did.
    if (Find(m_Name) == this) Variables().erase(m_Name);
}

FConsoleVariable* FConsoleVariable::Find(std::string_view Name) {
    const auto Found = Variables().find(Name);
    return Found != Variables().end() ? Found->second : nullptr;
}

bool FConsoleVariable::Exec(std::string_view Command) {
    // ParseToken takes the name off Command, so what remains is the new value. With
    // "sg.ShadowQuality 0" that is "0"; with the name alone nothing remains and the value is just
    // logged.
    FConsoleVariable* Variable = Find(ParseToken(Command));
    if (!Variable) return false;
    if (!Command.empty()) Variable->SetFromText(Command, EConsolePriority::Console);
    // Logs the value that holds now, which is the old one if the text or its priority was refused.
    LogInfo("{} = {} ({})", Variable->m_Name, Variable->GetString(), Variable->m_Help);
    return true;
}

int32 FConsoleVariable::GetInt() const {
    return TruncToInt(m_Value);
}

FString FConsoleVariable::GetString() const {
    return m_bHoldsText ? m_Text : fmt::format("{}", m_Value);
}

bool FConsoleVariable::Set(double Value, EConsolePriority Priority) {
    // An equal priority passes, so the latest of two console commands wins.
    if (Priority < m_Priority) return false;
    m_Value = Value;
    m_Priority = Priority;
    if (m_bHoldsText) m_Text = fmt::format("{}", Value);
    return true;
}

bool FConsoleVariable::SetFromText(std::string_view Text, EConsolePriority Priority) {
    if (m_bHoldsText) {
        if (Priority < m_Priority) return false;
        m_Text = Text;
        m_Value = ParseDouble(Text).value_or(0);
        m_Priority = Priority;
        return true;
    }
    if (const std::optional<double> Number = ParseDouble(Text)) return Set(*Number, Priority);
    // Tried after numbers, so that words for true and false are stored as 1 and 0.
    if (const std::optional<bool> Truth = ParseBool(Text)) return Set(*Truth, Priority);
    LogWarning("\"{}\" is no value for {}", Text, m_Name);
    return false;
}

void FConsoleVariable::Reset() {
    m_Value = m_Default;
    m_Text = m_DefaultText;
    // Without this, a lower priority would still be refused after the reset.
    m_Priority = EConsolePriority::Default;
}
