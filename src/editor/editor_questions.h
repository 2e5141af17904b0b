// SPDX-License-Identifier: MIT
// The pieces of questions that the first-time sequence and the review menu's
// change screens share: their texts, the normalisation of typed answers, the
// re-asking of a typed question until it is answered, and the two key
// questions that print more than their label.
#pragma once

#include <string>
#include <string_view>

#include "base/named_steps.h"
#include "platform/platform.h"

namespace logtaly {

inline constexpr std::string_view CFG_NAME_HELP =
    "This is the FULL path\\filename of the CFG file you wish to create.";
inline constexpr std::string_view ACTIVITY_LOG_HELP =
    "This is the FULL path\\filename of your ACTIVITY log to be read.";
inline constexpr std::string_view ACTIVITY_LOG_LABEL = "Full path\\filename of ACTIVITY log: ";
inline constexpr std::string_view BBS_NAME_LABEL = "Name of your BBS: ";
inline constexpr std::string_view SYSOP_NAME_LABEL = "Full Sysop name: ";
inline constexpr std::string_view OUTPUT_FILE_LABEL =
    "Full path\\filename to create containing data: ";
inline constexpr std::string_view CREATE_RIP_LABEL = "Create a .RIP file also? ";
inline constexpr std::string_view INCLUDE_LOCAL_LABEL = "Include local logons? ";
inline constexpr std::string_view APPEND_OUTPUT_LABEL = "Append information to an existing file? ";
inline constexpr std::string_view LOG_SCOPE_LABEL =
    "Create a bulletin of the [E]NTIRE log or just the [D]AILY log? ";
inline constexpr std::string_view BBS_ERRORS_NOTE =
    "  Enter \"E\" to exclude the BBS error line altogether.";

// Every question of the editor starts in this column.
constexpr int QUESTION_COLUMN = 3;

// A typed path: blanks trimmed at both ends, upper-cased.
std::string normalisedPath(std::string_view answer);
// A typed name: blanks trimmed at both ends, case kept.
std::string normalisedName(std::string_view answer);

// Asks the typed question at (row, QUESTION_COLUMN) until its normalised
// answer is not empty; an empty one beeps and the label is printed again.
// Every try passes `step` anew.
std::string askRequired(Platform& platform, Step step, int row, std::string_view label,
                        std::string (*normalise)(std::string_view));

// The scope question's label at (row, QUESTION_COLUMN), its bracketed letters
// printed again in yellow, each with a line end, and bright white again.
void writeLogScopeQuestion(Screen& screen, int row);

// The note under the BBS-errors question, at (row, QUESTION_COLUMN) in light
// grey with a line end, and bright white again.
void writeBbsErrorsNote(Screen& screen, int row);

}  // namespace logtaly
