#pragma once

#include <string>
#include <vector>

#include "Racing/RaceWidgets.h"

namespace vantor {

/// A contestant's card on a lap pop-up: photo, name, total time, and how the lap compares with the one before.
class PlayerFrame : public Layer {
public:
    /// The lap difference of a card that has no two laps to compare.
    static constexpr auto kNoDifference = "-";

    explicit PlayerFrame(bool isOvertake);
    static Ref<PlayerFrame> create(bool isOvertake) { return make<PlayerFrame>(isOvertake); }

    void setPlayerData(const std::string& headImage, const std::string& name, const std::string& time,
                       const std::string& lapDifference);

    // Each start position, and the movement that brings the card from there to the centre

    void resetPosToLeft();
    void frameMoveToCenterAnimation();
    void resetPosToRight();
    void frameFromRightMoveToCenterAnimation();
    void resetPosToCenterAndHidden();
    void combineFrameAnimation();

    // The ways out

    void spreadAnimation();
    void frameOutAnimation();

private:
    void initUI(bool isOvertake);
    void addTexts(Vec2 corner);
    void setDigiLabel(const std::string& text);
    /// What fades with the name: all of the info layer, and the ornament beside it.
    std::vector<Ref<Node>> infoPieces() const;
    /// The badge, and the digits on it.
    std::vector<Ref<Node>> timePieces() const;

    Ref<Layer> photoLayer = addChild(Layer::create(), 1);
    Ref<Layer> infoLayer = addChild(Layer::create(), 1);
    Ref<Layer> timeLayer = addChild(Layer::create(), 1);
    Ref<Sprite> nameFrame2;
    Ref<Sprite> timeBadge;
    Ref<Sprite> photo;
    Ref<Label> nameLabel;
    Ref<Label> timeValue;
    Ref<Layer> digiLabel;
};

}  // namespace vantor
