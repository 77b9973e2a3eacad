#pragma once

#include <string>
#include <vector>

#include "wirelink/bench/measure.h"

namespace bench {

// The measurements of one road over the runs of one benchmark.
class RoadRuns {
  public:
    explicit RoadRuns(std::string name) : name_(std::move(name)) {}

    void Add(const Figures& figures) { runs_.push_back(figures); }
    // Each figure at its best over the runs (the highest rate, the shortest round trips): the
    // figure least disturbed by other work on the machine.
    Figures Best() const;
    // Each figure at its worst over the runs.
    Figures Worst() const;

    const std::string& name() const { return name_; }
    size_t count() const { return runs_.size(); }

  private:
    std::string name_;
    std::vector<Figures> runs_;
};

}  // namespace bench
