#pragma once

#include <string_view>

#include "Common/Layout.h"
#include "Media/Audio.h"
#include "Widgets/Slider.h"

namespace vantor {

/// The options page: the volumes of the effects and of the music. Every change is heard and stored at once.
class Option : public Layer {
public:
    Option();
    static Ref<Option> create() { return make<Option>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

private:
    struct Volume {
        const char* key;
        void (Audio::*apply)(float);
        Ref<Slider> slider;
        Ref<Layer> percentLabel;
    };

    void initUI();
    void initVolume(Volume& volume, std::string_view caption, float y);
    void addListener();
    void onSliderEvent(Volume& volume);
    void changePercent(Volume& volume, int percent);

    void onEnter() override;
    void onKeyReleased(KeyCode key) override;

    Volume sfx{Config::kEffectsKey, &Audio::setEffectsVolume};
    Volume music{Config::kMusicKey, &Audio::setMusicVolume};
    Ref<Button> okButton;
};

}  // namespace vantor
