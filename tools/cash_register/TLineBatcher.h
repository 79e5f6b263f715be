#pragma once
// Hands the lines of a reading on in chunks, at most every `intervalMs` and when
// flushed, so that a pane takes ten thousand lines at the cost of a few hundred
// appends and repaints while still showing them as they arrive.
#include <QElapsedTimer>
#include <QStringList>
#include <functional>

class TLineBatcher {
public:
    using Flush = std::function<void(const QStringList& lines)>;
    explicit TLineBatcher(Flush flush, int intervalMs = 100);
    ~TLineBatcher() { flush(); }
    TLineBatcher(const TLineBatcher&) = delete;
    TLineBatcher& operator=(const TLineBatcher&) = delete;

    void add(const QString& line);
    void flush();
    void clear() { pending_.clear(); }

private:
    Flush flush_;
    int intervalMs_;
    QElapsedTimer since_;
    QStringList pending_;
};
