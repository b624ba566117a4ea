#pragma once

#include <gtest/gtest.h>

#include "varovaZadi/models/OrderGrade.h"

namespace testsupport {

// The grade of a perfect order (waiting, grilling and building all 100)
// for a customer with no seal, at most three stars, no blue ribbon and no
// lobby painting: the whole of it, exactly.
inline void expectPlainPerfectOrder(const varovaZadi::GradeResult& grade) {
  EXPECT_EQ(grade.waitScore, 100);
  EXPECT_EQ(grade.grillScore, 100);
  EXPECT_EQ(grade.buildScore, 100);
  EXPECT_TRUE(grade.perfect);
  EXPECT_EQ(grade.customerReaction, "overjoyed");
  EXPECT_EQ(grade.totalScore, 100);
  EXPECT_EQ(grade.tipCents, 300);
  EXPECT_EQ(grade.coinFrame, 6);
}

}  // namespace testsupport
