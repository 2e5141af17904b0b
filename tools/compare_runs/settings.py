# SPDX-License-Identifier: MIT
"""What the command line sets for every module, once, before the workers are forked."""


# --clean-logs: set once in main, before the workers are forked.
CLEAN_LOGS = False
