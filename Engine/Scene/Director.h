#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Service.h"
#include "Scene/Layer.h"

namespace engine {

class Image;

/// Owns the scenes, moves engine time and draws the frames.
///
/// A scene change takes effect as soon as the call-back that asked for it has returned: before any further time,
/// touch, key or command.
class Director : public Service<Director> {
public:
    Director() = default;
    ~Director();

    // The screen

    /// The visible height is always the design height; the visible width follows the window's shape.
    void setFixedHeightResolution(Size designSize);
    Size visibleSize() const;
    Vec2 visibleOrigin() const { return {}; }

    void setAnimationInterval(double seconds) { animationInterval_ = toDuration(seconds); }
    Duration animationInterval() const { return animationInterval_; }

    /// Gives back the memory of pictures and glyphs; they are loaded again when they are next needed.
    void purgeCachedData();

    // Scenes

    void runWithScene(Ref<Scene> scene) { pushScene(std::move(scene)); }
    void replaceScene(Ref<Scene> scene);
    /// The old scene stands still and dims to black, then the new one comes up. Input is off meanwhile.
    void replaceSceneWithFade(Ref<Scene> scene, double seconds);
    void pushScene(Ref<Scene> scene);
    /// Popping the last scene ends the application.
    void popScene();
    /// Drops every scene that has been pushed over the first.
    void popToRootScene();
    void end();

    Scene* runningScene() const { return running_.get(); }
    bool hasEnded() const { return hasEnded_; }
    bool acceptsInput() const { return running_ && !fade_ && isAnimating_; }

    // Time

    Duration now() const { return now_; }
    /// Lets engine time pass, by any amount. While the animation is stopped it passes unnoticed.
    void advance(Duration span);
    void stopAnimation() { isAnimating_ = false; }
    void startAnimation() { isAnimating_ = true; }
    bool isAnimating() const { return isAnimating_; }

    /// Calls into the game from outside, and then lets all that the call asked for take effect.
    void deliver(const std::function<void()>& event);

    // Drawing

    /// Draws a frame and shows it in the window.
    void drawFrame();
    /// Draws a frame into a picture as large as the game's part of the window.
    Image captureFrame();
    /// Saves the next frame as a PNG and reports whether that worked, and the full path; not if `owner` has left.
    void captureScreen(Node& owner, const std::string& file, std::function<void(bool, const std::string&)> done);

private:
    friend class Node;

    struct Fade {
        Ref<Scene> from;
        Duration start;
        Duration length;
    };

    Scheduler& scheduler() { return scheduler_; }
    void keepAlive(Ref<Node> node) { removed_.push_back(std::move(node)); }

    void dropTopScene();
    void commitSceneChanges();
    void settle();
    void drawScenes(Renderer& renderer);

    Scheduler scheduler_;
    std::vector<Ref<Scene>> stack_;    ///< as last asked for; `running_` catches up when the call-back returns
    std::vector<Ref<Scene>> dropped_;  ///< taken off the stack in the present call-back
    std::vector<Ref<Node>> removed_;   ///< taken off their parents in the present call-back
    Ref<Scene> running_;
    std::optional<Fade> fade_;
    bool hasClosedPage_ = false;  ///< since the last frame that showed no other page

    Duration now_{};
    Duration animationInterval_ = toDuration(frames(1));
    bool isAnimating_ = true;
    bool isCallingBack_ = false;
    bool hasEnded_ = false;
};

}  // namespace engine
