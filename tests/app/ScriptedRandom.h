#pragma once

// A random source that hands out given draws in order and records what was
// asked of it.

#include <QList>
#include <memory>

#include "app/RandomSource.h"

namespace keyloom::testing {

class TScriptedRandom : public TRandomSource {
  public:
    struct TLog {
        int seeds = 0;
        QList<int> asked;  // the n of every draw, in order
        bool overdrawn = false;
        bool outOfRange = false;
    };

    TScriptedRandom(std::shared_ptr<TLog> log, QList<int> draws)
        : log_(std::move(log)), draws_(std::move(draws)) {}

    void Seed(std::uint32_t) override { ++log_->seeds; }
    int Next(int n) override {
        log_->asked << n;
        if (draws_.isEmpty()) {
            log_->overdrawn = true;
            return 0;
        }
        const int draw = draws_.takeFirst();
        log_->outOfRange = log_->outOfRange || draw < 0 || draw >= n;
        return draw;
    }

  private:
    std::shared_ptr<TLog> log_;
    QList<int> draws_;
};

}  // namespace keyloom::testing
