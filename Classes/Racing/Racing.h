#pragma once

#include <array>

#include <fmt/core.h>

#include "AlertBox/AlertBox.h"
#include "Common/Held.h"
#include "Common/Scenery.h"
#include "GameFinish/GameFinish.h"
#include "LapClear/LapClear.h"
#include "Racing/PlayerTimer.h"
#include "RacingDetail/RacingDetail.h"
#include "RacingOverview/RacingOverview.h"
#include "SyncingData/SyncingData.h"

namespace vantor {

/// Referees one race of `Config::contestants`: times the laps that the station reports, ranks the drones, announces
/// what changes and stores the outcome.
class Racing : public Layer, public VTRecorderDelegate, public LapClearDelegate, public AlertBoxDelegate {
public:
    /// The start command says where the countdown begins.
    explicit Racing(int startCode);
    static Ref<Racing> create(int startCode) { return make<Racing>(startCode); }
    static Ref<Scene> createScene(int startCode) { return Scene::create(create(startCode)); }

    void getCMD(int code) override;
    void onFinishOvertakeAnimation(const PlayerTimer& passed, const PlayerTimer& mover) override;
    void onFinishFallBehindAnimation(const PlayerTimer& fellBack, const PlayerTimer& other) override;
    void onButtonClick(int button) override;

private:
    /// Over the pop-ups and cards too, however late they come.
    static constexpr int kCoverZOrder = 1;

    enum class Board { Overview, Detail };
    using Quadrilateral = std::array<Vec2, 4>;

    // Racing.cpp: the commands, the clock and the end

    void initData();
    void onEnter() override;
    void onCrossing(int code);
    void playerStartRaceGame(int drone);
    void gameStart();
    void tick();
    bool isAllPLayerFinishGame() const;
    int getAllAvailablePlayer() const;
    void gameEnd();
    /// Ends the race once every drone has finished or is out.
    void endIfAllPlayersAreDone();
    void backToCheckIn();
    void goHome();
    void freeMemory();
    /// Null when the drone is not in the race.
    PlayerTimer* timerOf(int drone) const;

    // RacingRanking.cpp: finished laps, and their announcements

    void playerFinishLap(int lap, int drone);
    void swapCheckLap(PlayerTimer& timer);
    void overtakeAnimation(PlayerTimer& mover, PlayerTimer& passed);
    void fallBehindAnimation(PlayerTimer& other, PlayerTimer& fellBack);
    void openPopup(Held<LapClear>& holder, const Ref<LapClear>& popup, const PlayerTimer& subject);
    void swapRunAnimation(const PlayerTimer& first, const PlayerTimer& second, bool both);
    void finishGameOfPlayerAnimation(const PlayerTimer& timer);
    bool isAnnouncing() const;
    void updateAllUI();

    // RacingStorage.cpp

    void saveRecord();
    void saveAchievement() const;

    // RacingReadBack.cpp: the station's own times

    void beginReadBack();
    void endReadBack();
    void updateUIBySyncingData(const ResultDecoder& results);
    void playSyncingData();
    void stopSoundSyncingData();

    // RacingEndShow.cpp

    /// The pictures of the finish cards, the end show and the read-back.
    void keepEndShowReady();
    void finishGameOfAllPlayerAnimation();
    void initUIGameFinishOfAllPlayer();
    void endFinishGameOfAllPlayerAnimation();
    void showRecord() { overviewBoard->showOverview(); }

    // RacingLayout.cpp: the screen, and what the player can do on it

    void initUI();
    static std::string titleOf(int number) { return fmt::format("RACING {:02}", number); }
    /// Answers where the strip's right piece begins.
    float addBottomStrip();
    void initUIGetReady(int count);
    void initPolyAnimation() const { polygons.drift(); }
    void addListener();
    void addBottomMenuPoint();
    void showBoard(Board board);
    void goOverview() { showBoard(Board::Overview); }
    void goDetail() { showBoard(Board::Detail); }
    /// While the end show runs, the boards cannot be switched.
    void setLocked(bool isLocked);
    void updateBottomBar();
    void quitGame();
    void onTouchEnded(const Touch& touch) override;
    void onKeyReleased(KeyCode key) override;

    int raceNumber = Config::nextGameNumber();  ///< until the race is stored, under this or a free one
    PlayerTimers timers;
    int raceClock = 0;  ///< in ticks
    bool clockStarted = false;
    bool running = true;  ///< from the countdown on, until the race has ended
    bool forcedEnd = false;
    bool championAnnounced = false;
    int recordId = -1;  ///< until the race is first stored

    bool syncing = false;
    unsigned syncSoundId = 0;
    Ref<SyncingData> syncingData;

    Board currentBoard = Board::Overview;
    bool locked = false;
    Ref<RacingOverview> overviewBoard;
    Ref<RacingDetail> detailBoard;
    CornerPolygons polygons;
    Ref<Label> titleLabel;
    Ref<Label> clockLabel;
    Ref<Button> detailArrow;
    Ref<Button> overviewArrow;
    Ref<Button> homeButton;
    Ref<Sprite> bottomBar;
    Quadrilateral overviewArea;
    Quadrilateral detailArea;
    Ref<Sprite> gameWord;
    Ref<Sprite> endWord;

    Held<LapClear> overtakePopup;
    Held<LapClear> fallBehindPopup;
    Ref<GameFinish> finishCard;
    Held<AlertBox> quitAlert;
    Ref<AlertBox> unsavedNotice;
};

}  // namespace vantor
