// The report run's status screen: the blue box, the banner and the progress
// labels. The scan and the writer write their own updates at the places of
// the screen map.
#pragma once

#include <string_view>

#include "platform/screen.h"

namespace logtaly {

constexpr std::string_view CHECKING_CONFIG_LABEL = "Checking CONFIG File..";
constexpr std::string_view SEARCHING_TODAY_LABEL = "Searching for Today's Date ( )";

// Step 4: clears the screen and draws the frame, the banner and the yellow
// "Checking CONFIG File..". Leaves the cursor at row 5, column 1.
void setUpStatusScreen(Screen& screen);

// End of step 22 (DAILY): the CONFIG label done, the search label and its
// spinner "|" in yellow.
void showDateSearchStarted(Screen& screen);

}  // namespace logtaly
