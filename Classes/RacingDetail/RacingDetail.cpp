/*
 * Draws the race table as a title, a line of headings and a fixed set of rows, which are built
 * once and then only updated. The layout is a chain of measurements: the headings start from the
 * title's box, each row hangs below the one above, and a row's widgets are placed from the corner
 * of its rankImage. A row belongs to a race position and not to a drone, so when a position
 * changes hands both updateUI and updateTimer are needed to show the new holder.
 */
#include "RacingDetail/RacingDetail.h"

#include <fmt/core.h>

namespace vantor {
namespace {

constexpr int kPodiumRows = 3;
constexpr int kNameBudget = 7;
constexpr float kPhotoScale = 41.0f / 240;
constexpr auto kNobody = "--";

struct Heading {
    const char* text;
    float gapBefore;
};

constexpr std::array kHeadings{
    Heading{"LAP 1", 140}, Heading{"LAP 2", 170}, Heading{"LAP 3", 170}, Heading{"AVERAGE", 130}, Heading{"TOTAL", 130},
};

// Places from the fourth on take turns with two pictures. The array is as long as the board has
// rows, so fewer rows than entries would not compile, and more would leave null names at its end.
constexpr std::array<const char*, RacingDetail::kRows> kRowArt{"1st",     "2nd",     "3rd",     "other_1",
                                                               "other_2", "other_1", "other_2", "other_1"};

}  // namespace

// initLabel measures the title, so initUI has to come first.
RacingDetail::RacingDetail() {
    initUI();
    initLabel();
}

void RacingDetail::initUI() {
    title = addChildAt(makeSprite("racing/racing_detail_title.png"),
                       {screenRight() + Config::unSeeMargin + S(100), screenTop() - S(27)}, Anchor::kTopRight);
    keepPhotosReady(*this, Config::headImageCheckIn);
}

void RacingDetail::initLabel() {
    Vec2 pen = title->boundingBox().origin + S({0, 25});
    for (const auto& [text, gapBefore] : kHeadings) {
        const auto heading = Label::createWithTTF(text, Config::font2WithItalic, S(60));
        // The pen moves to the right edge of the heading just placed, so a longer text pushes the
        // later ones along.
        pen.x = addChildAt(heading, pen + S({gapBefore, 0}), Anchor::kBottomLeft)->boundingBox().right();
    }

    for (int row = 0; row < kRows; ++row) {
        const Sprite& above = rows.empty() ? *title : *rows.back().rankImage;
        rows.push_back(addRow(row, above.boundingBox().bottom() - S(27)));
    }
}

RacingDetailAttribute RacingDetail::addRow(int row, float top) {
    const bool isPodium = row < kPodiumRows;
    const std::string art = fmt::format("racing/racing_detail_{}", kRowArt[row]);
    // The first three rows have a disqualified picture each, such as
    // racing_detail_1st_disqualified.png for row 0; the others share one.
    const std::string dqArt = isPodium ? art + "_disqualified.png" : "racing/racing_detail_disqualified.png";

    RacingDetailAttribute widgets;
    widgets.rankImage = addChildAt(makeSprite(art + ".png"), {Config::centerX, top}, Anchor::kTop);
    widgets.dqImage = addChildAt(makeSprite(dqArt), {Config::centerX, top}, Anchor::kTop);
    widgets.dqImage->setVisible(false);

    const Vec2 corner = widgets.rankImage->boundingBox().origin;
    widgets.headImage = addChildAt(Sprite::create(), corner + S({348, 0}), Anchor::kBottomLeft);
    widgets.nameLabel =
        addChildAt(Label::createWithSystemFont(kNobody, S(100)), corner + S({573, 30}), Anchor::kBottomLeft);
    addTimeLabels(widgets, isPodium);
    widgets.lights.addTo(*this);
    // The other rows share their pictures between several places, so the number is added as a
    // label: row 3 shows 4.
    if (!isPodium) {
        addChildAt(Label::createWithTTF(std::to_string(row + 1), Config::font4WithItalic, S(100)),
                   corner + S({258, 10}), Anchor::kBottomLeft);
    }
    return widgets;
}

void RacingDetail::addTimeLabels(RacingDetailAttribute& row, bool isPodium) {
    Vec2 pen = row.rankImage->boundingBox().origin + S({1021, 30});
    for (Ref<Label>& label : row.timeLabels) {
        const bool isTotal = &label == &row.timeLabels.back();
        label = Label::createWithTTF("--:--:--",
                                     isPodium || isTotal ? Config::font4WithItalic : Config::font2WithItalic, S(60));
        // The fixed width keeps the columns in line whatever the text: each label starts 256 + 55
        // = 311 design units after the one before. It has to be set before the bounding box is
        // read.
        label->setContentSize({S(256), S(106)});
        label->setAlignment(Label::Alignment::Center);
        pen.x = addChildAt(label, pen, Anchor::kBottomLeft)->boundingBox().right() + S(55);
    }
}

void RacingDetail::updateUI(int row, const PlayerModel* player) {
    const RacingDetailAttribute& widgets = rows[row];
    if (player) {
        showPhoto(*widgets.headImage, player->head_image, Config::headImageCheckIn, kPhotoScale);
        widgets.nameLabel->setText(Config::getStringByMaxLengthWithDimDimDim(player->name, kNameBudget));
    } else {
        widgets.headImage->setTexture("");
        widgets.nameLabel->setText(kNobody);
    }
}

void RacingDetail::updateTimer(int row, const PlayerTimer& timer) {
    // Comes first on every update, so that a row left disqualified by its last holder shows its
    // times again. For a disqualified drone the hidden labels keep their old text.
    setDq(row, timer.disqualified);
    if (timer.disqualified) return;

    // The order must match kHeadings, as the columns are paired with them only by position.
    const std::array times{timer.lap(1).time(), timer.lap(2).time(), timer.lap(3).time(), timer.getAverageTime(),
                           timer.getTotalTime()};
    for (std::size_t column = 0; column < times.size(); ++column) {
        rows[row].timeLabels[column]->setText(Config::formatTimeTwoDigi(times[column]));
    }
}

void RacingDetail::setDq(int row, bool disqualified) {
    rows[row].rankImage->setVisible(!disqualified);
    rows[row].dqImage->setVisible(disqualified);
    for (const auto& label : rows[row].timeLabels) label->setVisible(!disqualified);
}

void RacingDetail::runLightAnimation(int row, bool clockwise) {
    rows[row].lights.run(rows[row].rankImage->boundingBox(), clockwise);
}

}  // namespace vantor
