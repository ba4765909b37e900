#pragma once

#include <set>

#include "Core/Json.h"

/// The asset that a Lua file returns, or that an index file lists under `Entry`: a class handle, or the description of
/// an object. Null for anything else, such as a module; a broken file is logged too. Each file runs once, until it
/// changes.
FJsonValue ReadScriptAsset(const FString& File, const FString& Entry, const FString& AssetPath);
/// The names in the table that an index file returns.
std::vector<FString> ListScriptIndex(const FString& File);
/// Forgets what the files that changed since they ran returned, and what the files that required them did, so that
/// each runs again when it is next needed; the same for those named, changed or not. Gives the paths of all that it
/// forgot.
std::set<FString> ForgetChangedScripts(const std::set<FString>& AlsoForget = {});
/// Code from files whose chunk names begin with this ("@Tests/Scenarios/", say) fails, naming the member, when it reads
/// a name that an object does not expose, where other code reads nil: a check must never read nothing. Empty for none.
void SetStrictReadSource(const FString& ChunkNamePrefix);
