// SPDX-License-Identifier: MIT
// Asking a question of the question table (question_table.h): a typed one
// until its answer is accepted, a key one until an accepted key comes, and
// the explanatory line before a question. The first-time sequence and the
// review menu's change screens both ask through these.
#pragma once

#include <string>

#include "editor/question_table.h"
#include "platform/platform.h"

namespace logtaly {

// Prints the question's label at its place in the colours in force and reads
// answers until one is accepted; returns it normalised. An empty answer is
// refused, asked again or the default name as the question says; a ".CFG"
// ending, where the question refuses it, beeps and is blanked. Every try
// passes the question's step anew.
std::string askTyped(Platform& platform, const TypedQuestion& question);

// Prints the question's label at its place and `answer` after it, as if it
// had been typed: for an answer the command line gave.
void showTypedAnswer(Screen& screen, const TypedQuestion& question, std::string_view answer);

// A typed answer that cannot be used: a beep, and the answer blanked from
// the question's blankFrom column to the frame's bar.
void refuseAnswer(Screen& screen, const TypedQuestion& question);

// Passes the question's step, prints its label at its place in its colour on
// blue and what the question prints after it, reads one of its keys and
// echoes it with a line end; leaves the colours at bright white on blue.
// Returns the key.
std::string askKeyQuestion(Platform& platform, const KeyQuestion& question);

// Passes the line's step and shows it in yellow with a line end; leaves the
// colours at bright white on blue.
void showHelpLine(Screen& screen, const HelpLine& help);

}  // namespace logtaly
