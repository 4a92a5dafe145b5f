/*
 * Builds and updates one position of the live board, leaving the choice of labels to the derived
 * kind. Labels are sorted into two lists as they are added: runningLabels vanish on a finish and
 * on a disqualification, resultLabels only on a disqualification. setDq and setFinished both
 * switch the running labels, so the later call decides whether they show. addLabelsAndLights has
 * to come before the first update, because the updates use the labels directly.
 */
#include "RacingOverview/OverviewSlot.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr auto kNothing = "--";

}  // namespace

OverviewSlot::OverviewSlot(Node& layer, Vec2 position, Vec2 anchor, Style slotStyle)
    : layer(layer), style(std::move(slotStyle)) {
    // The box is drawn over the photo, and frames it.
    if (style.photoMask) {
        window = PhotoWindow(style.photoMask, S(style.photoCenter));
        layer.addChild(window.clip);
    }
    box = layer.addChildAt(makeSprite(boxPicture(false)), position, anchor);
    // The clip's place follows from the box, so it is set only once the box exists, though the
    // clip was added first.
    if (window.clip) window.clip->setPosition(bounds().origin);
    disqualifiedArt = layer.addChildAt(makeSprite(style.disqualifiedArt), position, anchor);
    disqualifiedArt->setVisible(false);

    keepReady(layer, {boxPicture(true)});
    if (style.defaultPhoto) keepPhotosReady(layer, style.defaultPhoto);
}

std::string OverviewSlot::boxPicture(bool finished) const {
    return style.box + (finished ? "_2.png" : ".png");
}

// addLabels is pure virtual, so it cannot be called from the constructor, where the derived part
// does not exist yet.
void OverviewSlot::addLabelsAndLights() {
    addLabels();
    lights.addTo(layer);
}

Ref<Label> OverviewSlot::addLabel(std::string_view text, const char* font, float size, Vec2 place) {
    return layer.addChildAt(Label::createWithTTF(text, font, S(size)), bounds().origin + S(place), Anchor::kBottomLeft);
}

void OverviewSlot::addNameLabel(float size, Vec2 place) {
    nameLabel = layer.addChildAt(Label::createWithSystemFont(kNothing, S(size)), bounds().origin + S(place),
                                 Anchor::kBottomLeft);
}

void OverviewSlot::addFinishedLabel(float size, Vec2 place) {
    finishedLabel = addLabel("FINISHED", Config::font2, size, place);
    finishedLabel->setVisible(false);
}

Ref<Label> OverviewSlot::addRunningLabel(std::string_view text, const char* font, float size, Vec2 place) {
    return runningLabels.emplace_back(addLabel(text, font, size, place));
}

Ref<Label> OverviewSlot::addResultLabel(std::string_view text, const char* font, float size, Vec2 place) {
    return resultLabels.emplace_back(addLabel(text, font, size, place));
}

void OverviewSlot::setUI(const PlayerModel* player) {
    nameLabel->setText(player ? Config::getStringByMaxLengthWithDimDimDim(player->name, style.nameBudget) : kNothing);
    if (!window.photo) return;

    if (player) return showPhoto(*window.photo, player->head_image, style.defaultPhoto, style.photoScale);
    // With no player the window shows the mask picture itself, back at full scale in case a photo
    // had been scaled.
    setPicture(*window.photo, style.photoMask);
    window.photo->setScale(1);
}

void OverviewSlot::updateTimer(const PlayerTimer& timer) {
    setDq(timer.disqualified);
    if (timer.disqualified) return;

    // A drone in its second lap of three reads 2/3, and one that is in no lap shows dashes.
    const bool isFlying = timer.currentLap != PlayerTimer::kNone;
    lapCounter->setText(isFlying ? fmt::format("{}/{}", timer.currentLap, Station::kLaps) : kNothing);
    showTimes(timer);
}

void OverviewSlot::setFinish(float totalTime) {
    // The order matters: setDq(false) shows all the running labels, and setFinished(true) then
    // hides them again. The other way round they would appear along with the finish.
    setDq(false);
    setFinished(true);
    showTotal(totalTime);
}

void OverviewSlot::setDq(bool disqualified) {
    box->setVisible(!disqualified);
    disqualifiedArt->setVisible(disqualified);
    for (const auto& label : runningLabels) label->setVisible(!disqualified);
    for (const auto& label : resultLabels) label->setVisible(!disqualified);
}

void OverviewSlot::setFinished(bool finished) {
    setPicture(*box, boxPicture(finished));
    for (const auto& label : runningLabels) label->setVisible(!finished);
    finishedLabel->setVisible(finished);
}

void OverviewSlot::runLightAnimation(bool clockwise) {
    Rect swept = bounds();
    // The origin stays, so a share of 0.9 leaves out the rightmost tenth of the box.
    swept.size.width *= style.sweptShare;
    lights.run(swept, clockwise);
}

}  // namespace vantor
