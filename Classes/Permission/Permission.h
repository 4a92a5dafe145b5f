#pragma once

#include "Common/Layout.h"
#include "Util/Util.h"

namespace vantor {

/// Explains why the microphone is needed, asks for it, and moves on to the waiting page once it is granted.
class Permission : public Layer, public UtilDelegate {
public:
    Permission();
    static Ref<Permission> create() { return make<Permission>(); }
    static Ref<Scene> createScene() { return Scene::create(create()); }

    void didPermissionRequestDone(bool granted) override;

private:
    void initUI();
    void addListener();
    void callRequestPermission();
    static void back();

    void onExit() override { Util::delegate = nullptr; }
    void onKeyReleased(KeyCode key) override;

    Ref<Button> backButton;
};

}  // namespace vantor
