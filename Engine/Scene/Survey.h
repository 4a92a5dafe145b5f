#pragma once

#include <vector>

#include "Scene/Node.h"

namespace engine {

/// A picture or a text that the user can see.
struct Shown {
    Appearance appearance;
    Rect box;  ///< in points of the scene
    const Node* node;
};

/// What is visible with all its ancestors, not fully transparent and at least partly on screen, in drawing order.
std::vector<Shown> surveyRunningScene();

}  // namespace engine
