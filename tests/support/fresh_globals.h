// The base of the tests that run commands and dialogs against the program's globals: each test
// starts from fresh program and scene globals and leaves them fresh for the next.
#pragma once

#include <gtest/gtest.h>

#include "common/globals.h"
#include "scene/scene_globals.h"

class FreshGlobalsTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

 private:
  static void Reset() {
    curvanta::ResetGlobals();
    curvanta::ResetSceneGlobals();
  }
};
