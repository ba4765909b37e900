#pragma once

#include "Core/CoreTypes.h"

enum class EAppMsgType : uint8 { Ok, YesNo };
enum class EAppReturnType : uint8 { No, Yes, Ok, Cancel };

struct FPlatformMisc {
    /// A note for the player that blocks nothing: it goes to the log, and the answer is the type's default at once.
    /// Flows that must wait for an answer use `FPlatformServices::ShowAlert` or `AskYesNo`.
    static EAppReturnType MessageBoxExt(EAppMsgType Type, const FString& Text, const FString& Caption);
};
