#pragma once
// Test helper: routes SDL's audio output to a raw file (SDL's disk driver,
// 16-bit stereo written in real time) and reads back what was mixed after a
// given moment.

#include <QFile>
#include <QString>
#include <QThread>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

class DiskOutput {
public:
    // Must run before the audio subsystem starts.
    explicit DiskOutput(const QString& rawFile) : path_(rawFile) {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(rawFile));
    }

    struct Samples {
        std::vector<int16_t> data;
        int peak() const {
            int p = 0;
            for (int16_t s : data) {
                p = std::max(p, std::abs(static_cast<int>(s)));
            }
            return p;
        }
        double rmsDb() const {
            double sum = 0;
            for (int16_t s : data) {
                sum += static_cast<double>(s) * s;
            }
            if (data.empty() || sum == 0) {
                return -200.0;
            }
            return 20.0 * std::log10(std::sqrt(sum / data.size()) / 32768.0);
        }
    };

    // Bytes written so far, on a frame boundary.
    qint64 mark() const { return QFile(path_).size() / 4 * 4; }

    Samples since(qint64 mark) const {
        Samples out;
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly) || !file.seek(mark)) {
            return out;
        }
        const QByteArray bytes = file.readAll();
        out.data.resize(static_cast<size_t>(bytes.size() / 4 * 2));
        std::memcpy(out.data.data(), bytes.constData(), out.data.size() * 2);
        return out;
    }

    // Runs `action`, waits `ms` and returns what was mixed meanwhile.
    Samples capture(const std::function<void()>& action, int ms) const {
        const qint64 start = mark();
        action();
        QThread::msleep(ms);
        return since(start);
    }

private:
    QString path_;
};
