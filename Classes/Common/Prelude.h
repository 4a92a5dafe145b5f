#pragma once

#include "Core/Ref.h"

/// The game is written in the engine's words.
namespace vantor {
using namespace engine;
}
