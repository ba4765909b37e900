#pragma once

#include "Core/Delegate.h"
#include "Core/Http.h"
#include "Core/Modules.h"

/// True when the service found profanity.
using FOnProfanityChecked = TDelegate<void(bool)>;
/// The text as the service gave it back, profanity masked; empty when the request failed.
using FOnProfanityReplaced = TDelegate<void(const FString&)>;

/// The client of the outside profanity service: one GET for each question, answered on the game thread.
///
/// A failure of any kind finds no profanity and replaces nothing: the check says false, the replacement gives an empty
/// text. The API key travels in the query, as the service wants, so neither side logs the address.
class FWebPurifyIntegrationModule : public IModuleInterface {
public:
    static constexpr std::string_view ModuleName = "WebPurifyIntegration";

    /// Loads the module on first use.
    static FWebPurifyIntegrationModule& Get();

    /// Resolves the time-out once and sets it on the engine's HTTP, where it governs every request made afterwards
    /// without a time-out of its own, not only the filter's. Later changes of the configuration or the command line do
    /// not reach it.
    void StartupModule() override;

    void CheckProfanity(const FString& Text, FOnProfanityChecked OnChecked);
    void ReplaceProfanity(const FString& Text, FOnProfanityReplaced OnReplaced);

    // They need nothing of the module, so that a reply may outlive it.
    static void OnCheckReply(const FHttpResponse& Response, const FOnProfanityChecked& OnChecked);
    static void OnReplaceReply(const FHttpResponse& Response, const FOnProfanityReplaced& OnReplaced);

    // The settings, each from Engine.ini unless the command line gives a value; see the .cpp for the switches.

    /// -1 when the configuration has none.
    static int32 GetFilterTimeoutSecs();
    static FString GetReplacementCharacters();
    static FString GetServiceUrl();
    static FString GetServiceApiKey();
    /// The address with its first two parameters, the format and the key.
    static FString BuildServiceBaseUrl();

private:
    static FHttpRequest MakeRequest(std::string_view Method, const FString& Text, bool bReplace);
};
