#pragma once

#include <gmock/gmock.h>

#include "Support/HeadlessGame.h"
#include "Support/Printers.h"

namespace testing_support {

/// A test that plays the whole game. It fails if the game has met a missing or broken asset.
/// A stand-in for a service, such as a `SocialKit`, is made after `launch()`: the newest one is the instance.
class GameTest : public testing::Test, public HeadlessGame {
protected:
    ~GameTest() override;
};

}  // namespace testing_support
