# SPDX-License-Identifier: MIT
"""The case of an id: report-N or editor-N."""

from compare_runs.editor_cases import make_editor_case
from compare_runs.report_cases import make_report_case


def make_case(seed, cid):
    kind = cid.split("-", 1)[0]
    return make_report_case(seed, cid) if kind == "report" else make_editor_case(seed, cid)
