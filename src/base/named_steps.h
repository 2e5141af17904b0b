// SPDX-License-Identifier: MIT
// The steps whose number decides what follows a failure: the error trap tests
// them, or a resume point goes on at them. Each name is used at the step's
// passStep and where the trap or the resume point looks for it. The numbers
// are the ones the error line prints. Every other step is passed by its bare
// number where its work is done.
#pragma once

namespace logtaly {

// Report run: a failure in these steps ends with a fixed message.
constexpr int STEP_OPEN_CFG_FILE = 5;        // "Bad input filename"
constexpr int STEP_READ_CFG_FILE = 6;        // the nine values: "Config file problems"
constexpr int STEP_OPEN_ACTIVITY_LOG = 15;   // "No ACTIVITY log found"
constexpr int STEP_DAILY_FIRST_LINE = 16;    // DAILY: the log's first line; "is EMPTY"
constexpr int STEP_ENTIRE_FIRST_DATE = 200;  // ENTIRE: the first dated line; "is EMPTY"
constexpr int STEP_OPEN_BULLETIN = 48;       // "Bad Output File"

// Report run: a failure while the RIP template is copied gives way to the
// built-in preamble.
constexpr int STEP_COPY_RIP_TEMPLATE = 1900;

// Editor: loading an existing LOGTALY.CFG; a failure ends with "has errors!".
constexpr int STEP_LOAD_EXISTING_CFG = 96;

// Editor, first-time questions: a name that cannot be created is asked again.
constexpr int STEP_ASK_CFG_NAME = 55;       // resumed at
constexpr int STEP_PROBE_CFG_NAME = 58;     // the CFG name is tried
constexpr int STEP_ASK_OUTPUT_FILE = 75;    // resumed at
constexpr int STEP_PROBE_OUTPUT_FILE = 77;  // the bulletin name is tried

// Editor, review menu: the same for its questions.
constexpr int STEP_REVIEW_ASK_CFG_NAME = 85;  // resumed at
// The CFG name is tried; the ACTIVITY log's help line belongs to it too.
constexpr int STEP_REVIEW_PROBE_CFG_NAME = 87;
constexpr int STEP_REVIEW_ASK_OUTPUT_FILE = 120;  // resumed at
// The bulletin name is tried; the switch questions and writing the CFG file
// belong to it too, so a CFG file that cannot be written asks for the
// bulletin name again.
constexpr int STEP_REVIEW_PROBE_OUTPUT_FILE = 125;

// The error trap's own step, passed by the resume points that log the error
// line.
constexpr int STEP_ERROR_TRAP = 1000;

}  // namespace logtaly
