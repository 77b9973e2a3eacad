#include "tabula1/table/contract_picture.h"

namespace table {

namespace {

// By level 1 to 7, strain index 1 to 5 and doubling 1 to 2; 0 where there is no picture.
constexpr int kLevelPictures[8] = {0, 585, 572, 573, 574, 575, 576, 577};
constexpr int kStrainPictures[6] = {0, 579, 580, 581, 583, 582};
constexpr int kDoublingPictures[3] = {0, 584, 586};

constexpr int kHeight = 14;

int PictureOf(const int* pictures, int count, int index) {
    return index >= 0 && index < count ? pictures[index] : 0;
}

}  // namespace

void ContractPicture::SetContract(const Contract& contract) {
    if (contract.strain == Contract::kUnsetStrain) {
        level_ = strain_ = doubling_ = 0;
        return;
    }
    level_ = contract.level;
    strain_ = contract.strain;
    doubling_ = contract.doubling == engine::kDoubled     ? 1
                : contract.doubling == engine::kRedoubled ? 2
                                                          : 0;
}

const ContractPicture& ContractPicture::ShowContract(const Contract& contract) {
    SetContract(contract);
    layers_.clear();
    const int level = PictureOf(kLevelPictures, 8, level_);
    const int strain = PictureOf(kStrainPictures, 6, strain_);
    // A value outside the pictures' range draws nothing in its place.
    if (level != 0) {
        layers_.push_back({level, 0, 12, kHeight});
    }
    if (strain != 0) {
        layers_.push_back({strain, 12, 17, kHeight});
    }
    if (doubling_ != 0) {
        layers_.push_back({kDoublingPictures[doubling_], 29, 17, kHeight});
    }
    return *this;
}

}  // namespace table
