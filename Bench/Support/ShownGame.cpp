/*
 * Runs the game with a window instead of headless and draws single frames, either through the
 * director or from a painter of the caller's own.
 */
#include "Support/ShownGame.h"

#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace bench {

ShownGame::ShownGame() {
    options.runtime.headless = false;
    options.runtime.windowSize = kWindow;
    play("permission granted");
}

void ShownGame::drawFrame() {
    Director::instance().drawFrame();
    // Presenting a frame may return while drawing is still queued; this waits until it is done.
    glFinish();
}

void ShownGame::drawFrame(const Renderer::Painter& paint) {
    Renderer::instance().drawToWindow(paint);
    Window::instance().present();
    glFinish();
}

void ShownGame::expectPage(const std::string& name) {
    if (pageName() != name) throw std::runtime_error(fmt::format("expected {}, but {} is running", name, pageName()));
}

}  // namespace bench
