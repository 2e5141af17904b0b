// SPDX-License-Identifier: MIT
// The caller row: one 79-column coloured line of the caller table for each
// finished call.
#pragma once

#include <string>
#include <string_view>

#include "scan/call_record.h"

namespace logtaly {

// The three info cells joined (carrier drop; new user; exceeded, sleep or
// forced off), from the call's flags.
std::string flagCellsFor(const CallRecord& call);

// The row text of `call` with `flagText` as its info cells: 79 visible
// columns, ending in MINS (DAILY) or DATE (`entireScope`).
std::string buildCallerRow(const CallRecord& call, std::string_view flagText, bool entireScope);

// The row of the call just ended, its info cells from its flags, or the text a
// dash line preset. Leaves the run in Step::StoreRow (Step::StoreEntireRow for
// `entireScope`), where the row is stored.
std::string composeCallerRow(const CallRecord& call, bool entireScope);
// The same row made in `row`, whose room it reuses: the row collector makes
// every row in its slot.
void composeCallerRowInto(const CallRecord& call, bool entireScope, std::string& row);

}  // namespace logtaly
