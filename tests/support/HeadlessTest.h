#pragma once

#include <gtest/gtest.h>

#include <iostream>

#include "runtime/display/HeadlessStage.h"

// A test on a headless stage. When the test fails, the display tree and the
// log lines it wrote are printed, which usually says what went wrong.
class HeadlessTest : public ::testing::Test {
 protected:
  void TearDown() override {
    if (!HasFailure()) return;
    std::cout << "Display tree at the failure:\n" << headless.driver().describeTree();
    std::cout << "Log lines:\n";
    for (const auto& line : headless.log().lines()) std::cout << "  " << line << "\n";
  }

  rt::HeadlessStage headless;
};
