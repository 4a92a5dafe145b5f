#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Media/Audio.h"
#include "Render/Texture.h"
#include "Scene/Node.h"

namespace engine {

class MediaTrack;

/// Plays a video file once, as large as fits its content size with the aspect kept. It is anchored at its centre.
///
/// It follows engine time, and decodes pictures only when it is drawn. It stops when it leaves the screen.
/// A missing or broken file is logged once; then nothing is played and nothing is reported.
class VideoPlayer : public Node {
public:
    enum class Event { Playing, Paused, Stopped, Completed };

    explicit VideoPlayer(std::string file);
    ~VideoPlayer() override;
    static Ref<VideoPlayer> create(const std::string& file) { return make<VideoPlayer>(file); }

    void setEventCallback(std::function<void(Event)> callback) { callback_ = std::move(callback); }

    /// Starts, or goes on after a pause, as soon as the player is on the running scene.
    void play();
    void pause() { halt(Event::Paused); }

    std::optional<Appearance> appearance() const override;

protected:
    void onExit() override { halt(Event::Stopped); }
    void draw(Renderer& renderer, const Transform& transform, Color tint) override;

private:
    Duration playedTime() const;
    void begin();
    void playSound();
    void halt(Event reason);
    void updatePicture();

    std::string file_;
    std::unique_ptr<MediaTrack> pictures_;
    std::function<void(Event)> callback_;

    Duration playedBefore_{};
    std::optional<Duration> playingSince_;
    EffectId sound_ = 0;

    Image picture_;
    Ref<Texture> texture_;
};

}  // namespace engine
