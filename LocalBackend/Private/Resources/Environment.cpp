/*
 * Answers what a client asks about the back end itself: its configuration, the time and the
 * environment record. The record builders at the top are shared, so the single-object route and
 * the list route give the same environment.
 */
#include "Backend/Wire.h"
#include "Frame/RealtimeServer.h"
#include "Frame/Transaction.h"
#include "Resources/Records.h"
#include "ServerFunction.h"

FJsonObject ConfigurationRecord(FCall& Call) {
    const IRealtimeServer* Server = Call.GetTransaction().Realtime;
    FJsonValue Tree;
    // Edits Tree in place, so Tree holds the finished object when it is returned.
    const FDocument Realtime(Tree);
    Realtime["enabled"] = Server != nullptr;
    // Without a realtime server the "servers" key is left out and only "enabled": false remains.
    if (Server) Realtime["servers"][IRealtimeServer::ClusterName]["main"]["ws"] = Server->GetUrl();
    return {{"realtime", Tree}, {"server_side_code_deploy", FJsonObject{{"instance", "local"}}}};
}

FJsonValue EnvironmentData(FCall& Call) {
    // A copy, so setting the development flag does not alter the loaded data.
    FJsonValue Record = Call.Data("Environment");
    FDocument Edited(Record);
    Edited["IsDevelopmentServer"] = Call.GetTransaction().Settings.bDevelopment;
    return Record;
}

RESOURCE(GetConfiguration, "GET /configuration/sdk") {
    return ConfigurationRecord(Call);
}

PUBLIC_RESOURCE(GetTime, "GET /health/time") {
    return FJsonObject{{"time", WireDate(Call.Now)}};
}

PUBLIC_RESOURCE(GetEnvironment, "GET /objects/orvex-environment-info/unique/orvex-environment-info") {
    return FJsonObject{{"unique_key", "orvex-environment-info"}, {"data", EnvironmentData(Call)}};
}

/// The only object type that this back end keeps is the environment record.
RESOURCE(ListObjects, "GET /objects/{type}/list") {
    // Another type is answered with an empty list, not with an error.
    if (Call.Args["type"].Text() != "orvex-environment-info") return FJsonArray();
    return FJsonArray{Serve_GetEnvironment(Call)};
}
