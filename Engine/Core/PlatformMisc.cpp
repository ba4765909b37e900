#include "Core/PlatformMisc.h"

#include "Core/Log.h"

EAppReturnType FPlatformMisc::MessageBoxExt(EAppMsgType Type, const FString& Text, const FString& Caption) {
    LogInfo("{}: {}", Caption, Text);
    return Type == EAppMsgType::Ok ? EAppReturnType::Ok : EAppReturnType::No;
}
