#pragma once

#include "Common/Layout.h"
#include "Widgets/PageView.h"

namespace vantor {

/// The quick-start guide: six pictures, turned by a swipe or by the arrows at the sides.
class HelpQuickStartGuide : public Layer {
public:
    HelpQuickStartGuide();
    static Ref<HelpQuickStartGuide> create() { return make<HelpQuickStartGuide>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

private:
    void initUI();
    void initPageView();
    void addListener();
    void onPageChanged();

    void onKeyReleased(KeyCode key) override;

    Ref<PageView> pageView;
    Ref<Button> backButton;
    Ref<Button> nextButton;
    Ref<Button> previousButton;
};

}  // namespace vantor
