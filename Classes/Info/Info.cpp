/*
 * Lays out the page about the game: the home artwork at rest, a description on a card, links and a
 * footer. Parts are added from back to front, so the background and the drones come before the
 * text. Two links are buttons, while the web site's is a drawn panel whose touches the page tests
 * itself against webPanelArea. The three links end in openInBrowser.
 */
#include "Info/Info.h"

#include <fmt/core.h>

#include "Common/Scenery.h"
#include "Common/WebAddresses.h"
#include "Home/HomeArtwork.h"
#include "Platform/Desktop.h"
#include "Render/DrawNode.h"
#include "Scene/Director.h"
#include "Util/Util.h"

namespace vantor {
namespace {

// The lines are broken by hand, as makeText gives its label no width to wrap at.
constexpr auto kDescription =
    "Aerovex makes Vantor, the referee\n"
    "for toy drone races and battles.\n"
    "Up to eight pilots fly around one\n"
    "station, and the game listens in:\n"
    "it times each lap, counts each hit\n"
    "and keeps every pilot's records.\n"
    "Charge up, check in and take off!";
constexpr auto kRightsNotice = "© Aerovex. All rights reserved.";

constexpr Color kFooterColor{80, 80, 80};
constexpr Color kPanelColor{255, 255, 255, 51};

Ref<Label> makeText(std::string_view text, float size, Color color = kWhite) {
    auto label = Label::createWithTTF(text, Config::font3, S(size));
    label->setColor(color);
    return label;
}

/// At the height of the middle of a link button.
void addCaption(Node& parent, std::string_view text, float x, const Button& button) {
    parent.addChildAt(makeText(text, 80), {S(x), button.contentSize().height / 2}, Anchor::kLeft);
}

// The address must contain the separator; what follows it is returned as a view into the same
// characters.
std::string_view withoutScheme(std::string_view address) {
    constexpr std::string_view kSeparator = "://";
    return address.substr(address.find(kSeparator) + kSeparator.size());
}

// Plays the click sound itself, because the panel is no button. The link buttons therefore use
// plain onClick; onClickWithSound would play it twice.
void openInBrowser(std::string_view address) {
    Config::playButtonSound();
    Desktop::instance().openUrl(std::string(address));
}

}  // namespace

Info::Info() {
    initBG();
    initDrone();
    initInfo();
    addListener();
    setTouchEnabled(true);
    setKeyboardEnabled(true);
}

void Info::initBG() {
    addCentered(*this, HomeArtwork::kBackground);
    CornerPolygons::addTo(*this);
}

void Info::initDrone() {
    // The returned handles are dropped, since nothing is animated here; the page holds the sprites
    // as its children.
    HomeArtwork::addTo(*this);
}

void Info::initInfo() {
    backButton = TopRow(*this).addBackButton();
    addPageTitle(*this, "Info");

    const Size panelSize{S(1200), S(200)};
    // Set before addLinks, which draws the panel from it. The touch handlers use the same
    // rectangle, so what is seen and what reacts agree.
    webPanelArea = {{screenRight() - panelSize.width - S(80), S(200)}, panelSize};
    // The description lies across the blue drone, and could not be read without a ground of its own.
    addChildAt(makeSprite("info/about_card.png"), webPanelArea.origin - S({56, 56}), Anchor::kBottomLeft);
    // Comes after the card, so that the text is drawn over it.
    addDescription();
    addLinks();
    addFooter();
}

void Info::addDescription() {
    // Anchored at its bottom right corner, the text grows up and to the left. The logo is placed
    // from the resulting box, so it follows if the wording changes.
    const Rect description =
        addChildAt(makeText(kDescription, 80, kBlack), {screenRight() - S(80), S(480)}, Anchor::kBottomRight)
            ->boundingBox();
    addChildAt(makeSprite("info/logo_home.png"), {description.left(), description.top() + S(100)}, Anchor::kBottomLeft);
}

void Info::addLinks() {
    const Size panelSize = webPanelArea.size;
    const auto panel = addChildAt(DrawNode::create(), webPanelArea.origin);
    panel->drawSolidRect({{}, panelSize}, kPanelColor);
    panel->addChildAt(makeSprite("info/arrow_about.png"), {panelSize.width - S(50), panelSize.height / 2},
                      Anchor::kRight);

    const float y = webPanelArea.bottom();
    socialPageButton = addChildAt(makeButton("info/btn_facebook.png"), {screenLeft() + 50, y}, Anchor::kBottomLeft);
    // Placed from the first button's right edge, so it moves along if that picture's width
    // changes.
    videoChannelButton = addChildAt(makeButton("info/btn_youtube.png"),
                                    {socialPageButton->boundingBox().right() + S(50), y}, Anchor::kBottomLeft);

    addCaption(*socialPageButton, "Facebook", 200, *socialPageButton);
    addCaption(*videoChannelButton, "Youtube", 250, *videoChannelButton);
    // The button is passed just for its height: the panel shares its bottom edge, so the three
    // captions stand on one line.
    addCaption(*panel, withoutScheme(WebAddress::kWebSite), 50, *socialPageButton);
}

void Info::addFooter() {
    addChildAt(makeText(kRightsNotice, 50, kFooterColor), {screenRight() - S(100), S(48)}, Anchor::kBottomRight);
    addChildAt(makeText(fmt::format("Aerovex {}", Util::getVersion()), 50, kFooterColor),
               {screenLeft() + S(100), S(48)}, Anchor::kBottomLeft);
}

void Info::addListener() {
    onClickWithSound(*backButton, [] { Director::instance().popScene(); });
    socialPageButton->onClick([] { openInBrowser(WebAddress::kSocialPage); });
    videoChannelButton->onClick([] { openInBrowser(WebAddress::kVideoChannel); });
}

void Info::onEnter() {
    Config::playOtherPageBG();
}

// Accepts a touch only if it lands on the panel.
bool Info::onTouchBegan(const Touch& touch) {
    return webPanelArea.contains(touch.location);
}

void Info::onTouchEnded(const Touch& touch) {
    // Checked again at the end, so a finger that slides off the panel before lifting opens
    // nothing.
    if (webPanelArea.contains(touch.location)) openInBrowser(WebAddress::kWebSite);
}

void Info::onKeyReleased(KeyCode key) {
    if (key == KeyCode::Back) Director::instance().popScene();
}

}  // namespace vantor
