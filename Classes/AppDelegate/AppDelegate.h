#pragma once

#include "Common/Prelude.h"
#include "Platform/Application.h"

namespace vantor {

/// The game's entry: the launch, and the way to the background and back.
class AppDelegate : public Application {
public:
    ~AppDelegate() override;

    SurfaceAttributes surfaceAttributes() const override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace vantor
