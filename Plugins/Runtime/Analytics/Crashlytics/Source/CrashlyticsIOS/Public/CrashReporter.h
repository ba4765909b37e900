#pragma once

#include "Core/CoreTypes.h"
#include "Core/Service.h"

/// The phone's crash reporter, which names the player in its reports.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;

    /// Starts it with its crash-reporting kit alone.
    virtual void Start() = 0;
    virtual void SetUserIdentifier(const FString& Id) = 0;
    virtual void SetUserName(const FString& Name) = 0;
    virtual void SetUserEmail(const FString& Address) = 0;
};

/// A desktop has no crash reporter: this one does nothing. A `TServiceOverride<ICrashReporter>` puts another in its
/// place.
ICrashReporter& GetCrashReporter();
