#include "VideoPlayerSceneLayer/VideoPlayerSceneLayer.h"

#include "Core/Log.h"
#include "Home/Home.h"
#include "Scene/Director.h"

namespace vantor {
namespace {

constexpr float kStillPictureWidth = 2731;

void fadeToHome() {
    Director::instance().replaceSceneWithFade(Home::createScene(), 0.5);
}

}  // namespace

VideoPlayerSceneLayer::VideoPlayerSceneLayer() {
    Config::setup();
    // The video has sound, which a player who has muted the game must not hear.
    Config::applyStoredVolumes();
    ratio = Config::visibleSize.width / kStillPictureWidth;
    logLine("ratio {:f}", ratio);
    addStillPicture();
    createVideo();
    setTouchEnabled(true);
}

void VideoPlayerSceneLayer::addStillPicture() {
    // It waits behind the player, so that there is something to fade from once the video has gone.
    const auto still = addChildAt(Sprite::create("video/screencap.png"), screenCenter());
    still->setScale(ratio);
    still->setOpacity(kTransparent);
    still->run(sequence(delay(1), fadeIn(0)));
}

void VideoPlayerSceneLayer::createVideo() {
    videoPlayer = addChildAt(VideoPlayer::create("video/Aerovex_02_HD-App-20170511.mp4"), screenCenter());
    videoPlayer->setContentSize({Config::visibleSize.width, Config::visibleSize.height / ratio});
    videoPlayer->setEventCallback([this](VideoPlayer::Event event) { videoEventCallback(event); });
    videoPlayer->play();
}

void VideoPlayerSceneLayer::videoEventCallback(VideoPlayer::Event event) {
    if (event != VideoPlayer::Event::Completed) return;
    videoPlayer->setVisible(false);
    fadeToHome();
}

bool VideoPlayerSceneLayer::onTouchBegan(const Touch& /*touch*/) {
    fadeToHome();
    return true;
}

}  // namespace vantor
