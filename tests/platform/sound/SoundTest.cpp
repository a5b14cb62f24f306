// The sound cues as they reach the device: SDL's disk driver writes what it
// is fed to a file, which is compared with SDL's own decoding of the clip.

#include <SDL.h>

#include <dlfcn.h>
#include <unistd.h>
#include <cstdio>

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/sound/Sound.h"
#include "platform/sound/SoundPlayer.h"
#include "support/QtTestMain.h"

using namespace keyloom;

namespace {

void UseDriver(const char* driver, const QString& diskFile = QString()) {
    qputenv("SDL_AUDIODRIVER", driver);
    qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(diskFile));
}

// What the call writes to standard error, file descriptor 2 itself.
QByteArray StandardErrorOf(const std::function<void()>& call, const QString& scratch) {
    const QByteArray path = QFile::encodeName(scratch);
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE* sink = std::fopen(path.constData(), "w");
    ::dup2(::fileno(sink), 2);
    call();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(sink);
    QFile file(scratch);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The device the cue thread opens under the disk driver.
SDL_AudioSpec CueDevice() {
    SDL_AudioSpec device{};
    device.freq = 44100;
    device.format = AUDIO_S16SYS;
    device.channels = 2;
    return device;
}

// The clip as SDL decodes it and converts it to the device's format.
QByteArray Expected(int id, const SDL_AudioSpec& device) {
    const QByteArray wav = ReadAll(QStringLiteral(":/sounds/%1.wav").arg(id));
    SDL_AudioSpec source{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(wav.constData(), static_cast<int>(wav.size())), 1,
                        &source, &samples, &length)) {
        return {};
    }
    SDL_AudioCVT cvt;
    SDL_BuildAudioCVT(&cvt, source.format, source.channels, source.freq, device.format,
                      device.channels, device.freq);
    std::vector<Uint8> buffer(static_cast<std::size_t>(length) *
                              static_cast<std::size_t>(std::max(cvt.len_mult, 1)));
    std::copy(samples, samples + length, buffer.begin());
    SDL_FreeWAV(samples);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    int converted = static_cast<int>(length);
    if (cvt.needed) {
        SDL_ConvertAudio(&cvt);
        converted = cvt.len_cvt;
    }
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), converted);
}

// The clip without its silent ends, which merge with the device's silence.
QByteArray Sounding(const QByteArray& clip) {
    qsizetype first = 0;
    qsizetype end = clip.size();
    while (first < end && clip[first] == 0) {
        ++first;
    }
    while (end > first && clip[end - 1] == 0) {
        --end;
    }
    return clip.mid(first, end - first);
}

qsizetype LeadingSilence(const QByteArray& clip) {
    return clip.indexOf(Sounding(clip));
}

double Seconds(const QByteArray& clip, const SDL_AudioSpec& format) {
    const int frameBytes = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return static_cast<double>(clip.size()) / frameBytes / format.freq;
}

}  // namespace

class TSoundTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { UseDriver("dummy"); }

    void aCueReachesTheDeviceWhole_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<double>("seconds");
        QTest::newRow("start, Microsoft ADPCM") << 101 << 0.87;
        QTest::newRow("success, PCM") << 102 << 0.83;
        QTest::newRow("failure, PCM") << 103 << 1.22;
    }
    void aCueReachesTheDeviceWhole() {
        QFETCH(int, id);
        QFETCH(double, seconds);
        const QString output = dir_.filePath(QStringLiteral("whole-%1.raw").arg(id));
        UseDriver("disk", output);
        QByteArray expected;
        {
            TSoundPlayer player;
            player.Play(id);
            QVERIFY(player.HasDevice());
            expected = Expected(id, player.DeviceSpec());
            QVERIFY(qAbs(Seconds(expected, player.DeviceSpec()) - seconds) < 0.01);
            QTRY_COMPARE_WITH_TIMEOUT(player.QueuedBytes(), 0u, 10000);
        }
        const QByteArray written = ReadAll(output);
        QVERIFY(written.contains(Sounding(expected)));
    }

    void aNewCueCutsOffTheOneStillPlaying() {
        const QString output = dir_.filePath(QStringLiteral("cut.raw"));
        UseDriver("disk", output);
        QByteArray first;
        QByteArray second;
        {
            TSoundPlayer player;
            player.Play(102);
            QVERIFY(player.HasDevice());
            first = Expected(102, player.DeviceSpec());
            second = Expected(103, player.DeviceSpec());
            // Some of the first clip has gone to the device, most is waiting.
            QTRY_VERIFY_WITH_TIMEOUT(player.QueuedBytes() < first.size() - 8192, 10000);
            player.Play(103);
            QTRY_COMPARE_WITH_TIMEOUT(player.QueuedBytes(), 0u, 10000);
        }
        const QByteArray written = ReadAll(output);
        const qsizetype secondAt = written.indexOf(Sounding(second));
        QVERIFY(secondAt > 0);
        QVERIFY(!written.contains(Sounding(first)));
        // What came before the second clip is the opening of the first.
        const QByteArray opening = Sounding(first).left(4096);
        const qsizetype firstAt = written.indexOf(opening);
        QVERIFY(firstAt >= 0 && firstAt < secondAt);
        const qsizetype played = secondAt - LeadingSilence(second) - firstAt;
        QVERIFY(played >= opening.size());
        QCOMPARE(written.mid(firstAt, played), Sounding(first).left(played));
    }

    void theDummyDriverTakesEveryCue() {
        UseDriver("dummy");
        TSoundPlayer player;
        for (int id : {101, 102, 103, 101, 104}) {
            player.Play(id);
        }
        QVERIFY(player.HasDevice());
    }

    void withoutADeviceTheCuesStaySilentForTheRun() {
        UseDriver("no-such-driver");
        TSoundPlayer player;
        player.Play(101);
        QVERIFY(!player.HasDevice());
        QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        // A device that appears later is not looked for on every cue.
        UseDriver("dummy");
        player.Play(102);
        QVERIFY(!player.HasDevice());
        QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }

    // ALSA's errors about a missing card stay off standard error while SDL
    // looks for a device; the same opening without the player shows them.
    void alsaProbingSaysNothing() {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW);
        if (!alsa) {
            QSKIP("libasound is not installed");
        }
        using TOpen = int (*)(void**, const char*, int, int);
        const auto open = reinterpret_cast<TOpen>(dlsym(alsa, "snd_pcm_open"));
        QVERIFY(open);
        const QByteArray bare = StandardErrorOf(
            [&] {
                void* pcm = nullptr;
                QVERIFY(open(&pcm, "default", 0, 0) < 0);
            },
            dir_.filePath("bare.txt"));
        if (!bare.contains("ALSA lib")) {
            dlclose(alsa);
            QSKIP("this machine has a sound card: ALSA has nothing to complain of");
        }

        UseDriver("alsa");
        const QByteArray quiet = StandardErrorOf(
            [] {
                TSoundPlayer player;
                player.Play(101);
                QVERIFY(!player.HasDevice());
            },
            dir_.filePath("quiet.txt"));
        dlclose(alsa);
        QCOMPARE(quiet, QByteArray());
    }

    // The program's own path, through the cue thread: the call returns at
    // once and the clip still reaches the device whole. The first cue of the
    // process opens that device, so this comes before any other cue by id.
    void aCueAskedForByIdReachesTheDevice() {
        const QString output = dir_.filePath(QStringLiteral("by-id.raw"));
        UseDriver("disk", output);
        const SDL_AudioSpec device = CueDevice();
        const QByteArray expected = Sounding(Expected(102, device));
        QVERIFY(!expected.isEmpty());
        PlaySoundResource(102);
        QTRY_VERIFY_WITH_TIMEOUT(ReadAll(output).contains(expected), 10000);
    }

    void theObserverIsToldEveryRequestedCue() {
        std::vector<int> told;
        SetSoundObserver([&told](int id) { told.push_back(id); });
        PlaySoundResource(101);
        PlaySoundResource(103);
        PlaySoundResource(103);
        SetSoundObserver({});
        PlaySoundResource(102);
        QCOMPARE(told, (std::vector<int>{101, 103, 103}));
    }

    // As the program starts: a cue asked for while the window is built waits
    // until a window is painted, then sounds whole.  The device is the one
    // the cue by id opened.
    void aHeldCueSoundsOnceAWindowIsPainted() {
        const QString output = dir_.filePath(QStringLiteral("by-id.raw"));
        const SDL_AudioSpec device = CueDevice();
        const QByteArray expected = Sounding(Expected(101, device));
        QVERIFY(!expected.isEmpty());
        // The cues of the two tests before each end with 102, played whole:
        // once both are there, nothing of theirs comes later.
        const QByteArray last = Sounding(Expected(102, device));
        QTRY_VERIFY_WITH_TIMEOUT(ReadAll(output).count(last) >= 2, 10000);
        // Unheld, the opening would have reached the device within the wait.
        const QByteArray opening = expected.left(4096);
        const QByteArray before = ReadAll(output);
        HoldCuesUntilShown();
        PlaySoundResource(101);
        QTest::qWait(250);
        QCOMPARE(ReadAll(output).count(opening), before.count(opening));
        QWidget window;
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(ReadAll(output).count(expected) > before.count(expected), 10000);
    }

  private:
    QTemporaryDir dir_;
};

KEYLOOM_TEST_MAIN(TSoundTest)
#include "SoundTest.moc"
