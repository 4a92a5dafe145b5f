/*
 * Shows a video by asking, at each draw, for the picture that belongs to the time played so far.
 * That time is `playedBefore_` plus the stretch since `playingSince_`, which is set only while
 * playing. `begin` starts the clock, the sound and a timer for the end; `halt` undoes all three
 * for a pause, an exit or completion. Without `pictures_` playing never starts.
 */
#include "Media/VideoPlayer.h"

#include <algorithm>

#include "Core/Files.h"
#include "Media/MediaTrack.h"
#include "Render/Renderer.h"
#include "Scene/Actions.h"
#include "Scene/Director.h"

namespace engine {

VideoPlayer::VideoPlayer(std::string file)
    : file_(std::move(file)),
      pictures_(MediaTrack::open(Files::instance().pathForReading(file_), MediaTrack::Kind::Pictures)) {
    setAnchor(Anchor::kCenter);
    if (!pictures_) Files::instance().reportUnreadable(file_, "the video is missing or damaged");
}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::play() {
    // Starting is itself an action, so `halt` can cancel a start that has not happened yet.
    if (pictures_) run(call([this] { begin(); }));
}

Duration VideoPlayer::playedTime() const {
    // With 3 s played before, started at 10 s and now at 12 s, this gives 5 s.
    return playingSince_ ? playedBefore_ + Director::instance().now() - *playingSince_ : playedBefore_;
}

void VideoPlayer::begin() {
    if (playingSince_) return;
    playingSince_ = Director::instance().now();
    playSound();
    // A video of 10 s resumed at 4 s completes after 6 s. The callback comes last, so that it may
    // already pause the player.
    after(pictures_->length() - toSeconds(playedBefore_), [this] { halt(Event::Completed); });
    if (callback_) callback_(Event::Playing);
}

void VideoPlayer::playSound() {
    const auto track = MediaTrack::open(Files::instance().pathForReading(file_), MediaTrack::Kind::Sound);
    if (!track) return;

    const auto samples = track->readSamples();
    // Cut to a whole sample before the channels are multiplied in, so that the rest begins with a
    // left one: 1.5 s gives 66150 * 2 = 132300.
    const auto played = static_cast<std::size_t>(toSeconds(playedBefore_) * Audio::kSampleRate) * Audio::kChannels;
    if (played < samples.size()) sound_ = Audio::instance().playSamples(file_, std::span(samples).subspan(played));
}

void VideoPlayer::halt(Event reason) {
    stopAllActions();
    if (!playingSince_) return;
    // Must come before the reset, because `playedTime` reads `playingSince_`.
    playedBefore_ = playedTime();
    playingSince_.reset();
    if (sound_ != 0) Audio::instance().stopEffect(std::exchange(sound_, 0));
    // Reached only if the video was playing, so leaving the screen after a pause reports nothing
    // more.
    if (callback_) callback_(reason);
}

std::optional<Appearance> VideoPlayer::appearance() const {
    if (!pictures_) return std::nullopt;
    return Appearance{Appearance::Kind::Picture, file_};
}

void VideoPlayer::updatePicture() {
    if (!pictures_ || !pictures_->advanceTo(toSeconds(playedTime()))) return;
    // Made with the first picture, when its size is sure to be known.
    if (!texture_) {
        picture_ = Image(pictures_->pictureSize());
        texture_ = make<Texture>(picture_.size());
    }
    pictures_->paint(picture_);
    texture_->write(picture_);
}

void VideoPlayer::draw(Renderer& renderer, const Transform& transform, Color tint) {
    updatePicture();
    if (!texture_) return;

    const Size natural = texture_->size().asPoints();
    // The smaller ratio wins: 800 by 400 in a content size of 400 by 400 gives 0.5, so 400 by 200,
    // centred.
    const float fit = std::min(contentSize().width / natural.width, contentSize().height / natural.height);
    const Vec2 extent{natural.width * fit, natural.height * fit};
    const Rect box{contentBox().center() - extent / 2, {extent.x, extent.y}};
    renderer.drawPicture(transform, box, *texture_, kWholeTexture, tint);
}

}  // namespace engine
