// The base of the tests that draw 2D items: each test starts from fresh program globals in
// the 2D mode.
#pragma once

#include <gtest/gtest.h>

#include "common/globals.h"

class PlaneDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    curvanta::ResetGlobals();
    curvanta::GraphMode = 1;
  }
};
