#pragma once

#include "Core/Time.h"

namespace engine {

class Runtime;

/// Sleeps until the window has an event, `interruptEventWait` is called, or the real time has passed.
void waitForWindowEvent(Duration longest);
/// Any thread may call it.
void interruptEventWait();

/// Passes on every waiting event. The mouse is a finger, Escape the back key, minimising the way to the background,
/// and closing the window ends the director.
void dispatchWindowEvents(Runtime& runtime);

}  // namespace engine
