#pragma once

#include "Backend/Call.h"

// The records of sample data as the game downloads them.

/// The ledger entry of one record of a kind ("m_Challenges"), made with a fresh id the first time it is asked for.
FDocument LedgerEntry(FCall& Call, std::string_view Kind, std::string_view Key);

/// The table of a list of sample data whose record the game knows by that id; null when there is none.
const FJsonValue& FindByRecordId(FCall& Call, std::string_view Kind, const FJsonValue& Tables, std::string_view Id);
FString GetRecordId(FCall& Call, std::string_view Kind, const FJsonValue& Table);
