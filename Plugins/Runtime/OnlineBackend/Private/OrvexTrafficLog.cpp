/*
 * Turns a back-end request, or the reply to it, into a framed block of text for the log. Both
 * entry points put the address lines first, then let `PayloadLines` add the content type, headers
 * and body, and `Framed` close the block. `IsSecret` decides by name alone what is hidden, for
 * headers directly and for the body through `Masked`.
 */
#include "OrvexTrafficLog.h"

#include "Core/Strings.h"
#include "OrvexValueUtils.h"
#include "orvex/Auth.h"
#include "orvex/Request.h"

namespace {

constexpr std::string_view Mask = "***";

bool IsSecret(std::string_view Name) {
    // Credentials travel under the name of their kind of sign-in; an account lists its device ids under "uuid".
    return ContainsIgnoreCase(Name, "token") || ContainsIgnoreCase(Name, "password") ||
           ContainsIgnoreCase(Name, "api-key") || ContainsIgnoreCase(Name, "APIKey") ||
           EqualsIgnoreCase(Name, "uuid") || orvex::Auth::typeFromName(Name) != orvex::AuthType::None;
}

// Builds a masked copy by recursion and leaves the input as it was. A secret name hides its whole
// value, whatever its kind, so {"uuid":["a","b"]} becomes {"uuid":"***"}. Array elements have no
// name of their own and are only searched further down. Both loops run for each kind of value, so
// they count on `AsObject` and `AsArray` yielding nothing for the other kinds.
FJsonValue Masked(const FJsonValue& Value) {
    FJsonValue Result = Value.IsObject() ? FJsonObject() : Value.IsArray() ? FJsonArray() : Value;
    for (const auto& [Key, Member] : Value.AsObject()) {
        Result.EditObject().Append(Key, IsSecret(Key) ? FJsonValue(Mask) : Masked(Member));
    }
    for (const FJsonValue& Element : Value.AsArray()) Result.EditArray().push_back(Masked(Element));
    return Result;
}

FString AddressLines(const orvex::Request& Request) {
    return fmt::format("REQUEST:\t{}\nURL:\t\t{}\nVERB:\t\t{}\n", fmt::ptr(&Request), Request.getUrl().c_str(),
                       Request.getMethod().c_str());
}

template <class THeaders>
FString PayloadLines(const orvex::Request& Request, const THeaders& Headers, const apiframework::Value* Body) {
    FString Lines = fmt::format("CONTENT TYPE:\t{}\nHEADERS:\n", Request.getContentType().c_str());
    for (const auto& [Name, Value] : Headers) {
        Lines += fmt::format("\t\t{} : {}\n", Name.c_str(), IsSecret(Name) ? Mask : std::string_view(Value));
    }
    Lines += "CONTENT:\n";
    // Without a body the record ends at the bare "CONTENT:" line.
    if (!Body) return Lines;

    FJsonValue Content = Masked(FOrvexValueUtils::ValueToJsonValue(Body));
    // A push token is the only secret with a harmless name.
    if (Contains(Request.getPath(), "/notifications/register")) Content.EditObject().Set("value", Mask);
    return Lines + fmt::format("\t\t{}\n", WriteJson(Content));
}

FString Framed(std::string_view Kind, const FString& Lines) {
    return fmt::format("\n{0}_INFO_BEGIN{1}\n{2}{0}_INFO_END{1}\n", Kind, FString(55, '-'), Lines);
}

}  // namespace

FString DescribeRequest(const FOrvexRequestEntry& Entry, int32 MaxRetries) {
    FString Lines;
    if (Entry.GetRetryCount() > 0) {
        // A limit below 1 leaves no total to show: the second retry reads "2" then, and "2/3"
        // under a limit of 3.
        Lines = MaxRetries < 1 ? fmt::format("RETRY COUNT:\t{}\n", Entry.GetRetryCount())
                               : fmt::format("RETRY COUNT:\t{}/{}\n", Entry.GetRetryCount(), MaxRetries);
    }
    const orvex::Request& Request = *Entry.GetRequest();
    return Framed("REQUEST",
                  Lines + AddressLines(Request) + PayloadLines(Request, Request.getHeaders(), Request.getBody()));
}

FString DescribeResponse(const orvex::Request& Request) {
    return Framed("RESPONSE", AddressLines(Request) + fmt::format("HTTP CODE:\t{}\n", Request.getStatusCode()) +
                                  PayloadLines(Request, Request.getResponseHeaders(), Request.getResponseValue()));
}
