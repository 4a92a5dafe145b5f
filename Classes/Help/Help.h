#pragma once

#include "ModeExplainLayer/ModeExplainLayer.h"
#include "Widgets/ScrollView.h"

namespace vantor {

/// The help page: the banner of the quick-start guide, and further down the tutorials of the two game modes.
class Help : public Layer {
public:
    Help();
    static Ref<Help> create() { return make<Help>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

private:
    void initUI();
    void initScrollContentUI();
    void initArrow();
    void addListener();

    void scrollEvent();
    void hideArrowDW_ShowArrowUP();
    void hideArrowUP_ShowArrowDW();

    void onKeyReleased(KeyCode key) override;

    Ref<ScrollView> scrollView;
    Ref<Button> backButton;
    Ref<Button> quickStartBanner;
    Ref<Button> downArrow;
    Ref<Button> upArrow;
    Ref<ModeExplainLayer> tutorials;
};

}  // namespace vantor
