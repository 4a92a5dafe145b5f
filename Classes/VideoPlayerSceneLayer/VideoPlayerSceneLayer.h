#pragma once

#include "Common/Layout.h"
#include "Media/VideoPlayer.h"

namespace vantor {

/// The first page: the intro video, which leads to home when it completes or at a touch.
class VideoPlayerSceneLayer : public Layer {
public:
    VideoPlayerSceneLayer();
    static Ref<VideoPlayerSceneLayer> create() { return make<VideoPlayerSceneLayer>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

private:
    void addStillPicture();
    void createVideo();
    void videoEventCallback(VideoPlayer::Event event);

    bool onTouchBegan(const Touch& touch) override;

    /// The scale at which the still picture fills the width of the screen.
    float ratio = 1;
    Ref<VideoPlayer> videoPlayer;
};

}  // namespace vantor
