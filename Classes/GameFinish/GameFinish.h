#pragma once

#include "Common/PhotoWindow.h"
#include "Racing/PlayerTimer.h"
#include "Racing/RaceWidgets.h"

namespace vantor {

/// The card of a contestant who has finished the race. It takes no touches, and in the end it restores the music and
/// removes itself.
class GameFinish : public Layer {
public:
    GameFinish();
    static Ref<GameFinish> create() { return make<GameFinish>(); }
    static void keepPicturesReady(Node& page);

    void initData(const PlayerTimer& timer);
    /// The champion's card has pictures of its own, and stays twice as long.
    void setChampion();
    void startAnimation();

private:
    void initUI();
    void initFirstUIData();
    void endAnimation();
    void removeLayer();

    bool isChampion = false;
    Ref<Sprite> background;
    Ref<Label> totalTimeLabel;
    Ref<Label> totalWord;
    Ref<Label> timeWord;
    Ref<Sprite> photoBackground;
    Ref<Sprite> photoLight;
    PhotoWindow window{"racing/racing_finish_photo_mask.png"};
    Ref<Sprite> frame;
    Ref<Sprite> finishText;
    Ref<Sprite> nameFrame;
    Ref<Label> nameLabel;
};

}  // namespace vantor
