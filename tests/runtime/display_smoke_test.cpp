/*
 * Checks that a newly made stage starts with no children.
 */
#include <gtest/gtest.h>

#include "runtime/display/Stage.h"

TEST(DisplaySmoke, Builds) {
    rt::Stage stage;
    EXPECT_EQ(stage.numChildren(), 0);
}
