#include "Core/Http.h"
#include "Core/Strings.h"
#include "OrvexCompletions.h"
#include "OrvexConnection.h"
#include "OrvexValueUtils.h"
#include "orvex/services/ServerSideCodeService.h"

void UOrvexIntegration::InvokeServerCodeGet(const FString& Name, FOrvexResponseDelegate OnComplete,
                                            bool bAllowServerError) {
    InvokeServerCodeGetWithArgs(Name, {}, std::move(OnComplete), bAllowServerError);
}

void UOrvexIntegration::InvokeServerCodeGetWithArgs(const FString& Name, const FOrvexQueryArguments& Arguments,
                                                    FOrvexResponseDelegate OnComplete, bool bAllowServerError) {
    InvokeServerCode(EVerb::Get, Name, Arguments, nullptr, std::move(OnComplete), bAllowServerError);
}

void UOrvexIntegration::InvokeServerCodePost(const FString& Name, FJsonValue Body, FOrvexResponseDelegate OnComplete) {
    InvokeServerCodePostWithArgs(Name, {}, std::move(Body), std::move(OnComplete), false);
}

void UOrvexIntegration::InvokeServerCodePostWithArgs(const FString& Name, const FOrvexQueryArguments& Arguments,
                                                     FJsonValue Body, FOrvexResponseDelegate OnComplete,
                                                     bool bAllowServerError) {
    InvokeServerCode(EVerb::Post, Name, Arguments, std::move(Body), std::move(OnComplete), bAllowServerError);
}

void UOrvexIntegration::InvokeServerCodePut(const FString& Name, FJsonValue Body, FOrvexResponseDelegate OnComplete,
                                            bool bAllowServerError) {
    InvokeServerCodePutWithArgs(Name, {}, std::move(Body), std::move(OnComplete), bAllowServerError);
}

void UOrvexIntegration::InvokeServerCodePutWithArgs(const FString& Name, const FOrvexQueryArguments& Arguments,
                                                    FJsonValue Body, FOrvexResponseDelegate OnComplete,
                                                    bool bAllowServerError) {
    InvokeServerCode(EVerb::Put, Name, Arguments, std::move(Body), std::move(OnComplete), bAllowServerError);
}

FString UOrvexIntegration::BuildQueryString(const FOrvexQueryArguments& Arguments) {
    std::vector<FString> Pairs;
    for (const auto& [Key, Value] : Arguments) Pairs.push_back(UrlEncode(Key) + "=" + UrlEncode(Value));
    return Join(Pairs, "&");
}

void UOrvexIntegration::InvokeServerCode(EVerb Verb, const FString& Name, const FOrvexQueryArguments& Arguments,
                                         FJsonValue Body, FOrvexResponseDelegate OnComplete, bool bAllowServerError) {
    const FString Path = Arguments.empty() ? Name : Name + "?" + BuildQueryString(Arguments);
    Queue([=, this, Body = std::move(Body)](orvex::Client& Client) {
        FOrvexRequestManager& Requests = m_Connection->Requests;
        orvex::ServerSideCodeService& Service = *Client.getServerSideCodeService();
        orvex::MapPtr Fields = Body.IsObject() ? FOrvexValueUtils::JsonObjectToMap(Body.AsObject()) : nullptr;
        const std::shared_ptr<orvex::Request> Request =
            Verb == EVerb::Get    ? Service.invokeGet(Path, RespondTo(OnComplete))
            : Verb == EVerb::Post ? Service.invokePost(Path, std::move(Fields), RespondTo(OnComplete))
                                  : Service.invokePut(Path, std::move(Fields), RespondTo(OnComplete));
        Requests.SetAllowServerError(Request.get(), bAllowServerError);
    });
}
