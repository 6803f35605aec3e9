/*
 * Exercises the FFmpeg player end to end on videos written once per test program: opening, upright
 * display of portrait video, exact seeks, real-time play, sound sync, end of playback, refusal of
 * broken files, and close. Shared helpers read the frame number from the centre pixel and measure
 * the worst channel difference from an expected colour. Timing tests drive the Qt event loop with
 * runEvents and waitUntil and allow 100 ms of slack.
 */
#include "FfmpegMediaPlayer.h"
#include "PlayerWait.h"
#include "TempDir.h"
#include "VideoFixtures.h"

#include <gtest/gtest.h>

namespace lw::testvideo {
namespace {

struct PlayerVideos {
    TempDir dir;
    std::string lossless = dir.file("numbered.mkv"); // 64x48, 25 fps, 4 s, with sound
    std::string shortClip = dir.file("short.mkv");   // 64x48, 25 fps, 1 s
    std::string portrait = dir.file("portrait.mp4"); // upright 48x64, red above blue
    std::string h264 = dir.file("numbered.mp4");     // 64x48, 25 fps, 4 s, keyframe each second

    // The duration is changed between writes, so the lossless and H.264 files last 4000 ms and the
    // short clip and portrait file last 1000 ms.
    PlayerVideos()
    {
        VideoRecipe recipe;
        recipe.durationMs = 4000;
        writeLosslessVideo(lossless, recipe);
        writeH264Video(h264, recipe);
        recipe.durationMs = 1000;
        writeLosslessVideo(shortClip, recipe);
        writePortraitVideo(portrait, recipe);
    }
    static const PlayerVideos& get()
    {
        static const PlayerVideos videos;
        return videos;
    }
};

QString q(const std::string& s) { return QString::fromStdString(s); }

int shownNumber(const QImage& image)
{
    // Reading only the centre pixel keeps the number readable even where edges differ.
    const QRgb c = image.pixel(image.width() / 2, image.height() / 2);
    return frameNumberOf({uint8_t(qRed(c)), uint8_t(qGreen(c)), uint8_t(qBlue(c))});
}

// Largest channel difference of any pixel from c.
int worstDifference(const QImage& image, Rgb c)
{
    int worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - c.r), std::abs(qGreen(p) - c.g), std::abs(qBlue(p) - c.b)});
        }
    return worst;
}

std::unique_ptr<FfmpegMediaPlayer> openPlayer(const std::string& path)
{
    auto player = std::make_unique<FfmpegMediaPlayer>();
    QString error;
    // EXPECT rather than ASSERT, so a failed open still returns the player and the test goes on.
    EXPECT_TRUE(player->open(q(path), &error)) << error.toStdString();
    return player;
}

TEST(FfmpegMediaPlayer, OpensWithDurationSizeAndTheFirstFrame)
{
    auto player = openPlayer(PlayerVideos::get().lossless);
    EXPECT_EQ(player->filenameOrUrl(), q(PlayerVideos::get().lossless));
    EXPECT_EQ(player->durationMs(), 4000);
    EXPECT_EQ(player->videoWidth(), 64);
    EXPECT_EQ(player->videoHeight(), 48);
    EXPECT_EQ(player->positionGetTime(), 0);
    EXPECT_FALSE(player->isPlaying());
    const QImage frame = player->frameGetCurrent();
    ASSERT_EQ(frame.size(), QSize(64, 48));
    // The lossless file must decode bit-exact, so not one channel may differ.
    EXPECT_EQ(worstDifference(frame, frameColour(0)), 0);
}

TEST(FfmpegMediaPlayer, ShowsAPortraitVideoUpright)
{
    auto player = openPlayer(PlayerVideos::get().portrait);
    EXPECT_EQ(player->videoWidth(), 48);
    EXPECT_EQ(player->videoHeight(), 64);
    const QImage frame = player->frameGetCurrent();
    ASSERT_EQ(frame.size(), QSize(48, 64));
    EXPECT_GT(qRed(frame.pixel(24, 8)), 200);
    EXPECT_GT(qBlue(frame.pixel(24, 56)), 200);
}

TEST(FfmpegMediaPlayer, SeekWhilePausedShowsTheFrameOfThatTime)
{
    // Position set, then the frame on screen is floor(t * fps / 1000) with
    // its exact colour; times outside the video are clamped.
    struct Case {
        int set, position, frame;
    };
    // 1039 gives 25.975, so frame 25. -500 is clamped to 0. 9000 is clamped to 4000, which shows
    // the last frame 99, since frame 100 does not exist.
    const Case cases[] = {{1000, 1000, 25}, {1039, 1039, 25}, {40, 40, 1},   {3999, 3999, 99},
                          {2520, 2520, 63}, {-500, 0, 0},     {9000, 4000, 99}, {1520, 1520, 38}};
    auto player = openPlayer(PlayerVideos::get().lossless);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        player->positionSetTime(c.set);
        EXPECT_EQ(player->positionGetTime(), c.position);
        const QImage frame = player->frameGetCurrent();
        EXPECT_EQ(shownNumber(frame), c.frame);
        EXPECT_EQ(worstDifference(frame, frameColour(c.frame)), 0);
    }
}

TEST(FfmpegMediaPlayer, SeeksExactlyInH264BetweenKeyframes)
{
    auto player = openPlayer(PlayerVideos::get().h264);
    // The times jump back and forth, and 999 and 1000 fall on frames 24 and 25, so the seeks cross
    // the second's keyframe both ways.
    for (int t : {2960, 1000, 999, 1480, 40}) {
        player->positionSetTime(t);
        EXPECT_EQ(shownNumber(player->frameGetCurrent()), t * 25 / 1000) << t;
    }
}

