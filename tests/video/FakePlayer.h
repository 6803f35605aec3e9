#pragma once

// A media player that records the calls it gets and answers with settable
// values, for the tests of the window's video commands.

#include "MediaPlayer.h"

#include <QStringList>

#include <stdexcept>

namespace lw::test {

struct FakeVideo {
    QString path;
    int durationMs = 0;
    int width = 0;
    int height = 0;
};

class FakePlayer final : public MediaPlayer {
public:
    bool open(const QString& path, QString*) override
    {
        calls << "open";
        file = path;
        return true;
    }
    QString filenameOrUrl() const override { return file; }
    int durationMs() const override { return video.durationMs; }
    int videoWidth() const override { return video.width; }
    int videoHeight() const override { return video.height; }
    void play() override { record("play"); }
    void pause() override { record("pause"); }
    void stop() override { record("stop"); }
    void close() override
    {
        calls << "close";
        file.clear();
    }
    int positionGetTime() const override { return position; }
    void positionSetTime(int ms) override
    {
        calls << QStringLiteral("positionSetTime(%1)").arg(ms);
        position = ms;
    }
    QImage frameGetCurrent() override { return {}; }

    // Pretends a video is open without going through open().
    void pretendOpen(int durationMs = 60000)
    {
        file = "/videos/clip.mp4";
        video = {file, durationMs, 640, 480};
    }

    QString file;
    FakeVideo video;
    int position = 0;
    QStringList calls;
    QString failOn; // a call that throws, to reach the guarded blocks

private:
    void record(const char* call)
    {
        calls << call;
        if (failOn == call)
            throw std::runtime_error("player failure");
    }
};

} // namespace lw::test
