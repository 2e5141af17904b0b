// SPDX-License-Identifier: MIT
// The header texts of a bulletin for the two scopes, and the first date of the
// log for the ENTIRE scope.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "config/config.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "report/bulletin_header.h"

namespace logtaly {

// n blanks, `coloured`, n blanks, with n the nearest integer (half to even) to
// (79 - length of `plain`) / 2; no blanks when n would be negative.
std::string centreLine(const std::string& plain, const std::string& coloured);

// The DAILY header of the day `day`. A BBS name too long for the bar (56 or
// more than 57 characters) is cut so the bar keeps 79 columns. The table's
// no-callers line says "NO CALLERS YET!" for a run about today; for another
// day (`dayIsToday` false: --date, --yesterday) it names the day.
BulletinHeader buildDailyHeader(const Config& config, const DateTime& day, bool dayIsToday = true);
// `firstLogDate` is MM/DD/YY and is quoted with its century as MM/DD/YYYY
// (withCentury).
// A BBS name of more than 57 characters is cut to fit the bar.
BulletinHeader buildEntireHeader(const Config& config, const std::string& firstLogDate,
                                 const DateTime& today);

// Reads lines until the first dated line (isDatedLine). Returns that line;
// the date at its end is the first log date. Fails with code 62 in
// Step::EntireFirstDate when the log ends first.
// `linesRead`, when given, gets the count of lines read, that one included.
std::string findFirstLogDate(InputFile& log, std::uint64_t* linesRead = nullptr);

}  // namespace logtaly
