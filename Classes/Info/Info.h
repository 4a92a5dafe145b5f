#pragma once

#include "Common/Layout.h"

namespace vantor {

/// The info page: who makes the game, its version, and the maker's places on the web.
class Info : public Layer {
public:
    Info();
    static Ref<Info> create() { return make<Info>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

private:
    void initBG();
    void initDrone();
    void initInfo();
    void addDescription();
    void addLinks();
    void addFooter();
    void addListener();

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;

    Ref<Button> backButton;
    Ref<Button> socialPageButton;
    Ref<Button> videoChannelButton;
    Rect webPanelArea;
};

}  // namespace vantor
