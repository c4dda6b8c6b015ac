// Every unit test runs with the floating-point unit as the programs set it: the linear step's
// precondition, which a test must not get for free from how the runtime happens to start.
#include <gtest/gtest.h>

#include "floating_point_environment.h"

namespace {

class floating_point_setup : public testing::Environment {
  public:
    void SetUp() override
    {
        configure_floating_point();
    }
};

// GoogleTest owns the environment and runs SetUp before the first test.
[[maybe_unused]] testing::Environment* const registered =
    testing::AddGlobalTestEnvironment(new floating_point_setup);

}  // namespace
