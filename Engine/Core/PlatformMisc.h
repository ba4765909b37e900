#pragma once

#include "Core/CoreTypes.h"

enum class EAppMsgType : uint8 { Ok, YesNo };
enum class EAppReturnType : uint8 { No, Yes, Ok, Cancel };

struct FPlatformMisc {
    /// A note for the player, logged. In a window it waits for the player's answer (`ShowInformation` or `AskYesNo`
    /// of the platform); without one, or while a script plays the game (an `IAlertAnswerer`, which records it), the
    /// answer is the type's default at once: OK, or No.
    static EAppReturnType MessageBoxExt(EAppMsgType Type, const FString& Text, const FString& Caption);
};
