/*
 * Checks BoxesIntersect against a table of box pairs. Each pair is run in both argument orders, so
 * the result cannot depend on which box comes first. It also checks the edges that BoxAround
 * builds from a centre and half-extents.
 */
#include <gtest/gtest.h>

#include "hero/collision.h"

namespace {

struct BoxCase {
  const char* Name;
  TCollisionBox A, B;
  bool Expected;
};

// Boxes as {Top, Left, Bottom, Right}.
const BoxCase BoxCases[] = {
    {"plus sign: neither holds a corner of the other", {5, -0.5, -5, 0.5}, {0.5, -5, -0.5, 5}, false},
    {"equal boxes", {1, -1, -1, 1}, {1, -1, -1, 1}, true},
    {"one corner shared", {1, 0, 0, 1}, {0, 1, -1, 2}, true},
    {"edges touching along a side", {1, 0, 0, 1}, {1, 1, 0, 2}, true},
    {"top resting on a bottom", {1, 0, 0, 1}, {2, 0.2, 1, 0.8}, true},
    {"small box wholly inside", {10, -10, -10, 10}, {1, -1, -1, 1}, true},
    {"overlapping corners", {2, 0, 0, 2}, {3, 1, 1, 3}, true},
    {"a hair apart sideways", {1, 0, 0, 1}, {1, 1.000001, 0, 2}, false},
    {"a hair apart vertically", {1, 0, 0, 1}, {-0.000001, 0, -1, 1}, false},
    {"far apart", {1, 0, 0, 1}, {11, 10, 10, 11}, false},
};

class BoxesIntersectCases : public ::testing::TestWithParam<BoxCase> {};

TEST_P(BoxesIntersectCases, GivesTheCornerRuleInEitherOrder) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(BoxesIntersect(c.A, c.B), c.Expected) << c.Name;
  EXPECT_EQ(BoxesIntersect(c.B, c.A), c.Expected) << c.Name << " (swapped)";
}

INSTANTIATE_TEST_SUITE_P(Corners, BoxesIntersectCases, ::testing::ValuesIn(BoxCases));

TEST(BoxAround, SpansTheHalfExtentsAroundTheCentre) {
  // With centre (2, -3), half-width 0.5 and half-height 1.25, the edges are left 1.5, right 2.5,
  // top -3 + 1.25 = -1.75 and bottom -4.25.
  const TCollisionBox box = BoxAround(2, -3, 0.5L, 1.25L);
  EXPECT_DOUBLE_EQ(box.Top, -1.75);
  EXPECT_DOUBLE_EQ(box.Left, 1.5);
  EXPECT_DOUBLE_EQ(box.Bottom, -4.25);
  EXPECT_DOUBLE_EQ(box.Right, 2.5);
}

TEST(BoxAround, CrossOfTheDescriptionIsOneUnitByTenAgainstTenByOne) {
  // The two boxes are 1 wide by 10 high and 10 wide by 1 high, both centred on the origin. They
  // cross like a plus sign, but neither holds a corner of the other, so they do not count as
  // intersecting.
  EXPECT_FALSE(BoxesIntersect(BoxAround(0, 0, 0.5L, 5), BoxAround(0, 0, 5, 0.5L)));
}

}  // namespace
