#pragma once
// The observation time screen (dialog 137): year, month, day and hour of the
// observation in UTC. What the form leaves empty is taken from the computer's
// clock; the date is checked field by field as the officer leaves it, and as a
// calendar date at OK. The hour comes from a list of 00..23 and is not checked.
#include <string>

#include "form/AuxScreenValues.h"
#include "platform/Clock.h"

// Opening: each empty value is filled from utc, the year as a plain number,
// month, day and hour with two figures. A clock that gives no real date or
// hour fills "-1" instead, which the checks then refuse.
TimeValues UtcTimeOpened(const TimeValues& given, const DateTime& utc);

enum class UtcTimeField { Year, Month, Day };

// Leaving the year, month or day: figures only (an empty field passes; OK
// refuses it). 0 when accepted, else the message to show: 35004 for the year,
// 35003 for the month, 35005 for the day.
int UtcTimeLeaveMessage(UtcTimeField field, const std::string& text);

// OK: year, month and day present, figures only, and a real calendar date
// (2009/02/29 is not). 0 when accepted, else 35005.
int UtcTimeOkMessage(const TimeValues& values);
