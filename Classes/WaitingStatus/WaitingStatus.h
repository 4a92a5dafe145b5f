#pragma once

#include "Common/Layout.h"

namespace vantor {

/// Where a game begins: the page listens until the station announces a mode, and then opens check-in.
class WaitingStatus : public Layer, public VTRecorderDelegate {
public:
    WaitingStatus();
    static Ref<WaitingStatus> create() { return make<WaitingStatus>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

    void getCMD(int code) override;

private:
    void initUI();
    Ref<Label> addText(std::string_view text, const char* font, float size, float y, Vec2 anchor);
    void addListener();
    void addPopup();
    void updateDots();
    static void freeMemory() { Config::clearMyCache(); }
    static void back();

    void onEnter() override { Config::playOtherPageBG(); }
    void onKeyReleased(KeyCode key) override;

    Ref<Button> backButton;
    Ref<Label> dotsLabel;
    std::size_t dotCount = 0;
};

}  // namespace vantor
