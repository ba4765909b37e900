#include "Core/PlatformMisc.h"

#include "Core/Application.h"
#include "Core/Log.h"

EAppReturnType FPlatformMisc::MessageBoxExt(EAppMsgType Type, const FString& Text, const FString& Caption) {
    // A script reads the box afterwards; it must never stand at one that nobody will answer.
    if (IAlertAnswerer* Answerer = TServiceOverride<IAlertAnswerer>::Current()) {
        LogInfo("{}: {}", Caption, Text);
        Answerer->Record(Caption, Text);
        return Type == EAppMsgType::Ok ? EAppReturnType::Ok : EAppReturnType::No;
    }
    FPlatformServices& Platform = GetPlatformServices();
    if (Type == EAppMsgType::Ok) {
        Platform.ShowInformation(Caption, Text);
        return EAppReturnType::Ok;
    }
    return Platform.AskYesNo(Caption, Text) ? EAppReturnType::Yes : EAppReturnType::No;
}
