// SPDX-License-Identifier: MIT
#include "report/table_division.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace logtaly {
namespace {

const std::string SIDE = "@07@\xB3";

std::string rowText(int slot) { return "   row " + std::to_string(slot) + "   "; }

RowBuffer tableOf(int rowCount) {
  RowBuffer rows;
  for (int slot = 1; slot <= rowCount; ++slot) rows[slot] = SIDE + rowText(slot) + SIDE;
  return rows;
}

// One character per slot 1..rowCount: 'T' top corners, 'B' bottom corners,
// '|' sides, '.' an empty slot. Fails the test on a row whose middle changed.
std::string shapes(const RowBuffer& rows, int rowCount) {
  std::string shape;
  for (int slot = 1; slot <= rowCount; ++slot) {
    const std::string& row = rows[slot];
    if (row.empty()) {
      shape += '.';
      continue;
    }
    EXPECT_EQ(row.substr(5, row.size() - 10), rowText(slot)) << "slot " << slot;
    const std::string ends = row.substr(0, 5) + row.substr(row.size() - 5);
    if (ends == SIDE + SIDE) {
      shape += '|';
    } else if (ends == "@0F@\xDA@0F@\xBF") {
      shape += 'T';
    } else if (ends == "@0F@\xC0@0F@\xD9") {
      shape += 'B';
    } else {
      shape += '?';
    }
  }
  return shape;
}

// The shape of a table made of the given boxes (first and last slot each):
// a box after the first opens with top corners, one before the last closes
// with bottom corners; a box of one row only opens.
std::string boxesShape(const std::vector<std::pair<int, int>>& boxes) {
  std::string shape(static_cast<std::size_t>(boxes.back().second), '|');
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i + 1 < boxes.size()) shape[boxes[i].second - 1] = 'B';
    if (i > 0) shape[boxes[i].first - 1] = 'T';
  }
  return shape;
}

TEST(TableDivision, BoxesForTableSizes) {
  struct Case {
    int rowCount;
    int boxEnd;
    std::vector<std::pair<int, int>> boxes;
  };
  const Case cases[] = {
      {2, 3, {{1, 1}, {2, 2}}},
      {3, 4, {{1, 1}, {2, 3}}},
      {100, 101, {{1, 50}, {51, 100}}},
      {101, 102, {{1, 25}, {26, 50}, {51, 75}, {76, 100}, {101, 101}}},
      {120, 121, {{1, 30}, {31, 60}, {61, 90}, {91, 119}, {120, 120}}},
      // Stopped at the row limit: the box end is the limit itself.
      {249, 249, {{1, 62}, {63, 124}, {125, 186}, {187, 247}, {248, 249}}},
  };
  for (const Case& c : cases) {
    RowBuffer rows = tableOf(c.rowCount);
    divideTable(rows, c.rowCount, c.boxEnd);
    EXPECT_EQ(shapes(rows, c.rowCount), boxesShape(c.boxes)) << c.rowCount << " rows";
  }
}

TEST(TableDivision, NoDivisionForNoneOrOneRow) {
  for (int rowCount : {0, 1}) {
    RowBuffer rows = tableOf(rowCount);
    divideTable(rows, rowCount, rowCount + 1);
    EXPECT_EQ(rows, tableOf(rowCount));
  }
}

TEST(TableDivision, EmptySlotsStayEmpty) {
  struct Case {
    int rowCount;
    std::vector<int> emptySlots;
    std::string shape;
  };
  const Case cases[] = {
      // The slot at the half is empty: nothing is cut.
      {4, {2}, "|.||"},
      // The slot after the half is empty: the box is closed, none opened.
      {4, {3}, "|B.|"},
      // Quarters cut at fixed slots; an empty one is passed over.
      {120, {30, 61}, boxesShape({{1, 30}, {31, 60}, {61, 90}, {91, 119}, {120, 120}})},
  };
  for (const Case& c : cases) {
    RowBuffer rows = tableOf(c.rowCount);
    for (int slot : c.emptySlots) rows[slot].clear();
    divideTable(rows, c.rowCount, c.rowCount + 1);
    std::string expected = c.shape;
    for (int slot : c.emptySlots) expected[slot - 1] = '.';
    EXPECT_EQ(shapes(rows, c.rowCount), expected) << c.rowCount << " rows";
  }
}

TEST(TableDivision, TopCornersWinOverBottomCorners) {
  RowBuffer rows = tableOf(1);
  closeBoxAt(rows, 1);
  EXPECT_EQ(rows[1], "@0F@\xC0" + rowText(1) + "@0F@\xD9");
  openBoxAt(rows, 1);
  EXPECT_EQ(rows[1], "@0F@\xDA" + rowText(1) + "@0F@\xBF");
}

TEST(TableDivision, LastCutAtTheBoxEndOpensTheSameRow) {
  // 120 slots but 119 rows stored (an ENTIRE run counts stored rows): the box
  // end is 120, so the fourth cut closes slot 119 and opens it again.
  RowBuffer rows = tableOf(120);
  divideTable(rows, 120, 120);
  std::string expected = boxesShape({{1, 30}, {31, 60}, {61, 90}, {91, 120}});
  expected[119 - 1] = 'T';
  EXPECT_EQ(shapes(rows, 120), expected);
}

TEST(TableDivision, CutsOutsideTheTableChangeNothing) {
  // Over 100 calls counted but no row stored: the box end is 1, a quarter is
  // 0, and the last cut falls on slot -1.
  RowBuffer rows;
  rows[0] = "not a row";
  EXPECT_NO_THROW(divideTable(rows, 150, 1));
  EXPECT_EQ(rows[0], "not a row");
  for (int slot = 1; slot < ROW_SLOTS; ++slot) EXPECT_TRUE(rows[slot].empty()) << slot;
  EXPECT_NO_THROW(closeBoxAt(rows, -1));
  EXPECT_NO_THROW(openBoxAt(rows, ROW_SLOTS));
}

}  // namespace
}  // namespace logtaly
