/*
 * Lists the formats that numbers and time spans can be asked for in, and the text rows behind
 * them; MAX must stay last, because UIUtilities sizes its TextFormats array by it.
 */
#pragma once

#include "Object/Object.h"

DECLARE_ENUM(EQuorlTextFormattingInt, None, Abbreviated);
DECLARE_ENUM(EQuorlTextFormattingFloat, None, Percentage);
DECLARE_ENUM(EQuorlTextFormattingTimespan, None, Abbreviated, Retrospective);

/// The rows of the text table TextFormats.
DECLARE_ENUM(ETextFormatType, TimespanAbbreviatedWeeksDays, TimespanAbbreviatedDaysHours,
             TimespanAbbreviatedHoursMinutes, TimespanRetrospectiveDaysAgo, TimespanRetrospectiveYesterday,
             TimespanRetrospectiveHoursAgo, TimespanRetrospectiveOneHourAgo, TimespanRetrospectiveMinutesAgo,
             TimespanRetrospectiveOneMinuteAgo, TimespanRetrospectiveLessThanOneMinuteAgo, IntAbbreviatedThousands,
             IntAbbreviatedMillions, IntAbbreviatedBillions, MAX);
