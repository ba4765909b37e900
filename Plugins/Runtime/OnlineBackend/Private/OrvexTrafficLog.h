#pragma once

#include "OrvexResponse.h"

// The records of the traffic log. Keys, tokens, passwords and sign-in credentials are masked in both.

FString DescribeRequest(const FOrvexRequestEntry& Entry, int32 MaxRetries);
FString DescribeResponse(const orvex::Request& Request);
