#pragma once

// What the calls share in turning the client library's completions into the game's.

#include "OrvexIntegration.h"

/// Reports the request if it failed, and gives its response.
inline FOrvexResponse ReportedResponse(orvex::Request* Request) {
    UOrvexIntegration::BuildErrorReport(Request);
    return FOrvexResponse::FromRequest(Request);
}

/// The same for a call that is to bring something: a reply without it is no success.
inline FOrvexResponse ReportedResponse(orvex::Request* Request, bool bBroughtIt) {
    FOrvexResponse Response = ReportedResponse(Request);
    if (Response.IsSuccess() && !bBroughtIt) Response.Result = EOrvexResult::ClientError;
    return Response;
}

/// A completion of the client library, with or without a result before the request, that passes on only the response.
inline auto RespondTo(FOrvexResponseDelegate OnComplete) {
    return [OnComplete = std::move(OnComplete)](const auto&... ResultAndRequest) {
        OnComplete.Execute(ReportedResponse(std::get<sizeof...(ResultAndRequest) - 1>(std::tie(ResultAndRequest...))));
    };
}

/// One wrapper for each of the records that is there.
template <class TWrapper, class TRecords>
std::vector<TWrapper*> WrapAll(const TRecords& Records, const UClass* Class) {
    std::vector<TWrapper*> Wrappers;
    for (const auto& Record : Records) {
        if (TWrapper* Wrapper = UOrvexModel::CreateWrapper<TWrapper>(Record, Class)) Wrappers.push_back(Wrapper);
    }
    return Wrappers;
}

inline orvex::StringList ToStringList(const std::vector<FString>& Texts) {
    orvex::StringList List;
    for (const FString& Text : Texts) List.emplace_back(Text);
    return List;
}
