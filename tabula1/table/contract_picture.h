#pragma once

#include <vector>

#include "tabula1/engine/rules/contract.h"

namespace table {

// The small picture of a contract: level, strain and doubling drawn side by side on a canvas
// picture. It is data; the window draws the layers over the canvas in order.
class ContractPicture {
  public:
    static constexpr int kCanvas = 578;

    struct Layer {
        int picture;
        int x;
        int width;
        int height;
    };

    // Level 1 to 7, strain index 1 clubs to 5 no trump, doubling 0 none, 1 doubled, 2
    // redoubled; all 0 for an unset strain.
    void SetContract(const Contract& contract);
    // Takes the contract and composes the layers; answers itself.
    const ContractPicture& ShowContract(const Contract& contract);

    int level() const { return level_; }
    int strain() const { return strain_; }
    int doubling() const { return doubling_; }
    int canvas() const { return kCanvas; }
    const std::vector<Layer>& layers() const { return layers_; }

  private:
    int level_ = 0;
    int strain_ = 0;
    int doubling_ = 0;
    std::vector<Layer> layers_;
};

}  // namespace table