TEST(FfmpegMediaPlayer, PlaysInRealTime)
{
    auto player = openPlayer(PlayerVideos::get().lossless);
    player->positionSetTime(500);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    runEvents(2000);
    player->pause();
    EXPECT_FALSE(player->isPlaying());
    // After 2000 ms of play from 500, the position should be near 2500.
    EXPECT_NEAR(player->positionGetTime() - 500, 2000, 100);
    // Paused, the picture is the frame of the position, and stays.
    const int position = player->positionGetTime();
    EXPECT_EQ(shownNumber(player->frameGetCurrent()), position * 25 / 1000);
    // While paused, the position must not move during the next 200 ms.
    runEvents(200);
    EXPECT_EQ(player->positionGetTime(), position);
}

TEST(FfmpegMediaPlayer, PlaysTheSoundInStepWithThePicture)
{
    auto player = openPlayer(PlayerVideos::get().lossless);
    // Without a sound device, hasSound is false and the test is skipped.
    if (!player->hasSound()) GTEST_SKIP() << "no sound device here; the silent path is tested everywhere else";
    player->positionSetTime(500);
    player->play();
    runEvents(2000);
    player->pause();
    EXPECT_NEAR(player->positionGetTime(), 2500, 100);
    // Sound went out (how much depends on the sound server, which may stall
    // and have sound cut to catch up), and what is heard matches the picture.
    EXPECT_GT(player->counters().soundSamples, 0);
    // The measured offset between heard sound and picture must stay within 100 ms.
    EXPECT_LE(std::abs(player->counters().soundOffsetMs), 100);
}

TEST(FfmpegMediaPlayer, SeekWhilePlayingGoesOnFromThere)
{
    auto player = openPlayer(PlayerVideos::get().lossless);
    player->play();
    runEvents(300);
    player->positionSetTime(3000);
    runEvents(400);
    // A seek to 3000 during play goes on from there, so 400 ms later it is near 3400.
    EXPECT_NEAR(player->positionGetTime(), 3400, 100);
    EXPECT_TRUE(player->isPlaying());
}

TEST(FfmpegMediaPlayer, AfterStopSeekAndPlayStillWork)
{
    auto player = openPlayer(PlayerVideos::get().lossless);
    player->play();
    runEvents(300);
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    player->positionSetTime(0);
    EXPECT_EQ(shownNumber(player->frameGetCurrent()), 0);
    player->play();
    runEvents(500);
    // After stop and a seek to 0, play advances from 0, so about 500 after 500 ms.
    EXPECT_NEAR(player->positionGetTime(), 500, 100);
}

TEST(FfmpegMediaPlayer, PlaybackEndsAtTheDuration)
{
    auto player = openPlayer(PlayerVideos::get().shortClip);
    player->positionSetTime(600);
    player->play();
    // Playing from 600 in a 1000 ms clip ends in about 400 ms, and the wait allows 2000.
    ASSERT_TRUE(waitUntil([&] { return !player->isPlaying(); }, 2000));
    EXPECT_EQ(player->positionGetTime(), 1000);
    // The position stops exactly at the duration, and the last frame 24 stays shown.
    EXPECT_EQ(shownNumber(player->frameGetCurrent()), 24);
    // Still in play: a new position plays on from there.
    player->positionSetTime(200);
    runEvents(300);
    EXPECT_TRUE(player->isPlaying());
    // From 200, 300 ms of play reaches about 500.
    EXPECT_NEAR(player->positionGetTime(), 500, 100);
}

TEST(FfmpegMediaPlayer, RefusesBrokenFilesAndKeepsTheOpenVideo)
{
    TempDir dir;
    const std::string good = PlayerVideos::get().lossless;
    // Five unusable files are made: truncated, corrupted, plain text, sound only, and empty.
    writeTruncatedCopy(PlayerVideos::get().h264, dir.file("truncated.mp4"), 2000);
    writeCorruptCopy(PlayerVideos::get().h264, dir.file("corrupt.mp4"));
    writeTextFile(dir.file("text.mp4"), "not a video\n");
    writeAudioOnly(dir.file("sound.mkv"), 1000);
    writeEmptyFile(dir.file("empty.avi"));

    auto player = openPlayer(good);
    player->positionSetTime(1200);
    for (const char* name : {"truncated.mp4", "corrupt.mp4", "text.mp4", "sound.mkv", "empty.avi"}) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(player->open(q(dir.file(name)), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(player->filenameOrUrl(), q(good));
        EXPECT_EQ(player->durationMs(), 4000);
        EXPECT_EQ(player->positionGetTime(), 1200);
        // Each refused open leaves the earlier video at 1200 ms, which is frame 30.
        EXPECT_EQ(shownNumber(player->frameGetCurrent()), 30);
    }
}

TEST(FfmpegMediaPlayer, CloseReleasesTheFile)
{
    auto player = openPlayer(PlayerVideos::get().lossless);
    player->positionSetTime(1000);
    player->close();
    EXPECT_TRUE(player->filenameOrUrl().isEmpty());
    EXPECT_EQ(player->positionGetTime(), 0);
    EXPECT_TRUE(player->frameGetCurrent().isNull());
    // With no file open, play must not start playback.
    player->play(); // nothing to play: no effect
    EXPECT_FALSE(player->isPlaying());
}

} // namespace
} // namespace lw::testvideo
