/*
 * Tests the form that creates, edits and deletes a player, together with the photo that goes with
 * it. A photo passes from the picker to the crop page, is written to the crop folder on saving
 * there, and becomes the player's only when the form itself is confirmed. The tests therefore
 * compare three places: the screen, the database rows and the files on disk. Failures are provoked
 * with database triggers, refused inserts or a folder placed where a file should go, and
 * afterwards the old state must still be whole.
 */
#include <filesystem>

#include "Natives.h"
#include "Support/ProfileTest.h"

namespace testing_support {
namespace {

using namespace testing;

constexpr auto kDelete = "profile/btn_new_profile_remove.png";
constexpr auto kNotSaved = "The profile could not be saved.";

class ProfileForm : public ProfileTest {
protected:
    /// Ada, whose stored photo is blue.
    void editAdaWithPhoto() {
        storePlayers({"Ada"});
        sql("UPDATE player SET head_image = 'old.png'");
        writePicture("head_image_crop/old.png", {480, 480}, kBlue, kBlue);
        openEditForm("Ada");
    }
};

TEST_F(ProfileForm, StoresWhatWasTypedWithTheFirstAchievement) {
    struct Case {
        std::string name, slogan, stored, shown;
    };
    // Quotes are stored as the word single_quote and turned back for display. A blank slogan is
    // stored empty, but blanks around a name are kept. The fourth case shows the limits: 11
    // characters for a name, where the emoji counts as one and the last character is cut, and 30
    // for a slogan.
    for (const auto& [name, slogan, stored, shown] : {
             Case{" Ada ", "  ", " Ada |", " Ada "},
             Case{"O'Neil", "it's %s %n {}", "Osingle_quoteNeil|itsingle_quotes %s %n {}", "O'Neil"},
             Case{"\");--", "'; DROP TABLE player", "\");--|single_quote; DROP TABLE player", "\");--"},
             Case{"一二三四五六七八九十😀多", std::string(40, 'x'), "一二三四五六七八九十😀|" + std::string(30, 'x'),
                  "一二三四五六七八九十😀"},
         }) {
        // Both tables are emptied so that each case finds only its own row and its own
        // achievement.
        sql("DELETE FROM player; DELETE FROM achievement_player_relation");
        openNewForm();
        enter(kNameFrame, name);
        enter(kSloganFrame, slogan);
        tap(kOk);
        EXPECT_THAT(sql("SELECT name, slogan FROM player"), ElementsAre(stored));
        EXPECT_THAT(sql("SELECT achievement_id, current_quantity FROM achievement_player_relation "
                        "JOIN player ON id = player_id"),
                    ElementsAre("30|1"));

        back();
        openList();
        EXPECT_THAT(texts(), ElementsAre(shown));
        Director::instance().captureFrame();
        back();
    }
}

TEST_F(ProfileForm, AsksForANameAndKeepsTheRest) {
    openNewForm();
    enter(kSloganFrame, "Fly");
    enter(kNameFrame, "Ada");
    // A name of blanks counts as none: the prompt returns in place of Ada, and the slogan must
    // survive the refusal.
    enter(kNameFrame, "   ");
    tap(kOk);
    EXPECT_THAT(texts(), ElementsAre("Your Name...", "Fly", "Please input your name."));
    EXPECT_THAT(sql("SELECT * FROM player"), IsEmpty());
}

TEST_F(ProfileForm, OnlyATouchThatEndsWhereItBeganOpensAnything) {
    openNewForm();
    const Names form = texts();
    // Both drags end on something that can be tapped itself, so neither the start nor the end of a
    // touch may be enough.
    drag(boxOf(kNameFrame).center(), boxOf(kSloganFrame).center(), 0.2);
    drag(boxOf("profile/img_new_profile.png").center(), boxOf(kNameFrame).center(), 0.2);
    EXPECT_EQ(log.count("start edit"), 0);
    EXPECT_FALSE(shows(kAlbum));

    tap("profile/img_new_profile.png");
    drag(boxOf(kAlbum).center(), {10, 10}, 0.2);
    EXPECT_TRUE(shows(kAlbum));
    tap(kCancel);
    EXPECT_FALSE(shows(kAlbum));
    EXPECT_EQ(log.count("Click"), 0);
    EXPECT_EQ(texts(), form);
}

TEST_F(ProfileForm, AnEditChangesTheSameRowAndACancelledOneNothing) {
    storePlayers({"Ada", "Bo"});
    sql("UPDATE player SET slogan = 'Fly'");
    openEditForm("Ada");
    enter(kNameFrame, "Eve");
    back();
    EXPECT_THAT(texts(), ElementsAre("Ada", "Fly"));

    tap("profile/btn_top_edit_profile.png");
    tap(kNameFrame);
    // The box opens with the present name, so one letter turns Ada into Adam. The OK after it
    // closes the box, and only the last OK stores the form.
    type("m");
    tap(kOk);
    enter(kSloganFrame, " ");
    tap(kOk);
    EXPECT_THAT(texts(), ElementsAre("Adam"));
    // The id and the creation time must be unchanged, and Bo's row with them.
    EXPECT_THAT(sql("SELECT id, name, slogan, create_at FROM player"),
                ElementsAre("1|Adam||05/03/17 09:41PM", "2|Bo|Fly|05/03/17 09:41PM"));
}

TEST_F(ProfileForm, ANewProfileThatCannotBeStoredStaysOnTheForm) {
    storePlayers({"Bo"});
    openNewForm();
    enter(kNameFrame, "Ada");

    const DatabaseFile file(data.path());
    // Refusing the second table matters most: the player row is accepted first and has to be taken
    // back when its achievement fails.
    for (const char* table : {"player", "achievement_player_relation"}) {
        file.refuseInserts(table);
        tap(kOk);
        EXPECT_THAT(texts(), ElementsAre("Ada", "Your Slogan...", kNotSaved)) << table;
        EXPECT_THAT(sql("SELECT name FROM player; SELECT * FROM achievement_player_relation"), ElementsAre("Bo"));
        file.acceptInserts(table);
        // A tap in the corner closes the notice, so that the next OK reaches the form.
        tap(Vec2{1, 1});
    }
    tap(kOk);
    EXPECT_THAT(texts(), ElementsAre("Ada", "Bo"));
}

TEST_F(ProfileForm, AnEditThatCannotBeStoredLeavesThePlayerAsItWas) {
    editAdaWithPhoto();
    enter(kNameFrame, "Eve");
    pickPhoto("new.png");
    saveCrop();
    // Refused inserts are enough to make an edit fail, whereas the deletion test needs a trigger
    // on updates.
    DatabaseFile(data.path()).refuseInserts("player");
    tap(kOk);
    EXPECT_THAT(texts(), ElementsAre("Eve", kNotSaved));

    back();
    back();
    // The list and the photo are read again here, so a change left behind by the failed edit would
    // show.
    tap("profile/btn_top_az.png");
    EXPECT_THAT(texts(), ElementsAre("Ada"));
    EXPECT_TRUE(shows(cropPath("old.png")));
}

TEST_F(ProfileForm, DeletesOnlyWhenConfirmedAndSaysWhenItCouldNot) {
    storePlayers({"Ada"});
    openEditForm("Ada");
    tap(kDelete);
    tap(kCancel);
    EXPECT_THAT(texts(), ElementsAre("Ada"));

    // A deletion only updates the row, so the trigger has to refuse updates.
    sql("CREATE TRIGGER refuse BEFORE UPDATE ON player BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tap(kDelete);
    tap(kOk);
    EXPECT_THAT(texts(), ElementsAre("Ada", "The profile could not be deleted."));
    EXPECT_THAT(sql("SELECT is_delete FROM player"), ElementsAre("0"));

    sql("DROP TRIGGER refuse");
    tap(Vec2{1, 1});
    tap(kDelete);
    tap(kOk);
    EXPECT_EQ(pageName(), "SetupProfile");
    // The row stays in the table and is merely marked as deleted.
    EXPECT_THAT(sql("SELECT is_delete FROM player"), ElementsAre("1"));
}

TEST_F(ProfileForm, DropsAPickedNameThatIsNoBareFileName) {
    openNewForm();
    const Names names{"../vantor.db", "/etc/passwd", "folder/a.png", "..", ".", ""};
    for (const std::string& name : names) {
        answerPicker(name);
        EXPECT_EQ(pageName(), "NewProfile") << name;
    }
    EXPECT_EQ(log.count("not a bare file name"), std::ssize(names));

    pickPhoto("a.png");
    saveCrop();
    // The first name would have led out of the picture folder to the database, so the file must
    // still be there after a later photo has been saved.
    EXPECT_TRUE(std::filesystem::exists(data / "vantor.db"));
}

TEST_F(ProfileForm, ACancelledCropChangesNoPhoto) {
    editAdaWithPhoto();
    pickPhoto("first.png");
    tap(kCancel);
    tap(kOk);
    EXPECT_THAT(sql("SELECT head_image FROM player"), ElementsAre("old.png"));

    tap("profile/btn_top_edit_profile.png");
    pickPhoto("second.png");
    saveCrop();
    pickPhoto("third.png");
    back();
    EXPECT_TRUE(shows(cropPath("second.png")));
    tap(kOk);
    EXPECT_THAT(sql("SELECT head_image FROM player"), ElementsAre("second.png"));
    // Neither the cancelled first picture nor the third may leave a crop on disk.
    EXPECT_THAT(crops(), ElementsAre("old.png", "second.png"));
}

TEST_F(ProfileForm, ASavedCropReplacesTheUnsavedOneButNeverTheStoredPhoto) {
    editAdaWithPhoto();
    // Each saved crop removes the unsaved one before it, so first.png goes when second.png is
    // saved. The pick called old.png must not touch the stored photo of that name.
    for (const char* name : {"old.png", "first.png", "second.png"}) {
        pickPhoto(name);
        saveCrop();
    }
    EXPECT_THAT(crops(), ElementsAre("old.png", "second.png"));

    tap(kCancel);
    EXPECT_TRUE(shows(cropPath("old.png")));
    EXPECT_THAT(sql("SELECT head_image FROM player"), ElementsAre("old.png"));
}

TEST_F(ProfileForm, APictureUnderTheNameOfAnyStoredPhotoLeavesThatPhotoAlone) {
    editAdaWithPhoto();
    const std::string stored = readFile(cropPath("old.png"));
    pickPhoto("old.png");
    saveCrop();
    play("back\nback");

    tap("profile/btn_top_new_profile.png");
    enter(kNameFrame, "Bo");
    // Going back to a taken name after another picture must again avoid the stored file, and not
    // just on the first pick.
    for (const char* name : {"old.png", "other.png", "old.png"}) {
        pickPhoto(name);
        saveCrop();
    }
    tap(kOk);
    // The new photo gets a number in front of its name, because old.png belongs to Ada.
    EXPECT_THAT(sql("SELECT head_image FROM player"), ElementsAre("old.png", "3-old.png"));
    EXPECT_EQ(colorOf(cropPath("3-old.png")), kRed);
    EXPECT_TRUE(readFile(cropPath("old.png")) == stored);
}

TEST_F(ProfileForm, ACropThatCannotBeWrittenIsSaidAndTheFormKeepsItsPreviousPhoto) {
    struct Case {
        Names saved;
        std::string unwritable, cropName, shown;
        Names originals;
    };
    // In the cases the failure hits the first pick, a pick after a saved one, and a pick named
    // like the stored photo, whose crop goes to 2-old.png. The photo that was valid before has to
    // be shown each time, and originals lists the uncropped pictures that may remain.
    for (const auto& [saved, unwritable, cropName, shown, originals] : {
             Case{{}, "new.png", "new.png", "old.png", {"old.png"}},
             Case{{"first.png"}, "second.png", "second.png", "first.png", {"first.png", "old.png"}},
             Case{{}, "old.png", "2-old.png", "old.png", {"old.png"}},
         }) {
        SCOPED_TRACE(unwritable);
        sql("DELETE FROM player");
        std::filesystem::remove_all(data / "head_image");
        std::filesystem::remove_all(cropPath(""));
        writePicture("head_image/old.png", {64, 64}, kBlue, kBlue);
        editAdaWithPhoto();
        for (const std::string& name : saved) {
            // Pictures that may survive are blue and the failing one keeps the default red, so the
            // colour check at the end would reveal a mix-up.
            pickPhoto(name, kBlue);
            saveCrop();
        }

        // A folder where the crop must go stands for a disk that takes nothing more.
        std::filesystem::create_directories(cropPath(cropName + "/in the way"));
        pickPhoto(unwritable);
        saveCrop();
        EXPECT_EQ(pageName(), "NewProfile");
        EXPECT_THAT(texts(), Contains("The photo could not be saved."));
        EXPECT_TRUE(shows(cropPath(shown)));
        Names kept;
        for (const auto& file : std::filesystem::directory_iterator(data / "head_image")) {
            kept.push_back(file.path().filename());
        }
        // The original of the failed pick must be gone, while those of the stored and the last
        // saved photo stay.
        EXPECT_THAT(kept, UnorderedElementsAreArray(originals));

        tap(Vec2{1, 1});
        tap(kOk);
        EXPECT_THAT(sql("SELECT head_image FROM player"), ElementsAre(shown));
        EXPECT_EQ(colorOf(cropPath(shown)), kBlue);
        play("back\nback");
    }
}

TEST_F(ProfileForm, ASecondPictureUnderTheSameNameIsTheOneShown) {
    openNewForm();
    // Both crops have the same file name, so an image remembered under that name would still be
    // red in the second round.
    for (const Color color : {kRed, kBlue}) {
        pickPhoto("photo.png", color);
        saveCrop();
        EXPECT_EQ(colorOf(cropPath("photo.png")), color);
    }
}

TEST_F(ProfileForm, APhotoThatComesAfterTheFormHasLeftIsDropped) {
    openNewForm();
    tap(kPhotoButton);
    tap(kAlbum);
    tap(kCancel);
    // The picker's answer is delivered by hand after Cancel has closed the form, when nothing is
    // waiting for it any more.
    deliver([] { ImagePickerDelegateAndroid_didFinishPickingImage("late.png"); });
    EXPECT_EQ(pageName(), "SetupProfile");
}

}  // namespace
}  // namespace testing_support
