# SPDX-License-Identifier: MIT
"""compare-runs as a package: tools/compare-runs is its entry (see cli.py)."""
