/*
 * Declares the main menu, a layer that is also, privately, the listener for share results. The
 * constructor calls the init methods in a fixed order, since the animations work on members that
 * earlier steps fill in.
 */
#pragma once

#include <array>

#include "Common/Scenery.h"
#include "Home/HomeArtwork.h"
#include "ShareFlow/LoggingLoginListener.h"

namespace vantor {

/// The main menu. Building it resets what a game leaves behind: the receiver, the volumes and the contestants.
class Home : public Layer, private LoggingLoginListener {
public:
    Home();
    static Ref<Home> create() { return make<Home>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

private:
    void initUI();
    void addMenu();
    // Keeps the handles that addTo returns. Until then the artwork's references are empty, so
    // initDroneAnimation must come later.
    void initDrone() { artwork = HomeArtwork::addTo(*this); }
    void initDroneAnimation() const { artwork.animate(); }
    // Needs the polygons that initUI has stored.
    void initPolyAnimation() const { polygons.drift(); }
    void addListener();
    void sayIfGamesCannotBeSaved();

    void runLogoAnimation();
    void runMenuAnimation();
    void runStartButtonAnimation();

    // Static, so these can be handed over as plain click handlers that hold no pointer to the
    // page.
    static void enterStart();
    static void enterHelp();
    static void enterInfo();
    static void enterOption();
    static void enterProfile();

    void onEnter() override;
    void onKeyReleased(KeyCode key) override;
    void onSharedSuccess(const std::string& message) override;
    void onSharedFailed(const std::string& message) override;

    Ref<Sprite> logo;
    Ref<Button> startButton;
    /// Help, info, options and profiles.
    std::array<Ref<Button>, 4> smallButtons;
    CornerPolygons polygons;
    HomeArtwork artwork;
};

}  // namespace vantor
