/*
 * Keeps a stack of scenes, moves engine time and draws the frames. Pushing, popping and replacing
 * only edit `stack_` and `dropped_`; settle() later brings `running_` into line with the top of
 * the stack, once the outermost call-back has returned. Calls from outside come through deliver()
 * and time through advance(), and both end in settle(), where `isCallingBack_` turns nested calls
 * away.
 */
#include "Scene/Director.h"

#include <malloc.h>

#include "Core/Files.h"
#include "Platform/Window.h"
#include "Render/Font.h"
#include "Render/RenderTexture.h"
#include "Render/Renderer.h"
#include "Render/TextureCache.h"
#include "Scene/Input.h"

namespace engine {

// end() only moves the scenes to `dropped_`. The commit is called directly because settle()
// returns at once while the flag is set.
Director::~Director() {
    isCallingBack_ = true;  // the pages' last call-backs must not set anything going
    end();
    commitSceneChanges();
}

void Director::setFixedHeightResolution(Size designSize) {
    Window::instance().setVisibleHeight(designSize.height);
}

Size Director::visibleSize() const {
    return Window::instance().visibleSize();
}

void Director::purgeCachedData() {
    TextureCache::instance().purge();
    FontCache::instance().purge();
}

void Director::replaceScene(Ref<Scene> scene) {
    dropTopScene();
    pushScene(std::move(scene));
}

void Director::replaceSceneWithFade(Ref<Scene> scene, double seconds) {
    replaceScene(std::move(scene));
    // `running_` is still the old scene here, as replaceScene() has only edited the stack. The
    // fade's own reference keeps that scene drawable after it has been stopped. A zero length
    // makes no fade, so drawScenes() never divides by it.
    if (running_ && toDuration(seconds) > Duration::zero()) fade_ = Fade{running_, now_, toDuration(seconds)};
}

// After the end a new scene goes straight to `dropped_`: it never runs, but the next commit still
// stops and releases it.
void Director::pushScene(Ref<Scene> scene) {
    (hasEnded_ ? dropped_ : stack_).push_back(std::move(scene));
}

void Director::popScene() {
    dropTopScene();
    if (stack_.empty()) end();
}

void Director::popToRootScene() {
    while (stack_.size() > 1) dropTopScene();
}

void Director::end() {
    while (!stack_.empty()) dropTopScene();
    fade_.reset();
    hasEnded_ = true;
}

// The scene is moved, not released, because the call-back now running may belong to it.
void Director::dropTopScene() {
    if (stack_.empty()) return;
    dropped_.push_back(std::move(stack_.back()));
    stack_.pop_back();
}

// Exits, stops and entries may ask for further changes, hence the loop. A covered scene only exits
// and keeps its tasks for its return; a dropped one is also stopped.
void Director::commitSceneChanges() {
    const auto top = [this] { return stack_.empty() ? nullptr : stack_.back(); };
    while (running_ != top() || !dropped_.empty()) {
        if (running_ && running_ != top()) {
            // This comes before exit() because watchers hear of a lifted touch only while they are
            // running.
            Input::instance().cancelAllTouches();
            std::exchange(running_, nullptr)->exit();
        }
        // The old pages go before the new one enters, so that what they undo as they go is never its work.
        hasClosedPage_ = hasClosedPage_ || !dropped_.empty();
        // Scenes dropped during these calls land in the emptied member and are dealt with in the
        // next round.
        for (const auto& scene : std::exchange(dropped_, {})) scene->stopEverything();
        // If a scene was pushed and popped within one call-back, the top has not changed and
        // enter() returns at once.
        running_ = top();
        if (running_) running_->enter();
    }
}

// A nested call runs its event immediately, but leaves the settling to the outermost one.
void Director::deliver(const std::function<void()>& event) {
    const bool wasCallingBack = std::exchange(isCallingBack_, true);
    event();
    isCallingBack_ = wasCallingBack;
    settle();
}

// Fires one due task at a time, so that the changes one call-back asks for are in place before the
// next begins.
void Director::settle() {
    if (std::exchange(isCallingBack_, true)) return;
    do {
        commitSceneChanges();
        // Nodes removed while these are being released join the emptied member, not the list being
        // cleared.
        std::exchange(removed_, {}).clear();
    } while (isAnimating_ && scheduler_.fireNext());
    isCallingBack_ = false;
}

// Settles first, so that earlier requests take effect before time moves. If 10 ms of a 33 ms span
// pass in one step, 23 ms remain for the next; ending or stopping the animation in a call-back
// discards the rest.
void Director::advance(Duration span) {
    settle();
    while (span > Duration::zero() && isAnimating_ && !hasEnded_) {
        const Duration passed = scheduler_.elapseUpTo(span);
        now_ += passed;
        span -= passed;
        if (fade_ && now_ >= fade_->start + fade_->length) fade_.reset();
        settle();
    }
}

void Director::drawScenes(Renderer& renderer) {
    if (!fade_) {
        if (running_) running_->visit(renderer);
        return;
    }
    // Darkness is 0 at progress 0, half at 0.25, full at 0.5 and half again at 0.75, so the scenes
    // are exchanged behind solid black.
    const double progress = toSeconds(now_ - fade_->start) / toSeconds(fade_->length);
    (progress < 0.5 ? fade_->from : running_)->visit(renderer);
    const auto darkness = static_cast<Opacity>(kOpaque * (1 - std::abs(2 * progress - 1)));
    renderer.fillRect({}, {{}, visibleSize()}, kBlack.faded(darkness));
}

void Director::drawFrame() {
    Renderer& renderer = Renderer::instance();
    renderer.drawToWindow([&] { drawScenes(renderer); });
    Window::instance().present();
    // Pictures come and go in one heap, which keeps the holes they leave and grows a little with every game. Once the
    // new page alone is on screen, what is left free belongs to nobody, and the system can have it back.
    if (!fade_ && std::exchange(hasClosedPage_, false)) malloc_trim(0);
}

Image Director::captureFrame() {
    RenderTexture frame(visibleSize(), Window::instance().viewport().size);
    frame.render([this](Renderer& renderer) { drawScenes(renderer); }, kBlack);
    return frame.toImage();
}

// The wait is an action of `owner`, so stopping the owner's actions also calls off the capture.
void Director::captureScreen(Node& owner, const std::string& file, std::function<void(bool, const std::string&)> done) {
    owner.after(toSeconds(animationInterval_), [this, file, done = std::move(done)] {
        done(captureFrame().savePng(file), Files::instance().pathForWriting(file));
    });
}

}  // namespace engine
